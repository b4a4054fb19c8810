#pragma once

#include "output/grid_model.h"
#include "scoring/vp_scale_drawing.h"

namespace pontaro {

// A drawn VP scale as a report grid for the grid window: the title as the heading row,
// each heading line a merged row, the column headings in bold, then the scale's rows.
GridModel VPScaleGridModel(const VPScaleGrid& scale);

}  // namespace pontaro
