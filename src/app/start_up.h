#pragma once

#include <filesystem>
#include <optional>

#include "base/program.h"

namespace pontaro {

// Sets up folders, paths, settings and code tables, in the order the program
// needs them, and points the detail of errors shown from then on at the daily log.
// Errors are shown with the common message and start-up goes on.
// Returns false when the user chose to end the program (launch parameters).
bool CommonInitialise(Program& program);

// Where the program goes after start-up.
enum class FirstScreen { MainMenu, EventDetails, EventMenu };

// After a launch with parameters: opens or creates the named event.
FirstScreen BOSStart(Program& program);

// Exit from the main menu: the automatic backup when the last one is more than
// 31 days old. Returns the backup folder when one was made.
std::optional<std::filesystem::path> AutomaticBackup(Program& program);

}  // namespace pontaro
