/*
 * Keeps a club's direct credit files of masterpoint awards as comma-separated text in the program
 * folder's Masterpoints folder, along with the counter files that number them. Adding an event
 * appends a block: an award heading, one A line per member award, an event heading and one E line.
 * Deleting cuts that block out again. Finalising appends a T totals line and advances the serial
 * counter, after which additions are refused and the next file's name comes from the new serial.
 * Each change reads the whole file as lines and writes it back whole with CRLF endings.
 */
#include "masterpoints/dc_file.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "base/text.h"
#include "base/whole_file.h"
#include "events/event_list.h"
#include "events/event_list_fields.h"
#include "names/combined_names.h"
#include "scoring/rounding.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMasterPoints = "MasterPoints";
constexpr const char* kAwardHeading =
    "C,Date,Description,Club No,TAV No,Forename,Surname,Local,Blue,Green,Gold,Net,MPYear";
constexpr const char* kEventHeading =
    "C,Date,Description,All Awards,Awards Sent,Awards Pnted,Tables,Winners,Scale,Event Type";
constexpr const char* kTotalsHeading = "C,Total Awards,Total Sent,Total Printed";
// Every line written ends in CRLF, and Lines drops one trailing '\r', so files read back the same
// whether their endings are CRLF or LF.
constexpr const char* kEnd = "\r\n";

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream text(ReadFileIfPresent(file));
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Splits at every comma with no quoting: "a,,b" gives three fields with an empty middle one, while
// a trailing comma yields no empty last field, which Field covers by reading past the end as
// empty.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream text(line);
  for (std::string field; std::getline(text, field, ',');) fields.push_back(field);
  return fields;
}

std::string Field(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

// Pads on the left with zeros but never cuts: "1234" at width 6 becomes "001234", while "1234567"
// stays seven digits.
std::string Digits(const std::string& text, int width) {
  std::string digits = Trim(text);
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  }
  return digits;
}

// A text as its field: trimmed, each comma a blank, since the file's readers split at every
// comma and a comma in a name would shift the fields after it.
std::string FieldText(const std::string& text) {
  std::string field = Trim(text);
  std::replace(field.begin(), field.end(), ',', ' ');
  return field;
}

// The date and name are compared as written, so callers must pass them through FieldText first, or
// take them from the file as DCEvent does.
bool IsEventLine(const std::vector<std::string>& fields, const std::string& date,
                 const std::string& name) {
  return Field(fields, 0) == "E" && Field(fields, 1) == date && Field(fields, 2) == name;
}

// The event's block: the award heading, its award lines, the event heading and its line.
struct Block {
  std::string text;
  int sent = 0;
  int printed = 0;
};

Block EventBlock(const EventRecord& event, const DCAwards& awards) {
  const std::string date = FieldText(event.EventDate);
  const std::string name = FieldText(event.EventName);
  // MPYear is the four characters at positions 6 to 9 of a date of at least 10 characters; a
  // shorter date leaves the column empty.
  const std::string year = date.size() >= 10 ? date.substr(6, 4) : std::string();
  const bool blue = event.BluePointed != kFalse;
  Block block;
  block.text = std::string(kAwardHeading) + kEnd;
  for (const DCTeam& team : awards.teams) {
    // A team with neither a green nor a local award is skipped whole, so its players are neither
    // sent nor counted as printed, even if they hold a gold award.
    if (team.awards.green <= 0 && team.awards.local <= 0) continue;
    for (const DCPlayer& player : team.players) {
      if (Trim(player.nbo_number).empty()) {
        if (!Trim(player.name).empty()) ++block.printed;
        continue;
      }
      // When the awards did not come from the TAV rules, members are neither written nor counted,
      // so All Awards then counts only the printed players.
      if (!awards.tav) continue;
      // Green is written in hundredths: a green award of 1.25 is written as 125.
      const int green = static_cast<int>(RoundUpTo(team.awards.green * 100, 1));
      // A blue-pointed event puts the local award in the Blue column and 0 in Local; any other
      // event does the reverse.
      block.text += "A," + date + "," + name + "," + std::to_string(player.id) + "," +
                    FieldText(player.nbo_number) + "," + FieldText(player.first_name) + "," +
                    FieldText(player.surname) + "," + std::to_string(blue ? 0 : team.awards.local) +
                    "," + std::to_string(blue ? team.awards.local : 0) + "," +
                    std::to_string(green) + "," +
                    std::to_string(static_cast<int>(team.awards.gold)) + ",0," + year + kEnd;
      ++block.sent;
    }
  }
  block.text += std::string(kEventHeading) + kEnd;
  // All Awards is sent plus printed; the Winners column is always 1 and the Event Type is always
  // P.
  block.text += "E," + date + "," + name + "," + std::to_string(block.sent + block.printed) + "," +
                std::to_string(block.sent) + "," + std::to_string(block.printed) + "," +
                std::to_string(event.Teams) + ",1," + FieldText(event.MPScale) + ",P" + kEnd;
  return block;
}

