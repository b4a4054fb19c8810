#pragma once

#include "store/event_store.h"

namespace pontaro {

// The IMPs that team won against opponent in the event: the sum, over the boards of
// their match, of the IMPs of each board the team won (team-of-4 IMPs, the team's
// North-South result against the opponent's). With one section per session every
// session's section counts; otherwise a team number above the first section's Teams
// names a team of the second section. Reads the event's records as they are in memory.
float kf4GetMatchIMPs(EventStore& store, int event, int team, int opponent);

}  // namespace pontaro
