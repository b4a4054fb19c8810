#pragma once

#include <string>
#include <vector>

namespace pontaro {

// How a grid column places its texts. Exports write right-aligned texts flush right and
// treat every other alignment but centred as left.
enum class GridAlign { Left, Centre, Right };

struct GridCell {
  std::string text;  // Windows-1252
  bool bold = false;
};

// A row whose cells may merge: neighbouring cells holding the same text show as one.
struct GridRow {
  std::vector<GridCell> cells;
  bool merged = false;
};

// A report grid as the grid window shows it: row 0 is the fixed heading row, data rows
// follow from 1 (row 1 usually carries the column headings a click sorts by).
struct GridModel {
  std::vector<GridAlign> alignments;  // one per column
  std::vector<GridRow> rows;
  std::string font_name = "Courier New";
  int font_size = 10;

  int Columns() const { return static_cast<int>(alignments.size()); }
  int Rows() const { return static_cast<int>(rows.size()); }
  // The cell's text; empty outside the row's cells.
  const std::string& Text(int row, int column) const;
  bool Bold(int row, int column) const;
  GridAlign Alignment(int column) const;

  // Appends a row of plain texts, padded or cut to the column count.
  GridRow& AddRow(const std::vector<std::string>& texts, bool merged = false);
};

// A grid of `columns` left-aligned columns and no rows.
GridModel MakeGrid(int columns);

// Sorts rows 2 to the last by the texts of one column (byte order of the Windows-1252
// texts), keeping rows with equal texts in their order. Rows 0 and 1 stay in place.
void SortGridRows(GridModel& grid, int column, bool ascending);

}  // namespace pontaro
