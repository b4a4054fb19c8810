/*
 * Converts a cell block to and from clipboard text, with a tab between cells and a carriage return
 * between rows.
 */
#include "names/grid_clip.h"

#include <algorithm>

namespace pontaro {

std::string ClipText(const CellBlock& cells) {
  std::string text;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    if (r > 0) text += '\r';
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      if (c > 0) text += '\t';
      text += cells[r][c];
    }
  }
  return text;
}

// Example: "a\tb\r\nc\r\n" becomes "a\tb\rc\r", then "a\tb\rc", giving the rows {"a","b"} and
// {"c"}. Empty text gives no rows.
CellBlock ClipCells(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
  if (!text.empty() && text.back() == '\r') text.pop_back();
  CellBlock cells;
  if (text.empty()) return cells;
  // Each row starts with one empty cell, so characters append to the last cell and each tab opens
  // a new one.
  cells.emplace_back(1);
  for (const char c : text) {
    if (c == '\r') {
      cells.emplace_back(1);
    } else if (c == '\t') {
      cells.back().emplace_back();
    } else {
      cells.back().back() += c;
    }
  }
  return cells;
}

}  // namespace pontaro
