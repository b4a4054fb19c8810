#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/program.h"
#include "base/settings_table.h"

namespace pontaro {

inline constexpr StoredSetting kDataFileFolder{"TS", "Admin", "InitDirE", ""};
inline constexpr StoredSetting kPrefixSetFolder{"KVR", "Admin", "InitFolder", ""};

// The files the program works on: the three event files and the club's movements.
struct DataFiles {
  StorePaths store;
  std::filesystem::path user_movements;
};

DataFiles DataFilesInUse(const Program& program);

// One file chosen through the open dialog (an event file, or with movements the club's
// movements text), starting where the last choice was; none when cancelled.
std::optional<std::filesystem::path> ChooseDataFile(Program& program, bool movements);

// The three files prefix + "Events.dat", "Boards.dat" and "Contracts.dat" of a chosen
// folder. A folder without them is offered new empty files (No asks for another folder);
// files already there are never overwritten. None when the choice was empty.
std::optional<StorePaths> ChoosePrefixFolder(Program& program, const std::string& prefix);

// Asks "Switch to using the new data files?"; Yes makes them the files in use, stored in
// the settings. True when switched.
bool SwitchDataFiles(Program& program, const DataFiles& files);

}  // namespace pontaro
