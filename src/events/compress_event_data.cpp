/*
 * Asks whether to back up first, then has CompressEvents rewrite the stored event files in date
 * order. All of it runs inside ErrorTrap, so a thrown error goes to the dialogs instead of the
 * caller. After a rewrite it drops the events held in memory and clears the window title and
 * report header, because event numbers may have changed.
 */
#include "events/compress_event_data.h"

#include <optional>

#include "events/backup.h"
#include "platform/error_trap.h"
#include "store/compress.h"

namespace pontaro {

bool CompressEventData(Program& program) {
  bool compressed = false;
  ErrorTrap(program.dialogs, {"CompressStore", OwnerKind::Module, "modEvents"}, [&] {
    const Answer answer = program.dialogs.AskYesNoCancel(
        "Compress the Scorer Data File in date order. Make a Backup first?");
    // Cancel, or any answer other than Yes or No, leaves at once and nothing is compressed.
    if (answer != Answer::Yes && answer != Answer::No) return;
    std::optional<std::filesystem::path> backup;
    if (answer == Answer::Yes) backup = BackupData(program);

    // When no event is in use, the scorer is told and the result stays false. A backup already
    // made is kept.
    if (!CompressEvents(program.store.Paths(), program.paths.reports_folder).any_in_use) {
      program.dialogs.Message("Event Data Empty");
      return;
    }
    // Every event may have a new number now: what memory holds is stale.
    program.store.ForgetLoadedEvents();
    program.window_title.clear();
    program.report_header.clear();
    compressed = true;
    program.dialogs.Message((backup ? "Backup in " + backup->string() + "\n" : std::string()) +
                            "Compression complete. ");
  });
  // Also false when ErrorTrap caught an error before the end of the body.
  return compressed;
}

}  // namespace pontaro
