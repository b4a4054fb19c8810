/*
 * Takes a single-instance lock on "Running.lock" in the program folder and keeps it until
 * destruction. On Windows this is a handle that no one else may open and that is deleted on close.
 * Elsewhere it is a non-blocking exclusive flock.
 */
#include "platform/instance_lock.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace pontaro {

#ifdef _WIN32
InstanceLock::InstanceLock(const std::filesystem::path& program_folder) {
  const auto path = program_folder / "Running.lock";
  // With share mode 0, a second open fails while this handle lives; delete-on-close removes the
  // file when the last handle closes.
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  acquired_ = handle != INVALID_HANDLE_VALUE;
  // The handle is kept in the integer field fd_ and cast back in the destructor.
  fd_ = acquired_ ? static_cast<int>(reinterpret_cast<intptr_t>(handle)) : -1;
}

InstanceLock::~InstanceLock() {
  if (acquired_) CloseHandle(reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd_)));
}
#else
InstanceLock::InstanceLock(const std::filesystem::path& program_folder) {
  const auto path = program_folder / "Running.lock";
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // Without a lock file (read-only folder) assume we are alone rather than refuse to start.
  acquired_ = fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

InstanceLock::~InstanceLock() {
  // The descriptor is closed even when flock failed; closing it releases any lock that was taken.
  if (fd_ >= 0) ::close(fd_);
}
#endif

}  // namespace pontaro
