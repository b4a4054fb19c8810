/*
 * Three admin-screen actions, each run through the program's dialogs: a confirmed backup that
 * reports its folder, a confirmed reset of stored settings, and the current day's log shown in the
 * shell's text window.
 */
#include "app/admin_actions.h"

#include "base/daily_log.h"
#include "events/backup.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace fs = std::filesystem;

std::optional<fs::path> BackupDataAsked(Program& program) {
  if (program.dialogs.Ask("Backup current Scorer Data Files(s)?") != Answer::Yes) {
    return std::nullopt;
  }
  std::optional<fs::path> folder;
  // folder is set only if BackupData returns, so the message below follows a completed backup and
  // nothing else.
  ErrorTrap(program.dialogs, {"cmdBackup_Click", OwnerKind::Form, "frmAdmin"},
            [&] { folder = BackupData(program); });
  if (folder) program.dialogs.Message("Files have been saved in \n\n" + folder->string());
  return folder;
}

bool ResetSettings(Program& program) {
  if (program.dialogs.Ask("Reset Registry Defaults? This can clear 'Invalid 380 Property' and "
                          "similar issues?") != Answer::Yes) {
    return false;
  }
  for (const std::string& app : {program.FolderApp(), std::string("TS"), std::string("KVR")}) {
    try {
      program.settings.DeleteApp(app);
    } catch (...) {
      // One that cannot be deleted leaves the others to go.
    }
  }
  return true;
}

void ShowDailyLog(Program& program) {
  const fs::path log = DailyLogPath(program.paths.reports_folder, program.clock.Now());
  std::error_code ignored;
  // With the error_code form, a path that cannot be examined counts as no log instead of throwing.
  if (!fs::is_regular_file(log, ignored)) {
    program.dialogs.Message("Log File does not exist?");
    return;
  }
  program.shell.ShowTextFile(log);
}

}  // namespace pontaro
