/*
 * Maps the names grid to teams and squad positions and acts on its player cells. Each team has
 * RowsPerTeam rows of kSeatsPerRow player cells starting at kNamesFirstPlayerColumn. `cells` holds
 * the name shown and `stored` holds the entry behind it (a number when known). CellEntry picks
 * whichever of the two to look up. AddVisitors and UpdateCellPlayer add unknown players to the
 * member file, Reset the lookup so the new records are seen, and can run a search callback whose
 * choice PutListPlayer writes back into both arrays.
 */
#include "names/names_actions.h"

#include <algorithm>
#include <cstdio>

#include "base/name_text.h"
#include "base/text.h"
#include "members/member_codes.h"
#include "members/member_file.h"
#include "members/mp_rank_codes.h"
#include "members/player_update.h"

namespace pontaro {
namespace {

// One past the last player column, used as the grid's column count.
constexpr int kNamesColumns = kNamesFirstPlayerColumn + kSeatsPerRow;

std::string HandicapText(float handicap) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(handicap));
  return text;
}

// How many live players carry this first name and surname (trimmed, any case).
int PlayersNamed(const std::filesystem::path& file, const std::string& first_name,
                 const std::string& surname) {
  const std::string first = AnsiUpper(Trim(first_name));
  const std::string last = AnsiUpper(Trim(surname));
  int count = 0;
  for (const MemberRecord& record : LiveMembers(file)) {
    if (AnsiUpper(Trim(record.FirstName)) == first && AnsiUpper(Trim(record.Surname)) == last) {
      ++count;
    }
  }
  return count;
}

// Uses at(), so a position outside the team's cells throws std::out_of_range.
std::string& Cell(NamesGrid& grid, int team, int position) {
  return grid.Team(team).cells.at(static_cast<std::size_t>(position - 1));
}

// Adds the cell's player as a new club non-member. The id, or 0 when not added.
int AddCellPlayer(Program& program, const std::string& text) {
  const SplitNameParts parts = SplitName(text);
  MemberRecord record;
  InitialiseMember(record);
  record.FirstName = parts.first_name;
  record.Surname = parts.surname;
  const int id = AddMember(program.paths.members_file, record);
  // A negative id from AddMember means the database is full; the caller then gets 0.
  if (id < 0)
    program.dialogs.Message("Player Database Full: = " + std::to_string(kMaxMemberId + 1));
  return std::max(id, 0);
}

// Runs the national search for player id; a chosen entry goes into the cell. False
// when the scorer stopped every further search.
bool SearchFor(NamesGrid& grid, int team, int position, int id, const PlayerSearch& search) {
  // With no search callback every player counts as done and the loop continues.
  if (!search) return true;
  bool stop_all = false;
  if (const std::optional<MemberRecord> chosen = search(id, stop_all)) {
    PutListPlayer(grid, team, position, *chosen);
  }
  return !stop_all;
}

}  // namespace

NamesCellPlace PlaceOfCell(const NamesGrid& grid, int row, int column) {
  NamesCellPlace place;
  const int per_team = grid.RowsPerTeam();
  if (row < 1 || column < 0 || column >= kNamesColumns) return place;
  const int team = (row - 1) / per_team + 1;
  if (team > static_cast<int>(grid.teams.size())) return place;
  const int line = (row - 1) % per_team;
  place.team = team;
  if (column >= kNamesFirstPlayerColumn) {
    place.position = line * kSeatsPerRow + column - kNamesFirstPlayerColumn + 1;
  } else {
    place.team_name = column == kNamesTeamColumn && line == 0;
  }
  return place;
}

int RowOfPlayer(const NamesGrid& grid, int team, int position) {
  // The inverse of PlaceOfCell; positions below 1 fall on the team's first line.
  const int line = position < 1 ? 0 : (position - 1) / kSeatsPerRow;
  return (team - 1) * grid.RowsPerTeam() + line + 1;
}

std::pair<int, int> NextNamesCell(int rows, int row, int column) {
  // Moves right, jumping from a non-player column straight into the first player column. From the
  // last column it wraps to the next row, and after the last row back to row 1; with 5 rows, row 4
  // wraps to row 1.
  if (column < kNamesColumns - 1) return {row, std::max(column + 1, kNamesFirstPlayerColumn)};
  return {row + 1 < rows ? row + 1 : 1, kNamesFirstPlayerColumn};
}

std::string CellEntry(NameLookup& lookup, const TeamNames& team, int position) {
  const auto at = static_cast<std::size_t>(position - 1);
  // When the cell still shows what the stored entry decodes to, the stored entry (for example, a
  // membership number) is used; once the scorer edits the cell, the cell text is used instead.
  if (!team.stored[at].empty() && team.cells[at] == lookup.DecodeNumber(team.stored[at])) {
    return team.stored[at];
  }
  return team.cells[at];
}

