#pragma once

#include <filesystem>

#include "base/program.h"

namespace pontaro {

// Empties the program's own output folders (Backups, Bridgewebs, VQX, Databases and
// Reports inside the program folder). A folder that is a link leads outside the program
// folder and is left alone; links inside are removed as links, never followed.
void ClearOutputFolders(const std::filesystem::path& program_folder);

// "Clear Folders": asks, clears and tells. True when cleared.
bool ClearFolders(Program& program);

}  // namespace pontaro
