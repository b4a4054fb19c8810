/*
 * Moves a section's team and player names between its event record and the NamesGrid the names
 * screen edits, and runs that screen's checks and bulk actions on the grid. FillNamesGrid keeps
 * each stored entry beside the text its cell shows, EnterPlayer updates both as the scorer types,
 * and StoreNames writes back, keeping an entry only while its cell still shows the entry's decoded
 * form. DuplicateName and ControlCharacterInNames return true to stop a save. SetMaxPlayers stores
 * the grid before rebuilding it, so edits survive the change of size.
 */
#include "names/names_grid.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/name_text.h"
#include "base/text.h"
#include "platform/error_trap.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

const ErrorSite kImportSite{"ImportNames_Click", OwnerKind::Form, "frmNames"};

constexpr const char* kImportQuestion =
    "Import Player Names from a CSV (comma separated values) file.\n\n"
    "The file should contain 'First Name, Surname' entries separated by newlines or commas.";
constexpr const char* kCsvFilter = "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*";

// The fields of a names file in order: separated by commas or line ends, a quoted
// field may hold commas, and every double quote is dropped. A line end right after a
// comma, or a blank line, adds no field.
std::vector<std::string> CsvFields(const std::string& text) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  bool had_quotes = false;
  // A comma always closes a field, even an empty one, so "a,,b" gives three fields; a line end or
  // the end of the text keeps an empty field only when it held quotes, so "Ann,Smith\nBob," gives
  // Ann, Smith, Bob.
  const auto end_field = [&](bool keep_empty) {
    if (keep_empty || had_quotes || !Trim(field).empty()) fields.push_back(Trim(field));
    field.clear();
    had_quotes = false;
  };
  for (const char c : text) {
    if (c == '"') {
      // A doubled quote inside a quoted field toggles twice, so "a""b" yields ab with the quoting
      // still open after it.
      quoted = !quoted;
      had_quotes = true;
    } else if (c == ',' && !quoted) {
      end_field(true);
    } else if ((c == '\n' || c == '\r') && !quoted) {
      end_field(false);
    } else {
      field += c;
    }
  }
  end_field(false);
  return fields;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  // Binary mode passes \r characters on to CsvFields unchanged; a file that cannot be opened
  // raises ProgramError with kErrorFileNotFound.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ProgramError(kErrorFileNotFound, "File not found");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string StoredText(std::string text, std::size_t width) {
  // Trims first, then cuts to width bytes, so a 25-character team name keeps its first 22.
  text = Trim(text);
  if (text.size() > width) text.resize(width);
  return text;
}

}  // namespace

int NamesGrid::RowsPerTeam() const {
  // Clamps to 1..12, then rounds up to whole rows of four: 5 players gives (5 + 3) / 4 = 2 rows,
  // 12 gives 3, and 0 counts as 1.
  return (std::clamp(max_players, 1, kMaxPlayers) + 3) / 4;
}

int MaxPlayersOf(const EventRecord& section) {
  // For example, 0 gives 4, 2 gives 4 and 20 gives 12.
  return section.MaxPlayers == 0 ? 4 : std::clamp<int>(section.MaxPlayers, 4, kMaxPlayers);
}

NamesGrid FillNamesGrid(NameLookup& lookup, const EventRecord& section) {
  NamesGrid grid;
  grid.max_players = MaxPlayersOf(section);
  // A negative team count gives an empty grid.
  const int teams = std::clamp<int>(section.Teams, 0, kMaxTeams);
  grid.teams.resize(static_cast<std::size_t>(teams));
  for (int t = 1; t <= teams; ++t) {
    TeamNames& team = grid.Team(t);
    team.name = Trim(section.TeamNames(t));
    // All 12 positions are read even when max_players is smaller; StoreNames writes only up to
    // max_players, so hidden positions keep their record values.
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const auto at = static_cast<std::size_t>(p - 1);
      team.stored[at] = section.PlayerNames(t, p);
      team.cells[at] = lookup.DecodeNumber(team.stored[at]);
    }
  }
  return grid;
}

