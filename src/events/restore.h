#pragma once

#include <filesystem>
#include <optional>

#include "base/program.h"

namespace pontaro {

// Backs up the current files (BackupData), then puts the three event files of folder in
// their place, all three or none. Returns the backup of what was replaced.
std::filesystem::path RestoreEventFiles(Program& program, const std::filesystem::path& folder);

// "Restore Data": asks, asks for a backup folder until one holds the three files (an
// empty choice stops), restores and tells where the old files went. The backup of the
// replaced files, or none.
std::optional<std::filesystem::path> RestoreData(Program& program);

}  // namespace pontaro
