#pragma once

#include <filesystem>

namespace pontaro {

// Tells a second copy of the program on the same program folder that the first
// one runs: the first copy holds an exclusive lock on a file in the folder for
// as long as it lives. The lock goes with the process, so a crash leaves none.
class InstanceLock {
 public:
  explicit InstanceLock(const std::filesystem::path& program_folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another copy already holds the lock.
  bool acquired() const { return acquired_; }

 private:
  int fd_ = -1;
  bool acquired_ = false;
};

}  // namespace pontaro
