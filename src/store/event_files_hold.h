#pragma once

#include <chrono>

#include "platform/file_lock.h"
#include "store/store_paths.h"

namespace pontaro {

// Holds the event files' lock, shared with every other process on the same files:
// one read-modify-write at a time. Holds nest within a process. The first hold
// finishes a save a crash interrupted.
class EventFilesHold {
 public:
  // Throws ProgramError 70 "Event files are in use by another program" when another
  // process keeps the lock for longer than `wait`. Where no lock file can be made (a
  // missing or read-only folder) it holds nothing and the files' own opening fails.
  explicit EventFilesHold(const StorePaths& paths,
                          std::chrono::milliseconds wait = std::chrono::seconds(10));

 private:
  FileLockHold lock_;
};

}  // namespace pontaro
