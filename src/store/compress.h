#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "store/event_store.h"

namespace pontaro {

struct CompressResult {
  bool any_in_use = false;  // false: nothing was in use and no file was touched
  // (old number, new number) of every surviving event, in new-number order.
  std::vector<std::pair<int, int>> renumbered;
};

// The sort key of an event in use: year, month and day taken by character position
// from EventDate (characters 7-10, 4-5, 1-2), then the slot number in three digits,
// read as a number the way the old data expects (digits up to the first other
// character, blanks skipped).
std::int64_t CompressKey(const std::string& event_date, int slot_number);

// Renumbers the events in use 1, 2, 3 ... in date order (ties by old number), drops
// free slots and renumbers the component lists of control events. The new files are
// built as "TempEvent", "TempBoards" and "TempContracts" in reports_folder, copied
// over the live files and deleted. Every record is read and checked before a live
// file is touched; a failure removes the temporary files and leaves the live ones as
// they were. A control event naming an event not in use is a damaged record (62).
// The in-memory tables are not touched: callers reload what they need.
CompressResult CompressEvents(const StorePaths& paths, const std::filesystem::path& reports_folder);

}  // namespace pontaro
