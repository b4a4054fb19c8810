#pragma once

#include <vector>

#include "swiss/swiss_standing.h"

namespace pontaro {

// Draws the next round from the standing: the teams still playing ranked by VPs, then
// their tie-breaks, then the order given (the seeding). Opponents are as close in the
// standing as they can be (least sum of squared distances) with as few rematches as
// possible; in an odd field the bye goes to the lowest team with the fewest byes unless
// only a higher one leaves fewer rematches. The same standing always gives the same draw.
SwissDraw DrawSwissRound(const std::vector<SwissTeam>& teams);

}  // namespace pontaro
