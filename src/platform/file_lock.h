#pragma once

#include <chrono>
#include <filesystem>

namespace pontaro {

// An exclusive advisory lock on a lock file, shared by every process that opens the
// same file. Within one process the lock is counted: a second hold of the same file
// (by any object) passes at once and the lock is released when the last hold ends,
// so an operation that locks may call another that locks too. The lock goes with the
// process, so a crash leaves none behind.
class FileLockHold {
 public:
  // Waits up to `wait` for the lock; `held()` tells whether it was had, `busy()`
  // whether another process kept it (rather than the lock file not opening at all).
  FileLockHold(const std::filesystem::path& lock_file, std::chrono::milliseconds wait);
  ~FileLockHold();
  FileLockHold(const FileLockHold&) = delete;
  FileLockHold& operator=(const FileLockHold&) = delete;

  bool held() const { return held_; }
  bool busy() const { return busy_; }
  // True when this hold took the lock from no hold at all in this process (the first
  // of nested holds), so it may do the work that starts a locked span.
  bool first() const { return first_; }

 private:
  std::filesystem::path key_;
  bool held_ = false;
  bool busy_ = false;
  bool first_ = false;
};

}  // namespace pontaro