// The last line also gets its CRLF, so a block appended straight after the joined text starts on a
// fresh line.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + kEnd;
  return text;
}

}  // namespace

// Both values come from the Masterpoints section of the program folder's settings, with "" when
// unset.
DCClub LoadDCClub(Program& program) {
  return {program.settings.Get(program.FolderApp(), kMasterPoints, "ClubName", ""),
          program.settings.Get(program.FolderApp(), kMasterPoints, "ClubNumber", "")};
}

void StoreDCClub(Program& program, const DCClub& club) {
  program.settings.Set(program.FolderApp(), kMasterPoints, "ClubName", club.name);
  program.settings.Set(program.FolderApp(), kMasterPoints, "ClubNumber", club.number);
}

fs::path MasterpointFolder(const Program& program) {
  const fs::path folder = program.paths.program_folder / "Masterpoints";
  fs::create_directories(folder);
  return folder;
}

fs::path SerialNoFile(const fs::path& folder) {
  return folder / "MPSerialNo.txt";
}
fs::path CertNoFile(const fs::path& folder) {
  return folder / "MPCertNo.txt";
}

// A file that is missing, or whose existence check fails, is first written holding `initial`; only
// its first line is read.
std::optional<int> ReadCounter(const fs::path& file, int initial) {
  std::error_code error;
  if (!fs::exists(file, error)) WriteCounter(file, initial);
  const std::vector<std::string> lines = Lines(file);
  return lines.empty() ? std::nullopt : ToInt(Trim(lines.front()));
}

void WriteCounter(const fs::path& file, int value) {
  ReplaceWholeFile(file, std::to_string(value) + kEnd);
}

std::string DCFileName(const DCClub& club, int serial) {
  const std::string name = Trim(club.name);
  char number[8];
  std::snprintf(number, sizeof number, "%04d", serial);
  // Only the first blank-separated word of the trimmed club name is used, and the whole name when
  // it has no blank.
  return "PS" + Digits(club.number, 6) + "-" + number + "A" + name.substr(0, name.find(' ')) +
         ".csv";
}

std::optional<fs::path> SetDCFileName(Program& program, const DCClub& club, bool ask) {
  if (Trim(club.name).empty()) {
    program.dialogs.Message("Please set Club Name for Direct Credit File");
    return std::nullopt;
  }
  if (Trim(club.number).empty()) {
    program.dialogs.Message("Please set Club TAV Number for Direct Credit File");
    return std::nullopt;
  }
  if (ask && program.dialogs.Ask("Use the above details to set the Direct Credit File?", false) ==
                 Answer::No) {
    return std::nullopt;
  }
  const fs::path folder = MasterpointFolder(program);
  // A counter file holding no number gives serial 1. Reading only makes the counter file, never
  // the direct credit file itself.
  const int serial = ReadCounter(SerialNoFile(folder), 1).value_or(1);
  return folder / Trim(DCFileName(club, serial));
}

