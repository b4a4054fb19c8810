/*
 * Lays a drawn VP scale out as a two-column grid, putting the same text in both cells of the title
 * and heading rows and marking each cell of the column-heading row bold.
 */
#include "reports/grid_vp_scale.h"

namespace pontaro {

GridModel VPScaleGridModel(const VPScaleGrid& scale) {
  GridModel grid = MakeGrid(2);
  grid.AddRow({scale.title, scale.title}, true);
  for (const auto& heading : scale.headings) grid.AddRow({heading, heading}, true);
  GridRow& columns = grid.AddRow({scale.columns[0], scale.columns[1]});
  for (auto& cell : columns.cells) cell.bold = true;
  for (const auto& row : scale.rows) grid.AddRow({row[0], row[1]});
  return grid;
}

}  // namespace pontaro
