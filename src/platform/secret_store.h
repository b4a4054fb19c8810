#pragma once

#include <map>
#include <optional>
#include <string>

namespace pontaro {

// Passwords and other secrets, by key, kept apart from the settings files so that they
// are never stored in the clear. Secrets are Windows-1252 text like all core text.
class SecretStore {
 public:
  virtual ~SecretStore() = default;

  // The secret kept under the key; nothing when there is none or the store cannot answer.
  virtual std::optional<std::string> Read(const std::string& key) = 0;
  // True only when the secret is kept safely and will still be there in the next run.
  virtual bool Write(const std::string& key, const std::string& secret) = 0;
  // Forgets the secret; true when it is gone (or was never there).
  virtual bool Remove(const std::string& key) = 0;
};

// Secrets in memory. kSafely stands in for the desktop's store in tests and accepts every
// write; kThisRunOnly is the fallback when no safe store can be had: it keeps each secret
// until the program closes but answers every Write with false, so that no caller mistakes
// it for a safe place (and, say, drops the only other copy).
class MemorySecretStore : public SecretStore {
 public:
  enum class Keeping { kSafely, kThisRunOnly };

  explicit MemorySecretStore(Keeping keeping = Keeping::kSafely) : keeping_(keeping) {}

  std::optional<std::string> Read(const std::string& key) override;
  bool Write(const std::string& key, const std::string& secret) override;
  bool Remove(const std::string& key) override;

 private:
  Keeping keeping_;
  std::map<std::string, std::string> secrets_;
};

}  // namespace pontaro
