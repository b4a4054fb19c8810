/*
 * Copies the live Events, Boards and Contracts files into a chosen folder, under the names
 * EventFilesIn gives. ExportEventFiles keeps an EventFilesHold on the live set for all three
 * copies, so they match one another. ExportEventData adds the folder dialog, catches errors
 * through ErrorTrap and reports where the files went.
 */
#include "events/event_export.h"

#include "events/event_import.h"
#include "platform/error_trap.h"
#include "store/event_files_hold.h"

namespace pontaro {
namespace fs = std::filesystem;

void ExportEventFiles(const EventStore& store, const fs::path& folder) {
  const StorePaths& live = store.Paths();
  const StorePaths out = EventFilesIn(folder);
  // Held until the function returns, so no save can change a file between the three copies.
  const EventFilesHold hold(live);
  const auto overwrite = fs::copy_options::overwrite_existing;
  fs::copy_file(live.events, out.events, overwrite);
  fs::copy_file(live.boards, out.boards, overwrite);
  fs::copy_file(live.contracts, out.contracts, overwrite);
}

std::optional<fs::path> ExportEventData(Program& program) {
  const std::string chosen = program.dialogs.ChooseFolder(
      "Select folder to export current Events, Boards, Contracts files",
      program.paths.backups_folder.string());
  // An empty choice means the dialog was cancelled. Nothing is copied and no message is shown.
  if (chosen.empty()) return std::nullopt;
  const fs::path folder = chosen;
  const bool exported =
      ErrorTrap(program.dialogs, {"cmdExport_Click", OwnerKind::Form, "frmImportEvent"},
                [&] { ExportEventFiles(program.store, folder); });
  // ErrorTrap gives false when the copy threw, so no success message follows a failed copy.
  if (!exported) return std::nullopt;
  program.dialogs.Message("Events, Boards, Contracts Files have been exported to " + chosen);
  return folder;
}

}  // namespace pontaro
