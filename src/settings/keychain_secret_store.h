#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <string>

#include "platform/secret_store.h"

namespace QKeychain {
class Job;
}

namespace pontaro {

// Secrets in the desktop's own secret store (Secret Service or KWallet on Linux, the
// credential manager on Windows). Each call waits for the store in a local event loop,
// at most the timeout: without a secret service (a bare X server, CI) a call must fail,
// not hang. After a timeout or a missing backend every later call fails at once.
// A secret the store refused is kept in memory until the program closes (and Write
// answers false), so the scorer can still upload in this run.
class KeychainSecretStore : public SecretStore {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{15000};

  explicit KeychainSecretStore(QString service = QStringLiteral("PontaroTeams"),
                               std::chrono::milliseconds timeout = kDefaultTimeout);

  std::optional<std::string> Read(const std::string& key) override;
  bool Write(const std::string& key, const std::string& secret) override;
  bool Remove(const std::string& key) override;

  // False once the store has failed to answer or has no backend at all.
  bool Reachable() const { return reachable_; }

 private:
  struct Outcome {
    bool ok = false;
    bool not_found = false;
    QString text;
  };
  // Starts the job and waits for it; the job deletes itself whenever it finishes.
  Outcome Wait(QKeychain::Job* job);

  QString service_;
  std::chrono::milliseconds timeout_;
  bool reachable_ = true;
  MemorySecretStore this_run_{MemorySecretStore::Keeping::kThisRunOnly};
};

}  // namespace pontaro
