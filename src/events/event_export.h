#pragma once

#include <filesystem>
#include <optional>

#include "base/program.h"

namespace pontaro {

// Copies the three current event files into folder under their own names, taken
// together under the files' lock so that they agree.
void ExportEventFiles(const EventStore& store, const std::filesystem::path& folder);

// "Export Event Data": asks for a folder (starting at the backups folder), exports and
// tells where. The folder, or none when no folder was chosen or the copy failed.
std::optional<std::filesystem::path> ExportEventData(Program& program);

}  // namespace pontaro
