#pragma once

#include <filesystem>
#include <optional>

#include "base/program.h"
#include "base/settings_table.h"

namespace pontaro {

// "Backup Data": asks, backs up and tells where. The backup folder, or none.
std::optional<std::filesystem::path> BackupDataAsked(Program& program);

// "Reset Reg Defaults": asks, then deletes the program's settings (those of the program
// folder, "TS" and "KVR"), each ignoring failures. True when reset.
bool ResetSettings(Program& program);

// "Print Log": the day's unit log in the text window, or the message that there is none.
void ShowDailyLog(Program& program);

}  // namespace pontaro
