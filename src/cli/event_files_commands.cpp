// import events, export events, backup, restore: the event files as a whole.
#include <iostream>

#include "cli/command_line.h"
#include "events/backup.h"
#include "events/event_export.h"
#include "events/event_import.h"
#include "events/restore.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Shown when fewer than four words are given or the second word is not "events".
constexpr const char* kImportUsage =
    "usage: import events FOLDER N [N ...] [--copies K] [--replace M] --yes";

// Paths are held in the ANSI code page and converted to UTF-8 for the terminal.
void PrintPath(const fs::path& path) {
  std::cout << AnsiToUtf8(path.string()) << '\n';
}

// Every word from the fourth on is an event number in the foreign folder. The folder must hold the
// event files before its event list is read. With --replace, the single event overwrites event M
// and M is printed; otherwise each chosen event is added --copies times and every new number is
// printed.
int ImportEvents(Program& program, const Arguments& args) {
  const auto& words = args.words;
  if (words.size() < 4 || words[1] != "events") throw UsageError{kImportUsage};
  const fs::path folder = words[2];
  std::vector<int> from;
  for (std::size_t i = 3; i < words.size(); ++i) from.push_back(EventNumberArgument(words[i]));
  const std::optional<std::string> copies_text = args.Optional("copies");
  const std::optional<std::string> replace_text = args.Optional("replace");
  // Example: "import events F 3 5 --replace 7" is refused because two events are given, and so is
  // "--replace 7 --copies 2".
  if (replace_text && (copies_text || from.size() != 1)) {
    throw UsageError{"--replace takes one event and no --copies"};
  }
  // Without --copies each event is added once; a given value must be 1 to 10.
  const int copies = copies_text ? NumberIn(*copies_text, 1, 10, "--copies") : 1;

  if (!HoldsEventFiles(folder)) {
    program.dialogs.Message(MissingEventFilesText());
    return kExitFailed;
  }
  // The foreign store's event list is read once; both the replace and the add paths pick their
  // events from these rows.
  const StorePaths foreign = EventFilesIn(folder);
  std::vector<ImportListRow> rows;
  if (!ErrorTrap(program.dialogs, {"ListSelectedEvents", OwnerKind::Form, "frmImportEvent"},
                 [&] { rows = ListSelectedEvents(program, foreign); })) {
    return kExitFailed;
  }
  if (replace_text) {
    const int to = EventNumberArgument(*replace_text);
    if (!ReplaceWithForeignEvent(program, foreign, rows, from[0], to)) return kExitFailed;
    std::cout << to << '\n';
    return kExitOk;
  }
  const std::vector<int> made = AddForeignEvents(program, foreign, rows, from, copies);
  // No event added counts as failure, whatever the cause.
  if (made.empty()) return kExitFailed;
  for (const int n : made) std::cout << n << '\n';
  return kExitOk;
}

// The folder is created first (create_directories accepts an existing folder), then the event
// files are written into it. The folder is printed only when both steps pass the trap.
int ExportEvents(Program& program, const Arguments& args) {
  if (args.words.size() != 3 || args.words[1] != "events") {
    throw UsageError{"usage: export events FOLDER --yes"};
  }
  const fs::path folder = args.words[2];
  const bool exported =
      ErrorTrap(program.dialogs, {"cmdExport_Click", OwnerKind::Form, "frmImportEvent"}, [&] {
        fs::create_directories(folder);
        ExportEventFiles(program.store, folder);
      });
  if (!exported) return kExitFailed;
  PrintPath(folder);
  return kExitOk;
}

// BackupData chooses the backup folder, and that folder is printed for the caller to find it.
int Backup(Program& program) {
  std::optional<fs::path> folder;
  if (!ErrorTrap(program.dialogs, {"cmdBackup_Click", OwnerKind::Form, "frmAdmin"},
                 [&] { folder = BackupData(program); })) {
    return kExitFailed;
  }
  PrintPath(*folder);
  return kExitOk;
}

// The user is asked for confirmation before the folder is checked. Any answer but Yes ends with
// failure and nothing read. The path printed is the one RestoreEventFiles returns.
int Restore(Program& program, const Arguments& args) {
  if (args.words.size() != 2) throw UsageError{"usage: restore FOLDER --yes"};
  const fs::path folder = args.words[1];
  if (program.dialogs.Ask("Restore Event File Data from Backup?") != Answer::Yes) {
    return kExitFailed;
  }
  if (!HoldsEventFiles(folder)) {
    program.dialogs.Message("Selected Backup Folder does not contain all the backup files?");
    return kExitFailed;
  }
  std::optional<fs::path> backup;
  if (!ErrorTrap(program.dialogs, {"cmdRestore_Click", OwnerKind::Form, "frmAdmin"},
                 [&] { backup = RestoreEventFiles(program, folder); })) {
    return kExitFailed;
  }
  PrintPath(*backup);
  return kExitOk;
}

}  // namespace

// Any first word other than import, export or backup is handled as restore.
int RunEventFilesCommand(Program& program, const Arguments& args) {
  const std::string& command = args.words[0];
  if (command == "import") return ImportEvents(program, args);
  if (command == "export") return ExportEvents(program, args);
  if (command == "backup") return Backup(program);
  return Restore(program, args);
}

}  // namespace pontaro