void EnterPlayer(NameLookup& lookup, NamesGrid& grid, int team, int position,
                 const std::string& typed) {
  TeamNames& row = grid.Team(team);
  const auto at = static_cast<std::size_t>(position - 1);
  const DecodedName decoded = lookup.DecodeName(typed, lookup.Options().proper_case, true);
  row.cells.at(at) = decoded.name;
  // Text that decodes to no number leaves the old stored entry in place; the cell then no longer
  // matches that entry's decoded form, so StoreNames saves the cell text instead.
  if (!decoded.id.empty()) row.stored.at(at) = decoded.id;
}

void StoreNames(NameLookup& lookup, const NamesGrid& grid, EventRecord& section) {
  const int teams = std::min<int>(static_cast<int>(grid.teams.size()), kMaxTeams);
  for (int t = 1; t <= teams; ++t) {
    const TeamNames& team = grid.Team(t);
    section.TeamNames(t) = StoredText(team.name, kTeamNameWidth);
    for (int p = 1; p <= std::min(grid.max_players, kMaxPlayers); ++p) {
      const auto at = static_cast<std::size_t>(p - 1);
      // Untrimmed comparison: stored "12345" showing "Ann Smith" saves "12345" while the cell is
      // unchanged, but "Ann Smyth", or added spaces, saves the text trimmed and cut to 31.
      if (team.cells[at] == lookup.DecodeNumber(team.stored[at])) {
        section.PlayerNames(t, p) = team.stored[at];
      } else {
        section.PlayerNames(t, p) = StoredText(team.cells[at], kPlayerNameWidth);
      }
    }
  }
}

std::vector<int> NameSections(EventStore& store, int event) {
  if (!store.Events(event).IsControlEvent()) return {event};
  return SessionComponents(store, event, 1);
}

void StoreSectionNames(Program& program, NameLookup& lookup, const NamesGrid& grid, int section) {
  EventStore& store = program.store;
  StoreNames(lookup, grid, store.Events(section));
  const int current = store.CurrentEvent();
  // The team-of-8 copy applies only when a different current event is a control event with TeamOf8
  // set, and only when this section is the first of its session-1 sections.
  if (current < 1 || current == section) return;
  const EventRecord& control = store.Events(current);
  if (!control.IsControlEvent() || control.TeamOf8 == 0) return;
  const std::vector<int> sections = NameSections(store, current);
  if (sections.size() >= 2 && sections[0] == section) {
    CopyT8Names(store.Events(sections[0]), store.Events(sections[1]));
  }
}

bool DuplicateName(const NamesGrid& grid, UserDialogs& dialogs) {
  std::vector<std::string> seen;
  // Checks every shown cell, RowsPerTeam() * 4, so max_players 5 also checks positions 6 to 8. The
  // message names the team of the repeat, and only the first repeat is asked about.
  const int cells = grid.RowsPerTeam() * kSeatsPerRow;
  for (int t = 1; t <= static_cast<int>(grid.teams.size()); ++t) {
    for (int p = 1; p <= cells; ++p) {
      const std::string name = AnsiUpper(Trim(grid.Team(t).cells[static_cast<std::size_t>(p - 1)]));
      if (name.empty()) continue;
      if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
        const std::string text =
            "Warning: The name " + name + " (Team " + std::to_string(t) + ") has been duplicated ?";
        return dialogs.AskOkCancel(text) != Answer::Ok;
      }
      seen.push_back(name);
    }
  }
  return false;
}

bool ControlCharacterInNames(const NamesGrid& grid, UserDialogs& dialogs) {
  for (int t = 1; t <= static_cast<int>(grid.teams.size()); ++t) {
    const TeamNames& team = grid.Team(t);
    const std::string team_field = "team name of team " + std::to_string(t);
    std::optional<std::string> problem = ControlCharacterProblem({{team_field, team.name}});
    // The team name is checked before the players, all 12 positions are checked, and the search
    // stops at the first problem.
    for (int p = 1; !problem && p <= kMaxPlayers; ++p) {
      const std::string player_field =
          "name of player " + std::to_string(p) + " of team " + std::to_string(t);
      problem =
          ControlCharacterProblem({{player_field, team.cells[static_cast<std::size_t>(p - 1)]}});
    }
    if (problem) {
      dialogs.Message(*problem);
      return true;
    }
  }
  return false;
}

