#pragma once

#include <vector>

#include "swiss/swiss_standing.h"

namespace pontaro {

// Says why each match of the draw meets and why the bye went where it did, against the
// top-down draw (1st v 2nd, 3rd v 4th, ..., the bye to the last). standing is the order
// the draw used, mate each place's opponent (index playing = the bye).
void ExplainDraw(const std::vector<const SwissTeam*>& standing, const std::vector<int>& mate,
                 int fewest_byes, SwissDraw& draw);

}  // namespace pontaro
