#pragma once

#include <string>
#include <vector>

#include "base/program.h"
#include "store/event_store.h"

namespace pontaro {

// Where a team sits in one round of a section: its table, the first board of the
// round's set and the result line of that board it plays on. table 0 = no seat.
struct TeamSeat {
  int table = 0;
  int line = 0;
  int first_board = 0;
  int boards = 0;  // boards in the round's set

  bool Found() const { return table > 0 && line > 0; }
  int LastBoard() const { return first_board + boards - 1; }
};

// The two squad positions (1..12, 0 none) of one pair: North and South, or East
// and West.
struct PairPlayers {
  int first = 0;
  int second = 0;
  bool operator==(const PairPlayers&) const = default;
};

// Locates team `team` sitting North-South (SetValuesNS) or East-West (SetValuesEW)
// in round `round` of section event `section`.
TeamSeat SetValuesNS(EventStore& store, int section, int team, int round);
TeamSeat SetValuesEW(EventStore& store, int section, int team, int round);

// The pair as seated on the round's first board; zeros when the team has no seat.
PairPlayers ReadNSPlayers(EventStore& store, int section, int team, int round);
PairPlayers ReadEWPlayers(EventStore& store, int section, int team, int round);

// Writes the pair to every board of the round's set at the team's line, without
// saving. False (nothing written) when the team has no seat in that round.
bool WriteNSPlayers(EventStore& store, int section, int team, int round, PairPlayers pair);
bool WriteEWPlayers(EventStore& store, int section, int team, int round, PairPlayers pair);

// The same, then saves the current event.
void SaveNSPlayers(EventStore& store, int section, int team, int round, int north, int south);
void SaveEWPlayers(EventStore& store, int section, int team, int round, int east, int west);

// The squad position a squad-list entry starts with ("12 Jane Smith" → 12); 0 when
// it does not start with a number.
int SquadPosition(const std::string& entry);

// Seats one player keyed at a table: the position first leaves every seat of the
// team in that round (in `section`, in `mirror_section` when it differs, and in
// `second_section` when not 0), then takes seat `direction` ('N', 'S', 'E' or 'W')
// keeping the partner's current value. With across-section scoring pass the
// partner section as `mirror_section` (else 0 or `section`); for a team-of-8 event
// pass its other half as `second_section` (else 0). Does not save.
void SetBoardPlayer(EventStore& store, int section, int mirror_section, int second_section,
                    int team, int round, char direction, int position);

// Copies the team's pair of `round` to every later round of the section in which it
// sits the same way; rounds without such a seat are skipped. Does not save.
void CopyNSLineUp(EventStore& store, int section, int team, int round);
void CopyEWLineUp(EventStore& store, int section, int team, int round);

// North-South in `section`, East-West in `partner_section` (pass `section` when not
// scored across sections), and both in `second_section` when not 0. Does not save.
void CopyLineup(EventStore& store, int section, int second_section, int partner_section, int team,
                int round);

// The section events of one session of `event` in list order: its components (for a
// multi-session event, those of that session), or the event itself.
std::vector<int> SeatingSections(EventStore& store, int event, int session);

// The section scored across with the one at `position` (1-based) of `sections`, or
// that section itself when it is not scored across sections.
int PartnerSection(EventStore& store, const std::vector<int>& sections, int position);

// "Initialise All Seating Lineups": after asking (No the default), every line with
// both teams set gets North 1, South 2, East 3, West 4 (5..8 in the second section
// of a team-of-8 event), in every session and section; saves the event and says
// "Initialisation Complete". True when done.
bool InitialiseLineups(Program& program, int event);

// "Copy Round 1 Lineups to End of Session": after asking, copies every team's
// round-1 line-up of every section of the session to its later rounds; saves and
// says "Copying Complete". True when done.
bool CopyRoundOneLineups(Program& program, int event, int session);

}  // namespace pontaro
