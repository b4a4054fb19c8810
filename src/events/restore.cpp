/*
 * Restores the three event files from a backup folder and runs the dialog around it. RestoreData
 * asks, keeps asking for a folder until one holds the files, then runs RestoreEventFiles inside
 * ErrorTrap. That function saves the current data, copies the backups beside the live files, swaps
 * them in, and clears what memory held of the old ones.
 */
#include "events/restore.h"

#include "events/backup.h"
#include "events/event_import.h"
#include "platform/error_trap.h"
#include "store/event_files_hold.h"
#include "store/record_journal.h"

namespace pontaro {
namespace fs = std::filesystem;
namespace {

// The restored files wait beside the live ones, where a rename puts them in place.
fs::path Beside(const fs::path& live) {
  // Appends .restore to the whole path, so each copy lands in its live file's own folder.
  return live.string() + ".restore";
}

}  // namespace

fs::path RestoreEventFiles(Program& program, const fs::path& folder) {
  const StorePaths& live = program.store.Paths();
  const StorePaths from = EventFilesIn(folder);
  const StorePaths incoming{Beside(live.events), Beside(live.boards), Beside(live.contracts)};
  // Kept for the whole call, from before the backup until the caches are cleared.
  const EventFilesHold hold(live);
  // Taken before any copy, so the returned folder holds the files that are about to be replaced.
  const fs::path backup = BackupData(program);
  try {
    const auto overwrite = fs::copy_options::overwrite_existing;
    fs::copy_file(from.events, incoming.events, overwrite);
    fs::copy_file(from.boards, incoming.boards, overwrite);
    fs::copy_file(from.contracts, incoming.contracts, overwrite);
    ReplaceFilesWhole(live, incoming);
  } catch (...) {
    std::error_code ignored;
    for (const auto* file : {&incoming.events, &incoming.boards, &incoming.contracts}) {
      fs::remove(*file, ignored);
    }
    throw;
  }
  // Memory holds events of the files just replaced.
  program.store.ForgetLoadedEvents();
  program.window_title.clear();
  program.report_header.clear();
  return backup;
}

std::optional<fs::path> RestoreData(Program& program) {
  if (program.dialogs.Ask("Restore Event File Data from Backup?") != Answer::Yes) {
    return std::nullopt;
  }
  fs::path folder;
  for (;;) {
    const std::string chosen = program.dialogs.ChooseFolder("Select Folder containing Backup Files",
                                                            program.paths.backups_folder.string());
    if (chosen.empty()) return std::nullopt;
    folder = chosen;
    if (HoldsEventFiles(folder)) break;
    program.dialogs.Message("Selected Backup Folder does not contain all the backup files?");
  }
  std::optional<fs::path> backup;
  // backup is assigned only if RestoreEventFiles returns; a throw leaves it empty, so no success
  // message follows.
  ErrorTrap(program.dialogs, {"cmdRestore_Click", OwnerKind::Form, "frmAdmin"},
            [&] { backup = RestoreEventFiles(program, folder); });
  if (backup) {
    program.dialogs.Message("Backup Files now restored and old Event Files stored in " +
                            backup->string());
  }
  return backup;
}

}  // namespace pontaro