std::vector<fs::path> DCFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // Opened with an error code, so a missing folder ends the loop at once and gives an empty list.
  // Names sort with the zero-padded serial, in serial order.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("PS") && name.ends_with(".csv")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<DCEvent> DCFileEvents(const fs::path& file) {
  std::vector<DCEvent> events;
  for (const std::string& line : Lines(file)) {
    const std::vector<std::string> fields = Fields(line);
    if (Field(fields, 0) != "E") continue;
    events.push_back({Field(fields, 1), Field(fields, 2), RevDate(Field(fields, 1))});
  }
  // The stable sort keeps the file's order for events on the same date; an empty rev_date sorts
  // first.
  std::stable_sort(events.begin(), events.end(),
                   [](const DCEvent& a, const DCEvent& b) { return a.rev_date < b.rev_date; });
  return events;
}

bool AddToDCFile(Program& program, const fs::path& file, int n, const DCAwardsOf& awards) {
  const EventRecord& event = program.store.Events(n);
  // The checks run in order: no scale, an event already in the file with the same date and name,
  // then a file already holding a T line. Each refusal shows a message and leaves the file
  // untouched.
  if (Trim(event.MPScale) == "No") {
    program.dialogs.Message("Please set Masterpoint Scale on the Event Details screen");
    return false;
  }
  const std::string date = FieldText(event.EventDate);
  const std::string name = FieldText(event.EventName);
  const std::vector<std::string> lines = Lines(file);
  for (const std::string& line : lines) {
    const std::vector<std::string> fields = Fields(line);
    if (IsEventLine(fields, date, name)) {
      program.dialogs.Message(
          "Direct Credit File already includes an Event with this Date and Name?");
      return false;
    }
    if (Field(fields, 0) == "T") {
      program.dialogs.Message(
          "Direct Credit File is already finalised? Reset MPSerialno.txt to the next (unused) "
          "value!");
      return false;
    }
  }
  if (program.dialogs.Ask(
          "Add Awards for Event " + std::to_string(n) + " to the Direct Credit File?", false) !=
      Answer::Yes) {
    return false;
  }
  // The awards are worked out only after every check and the scorer's Yes, so their own checks and
  // messages come last.
  const std::optional<DCAwards> awarded = awards();
  if (!awarded) return false;
  const Block block = EventBlock(event, *awarded);
  // The existing lines are written back followed by the new block, so earlier events keep their
  // order.
  ReplaceWholeFile(file, Joined(lines) + block.text);
  program.dialogs.Message("Direct Credit File updated with " + std::to_string(block.sent) +
                          " new awards and " + std::to_string(block.printed) +
                          " awards to be printed");
  return true;
}

bool DeleteFromDCFile(Program& program, const fs::path& file, const DCEvent& event) {
  // An event matching no E line falls through to return false after the loop, with no message
  // shown.
  if (DCFileEvents(file).empty()) {
    program.dialogs.Message("Direct Credit File empty");
    return false;
  }
  if (program.dialogs.Ask("Delete this Event from the Direct Credit File?", true) != Answer::Yes) {
    return false;
  }
  const std::vector<std::string> lines = Lines(file);
  // The block runs from after the event line before it up to and including its own.
  std::size_t block_start = 0;
  std::optional<std::size_t> block_end;
  for (std::size_t i = 0; i < lines.size() && !block_end; ++i) {
    const std::vector<std::string> fields = Fields(lines[i]);
    if (IsEventLine(fields, event.date, event.name)) {
      block_end = i;
    } else if (Field(fields, 0) == "E") {
      block_start = i + 1;
    }
  }
  if (!block_end) return false;
  std::vector<std::string> kept(lines.begin(),
                                lines.begin() + static_cast<std::ptrdiff_t>(block_start));
  kept.insert(kept.end(), lines.begin() + static_cast<std::ptrdiff_t>(*block_end) + 1, lines.end());
  // Written whole as the work copy, which then takes the file's place.
  const fs::path work = file.parent_path() / "TempMPFile.csv";
  ReplaceWholeFile(work, Joined(kept));
  std::error_code error;
  // rename replaces the file when it can; if it fails, the kept lines are written straight over
  // the file instead.
  fs::rename(work, file, error);
  if (error) ReplaceWholeFile(file, Joined(kept));
  return true;
}

