/*
 * Finds the folder of files supplied with the program and copies its movement files and the
 * organisations' address table into the program folder when they are missing there. Errors are
 * taken in error codes, so a failed check or copy leaves the target missing without stopping
 * start-up.
 */
#include "app/supplied_files.h"

#include <system_error>

#include "app/nbo_addresses.h"
#include "platform/program_path.h"

namespace pontaro {
namespace fs = std::filesystem;

fs::path SuppliedFolder(const fs::path& program_file) {
  if (!program_file.empty()) {
    const fs::path folder = program_file.parent_path();
    // A data folder beside the program is tried before the installed package's share folder.
    for (const fs::path& candidate :
         {folder / "data", folder.parent_path() / "share" / "pontaro-teams"}) {
      std::error_code error;
      if (fs::is_directory(candidate, error)) return candidate;
    }
  }
  // PONTARO_SOURCE_DIR is fixed when the program is built, so this last choice depends on the
  // build machine's tree.
  return fs::path(PONTARO_SOURCE_DIR) / "data";
}

void InstallSuppliedFiles(const ProgramPaths& paths) {
  const fs::path folder = SuppliedFolder(RunningProgramPath());
  for (const fs::path& target :
       {paths.movements_file, paths.move_manual_file,
        paths.program_folder.empty() ? fs::path() : paths.program_folder / kNboAddressesFile}) {
    std::error_code error;
    if (target.empty() || fs::exists(target, error)) continue;
    // Each source is looked up by the target's file name alone, wherever the target sits.
    const fs::path source = folder / target.filename();
    // Without a supplied copy the library starts empty, as a missing file would.
    if (fs::exists(source, error)) fs::copy_file(source, target, error);
  }
}

}  // namespace pontaro
