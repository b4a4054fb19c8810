#include "settings/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <utility>

#include "settings/ansi_text.h"

namespace pontaro {

KeychainSecretStore::KeychainSecretStore(QString service, std::chrono::milliseconds timeout)
    : service_(std::move(service)), timeout_(timeout) {}

KeychainSecretStore::Outcome KeychainSecretStore::Wait(QKeychain::Job* job) {
  // The jobs run on this thread's event loop; without an application there is none.
  if (!reachable_ || QCoreApplication::instance() == nullptr) {
    delete job;
    return {};
  }
  job->setAutoDelete(true);
  job->setInsecureFallback(false);  // never the plain settings file

  bool answered = false;
  QKeychain::Error error = QKeychain::OtherError;
  Outcome outcome;
  QEventLoop loop;  // after what the handler writes: its connection goes first
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  // The connection ends with the loop: a job that answers after the timeout finds nobody
  // waiting and only deletes itself.
  QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
    answered = true;
    error = done->error();
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done)) {
      if (error == QKeychain::NoError) outcome.text = read->textData();
    }
    loop.quit();
  });
  timer.start(timeout_);
  job->start();
  // Input waits until the store has answered; repainting and timers go on.
  if (!answered) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!answered || error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented) {
    reachable_ = false;
    return {};
  }
  outcome.ok = error == QKeychain::NoError;
  outcome.not_found = error == QKeychain::EntryNotFound;
  return outcome;
}

std::optional<std::string> KeychainSecretStore::Read(const std::string& key) {
  // What the store refused earlier in this run is newer than what it holds.
  if (auto kept = this_run_.Read(key)) return kept;
  auto* job = new QKeychain::ReadPasswordJob(service_);
  job->setKey(ToQString(key));
  const Outcome outcome = Wait(job);
  if (!outcome.ok) return std::nullopt;
  return ToAnsi(outcome.text);
}

bool KeychainSecretStore::Write(const std::string& key, const std::string& secret) {
  auto* job = new QKeychain::WritePasswordJob(service_);
  job->setKey(ToQString(key));
  job->setTextData(ToQString(secret));
  if (Wait(job).ok) {
    this_run_.Remove(key);
    return true;
  }
  this_run_.Write(key, secret);
  return false;
}

bool KeychainSecretStore::Remove(const std::string& key) {
  this_run_.Remove(key);
  auto* job = new QKeychain::DeletePasswordJob(service_);
  job->setKey(ToQString(key));
  const Outcome outcome = Wait(job);
  return outcome.ok || outcome.not_found;
}

}  // namespace pontaro
