#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/program.h"
#include "names/names_grid.h"
#include "output/grid_model.h"

namespace pontaro {

// Where a cell of the names grid sits. Row 0 holds the headings; columns are "No",
// "TEAMNAME", then N, S, E, W; each team takes RowsPerTeam() rows.
inline constexpr int kNamesTeamColumn = 1;
inline constexpr int kNamesFirstPlayerColumn = 2;
struct NamesCellPlace {
  int team = 0;      // 0 outside the teams
  int position = 0;  // player 1..12; 0 for the team-name cell or the number
  bool team_name = false;
};
NamesCellPlace PlaceOfCell(const NamesGrid& grid, int row, int column);
// The grid row of a team's player (or, for position 0, of its name).
int RowOfPlayer(const NamesGrid& grid, int team, int position);
// Where Enter goes from (row, column) in a grid of `rows` rows (headings included): the
// next player column, else the first player column of the next row, wrapping to row 1.
std::pair<int, int> NextNamesCell(int rows, int row, int column);

// The entry a player cell stands for: its stored entry while the cell still shows it,
// else what the cell holds.
std::string CellEntry(NameLookup& lookup, const TeamNames& team, int position);

// "Print Names": the "Player List" grid, four rows per grid row, the team column
// holding the team number and the seat letter; with az_order sorted by surname.
GridModel PlayerListGrid(Program& program, NameLookup& lookup, const NamesGrid& grid,
                         bool az_order);

// The national-list search for one player of the database: the record as saved when the
// scorer chose a list entry, nothing otherwise; stop_all is set when the scorer wants
// no more searches.
using PlayerSearch = std::function<std::optional<MemberRecord>(int id, bool& stop_all)>;

// "Add Visitors to PlayerDB": after asking, adds every player cell not in the player
// database (or typed as a number the database holds differently) as a new player; with
// the national search, a chosen entry puts its name in the cell and its number behind
// it; without the national list they are added unsearched. True when run to the end.
bool AddVisitors(Program& program, NameLookup& lookup, NamesGrid& grid, const PlayerSearch& search);

// "Update Player": adds the cell's player to the database when missing and runs the
// national search for it; without the national list it says so and changes nothing. True
// when run to the end.
bool UpdateCellPlayer(Program& program, NameLookup& lookup, NamesGrid& grid, int team, int position,
                      const PlayerSearch& search);

// A player chosen from the screen's player list: the cell shows the name and stores the
// national number when the player has one.
void PutListPlayer(NamesGrid& grid, int team, int position, const MemberRecord& player);

}  // namespace pontaro
