/*
 * Holds a report grid as rows of cells with one alignment per column, and answers cell and column
 * queries with fallbacks outside the grid's bounds. MakeGrid fixes the column count, AddRow shapes
 * each row to it, and SortGridRows reorders data rows below the first two.
 */
#include "output/grid_model.h"

#include <algorithm>

namespace pontaro {

namespace {
// A lasting empty string, so Text can return a reference even for a cell that does not exist.
const std::string kNoText;
}

const std::string& GridModel::Text(int row, int column) const {
  // A row outside the grid, a negative column, or a column past the row's own cells all give the
  // empty text.
  if (row < 0 || row >= Rows() || column < 0) return kNoText;
  const auto& cells = rows[static_cast<size_t>(row)].cells;
  return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)].text
                                                 : kNoText;
}

bool GridModel::Bold(int row, int column) const {
  if (row < 0 || row >= Rows() || column < 0) return false;
  const auto& cells = rows[static_cast<size_t>(row)].cells;
  return column < static_cast<int>(cells.size()) && cells[static_cast<size_t>(column)].bold;
}

GridAlign GridModel::Alignment(int column) const {
  if (column < 0 || column >= Columns()) return GridAlign::Left;
  return alignments[static_cast<size_t>(column)];
}

GridRow& GridModel::AddRow(const std::vector<std::string>& texts, bool merged) {
  GridRow row;
  row.merged = merged;
  // Each new row gets exactly Columns() cells, none bold. Extra texts are dropped and missing ones
  // stay empty. A later AddRow can move the rows vector and invalidate the returned reference.
  row.cells.resize(static_cast<size_t>(Columns()));
  for (size_t i = 0; i < row.cells.size() && i < texts.size(); ++i) row.cells[i].text = texts[i];
  rows.push_back(std::move(row));
  return rows.back();
}

GridModel MakeGrid(int columns) {
  GridModel grid;
  // A negative count gives a grid with no columns.
  grid.alignments.assign(static_cast<size_t>(std::max(columns, 0)), GridAlign::Left);
  return grid;
}

void SortGridRows(GridModel& grid, int column, bool ascending) {
  // With three rows or fewer, at most row 2 lies in the sorted range, so nothing moves.
  if (grid.Rows() <= 3 || column < 0 || column >= grid.Columns()) return;
  auto text_of = [column](const GridRow& row) -> const std::string& {
    static const std::string empty;
    // A row shorter than the column sorts as empty text, which comes first in ascending order.
    return column < static_cast<int>(row.cells.size()) ? row.cells[static_cast<size_t>(column)].text
                                                       : empty;
  };
  std::stable_sort(grid.rows.begin() + 2, grid.rows.end(), [&](const GridRow& a, const GridRow& b) {
    return ascending ? text_of(a) < text_of(b) : text_of(b) < text_of(a);
  });
}

}  // namespace pontaro
