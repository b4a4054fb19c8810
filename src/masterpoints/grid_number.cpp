/*
 * Converts between grid cell text and award numbers, accepting surrounding blanks and one leading
 * '+'.
 */
#include "masterpoints/grid_number.h"

#include <charconv>
#include <sstream>

#include "base/text.h"

namespace pontaro {

std::optional<double> GridNumber(const std::string& cell, std::optional<double> empty) {
  const std::string text = Trim(cell);
  if (text.empty()) return empty;
  const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
  const char* end = text.data() + text.size();
  double value = 0;
  // Only fixed notation is accepted, so "1e2" fails; "2x" stops short of the end and also gives
  // nullopt.
  const auto [ptr, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string CellText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace pontaro
