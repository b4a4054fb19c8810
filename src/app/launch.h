#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/program.h"
#include "platform/user_dialogs.h"

namespace pontaro {

enum class LaunchOutcome { Continue, EndProgram };

// Reads the command line of a launch by an outside booking program: "event=",
// "session=" and "bos=" in any order and any letter case. Sets launch.launched only
// when all three were given and valid; offers to create the event's data folder.
// EndProgram when the user declines to go on after a missing parameter.
LaunchOutcome BOSInitialise(const std::string& command_line, LaunchParameters& launch,
                            UserDialogs& dialogs);

// Where a launched event keeps its files: base folder / event / "data". nullopt when
// there is no base folder or the event name would lead outside it.
std::optional<std::filesystem::path> LaunchDataFolder(const LaunchParameters& launch);

}  // namespace pontaro
