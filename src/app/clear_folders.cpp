/*
 * Empties a fixed set of output folders under the program folder once the user answers Yes, and
 * reports the outcome through the dialogs.
 */
#include "app/clear_folders.h"

#include "platform/error_trap.h"

namespace pontaro {
namespace fs = std::filesystem;

void ClearOutputFolders(const fs::path& program_folder) {
  for (const char* name : {"Backups", "Bridgewebs", "VQX", "Databases", "Reports"}) {
    const fs::path folder = program_folder / name;
    // symlink_status looks at the path itself, so a link to a folder does not count as a directory
    // and is skipped, as is a folder that does not exist.
    if (!fs::is_directory(fs::symlink_status(folder))) continue;
    // remove_all removes a link itself, never what it points at.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      fs::remove_all(entry.path());
    }
  }
}

bool ClearFolders(Program& program) {
  if (program.dialogs.Ask("Delete contents of the Backups, Bridgewebs, Databases, VQX & "
                          "Reports folders?") != Answer::Yes) {
    return false;
  }
  const bool cleared =
      ErrorTrap(program.dialogs, {"cmdClearFolders_Click", OwnerKind::Form, "frmAdmin"},
                [&] { ClearOutputFolders(program.paths.program_folder); });
  if (cleared) program.dialogs.Message("Folders have been cleared");
  return cleared;
}

}  // namespace pontaro