void CopyT8Names(const EventRecord& first, EventRecord& second) {
  // Copies the record's stored entries, so numbers stay numbers, for as many teams as the first
  // section has.
  for (int t = 1; t <= std::clamp<int>(first.Teams, 0, kMaxTeams); ++t) {
    second.TeamNames(t) = first.TeamNames(t);
    for (int p = 1; p <= kMaxPlayers; ++p) second.PlayerNames(t, p) = first.PlayerNames(t, p);
  }
}

int ImportNames(Program& program, NamesGrid& grid) {
  // -1 for a cancelled question or no file chosen. The folder is saved before reading, even if the
  // read then fails.
  if (program.dialogs.AskOkCancel(kImportQuestion) != Answer::Ok) return -1;
  const std::string init_dir = LoadNamesOptions(program.settings).init_dir;
  const std::string chosen = program.dialogs.ChooseOpenFile(kCsvFilter, init_dir);
  if (chosen.empty()) return -1;
  const std::filesystem::path file(chosen);
  SaveNamesImportFolder(program.settings, file.parent_path().string());

  int imported = 0;
  ErrorTrap(program.dialogs, kImportSite, [&] {
    const std::vector<std::string> fields = CsvFields(ReadWholeFile(file));
    // Rounds up, so an odd last field becomes a name with an empty surname: 5 fields give 3 pairs,
    // the third "E " trimmed to "E".
    const int pairs = static_cast<int>((fields.size() + 1) / 2);
    // Only the positions that a save keeps take names.
    const int per_team = std::min(grid.max_players, kMaxPlayers);
    const int capacity = per_team * static_cast<int>(grid.teams.size());
    for (int i = 0; i < pairs && i < capacity; ++i) {
      const auto first = static_cast<std::size_t>(2 * i);
      const std::string surname = first + 1 < fields.size() ? fields[first + 1] : "";
      // Fills team 1's positions first, then team 2's: with per_team 4, pair i = 5 goes to team 2,
      // position 2. Only cells change, so StoreNames saves the imported text.
      TeamNames& team = grid.Team(i / per_team + 1);
      team.cells[static_cast<std::size_t>(i % per_team)] =
          Trim(WithoutControlCharacters(fields[first] + " " + surname));
      ++imported;
    }
    // Names beyond capacity are not placed; the message gives the total supplied.
    if (pairs > capacity) {
      program.dialogs.Message("Too many Names (" + std::to_string(pairs) +
                              ") supplied in csv file?");
    }
  });
  // The count covers the cells written before any error that the trap reported.
  program.dialogs.Message(std::to_string(imported) + " names have been imported");
  return imported;
}

bool SetTeamNames(NamesGrid& grid, UserDialogs& dialogs) {
  if (dialogs.Ask("Set the TeamNames to the first Player Name of the Team?") != Answer::Yes) {
    return false;
  }
  // Copies the shown text, which may be empty; StoreNames trims it when saving.
  for (TeamNames& team : grid.teams) team.name = team.cells[0];
  return true;
}

bool ClearNames(NamesGrid& grid, UserDialogs& dialogs) {
  if (dialogs.Ask("Pls confirm you want to clear all the Displayed Names?", true) != Answer::Yes) {
    return false;
  }
  for (TeamNames& team : grid.teams) {
    team.name.clear();
    // Stored entries stay, but an emptied cell no longer shows its entry's decoded form, so a save
    // writes empty text.
    for (std::string& cell : team.cells) cell.clear();
  }
  return true;
}

NamesGrid SetMaxPlayers(NameLookup& lookup, const NamesGrid& grid, EventRecord& section,
                        int max_players) {
  // Storing first keeps the current edits; FillNamesGrid then re-reads all 12 positions at the new
  // limit.
  StoreNames(lookup, grid, section);
  section.MaxPlayers = static_cast<uint8_t>(std::clamp(max_players, 4, kMaxPlayers));
  return FillNamesGrid(lookup, section);
}

}  // namespace pontaro
