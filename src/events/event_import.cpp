/*
 * Supports the import screen. It lists the events of the current set and of a foreign set of event
 * files, asks for folders and files starting from remembered places, and copies foreign events in.
 * CopyForeignEvents is the only writer: it reads every record from the foreign files under their
 * hold and renumbers the event records. It then checks the current files under their hold and
 * writes everything in one WriteRecordsWhole call. AddForeignEvents and ReplaceWithForeignEvent
 * check the selection, ask for confirmation, choose target numbers and report each copy, clearing
 * loaded state when the current event was overwritten.
 */
#include "events/event_import.h"

#include <algorithm>

#include "base/dates.h"
#include "base/text.h"
#include "events/event_list.h"
#include "events/event_list_fields.h"
#include "platform/error_trap.h"
#include "store/event_files_check.h"
#include "store/event_files_hold.h"
#include "store/record_codec.h"
#include "store/record_file.h"
#include "store/record_journal.h"

namespace pontaro {
namespace fs = std::filesystem;
namespace {

// The error site both copy actions report under.
const ErrorSite kSite{"MoveEvent", OwnerKind::Form, "frmImportEvent"};

std::string RightAligned(int value) {
  std::string text = std::to_string(value);
  // Pads on the left to three characters: 7 becomes two spaces then 7, and 250 stays as it is.
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

std::vector<ImportListRow> ListEvents(const StorePaths& files, bool control_events) {
  std::vector<ImportListRow> rows;
  ScanListedFields(EventStore(files), [&](int n, const EventRecord& record) {
    // Empty slots (SlotNumber 0) are passed over, and control events are left out unless asked
    // for. Every callback returns true.
    if (record.SlotNumber == 0) return true;
    if (record.IsControlEvent() && !control_events) return true;
    rows.push_back(
        {n, RightAligned(n), Trim(record.EventName), ShortDate(record.EventDate),
         record.EventKind == kKindMultiSession ? "Multi" : std::to_string(record.Session),
         Trim(record.SectionName), RevDate(record.EventDate)});
    return true;
  });
  return rows;
}

bool Listed(std::span<const ImportListRow> rows, int n) {
  return std::any_of(rows.begin(), rows.end(),
                     [n](const ImportListRow& row) { return row.number == n; });
}

// The selection checks both buttons share; false after telling what is missing.
bool ForeignEventChosen(UserDialogs& dialogs, std::span<const ImportListRow> foreign_rows,
                        std::optional<int> from) {
  if (foreign_rows.empty()) {
    dialogs.Message("Please select Events File");
    return false;
  }
  // A number that is not in the foreign list counts as no selection.
  if (!from || !Listed(foreign_rows, *from)) {
    dialogs.Message("Please select an Event");
    return false;
  }
  return true;
}

void TellCopied(Program& program, std::span<const EventCopy> copies) {
  bool current_replaced = false;
  for (const EventCopy& copy : copies) {
    program.dialogs.Message("Selected Event " + std::to_string(copy.from) +
                            " copied to Current Event " + std::to_string(copy.to));
    // Each copy is compared with the current event number before any loaded state is cleared.
    current_replaced = current_replaced || copy.to == program.store.CurrentEvent();
  }
  // What memory held of a replaced event belongs to the old one.
  if (current_replaced) {
    program.store.ForgetLoadedEvents();
    program.window_title.clear();
    program.report_header.clear();
  }
}

}  // namespace

std::vector<std::string> EventFileNames() {
  const std::string prefix = kFilePrefix;
  return {prefix + "Events.dat", prefix + "Boards.dat", prefix + "Contracts.dat"};
}

StorePaths EventFilesIn(const fs::path& folder) {
  const auto names = EventFileNames();
  return {folder / names[0], folder / names[1], folder / names[2]};
}

std::string MissingEventFilesText() {
  const auto names = EventFileNames();
  return "Error - Selected Folder must contain files " + names[0] + ", " + names[1] + ", " +
         names[2];
}

bool HoldsEventFiles(const fs::path& folder) {
  const StorePaths files = EventFilesIn(folder);
  std::error_code ignored;
  // An error while checking a file counts as that file being missing.
  return fs::is_regular_file(files.events, ignored) && fs::is_regular_file(files.boards, ignored) &&
         fs::is_regular_file(files.contracts, ignored);
}

std::optional<fs::path> SelectForeignFolder(Program& program) {
  const auto names = EventFileNames();
  const std::string start =
      ReadSetting(program.settings, kImportEventsFolder, program.paths.program_folder.string());
  const std::string chosen = program.dialogs.ChooseFolder(
      "Select a Folder containing Files\n" + names[0] + ", " + names[1] + ", " + names[2], start);
  if (chosen.empty()) return std::nullopt;
  if (!HoldsEventFiles(chosen)) {
    program.dialogs.Message(MissingEventFilesText());
    return std::nullopt;
  }
  // Only a folder that holds all three files is remembered as the next starting place.
  WriteSetting(program.settings, kImportEventsFolder, chosen);
  return fs::path(chosen);
}

std::optional<fs::path> ChooseImportFile(Program& program, const std::string& filter) {
  const std::string chosen =
      program.dialogs.ChooseOpenFile(filter, ReadSetting(program.settings, kImportFileFolder));
  if (chosen.empty()) return std::nullopt;
  const fs::path file = chosen;
  // The chosen file's folder, not the file itself, is remembered for the next dialog.
  WriteSetting(program.settings, kImportFileFolder, file.parent_path().string());
  return file;
}

std::vector<ImportListRow> ListCurrentEvents(const StorePaths& files) {
  return ListEvents(files, true);
}

std::vector<ImportListRow> ListSelectedEvents(const StorePaths& foreign) {
  return ListEvents(foreign, false);
}

std::vector<ImportListRow> ListSelectedEvents(Program& program, const StorePaths& foreign) {
  std::vector<ImportListRow> rows = ListSelectedEvents(foreign);
  // Only this overload tells the scorer. The other one returns an empty list silently.
  if (rows.empty()) program.dialogs.Message(kNoForeignEventsText);
  return rows;
}

// Worked example: in_use {4,1,2} with copies 2 sorts to {1,2,4}. The first index where the number
// is not index+1 is index 2, so 3 is taken. {1,2,3,4} then has no gap, so 5 is taken. Once a
// target would pass kMaxEvents it stops, so fewer targets than copies may come back.
std::vector<int> AddTargets(std::vector<int> in_use, int copies) {
  std::sort(in_use.begin(), in_use.end());
  std::vector<int> targets;
  for (int copy = 0; copy < copies; ++copy) {
    // When no gap is found, the numbers in use are exactly 1 to size, so the next one is size+1.
    int target = static_cast<int>(in_use.size()) + 1;
    for (std::size_t i = 0; i < in_use.size(); ++i) {
      if (in_use[i] != static_cast<int>(i) + 1) {
        target = static_cast<int>(i) + 1;
        break;
      }
    }
    if (target > kMaxEvents) break;
    // Inserted in sorted position, so the next pass sees the new number as taken.
    in_use.insert(std::lower_bound(in_use.begin(), in_use.end(), target), target);
    targets.push_back(target);
  }
  return targets;
}

void CopyForeignEvents(EventStore& store, const StorePaths& foreign,
                       std::span<const EventCopy> copies) {
  std::vector<RecordWrite> writes;
  {
    // The foreign set is held only while reading. All records are gathered in writes before the
    // current files are touched.
    const EventFilesHold foreign_hold(foreign);
    RecordFile events(foreign.events, kEventRecordLength, RecordFile::Mode::kRead);
    RecordFile boards(foreign.boards, kBoardsRecordLength, RecordFile::Mode::kRead);
    RecordFile contracts(foreign.contracts, kContractsRecordLength, RecordFile::Mode::kRead);
    std::vector<std::uint8_t> event_bytes(kEventRecordLength);
    EventRecord record;
    for (const EventCopy& copy : copies) {
      events.ReadOrZero(copy.from, event_bytes);
      DecodeEventRecord(event_bytes, record);
      // The decoded foreign record goes through CheckEventRecord before it is renumbered.
      CheckEventRecord(record, copy.from, foreign.events);
      // The copy takes its new number both as SlotNumber and as its first component. Any other
      // components are copied as they are.
      record.SlotNumber = static_cast<std::int16_t>(copy.to);
      record.Components(1) = static_cast<std::uint8_t>(copy.to);
      writes.push_back({StoreFile::kEvents, copy.to, EncodeEventRecord(record)});
      std::vector<std::uint8_t> bytes(kBoardsRecordLength);
      boards.ReadOrZero(copy.from, bytes);
      writes.push_back({StoreFile::kBoards, copy.to, std::move(bytes)});
      // bytes was moved from, so it is sized again to the contracts length before it is read into.
      bytes.assign(kContractsRecordLength, 0);
      contracts.ReadOrZero(copy.from, bytes);
      writes.push_back({StoreFile::kContracts, copy.to, std::move(bytes)});
    }
  }
  // Saved as EventStore saves: under the lock, never into files that disagree, whole.
  const StorePaths& paths = store.Paths();
  const EventFilesHold hold(paths);
  // If the current files disagree, this throws with the problem text and nothing is written.
  if (const EventFilesProblem problem = CheckEventFiles(paths)) {
    throw ProgramError(kErrorBadRecord, problem.text + " Nothing was saved.");
  }
  // Every planned event, boards and contracts record goes in a single write.
  WriteRecordsWhole(paths, writes);
}

void MoveEvent(EventStore& store, const StorePaths& foreign, int from, int to) {
  const EventCopy copy[] = {{from, to}};
  CopyForeignEvents(store, foreign, copy);
}

std::vector<int> AddForeignEvents(Program& program, const StorePaths& foreign,
                                  std::span<const ImportListRow> foreign_rows,
                                  std::span<const int> from, int copies) {
  for (const int n : from) {
    // The first chosen number that is not in the foreign list stops everything, after its message.
    if (!ForeignEventChosen(program.dialogs, foreign_rows, n)) return {};
  }
  // With nothing chosen, the check runs with none so that it shows its message.
  if (from.empty() && !ForeignEventChosen(program.dialogs, foreign_rows, std::nullopt)) return {};
  // When copies is above 1, each question says how many copies, for example "3 copies of".
  const std::string copies_text =
      copies > 1 ? std::to_string(copies) + " copies of" : std::string();
  for (const int n : from) {
    // One question per chosen event, and a single No cancels them all.
    if (program.dialogs.Ask("Add " + copies_text + " Selected Event " + std::to_string(n) +
                            " to the current Events File?") != Answer::Yes) {
      return {};
    }
  }
  std::vector<EventCopy> planned;
  ErrorTrap(program.dialogs, kSite, [&] {
    // The current set is held while numbers are planned, so the numbers in use match the files
    // being written.
    const EventFilesHold hold(program.store.Paths());
    std::vector<int> in_use;
    for (const ImportListRow& row : ListCurrentEvents(program.store.Paths())) {
      in_use.push_back(row.number);
    }
    std::vector<EventCopy> copies_in;
    for (const int n : from) {
      // AddTargets is called with in_use as it stands. Each chosen event's copies therefore take
      // numbers not already planned for an earlier one.
      for (const int to : AddTargets(in_use, copies)) {
        copies_in.push_back({n, to});
        in_use.push_back(to);
      }
    }
    CopyForeignEvents(program.store, foreign, copies_in);
    // planned is set only after the copy succeeds, so a caught error leaves it empty and nothing
    // is reported.
    planned = std::move(copies_in);
  });
  TellCopied(program, planned);
  std::vector<int> made;
  // The targets come in planning order, with each chosen event's copies together.
  for (const EventCopy& copy : planned) made.push_back(copy.to);
  return made;
}

bool ReplaceWithForeignEvent(Program& program, const StorePaths& foreign,
                             std::span<const ImportListRow> foreign_rows, std::optional<int> from,
                             std::optional<int> to) {
  if (!ForeignEventChosen(program.dialogs, foreign_rows, from)) return false;
  if (!to) {
    program.dialogs.Message("Please select the Current Events File to be replaced");
    return false;
  }
  if (program.dialogs.Ask("Confirm you want Selected Event " + std::to_string(*from) +
                          " to replace Current Event " + std::to_string(*to) + "?") !=
      Answer::Yes) {
    return false;
  }
  // The second warning is asked only when the foreign and current numbers differ.
  if (*from != *to &&
      program.dialogs.Ask("Warning - Different Event Numbers. Pls reconfirm this replacement ?",
                          true, Icon::Warning) != Answer::Yes) {
    return false;
  }
  const bool replaced =
      ErrorTrap(program.dialogs, kSite, [&] { MoveEvent(program.store, foreign, *from, *to); });
  // The one pair goes through TellCopied, which clears loaded state when the target was the
  // current event.
  const EventCopy copy[] = {{*from, *to}};
  if (replaced) TellCopied(program, copy);
  return replaced;
}

}  // namespace pontaro
