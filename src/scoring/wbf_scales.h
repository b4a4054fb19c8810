#pragma once

#include <vector>

namespace pontaro {

// The WBF continuous scale for matches of `boards` boards: VPs x 100 of the winner by
// whole IMP margin, index 0 .. last; margins beyond `last` give 20.
struct WBFContinuousTable {
  std::vector<int> hundredths;
  int last = 0;
};

// The raw table before the convexity correction.
WBFContinuousTable WBFContinuous(int boards);
// Makes the table convex (each step no larger than the one before) and drops a
// repeated 20.00 at the top.
void WBFContinuousCC(WBFContinuousTable& table);

// The ten WBF discrete thresholds for `boards` boards, before the correction.
std::vector<int> WBFDiscrete(int boards);
// Makes the gaps between thresholds grow, with a first band wide enough.
void WBFDiscreteCC(std::vector<int>& thresholds);

// Both steps together, as the converters and the drawing use them.
WBFContinuousTable WBFContinuousScale(int boards);
std::vector<int> WBFDiscreteScale(int boards);

}  // namespace pontaro
