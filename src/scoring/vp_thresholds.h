#pragma once

#include <vector>

namespace pontaro {

// IMP thresholds t0 <= t1 <= ... of a scale for matches of `boards` boards. Board
// counts above a scale's last band use that band; a count the scale has no band for
// (0, or beyond Lederer's 20 and PSL's 12) gives an empty list.
using Thresholds = std::vector<int>;

Thresholds SetTAVScale(int boards);
Thresholds SetSBUScale(int boards);
Thresholds SetWBFScale(int boards);
Thresholds SetIRLScale(int boards);
Thresholds SetACBL20Scale(int boards);
Thresholds SetACBL30Scale(int boards);
Thresholds SetWRLScale(int boards);
Thresholds SetPSLScale(int boards);
// Pachabo's IMP part: by board set min(boards, 5).
Thresholds SetPachScale(int boards);
Thresholds SetLedererScale(int boards);
// Team-of-8 cross-IMPs for matches of `boards` boards (fewer than 4 count as 4).
Thresholds SetXImpsScale(int boards);
// Team-of-8 cross-IMPs on the WBF discrete scale: that scale for 8 x boards.
Thresholds SetXImpsDScale(int boards);

// The first index i < steps with |margin| <= t_i, or steps when the margin exceeds
// them all.
int VPIndex(const Thresholds& thresholds, float margin, int steps);

}  // namespace pontaro