std::optional<fs::path> FinaliseDCFile(Program& program, const fs::path& file, const DCClub& club) {
  std::error_code error;
  if (!fs::exists(file, error)) {
    program.dialogs.Message("Direct Credit File is empty");
    return std::nullopt;
  }
  if (program.dialogs.Ask("Finalise the current Direct Credit File ?", true) != Answer::Yes) {
    return std::nullopt;
  }
  const std::vector<std::string> lines = Lines(file);
  int all = 0;
  int sent = 0;
  int printed = 0;
  for (const std::string& line : lines) {
    const std::vector<std::string> fields = Fields(line);
    if (Field(fields, 0) == "T") {
      program.dialogs.Message(
          "Direct Credit File already finalised? Reset mpserialno.txt to the next (unused) "
          "value!");
      return std::nullopt;
    }
    if (Field(fields, 0) != "E") continue;
    // Totals are summed from columns 3–5 of each E line, with anything that is not a number
    // counted as 0.
    all += ToInt(Trim(Field(fields, 3))).value_or(0);
    sent += ToInt(Trim(Field(fields, 4))).value_or(0);
    printed += ToInt(Trim(Field(fields, 5))).value_or(0);
  }
  ReplaceWholeFile(file, Joined(lines) + kTotalsHeading + kEnd + "T," + std::to_string(all) + "," +
                             std::to_string(sent) + "," + std::to_string(printed) + kEnd);
  // The file is finalised before the serial moves on: a crash between the two leaves a
  // finalised file that "Add" refuses, never a new serial over an open file.
  const fs::path folder = MasterpointFolder(program);
  const int serial = ReadCounter(SerialNoFile(folder), 1).value_or(1);
  WriteCounter(SerialNoFile(folder), serial + 1);
  program.dialogs.Message(file.string() + "\n" + "finalised");
  // The next file's path comes from the advanced serial with no confirmation asked.
  return SetDCFileName(program, club, false);
}

std::vector<MPEventRow> CurrentEvents(const EventStore& store) {
  std::vector<MPEventRow> rows;
  // Records in slot 0 are left out; the callback returns true for every record, skipped or not.
  ScanListedFields(store, [&](int n, const EventRecord& record) {
    if (record.SlotNumber == 0) return true;
    rows.push_back(
        {n, record.EventDate, Trim(record.EventName),
         record.EventKind == kKindMultiSession ? "Multi" : std::to_string(record.Session),
         Trim(record.SectionName), RevDate(record.EventDate)});
    return true;
  });
  return rows;
}

EventPlayers PlayersOfEvent(Program& program, int n) {
  NameLookup lookup(program);
  const CombinedNames names = CombineNames(program.store, n, lookup);
  EventPlayers players;
  for (int t = 1; t <= names.Count(); ++t) {
    for (const CombinedPlayer& player : names.Team(t).players) {
      // Players with an empty entry are skipped. The membership number comes from the name lookup,
      // and an unnamed player without a number is dropped.
      if (Trim(player.entry).empty()) continue;
      const std::string number = Trim(lookup.GetNameDetails(player.entry).NBONumber);
      if (!number.empty()) {
        players.members.emplace_back(player.name, number);
      } else if (!Trim(player.name).empty()) {
        players.non_members.push_back(player.name);
      }
    }
  }
  // Members sort by name, then by number when names are equal.
  std::sort(players.members.begin(), players.members.end());
  std::sort(players.non_members.begin(), players.non_members.end());
  return players;
}

}  // namespace pontaro
