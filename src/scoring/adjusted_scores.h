#pragma once

#include "scoring/line_points.h"

namespace pontaro {

// The points of an assigned (percentage) result: own is the line's result, other the
// result at the other table. Each assigned one is worth factor × (percent − 50) / 10 to
// a side (the other table's percentages count for the opposite side); both assigned
// are averaged. Results that are not assigned add nothing.
LinePoints AdjImps(float factor, int own, int other);  // rounded to whole IMPs
LinePoints AdjAgg(float factor, int own, int other);   // unrounded

}  // namespace pontaro
