/*
 * Keeps secrets in a map in both modes; the modes differ only in what Write returns. Remove
 * succeeds whether or not the key existed.
 */
#include "platform/secret_store.h"

namespace pontaro {

std::optional<std::string> MemorySecretStore::Read(const std::string& key) {
  const auto found = secrets_.find(key);
  if (found == secrets_.end()) return std::nullopt;
  return found->second;
}

bool MemorySecretStore::Write(const std::string& key, const std::string& secret) {
  secrets_[key] = secret;
  return keeping_ == Keeping::kSafely;
}

bool MemorySecretStore::Remove(const std::string& key) {
  secrets_.erase(key);
  return true;
}

}  // namespace pontaro
