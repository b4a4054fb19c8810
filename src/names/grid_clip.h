#pragma once

#include <string>
#include <vector>

namespace pontaro {

// A block of grid cells as clipboard text: cells separated by tabs, rows by carriage
// returns.
using CellBlock = std::vector<std::vector<std::string>>;
std::string ClipText(const CellBlock& cells);
// Clipboard text back into a block: line feeds and a final carriage return dropped.
CellBlock ClipCells(std::string text);

}  // namespace pontaro
