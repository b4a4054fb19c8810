/*
 * Makes a new folder under the backups folder, named from the clock's current time, and copies the
 * three event files, the members file and that day's log into it. BackupFolderName builds the
 * name. BackupData adds a numbered suffix until a folder can be made, then copies each file only
 * if it exists.
 */
#include "events/backup.h"

#include <cstdio>

#include "base/daily_log.h"

namespace pontaro {
namespace fs = std::filesystem;
namespace {

std::string BackupFolderName(const LocalDateTime& now) {
  char name[32];
  // Every field is zero-padded to a fixed width, so backup names of this format sort by time when
  // compared as text.
  std::snprintf(name, sizeof name, "Backup%04d-%02d-%02d-%02d%02d%02d", now.year, now.month,
                now.day, now.hour, now.minute, now.second);
  return name;
}

void CopyWhenPresent(const fs::path& from, const fs::path& to) {
  // A file that does not exist is skipped, so a backup can be made before any event has been
  // saved. A same-named file already in the folder is replaced.
  if (fs::is_regular_file(from)) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

}  // namespace

fs::path BackupData(Program& program) {
  const LocalDateTime now = program.clock.Now();
  fs::create_directories(program.paths.backups_folder);
  // A second backup within the same second must not overwrite the first.
  fs::path folder = program.paths.backups_folder / BackupFolderName(now);
  // create_directory returns false when the folder already exists, so the loop tries "-2", "-3"
  // and so on until it makes a new folder. A real filesystem error throws instead of looping.
  for (int copy = 2; !fs::create_directory(folder); ++copy) {
    folder = program.paths.backups_folder / (BackupFolderName(now) + "-" + std::to_string(copy));
  }

  const StorePaths& store = program.store.Paths();
  const std::string prefix = kFilePrefix;
  CopyWhenPresent(store.events, folder / (prefix + "Events.dat"));
  CopyWhenPresent(store.boards, folder / (prefix + "Boards.dat"));
  CopyWhenPresent(store.contracts, folder / (prefix + "Contracts.dat"));
  CopyWhenPresent(program.paths.members_file, folder / (prefix + "Members.dat"));
  // The log is found from the same moment that named the folder, so the log copied is the one for
  // the backup's own day.
  CopyWhenPresent(DailyLogPath(program.paths.reports_folder, now), folder / "BMLog.txt");
  return folder;
}

}  // namespace pontaro
