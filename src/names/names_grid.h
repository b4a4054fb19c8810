#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/program.h"
#include "names/name_lookup.h"
#include "store/event_record.h"

namespace pontaro {

inline constexpr int kSeatsPerRow = 4;  // columns N, S, E, W
inline constexpr int kTeamNameWidth = 22;
inline constexpr int kPlayerNameWidth = 31;

// One team of the names grid: the team-name cell, the player cells as shown
// (position 1 at index 0) and the stored entries behind them.
struct TeamNames {
  std::string name;
  std::array<std::string, kMaxPlayers> cells;
  std::array<std::string, kMaxPlayers> stored;
};

// The working grid of one section, as the names screen holds it until OK.
struct NamesGrid {
  int max_players = 4;
  std::vector<TeamNames> teams;  // team t at t - 1

  // Grid rows per team: 1 for up to 4 players, 2 for up to 8, 3 for up to 12.
  int RowsPerTeam() const;
  TeamNames& Team(int t) { return teams.at(static_cast<std::size_t>(t - 1)); }
  const TeamNames& Team(int t) const { return teams.at(static_cast<std::size_t>(t - 1)); }
};

// `MaxPlayers` as the screen uses it: 4 when unset, never above 12.
int MaxPlayersOf(const EventRecord& section);

// Fills the grid of a section: team names, and each player cell the shown form of
// its stored entry.
NamesGrid FillNamesGrid(NameLookup& lookup, const EventRecord& section);

// A player typed into cell (team, position): the cell shows DecodeName's result,
// and a membership number that decoded is what the cell will store. Players found
// only in the national list join the player database.
void EnterPlayer(NameLookup& lookup, NamesGrid& grid, int team, int position,
                 const std::string& typed);

// Writes the grid into the section: team names trimmed; a player cell still showing
// its stored entry's decoded form keeps the entry (a number stays a number), any
// other cell text replaces it.
void StoreNames(NameLookup& lookup, const NamesGrid& grid, EventRecord& section);

// Stores the grid into section event `section` of the current event, then copies
// the first section's names to its mirror when that is the first section of
// session 1 of a team-of-8 event.
void StoreSectionNames(Program& program, NameLookup& lookup, const NamesGrid& grid, int section);

// Warns about the first player cell that repeats an earlier one (any case). True
// when the scorer cancelled, which stops the save.
bool DuplicateName(const NamesGrid& grid, UserDialogs& dialogs);

// Refuses a grid with a team-name or player cell that holds a control character,
// naming the first such cell. True when one was found, which stops the save.
bool ControlCharacterInNames(const NamesGrid& grid, UserDialogs& dialogs);

// Copies every team name and all 12 player entries of each team of the first
// section to the second (team-of-8 mirror sections).
void CopyT8Names(const EventRecord& first, EventRecord& second);

// "Import Names": reads first name, surname pairs from a CSV file the scorer picks
// into the player cells in grid order, control characters left out. Returns how many cells were
// filled; -1 when the scorer stopped before a file was read.
int ImportNames(Program& program, NamesGrid& grid);

// "Set Team Names": after asking, each team's name becomes its first player cell.
// True when done.
bool SetTeamNames(NamesGrid& grid, UserDialogs& dialogs);

// "Clear Names": after asking (No the default), empties every team-name and player
// cell. True when done.
bool ClearNames(NamesGrid& grid, UserDialogs& dialogs);

// "Max Players per Team": stores the grid, sets `MaxPlayers` (4 to 12) and returns
// the grid rebuilt for it.
NamesGrid SetMaxPlayers(NameLookup& lookup, const NamesGrid& grid, EventRecord& section,
                        int max_players);

// The section events whose names the reports use: the event itself, the components
// of a multi-section event, or those of session 1 of a multi-session event, in
// component-list order.
std::vector<int> NameSections(EventStore& store, int event);

}  // namespace pontaro
