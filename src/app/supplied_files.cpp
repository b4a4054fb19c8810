#include "app/supplied_files.h"

#include <system_error>

#include "app/nbo_addresses.h"
#include "platform/program_path.h"

namespace pontaro {
namespace fs = std::filesystem;
namespace {

// The supplied files: beside the installed program, else in the source tree.
fs::path SuppliedFolder() {
  std::error_code error;
  const fs::path program = RunningProgramPath();
  if (!program.empty()) {
    const fs::path beside = program.parent_path() / "data";
    if (fs::is_directory(beside, error)) return beside;
  }
  return fs::path(PONTARO_SOURCE_DIR) / "data";
}

}  // namespace

void InstallSuppliedFiles(const ProgramPaths& paths) {
  const fs::path folder = SuppliedFolder();
  for (const fs::path& target :
       {paths.movements_file, paths.move_manual_file,
        paths.program_folder.empty() ? fs::path() : paths.program_folder / kNboAddressesFile}) {
    std::error_code error;
    if (target.empty() || fs::exists(target, error)) continue;
    const fs::path source = folder / target.filename();
    // Without a supplied copy the library starts empty, as a missing file would.
    if (fs::exists(source, error)) fs::copy_file(source, target, error);
  }
}

}  // namespace pontaro
