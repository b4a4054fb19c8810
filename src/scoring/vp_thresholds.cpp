/*
 * Builds, for each VP scale, the row of IMP thresholds used for a match of a given length. Most
 * Set*Scale functions list bands of board counts with their rows and pass them to FromBands, which
 * picks the band holding the count. SetPSLScale and SetLedererScale use one fixed row over a range
 * of board counts. SetXImpsDScale takes its row from the WBF discrete formula. VPIndex then maps
 * an IMP margin to the first threshold that covers it, so a row and VPIndex together turn a margin
 * into a step on the scale.
 */
#include "scoring/vp_thresholds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "scoring/wbf_scales.h"

namespace pontaro {
namespace {

// A band of board counts low..high sharing one row of thresholds.
struct Band {
  int low;
  int high;
  Thresholds row;
};

// Bands are searched in the order given, and the first band whose low..high holds boards wins, so
// bands must not overlap. A count above the last band's high takes that last row. A count below
// the first band, or in a gap between bands, gets an empty row. Example: SetPachScale(7) matches
// no band, and 7 > 5, so it gets the five-board row.
Thresholds FromBands(int boards, std::initializer_list<Band> bands) {
  if (boards <= 0) return {};
  const Band* last = nullptr;
  for (const Band& band : bands) {
    if (boards >= band.low && boards <= band.high) return band.row;
    last = &band;
  }
  return last != nullptr && boards > last->high ? last->row : Thresholds{};
}

// Each of these rows holds fifteen ascending IMP thresholds, and SetWBFScale and SetIRLScale share
// them.
const Thresholds kWBF1to5 = {1, 4, 6, 8, 10, 12, 14, 16, 19, 22, 25, 29, 33, 37, 41};
const Thresholds kWBF6to8 = {1, 5, 8, 11, 14, 17, 20, 23, 26, 29, 33, 37, 41, 45, 50};
const Thresholds kWBF9to10 = {1, 6, 9, 12, 15, 18, 21, 25, 29, 33, 37, 41, 45, 50, 55};
const Thresholds kWBF11to12 = {1, 6, 9, 12, 16, 20, 24, 28, 32, 36, 40, 45, 50, 55, 61};
const Thresholds kWBF13to14 = {2, 7, 10, 14, 18, 22, 26, 30, 34, 38, 43, 48, 54, 60, 66};
const Thresholds kWBF15to16 = {2, 7, 11, 15, 19, 23, 27, 31, 36, 41, 46, 52, 58, 64, 71};
const Thresholds kWBF17to20 = {2, 8, 12, 16, 21, 26, 31, 36, 41, 47, 53, 59, 65, 72, 79};
const Thresholds kWBF21to24 = {3, 9, 14, 19, 24, 29, 34, 39, 45, 51, 57, 64, 71, 79, 87};
const Thresholds kWBF25to28 = {3, 10, 15, 20, 25, 31, 37, 43, 49, 55, 61, 68, 76, 85, 94};
const Thresholds kWBF29to32 = {3, 10, 16, 22, 28, 34, 40, 46, 52, 58, 65, 73, 82, 91, 100};
const Thresholds kWBF33to36 = {3, 11, 17, 23, 29, 36, 43, 50, 57, 64, 71, 79, 88, 97, 106};
const Thresholds kWBF37to40 = {3, 11, 18, 25, 32, 39, 46, 53, 60, 68, 76, 84, 93, 102, 112};
const Thresholds kWBF41to48 = {4, 12, 20, 28, 36, 44, 52, 60, 68, 76, 84, 93, 102, 112, 123};
// Only SetIRLScale uses this row: for 49..60 boards and, through FromBands, for any longer match.
const Thresholds kIRL49to60 = {4, 13, 21, 29, 37, 45, 53, 61, 70, 79, 89, 99, 110, 122, 135};

}  // namespace

// Each row has ten thresholds, in eight bands up to 55 boards; from 56 boards on, the 40..55 row
// applies.
Thresholds SetTAVScale(int boards) {
  return FromBands(boards, {
                               {1, 4, {0, 1, 2, 4, 6, 8, 10, 13, 16, 20}},
                               {5, 6, {0, 2, 4, 6, 8, 10, 12, 15, 19, 24}},
                               {7, 9, {0, 2, 4, 6, 9, 12, 15, 18, 23, 29}},
                               {10, 13, {0, 3, 6, 9, 12, 15, 18, 22, 27, 35}},
                               {14, 19, {1, 4, 7, 10, 14, 18, 22, 27, 33, 42}},
                               {20, 27, {1, 4, 8, 12, 16, 21, 26, 32, 39, 50}},
                               {28, 39, {1, 5, 10, 15, 20, 25, 31, 38, 47, 60}},
                               {40, 55, {2, 7, 12, 18, 24, 30, 37, 46, 56, 72}},
                           });
}

// Same band layout and row length as SetTAVScale, with its own values.
Thresholds SetSBUScale(int boards) {
  return FromBands(boards, {
                               {1, 4, {0, 2, 4, 6, 8, 10, 12, 14, 16, 19}},
                               {5, 6, {0, 2, 4, 6, 8, 11, 14, 17, 20, 24}},
                               {7, 9, {0, 2, 4, 6, 9, 12, 16, 20, 24, 29}},
                               {10, 13, {0, 2, 5, 8, 11, 15, 19, 24, 29, 34}},
                               {14, 19, {1, 4, 8, 12, 16, 20, 24, 28, 33, 39}},
                               {20, 27, {1, 4, 8, 12, 17, 22, 28, 34, 41, 49}},
                               {28, 39, {1, 4, 8, 13, 19, 25, 32, 40, 49, 59}},
                               {40, 55, {1, 5, 10, 16, 23, 31, 39, 48, 58, 69}},
                           });
}

// A 60-board match falls past 41..48, so it gets kWBF41to48.
Thresholds SetWBFScale(int boards) {
  return FromBands(boards, {
                               {1, 5, kWBF1to5},
                               {6, 8, kWBF6to8},
                               {9, 10, kWBF9to10},
                               {11, 12, kWBF11to12},
                               {13, 14, kWBF13to14},
                               {15, 16, kWBF15to16},
                               {17, 20, kWBF17to20},
                               {21, 24, kWBF21to24},
                               {25, 28, kWBF25to28},
                               {29, 32, kWBF29to32},
                               {33, 36, kWBF33to36},
                               {37, 40, kWBF37to40},
                               {41, 48, kWBF41to48},
                           });
}

// Boards 9..12 form a single band here and take kWBF11to12. Past 48 boards the scale goes on with
// kIRL49to60 and keeps it for longer matches.
Thresholds SetIRLScale(int boards) {
  return FromBands(boards, {
                               {1, 5, kWBF1to5},
                               {6, 8, kWBF6to8},
                               {9, 12, kWBF11to12},
                               {13, 14, kWBF13to14},
                               {15, 16, kWBF15to16},
                               {17, 20, kWBF17to20},
                               {21, 24, kWBF21to24},
                               {25, 28, kWBF25to28},
                               {29, 32, kWBF29to32},
                               {33, 36, kWBF33to36},
                               {37, 40, kWBF37to40},
                               {41, 48, kWBF41to48},
                               {49, 60, kIRL49to60},
                           });
}

// Each row has ten thresholds; from 37 boards on, the 28..36 row applies.
Thresholds SetACBL20Scale(int boards) {
  return FromBands(boards, {
                               {1, 8, {0, 2, 4, 7, 10, 13, 16, 19, 23, 27}},
                               {9, 11, {0, 2, 5, 9, 13, 17, 21, 25, 30, 35}},
                               {12, 15, {0, 3, 6, 10, 14, 19, 24, 29, 35, 41}},
                               {16, 20, {1, 4, 8, 13, 18, 24, 31, 38, 46, 55}},
                               {21, 27, {2, 6, 11, 17, 24, 32, 41, 50, 60, 71}},
                               {28, 36, {3, 8, 14, 21, 29, 38, 48, 59, 71, 84}},
                           });
}

// Each row has fifteen thresholds, and the first three are equal. VPIndex returns 0 for any margin
// up to that value, so it never returns index 1 or 2 when steps is above 2.
Thresholds SetACBL30Scale(int boards) {
  return FromBands(boards, {
                               {1, 8, {0, 0, 0, 1, 2, 3, 4, 6, 8, 10, 13, 16, 19, 23, 27}},
                               {9, 11, {0, 0, 0, 1, 2, 4, 6, 8, 11, 14, 17, 21, 25, 30, 35}},
                               {12, 15, {0, 0, 0, 2, 4, 6, 8, 11, 14, 18, 22, 26, 31, 36, 41}},
                               {16, 20, {1, 1, 1, 3, 6, 9, 12, 16, 20, 24, 29, 34, 40, 47, 55}},
                               {21, 27, {2, 2, 2, 5, 8, 12, 16, 21, 26, 31, 37, 44, 52, 61, 71}},
                               {28, 36, {2, 2, 2, 6, 10, 15, 20, 26, 33, 41, 50, 60, 71, 83, 95}},
                           });
}

// Row length depends on the band: 10 thresholds up to 13 boards and 15 from 14 boards on, so
// callers cannot rely on a fixed count.
Thresholds SetWRLScale(int boards) {
  return FromBands(boards, {
                               {1, 13, {0, 2, 4, 7, 10, 13, 17, 21, 26, 32}},
                               {14, 36, {0, 2, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28, 33, 38, 44}},
                           });
}

// Unlike the banded scales, counts above 12 are not carried on to the last row; they get an empty
// row.
Thresholds SetPSLScale(int boards) {
  if (boards < 1 || boards > 12) return {};
  return {1, 5, 10, 15, 24};
}

// The row for n boards has 2n thresholds, from 2 for one board to 10 for five; six or more boards
// take the five-board row.
Thresholds SetPachScale(int boards) {
  return FromBands(boards, {
                               {1, 1, {2, 8}},
                               {2, 2, {1, 4, 9, 16}},
                               {3, 3, {0, 3, 6, 10, 15, 21}},
                               {4, 4, {0, 2, 5, 8, 11, 15, 20, 26}},
                               {5, 5, {0, 2, 4, 6, 9, 12, 15, 19, 24, 30}},
                           });
}

Thresholds SetLedererScale(int boards) {
  if (boards < 1 || boards > 20) return {};
  return {0, 2, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28, 33, 38, 44};
}

// Counts below 4, zero and negatives included, become 4, so this row is never empty; above 16
// boards the 16-board row applies.
Thresholds SetXImpsScale(int boards) {
  return FromBands(std::max(boards, 4), {
                                            {4, 4, {2, 7, 11, 16, 21, 27, 33, 40, 49, 63}},
                                            {5, 5, {2, 7, 12, 18, 24, 30, 37, 45, 55, 70}},
                                            {6, 6, {2, 8, 14, 20, 26, 33, 41, 49, 60, 77}},
                                            {7, 7, {3, 9, 15, 21, 28, 36, 44, 53, 65, 83}},
                                            {8, 8, {3, 9, 16, 23, 30, 38, 47, 56, 69, 89}},
                                            {9, 9, {3, 10, 17, 24, 32, 40, 50, 60, 73, 94}},
                                            {10, 10, {3, 10, 18, 26, 34, 43, 52, 63, 77, 99}},
                                            {11, 11, {3, 11, 18, 26, 35, 45, 55, 66, 81, 104}},
                                            {12, 12, {3, 11, 19, 28, 37, 47, 57, 69, 85, 108}},
                                            {13, 13, {4, 12, 20, 29, 39, 49, 60, 72, 88, 113}},
                                            {14, 14, {4, 12, 21, 30, 40, 50, 62, 75, 92, 117}},
                                            {15, 15, {4, 13, 22, 31, 41, 52, 64, 77, 95, 121}},
                                            {16, 16, {4, 13, 22, 32, 43, 54, 66, 80, 98, 125}},
                                        });
}

Thresholds SetXImpsDScale(int boards) {
  // The count is held to 4..24 and then multiplied by 8. So 10 boards give the discrete scale for
  // 80 boards, 2 boards the one for 32, and 30 boards the one for 192.
  return WBFDiscreteScale(8 * std::clamp(boards, 4, 24));
}

// The sign is dropped, so a win and a loss of the same size give the same index, and a margin
// equal to a threshold falls in that index. The search stops at whichever is smaller, steps or the
// row length. If it finds nothing, it returns steps, which also happens for an empty or short row.
// Example: kWBF1to5 with margin -7 and steps 15 checks 1, 4, 6 and 8, then returns 3.
int VPIndex(const Thresholds& thresholds, float margin, int steps) {
  const float size = std::fabs(margin);
  for (int i = 0; i < steps && i < static_cast<int>(thresholds.size()); ++i) {
    if (size <= static_cast<float>(thresholds[i])) return i;
  }
  return steps;
}

}  // namespace pontaro
