// dcfile: the direct credit file of master-point awards, as the "Electronic Masterpoints"
// screen keeps it.
#include <iostream>

#include "base/text.h"
#include "base/whole_file.h"
#include "cli/command_line.h"
#include "platform/error_trap.h"
#include "reports/dc_awards.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// The club given, stored as the screen's "Return to Main Menu" stores it.
DCClub Club(Program& program, const Arguments& args) {
  // Starts from the stored club; each option given replaces its field, longer than 30 or 6
  // characters being a usage error, and the club is saved only when at least one was given.
  DCClub club = LoadDCClub(program);
  if (args.Optional("club-name")) club.name = args.Required("club-name", 30);
  if (args.Optional("club-number")) club.number = args.Required("club-number", 6);
  if (args.Optional("club-name") || args.Optional("club-number")) StoreDCClub(program, club);
  return club;
}

// Loads event n; a slot number of 0 means no event there, so the message is shown and false
// returned.
bool LoadedEvent(Program& program, int n) {
  program.store.LoadEvent(n);
  if (program.store.Events(n).SlotNumber != 0) return true;
  program.dialogs.Message("Please select an Event");
  return false;
}

}  // namespace

int RunDcFileCommand(Program& program, const Arguments& args) {
  const auto& words = args.words;
  const std::string action = words.size() >= 2 ? words[1] : "";
  // add and delete take an event number (three words); finalise and show take none (two words).
  const bool with_event = action == "add" || action == "delete";
  if (!(with_event && words.size() == 3) &&
      !((action == "finalise" || action == "show") && words.size() == 2)) {
    throw UsageError{"usage: dcfile add N | delete N | finalise | show"};
  }
  // finalise and show get 0 here, and n is read only on the add and delete branch.
  const int n = with_event ? EventNumberArgument(words[2]) : 0;
  bool done = false;
  const bool trapped =
      ErrorTrap(program.dialogs, {"cmdAddToDCFile_Click", OwnerKind::Form, "frmMasterpoints"}, [&] {
        const DCClub club = Club(program, args);
        const std::optional<fs::path> file = SetDCFileName(program, club, false);
        // Without a file name nothing runs and done stays false, so the command fails.
        if (!file) return;
        if (action == "show") {
          // The path first, then the file's present contents.
          std::cout << file->string() << '\n' << ReadFileIfPresent(*file);
          done = true;
        } else if (action == "finalise") {
          // Finalising yields the next file's path, printed when there is one; no path means
          // failure.
          const std::optional<fs::path> next = FinaliseDCFile(program, *file, club);
          if (next) std::cout << next->string() << '\n';
          done = next.has_value();
        } else if (LoadedEvent(program, n)) {
          if (action == "add") {
            done = AddToDCFile(program, *file, n, [&] { return EventDCAwards(program, n); });
          } else {
            const EventRecord& event = program.store.Events(n);
            // The awards to remove are picked by the event's trimmed date and name, with the third
            // field empty.
            done = DeleteFromDCFile(program, *file,
                                    {Trim(event.EventDate), Trim(event.EventName), ""});
          }
          // Both add and delete print the file's path only when they succeeded.
          if (done) std::cout << file->string() << '\n';
        }
      });
  return trapped && done ? kExitOk : kExitFailed;
}

}  // namespace pontaro
