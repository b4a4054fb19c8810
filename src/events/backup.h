#pragma once

#include <filesystem>

#include "base/program.h"

namespace pontaro {

// Copies the event files, the player database and the day's log into a new
// folder "Backup" + yyyy-mm-dd + "-hhmmss" inside the backups folder ("-2", "-3" ...
// added when that name is taken), and returns that folder.
std::filesystem::path BackupData(Program& program);

}  // namespace pontaro
