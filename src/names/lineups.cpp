/*
 * Records which squad positions sit in each team's pairs, keeping them in the contract lines of
 * each section's board sets. Locate is the core step. It scans the movement for the table where
 * the team sits on the given side in a round, reads that table's board set, and then finds the
 * result line on the set's first board that carries the team on that side. ReadPair reads the pair
 * from the first board of the set, while WritePair writes it to every board of the set at the same
 * line. The public wrappers, the seating and copy helpers and the two dialog-driven bulk actions
 * are all built on these three steps, and only the Save functions and bulk actions back the event
 * up.
 */
#include "names/lineups.h"

#include <algorithm>
#include <cctype>

#include "store/component_list.h"

namespace pontaro {

namespace {

// Side codes, passed as the third index of Movement; kBoardSet at that index gives the table's
// board-set number for the round instead of a team.
constexpr int kNorthSouth = 1;
constexpr int kEastWest = 2;
constexpr int kBoardSet = 3;

// Returns an empty seat (Found() false) for out-of-range arguments, for a team with no table on
// that side, for a sit-out, or when no result line names the team. Table and line are filled
// together, only once the line is found. Example: LowBoard 1, BoardsPerRound 3, set 4 gives first
// = 1 + 3 × 3 = 10.
TeamSeat Locate(EventStore& store, int section, int team, int round, int side) {
  TeamSeat seat;
  if (section < 1 || section > kMaxEvents || team < 1 || round < 1 || round > kMaxRounds)
    return seat;
  const EventRecord& event = store.Events(section);
  // Clamped so a bad Teams count cannot scan past the movement table; a negative count scans
  // nothing.
  const int tables = std::clamp<int>(event.Teams, 0, kMaxTeams);
  int table = 0;
  for (int i = 1; i <= tables && table == 0; ++i) {
    if (event.Movement(i, round, side) == team) table = i;
  }
  if (table == 0) return seat;
  const int set = event.Movement(table, round, kBoardSet);
  if (set == 0) return seat;  // the table sits out this round
  // At least 1, so a zero BoardsPerRound still gives each set one board rather than mapping every
  // set to LowBoard.
  const int per_round = std::max<int>(event.BoardsPerRound, 1);
  const int first = event.LowBoard + (set - 1) * per_round;
  if (first < 1 || first > kMaxBoards) return seat;
  const BoardsRecord& boards = store.Boards(section);
  // The line is searched on the first board only, and WritePair reuses it for every board of the
  // set.
  for (int line = 1; line <= kMaxLinesPerBoard; ++line) {
    const ResultLine& result = boards.Result(first, line);
    if ((side == kNorthSouth ? result.NSTeam : result.EWTeam) == team) {
      seat.table = table;
      seat.line = line;
      seat.first_board = first;
      // Cut short so the last board of the set never passes kMaxBoards.
      seat.boards = std::min(per_round, kMaxBoards - first + 1);
      break;
    }
  }
  return seat;
}

// Zeros when the seat was not found; otherwise the first board's pair, taken as the pair for the
// whole set.
PairPlayers ReadPair(EventStore& store, int section, const TeamSeat& seat, int side) {
  if (!seat.Found()) return {};
  const ContractLine& line = store.Contracts(section).Contract(seat.first_board, seat.line);
  if (side == kNorthSouth) return {line.Player1NS, line.Player2NS};
  return {line.Player1EW, line.Player2EW};
}

// Each position is clamped to 0..kMaxPlayers before narrowing to uint8_t. For example, -3 stores 0
// and 99 stores kMaxPlayers.
bool WritePair(EventStore& store, int section, const TeamSeat& seat, int side, PairPlayers pair) {
  if (!seat.Found()) return false;
  ContractsRecord& contracts = store.Contracts(section);
  const auto first = static_cast<uint8_t>(std::clamp(pair.first, 0, kMaxPlayers));
  const auto second = static_cast<uint8_t>(std::clamp(pair.second, 0, kMaxPlayers));
  for (int board = seat.first_board; board <= seat.LastBoard(); ++board) {
    ContractLine& line = contracts.Contract(board, seat.line);
    if (side == kNorthSouth) {
      line.Player1NS = first;
      line.Player2NS = second;
    } else {
      line.Player1EW = first;
      line.Player2EW = second;
    }
  }
  return true;
}

// Takes `position` out of both pairs of the team in one section and round.
void Unseat(EventStore& store, int section, int team, int round, int position) {
  if (section < 1 || section > kMaxEvents) return;
  // Both sides are tried because the team may sit either way in the round; on the side where it
  // has no seat, ReadPair gives zeros and WritePair writes nothing.
  for (const int side : {kNorthSouth, kEastWest}) {
    const TeamSeat seat = Locate(store, section, team, round, side);
    PairPlayers pair = ReadPair(store, section, seat, side);
    bool changed = false;
    if (pair.first == position) pair.first = 0, changed = true;
    if (pair.second == position) pair.second = 0, changed = true;
    // Writes only when the position was actually found, so a position that is absent leaves the
    // boards untouched.
    if (changed) WritePair(store, section, seat, side, pair);
  }
}

// Each later round is located afresh, because the team's table and line can change from round to
// round; WritePair quietly skips rounds where the team has no seat on that side.
void CopyForward(EventStore& store, int section, int team, int round, int side) {
  const TeamSeat from = Locate(store, section, team, round, side);
  if (!from.Found()) return;  // the team sat the other way in that round
  const PairPlayers pair = ReadPair(store, section, from, side);
  // Capped at kMaxRounds, so an oversized Rounds count cannot step past the movement table.
  const int rounds = std::min<int>(store.Events(section).Rounds, kMaxRounds);
  for (int r = round + 1; r <= rounds; ++r) {
    WritePair(store, section, Locate(store, section, team, r, side), side, pair);
  }
}

void SaveCurrent(EventStore& store) {
  // Backs up only when a current event is set (greater than 0).
  if (store.CurrentEvent() > 0) store.BackupEvent(store.CurrentEvent());
}

}  // namespace

TeamSeat SetValuesNS(EventStore& store, int section, int team, int round) {
  return Locate(store, section, team, round, kNorthSouth);
}

TeamSeat SetValuesEW(EventStore& store, int section, int team, int round) {
  return Locate(store, section, team, round, kEastWest);
}

PairPlayers ReadNSPlayers(EventStore& store, int section, int team, int round) {
  return ReadPair(store, section, SetValuesNS(store, section, team, round), kNorthSouth);
}

PairPlayers ReadEWPlayers(EventStore& store, int section, int team, int round) {
  return ReadPair(store, section, SetValuesEW(store, section, team, round), kEastWest);
}

bool WriteNSPlayers(EventStore& store, int section, int team, int round, PairPlayers pair) {
  return WritePair(store, section, SetValuesNS(store, section, team, round), kNorthSouth, pair);
}

bool WriteEWPlayers(EventStore& store, int section, int team, int round, PairPlayers pair) {
  return WritePair(store, section, SetValuesEW(store, section, team, round), kEastWest, pair);
}

void SaveNSPlayers(EventStore& store, int section, int team, int round, int north, int south) {
  // Saves only when something was written, so an unseated team causes no backup.
  if (WriteNSPlayers(store, section, team, round, {north, south})) SaveCurrent(store);
}

void SaveEWPlayers(EventStore& store, int section, int team, int round, int east, int west) {
  if (WriteEWPlayers(store, section, team, round, {east, west})) SaveCurrent(store);
}

// Skips leading spaces and reads at most two digits. "12 Jane Smith" gives 12, " 7x" gives 7 and
// "123" gives 12. A value above kMaxPlayers, or no digit at all, gives 0.
int SquadPosition(const std::string& entry) {
  std::size_t at = 0;
  while (at < entry.size() && entry[at] == ' ') ++at;
  int value = 0;
  std::size_t digits = 0;
  while (at < entry.size() && digits < 2 && std::isdigit(static_cast<unsigned char>(entry[at]))) {
    value = value * 10 + (entry[at] - '0');
    ++at;
    ++digits;
  }
  return digits > 0 && value <= kMaxPlayers ? value : 0;
}

void SetBoardPlayer(EventStore& store, int section, int mirror_section, int second_section,
                    int team, int round, char direction, int position) {
  // Any other direction letter does nothing, not even the unseating.
  if (direction != 'N' && direction != 'S' && direction != 'E' && direction != 'W') return;
  // Only a mirror section different from `section` is unseated, so passing 0 or `section` avoids
  // unseating the same section twice.
  const bool across = mirror_section > 0 && mirror_section != section;
  // Unseating comes before reading the pair, so a player moved within one pair (for example, from
  // North to South) does not end up in both seats.
  Unseat(store, section, team, round, position);
  if (across) Unseat(store, mirror_section, team, round, position);
  if (second_section > 0 && second_section != section) {
    Unseat(store, second_section, team, round, position);
  }
  const int side = direction == 'N' || direction == 'S' ? kNorthSouth : kEastWest;
  const TeamSeat seat = Locate(store, section, team, round, side);
  PairPlayers pair = ReadPair(store, section, seat, side);
  // N and E are the pair's first seat, S and W its second; the other seat keeps what ReadPair
  // found.
  if (direction == 'N' || direction == 'E') {
    pair.first = position;
  } else {
    pair.second = position;
  }
  WritePair(store, section, seat, side, pair);
}

void CopyNSLineUp(EventStore& store, int section, int team, int round) {
  CopyForward(store, section, team, round, kNorthSouth);
}

void CopyEWLineUp(EventStore& store, int section, int team, int round) {
  CopyForward(store, section, team, round, kEastWest);
}

void CopyLineup(EventStore& store, int section, int second_section, int partner_section, int team,
                int round) {
  CopyNSLineUp(store, section, team, round);
  // A partner_section of 0 falls back to `section`, so East-West is copied in the same section.
  CopyEWLineUp(store, partner_section > 0 ? partner_section : section, team, round);
  // The second half of a team-of-8 event gets both sides copied, since its teams sit there too.
  if (second_section > 0 && second_section != section) {
    CopyNSLineUp(store, second_section, team, round);
    CopyEWLineUp(store, second_section, team, round);
  }
}

std::vector<int> SeatingSections(EventStore& store, int event, int session) {
  // A non-control event is its own single section; a control event gives its components for the
  // session.
  if (!store.Events(event).IsControlEvent()) return {event};
  return SessionComponents(store, event, session);
}

// Pairs positions 1–2, 3–4 and so on: position 3 gives partner 4 and position 4 gives partner 3.
// An odd last position has no partner and gets its own section, and a position outside the list
// gives 0.
int PartnerSection(EventStore& store, const std::vector<int>& sections, int position) {
  if (position < 1 || position > static_cast<int>(sections.size())) return 0;
  const int section = sections[static_cast<std::size_t>(position - 1)];
  if (store.Events(section).AcrossSectionsScoring == 0) return section;
  const int partner = position % 2 == 1 ? position + 1 : position - 1;
  if (partner > static_cast<int>(sections.size())) return section;
  return sections[static_cast<std::size_t>(partner - 1)];
}

bool InitialiseLineups(Program& program, int event) {
  if (program.dialogs.Ask("Confirm you wish to initialise seating ?", true) != Answer::Yes)
    return false;
  EventStore& store = program.store;
  const EventRecord& control = store.Events(event);
  const bool multi_session = control.EventKind == kKindMultiSession;
  const bool team_of_8 = control.TeamOf8 != 0;
  // Only a multi-session event loops over sessions, and it always runs at least one.
  const int sessions = multi_session ? std::max<int>(control.Sessions, 1) : 1;
  for (int s = 1; s <= sessions; ++s) {
    const std::vector<int> sections = SeatingSections(store, event, s);
    for (std::size_t k = 0; k < sections.size(); ++k) {
      // In a team-of-8 event, odd indexes (the second, fourth, … sections) are offset by 4. For
      // sections [A, B, C, D], B and D get positions 5..8.
      const int base = team_of_8 && k % 2 == 1 ? 4 : 0;
      const BoardsRecord& boards = store.Boards(sections[k]);
      ContractsRecord& contracts = store.Contracts(sections[k]);
      // Every board and line is visited, not just the movement's; only lines whose result names
      // both teams are seated.
      for (int board = 1; board <= kMaxBoards; ++board) {
        for (int line = 1; line <= kMaxLinesPerBoard; ++line) {
          const ResultLine& result = boards.Result(board, line);
          if (result.NSTeam <= 0 || result.EWTeam <= 0) continue;
          ContractLine& seats = contracts.Contract(board, line);
          seats.Player1NS = static_cast<uint8_t>(base + 1);
          seats.Player2NS = static_cast<uint8_t>(base + 2);
          seats.Player1EW = static_cast<uint8_t>(base + 3);
          seats.Player2EW = static_cast<uint8_t>(base + 4);
        }
      }
    }
  }
  // The backup is of the event passed in, once, after every section has been written.
  store.BackupEvent(event);
  program.dialogs.Message("Initialisation Complete");
  return true;
}

bool CopyRoundOneLineups(Program& program, int event, int session) {
  if (program.dialogs.Ask(std::string("Copy All Team Round 1 Lineups to End of Session ") + "?") !=
      Answer::Yes)
    return false;
  EventStore& store = program.store;
  const bool team_of_8 = store.Events(event).TeamOf8 != 0;
  const std::vector<int> sections = SeatingSections(store, event, session);
  // A team-of-8 event loops over the first section only, passing sections[1] as the second section
  // so both halves are copied in one pass; an empty list loops zero times.
  const int count = team_of_8 ? std::min<int>(1, static_cast<int>(sections.size()))
                              : static_cast<int>(sections.size());
  for (int position = 1; position <= count; ++position) {
    const int section = sections[static_cast<std::size_t>(position - 1)];
    const int second = team_of_8 && sections.size() > 1 ? sections[1] : 0;
    const int partner = PartnerSection(store, sections, position);
    // Clamped as in Locate, so the team loop stays within kMaxTeams.
    const int teams = std::clamp<int>(store.Events(section).Teams, 0, kMaxTeams);
    for (int team = 1; team <= teams; ++team) CopyLineup(store, section, second, partner, team, 1);
  }
  store.BackupEvent(event);
  program.dialogs.Message("Copying Complete");
  return true;
}

}  // namespace pontaro
