#pragma once

#include <optional>
#include <string>

namespace pontaro {

// A number typed into a grid cell, blanks around it allowed; an empty cell reads as
// `empty`. nullopt for anything that is not a number.
std::optional<double> GridNumber(const std::string& cell, std::optional<double> empty = 0.0);

// A stored award as a cell shows it: "2.5", "10".
std::string CellText(double value);

}  // namespace pontaro
