/*
 * Checks the live event files at start-up while holding the store's lock and offers one of two
 * mends for a problem. A file ending in part of a record is cut back to its last whole record. Any
 * other problem is mended by copying back the newest Backup folder whose files pass
 * CheckEventFiles. Before either mend, the files as they are go into a Damaged folder named from
 * the time. The check repeats after each mend, up to four passes, and stops at the first refusal.
 */
#include "events/event_files_repair.h"

#include <algorithm>
#include <cstdio>

#include "store/event_files_check.h"
#include "store/event_files_hold.h"

namespace pontaro {
namespace fs = std::filesystem;
namespace {

// Names without the prefix, in the order events, boards, contracts that BackupPaths uses to fill
// StorePaths.
const char* const kEventFileNames[] = {"Events.dat", "Boards.dat", "Contracts.dat"};

// The files as they are, kept before they are cut or replaced.
fs::path KeepCopies(Program& program, const std::vector<fs::path>& files) {
  const LocalDateTime now = program.clock.Now();
  char name[40];
  // Two keeps within the same second share one folder, and a later copy replaces an earlier one of
  // the same name.
  std::snprintf(name, sizeof name, "Damaged%04d-%02d-%02d-%02d%02d%02d", now.year, now.month,
                now.day, now.hour, now.minute, now.second);
  const fs::path folder = program.paths.backups_folder / name;
  fs::create_directories(folder);
  for (const fs::path& file : files) {
    if (fs::is_regular_file(file)) {
      fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
    }
  }
  return folder;
}

StorePaths BackupPaths(const fs::path& folder) {
  const std::string prefix = kFilePrefix;
  return {folder / (prefix + kEventFileNames[0]), folder / (prefix + kEventFileNames[1]),
          folder / (prefix + kEventFileNames[2])};
}

// The newest backup folder whose event files are there and agree.
std::optional<fs::path> NewestGoodBackup(const fs::path& backups) {
  std::vector<fs::path> folders;
  std::error_code ignored;
  // If the backups folder is missing or unreadable, the error goes into ignored and the loop sees
  // no entries, so the result is none.
  for (const auto& entry : fs::directory_iterator(backups, ignored)) {
    if (entry.is_directory() && entry.path().filename().string().starts_with("Backup")) {
      folders.push_back(entry.path());
    }
  }
  // The names carry the date and time, so the newest sorts last.
  std::sort(folders.rbegin(), folders.rend());
  for (const fs::path& folder : folders) {
    const StorePaths paths = BackupPaths(folder);
    // A folder counts only when its events file exists and CheckEventFiles reports no problem for
    // the three files together.
    if (fs::is_regular_file(paths.events) && !CheckEventFiles(paths)) return folder;
  }
  return std::nullopt;
}

bool CutPartialRecord(Program& program, const EventFilesProblem& problem) {
  const std::string question = problem.text + "\n\nCut " + problem.file.filename().string() +
                               " back to its last whole record? A copy of the file as it is "
                               "now is kept in the Backups folder.";
  // Any answer but Yes leaves the file untouched and ends the start-up checks.
  if (program.dialogs.Ask(question, true, Icon::Warning) != Answer::Yes) return false;
  KeepCopies(program, {problem.file});
  // whole_length comes from the check, so only the partial tail after the last whole record is
  // dropped.
  fs::resize_file(problem.file, problem.whole_length);
  return true;
}

bool RestoreBackup(Program& program, const EventFilesProblem& problem) {
  const StorePaths& live = program.store.Paths();
  const std::optional<fs::path> backup = NewestGoodBackup(program.paths.backups_folder);
  // With no good backup the scorer is only told, and the files stay as they are.
  if (!backup) {
    program.dialogs.Message(problem.text +
                            "\n\nNo backup of the event files was found. Nothing will be saved "
                            "into the event files until they agree.");
    return false;
  }
  const std::string question =
      problem.text + "\n\nRestore the event files from the newest backup, " +
      backup->filename().string() +
      "? The files as they are now are kept in the Backups folder. Answer No to look at the "
      "files first: nothing will be saved into them until they agree.";
  if (program.dialogs.Ask(question, true, Icon::Warning) != Answer::Yes) return false;
  // All three live files are kept first. They are then replaced from one backup folder, so the new
  // set agrees.
  KeepCopies(program, {live.events, live.boards, live.contracts});
  const StorePaths from = BackupPaths(*backup);
  const auto overwrite = fs::copy_options::overwrite_existing;
  fs::copy_file(from.events, live.events, overwrite);
  fs::copy_file(from.boards, live.boards, overwrite);
  fs::copy_file(from.contracts, live.contracts, overwrite);
  return true;
}

}  // namespace

void CheckEventFilesAtStart(Program& program) {
  // The hold lasts through every pass, so no save can run between a check and its mend.
  const EventFilesHold hold = program.store.Hold();
  // Each pass mends one file; three files can need three passes and a restore.
  for (int pass = 0; pass < 4; ++pass) {
    const EventFilesProblem problem = CheckEventFiles(program.store.Paths());
    if (!problem) return;
    // A partial record is mended by cutting the file. Every other kind of problem goes to a
    // restore from backup.
    const bool mended = problem.kind == EventFilesProblem::Kind::kPartialRecord
                            ? CutPartialRecord(program, problem)
                            : RestoreBackup(program, problem);
    // A refusal or a failed restore ends the loop, leaving the files as the last check found them.
    if (!mended) return;
  }
}

}  // namespace pontaro
