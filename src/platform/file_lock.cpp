/*
 * Holds exclusive locks on lock files and counts holds per path within the process. A map under a
 * mutex records, for each normalized lock-file path, its handle and how many holds use it. The
 * constructor joins an existing entry; otherwise it polls a non-blocking lock every 5 ms until the
 * deadline. The destructor drops one hold and releases the lock when the count reaches zero.
 */
#include "platform/file_lock.h"

#include <map>
#include <mutex>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace pontaro {
namespace {

#ifdef _WIN32
using Handle = HANDLE;
const Handle kNoHandle = INVALID_HANDLE_VALUE;

Handle OpenLockFile(const std::filesystem::path& path) {
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}
bool TryLock(Handle handle) {
  OVERLAPPED at{};
  // Locks one byte at offset 0 and fails at once rather than waiting when another handle holds it.
  return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}
void CloseLockFile(Handle handle) {
  OVERLAPPED at{};
  // The byte is unlocked before its handle closes.
  UnlockFileEx(handle, 0, 1, 0, &at);
  CloseHandle(handle);
}
#else
using Handle = int;
constexpr Handle kNoHandle = -1;

Handle OpenLockFile(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}
bool TryLock(Handle handle) {
  return ::flock(handle, LOCK_EX | LOCK_NB) == 0;
}
void CloseLockFile(Handle handle) {
  ::close(handle);  // releases the lock
}
#endif

// The locks this process holds, by lock file, with how many holds each has.
struct Held {
  Handle handle = kNoHandle;
  int holds = 0;
};
// Guards held_locks; each read or change of the map happens with it held.
std::mutex held_mutex;
// Keys are lexically normalized paths, so "a/./x.lock" and "a/x.lock" share one entry, but a
// relative path and an absolute path to the same file do not.
std::map<std::filesystem::path, Held> held_locks;

}  // namespace

FileLockHold::FileLockHold(const std::filesystem::path& lock_file, std::chrono::milliseconds wait)
    : key_(lock_file.lexically_normal()) {
  // The deadline is taken before waiting for the mutex, so that wait counts against it.
  const auto give_up = std::chrono::steady_clock::now() + wait;
  std::unique_lock guard(held_mutex);
  if (auto found = held_locks.find(key_); found != held_locks.end()) {
    ++found->second.holds;
    held_ = true;
    return;
  }
  const Handle handle = OpenLockFile(key_);
  // When the file cannot be opened, both held_ and busy_ stay false.
  if (handle == kNoHandle) return;
  for (;;) {
    if (TryLock(handle)) break;
    // With a wait of zero, the lock is tried only once.
    if (std::chrono::steady_clock::now() >= give_up) {
      CloseLockFile(handle);
      busy_ = true;
      return;
    }
    // The mutex is released while sleeping, so other threads can add or end holds meanwhile.
    guard.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    guard.lock();
    if (auto found = held_locks.find(key_); found != held_locks.end()) {
      // Another thread of ours took it meanwhile: share its hold.
      CloseLockFile(handle);
      ++found->second.holds;
      held_ = true;
      return;
    }
  }
  held_locks[key_] = Held{handle, 1};
  held_ = true;
  // Only a hold that creates the map entry is marked first.
  first_ = true;
}

FileLockHold::~FileLockHold() {
  // A busy or failed hold never entered the map.
  if (!held_) return;
  std::lock_guard guard(held_mutex);
  auto found = held_locks.find(key_);
  if (found == held_locks.end() || --found->second.holds > 0) return;
  CloseLockFile(found->second.handle);
  held_locks.erase(found);
}

}  // namespace pontaro
