#pragma once

#include <filesystem>

namespace pontaro {

// The three record files of the events. Beside the event file live the lock that
// writers take and the journal that makes a save whole.
struct StorePaths {
  std::filesystem::path events;
  std::filesystem::path boards;
  std::filesystem::path contracts;

  // "TSEvents.dat" -> "TSEvents.lck" and "TSEvents.jnl".
  std::filesystem::path LockFile() const {
    return std::filesystem::path(events).replace_extension(".lck");
  }
  std::filesystem::path JournalFile() const {
    return std::filesystem::path(events).replace_extension(".jnl");
  }
};

}  // namespace pontaro