GridModel PlayerListGrid(Program& program, NameLookup& lookup, const NamesGrid& grid,
                         bool az_order) {
  GridModel model = MakeGrid(9);
  model.AddRow({"Player List"}, true);
  model.AddRow({"Team", "Firstname", "Surname", "Rank", "Strat", program.nbo + "No", "County",
                "Grade", "Handicap"});
  static constexpr const char* kSeats[] = {"N", "S", "E", "W"};
  const int positions = grid.RowsPerTeam() * kSeatsPerRow;
  for (int t = 1; t <= static_cast<int>(grid.teams.size()); ++t) {
    const TeamNames& team = grid.Team(t);
    for (int p = 1; p <= positions; ++p) {
      const std::string& text = team.cells[static_cast<std::size_t>(p - 1)];
      // The label is the team number plus the seat letter, so position 1 of team 3 gives "3N".
      std::vector<std::string> row{std::to_string(t) + kSeats[(p - 1) % kSeatsPerRow],
                                   FirstNameOf(text), SurnameOf(text)};
      if (!Trim(text).empty()) {
        const MemberRecord player = lookup.GetNameDetails(CellEntry(lookup, team, p));
        // Players not found in the database keep only the team and name columns.
        if (player.PlayerID != 0) {
          row.insert(row.end(), {MasterPointLevel(program.codes, program.nbo, player.MPRank),
                                 player.StratLevel, player.NBONumber, player.County,
                                 GradeBand(player.Grade), HandicapText(player.Handicap)});
        }
      }
      model.AddRow(row);
    }
  }
  if (az_order) SortGridRows(model, 2, true);
  return model;
}

bool AddVisitors(Program& program, NameLookup& lookup, NamesGrid& grid,
                 const PlayerSearch& search) {
  UserDialogs& dialogs = program.dialogs;
  const std::string& nbo = program.nbo;
  if (dialogs.Ask("Add Visitors (marked in yellow) to Player Database?\n(Visitors entered by " +
                      nbo + " number would have been automatically added)",
                  false) != Answer::Yes) {
    return false;
  }
  const Answer searching = dialogs.AskYesNoCancel("Search " + nbo + " Database to include " + nbo +
                                                  " number and details?");
  if (searching == Answer::Cancel || searching == Answer::Closed) return false;
  // Without the national list the visitors are still added, just not searched for.
  const bool search_list = searching == Answer::Yes && NboListAvailable(program);
  // Capped at kMaxPlayers, so the loop never runs past the squad positions.
  const int positions = std::min(grid.max_players, kMaxPlayers);
  for (int t = 1; t <= static_cast<int>(grid.teams.size()); ++t) {
    for (int p = 1; p <= positions; ++p) {
      const std::string text = Trim(Cell(grid, t, p));
      if (text.empty()) continue;
      const std::string entry = CellEntry(lookup, grid.Team(t), p);
      const MemberRecord known = lookup.GetNameDetails(entry);
      const std::string key = NameKey(entry);
      // A numeric entry that is not the found record's membership number is treated as a visitor
      // too.
      const bool number_differs = IsNumericEntry(key) && key != NameKey(known.NBONumber);
      if (known.PlayerID != 0 && !number_differs) continue;
      const SplitNameParts parts = SplitName(text);
      // Same-name duplicates are never added: Ok skips this player and keeps going, anything else
      // stops the whole run.
      if (PlayersNamed(program.paths.members_file, parts.first_name, parts.surname) > 1) {
        if (dialogs.AskOkCancel("Warning: " + text +
                                " needs manual update as there are multiple entries in the "
                                "Player Database!") != Answer::Ok) {
          return false;
        }
        continue;
      }
      const int id = AddCellPlayer(program, text);
      if (id == 0) continue;
      // Reset after each add, because AddMember writes to the file behind the lookup's maps.
      lookup.Reset();
      if (search_list && !SearchFor(grid, t, p, id, search)) return false;
    }
  }
  lookup.Reset();
  dialogs.Message("Update complete");
  return true;
}

bool UpdateCellPlayer(Program& program, NameLookup& lookup, NamesGrid& grid, int team, int position,
                      const PlayerSearch& search) {
  UserDialogs& dialogs = program.dialogs;
  const std::string text = Trim(Cell(grid, team, position));
  const SplitNameParts parts = SplitName(text);
  if (parts.first_name.empty() && parts.surname.empty()) {
    dialogs.Message("Please supply Name");
    return false;
  }
  if (PlayersNamed(program.paths.members_file, parts.first_name, parts.surname) > 1) {
    dialogs.Message("You must manually update the name " + text +
                    " in the Player Database as there are multiple entries!");
    return false;
  }
  // Without the national list nothing is added here, unlike AddVisitors.
  if (!NboListAvailable(program)) return false;
  // An existing database id is reused, and only an unknown player is added.
  int id = lookup.GetNameDetails(CellEntry(lookup, grid.Team(team), position)).PlayerID;
  if (id == 0) id = AddCellPlayer(program, text);
  if (id == 0) return false;
  lookup.Reset();
  SearchFor(grid, team, position, id, search);
  lookup.Reset();
  dialogs.Message("Update complete");
  return true;
}

void PutListPlayer(NamesGrid& grid, int team, int position, const MemberRecord& player) {
  TeamNames& row = grid.Team(team);
  const auto at = static_cast<std::size_t>(position - 1);
  row.cells.at(at) = Trim(Trim(player.FirstName) + " " + Trim(player.Surname));
  const std::string number = Trim(player.NBONumber);
  // With no number the name itself is stored, so CellEntry still matches the cell and returns it.
  row.stored.at(at) = number.empty() ? row.cells.at(at) : number;
}

}  // namespace pontaro
