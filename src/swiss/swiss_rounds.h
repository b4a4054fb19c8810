#pragma once

#include <cstdint>
#include <vector>

#include "store/boards_record.h"
#include "store/event_record.h"
#include "swiss/swiss_setup.h"
#include "swiss/swiss_standing.h"

namespace pontaro {

// The event kind of a Swiss event's movement: drawn a round at a time.
inline constexpr uint8_t kKindSwiss = 98;

// A Swiss round's matches live in the movement cards: the match at table m of the draw
// sits at tables 2m-1 (home North-South) and 2m (away North-South), playing board set r.

// The last round with any match; 0 before round 1 is drawn.
int SwissRoundsDrawn(const EventRecord& event);

// Results entered on every board of the round, and on none of them.
bool SwissRoundComplete(const EventRecord& event, int round);
bool SwissRoundUnplayed(const EventRecord& event, int round);

// The team that had the bye in the round: drawn in it, but not at a table; 0 = none.
int SwissRoundBye(const EventRecord& event, const SwissSetup& setup, int round);

// The teams with what rounds 1..rounds of the cards say of them (met, homes, byes,
// withdrawals) and no VPs yet, in the seeding order (setup's seed, else the numbers).
std::vector<SwissTeam> SwissTeamsFromCards(const EventRecord& event, const SwissSetup& setup,
                                           int rounds);

// The round's matches written into the cards and its boards' result lines (none entered).
void WriteSwissRound(const SwissDraw& draw, int round, EventRecord& event, BoardsRecord& boards);

// The round's cards and result lines emptied again.
void ClearSwissRound(int round, EventRecord& event, BoardsRecord& boards);

// The draw of a round read back from the cards: tables, home and away teams.
std::vector<SwissMatch> SwissRoundMatches(const EventRecord& event, int round);

}  // namespace pontaro
