#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace pontaro {

// Text right-aligned in width (longer text is kept whole).
inline std::string RightIn(std::string_view text, int width) {
  const auto size = static_cast<int>(text.size());
  return size >= width
             ? std::string(text)
             : std::string(static_cast<std::size_t>(width - size), ' ') + std::string(text);
}

// Text left-aligned in width (longer text is kept whole).
inline std::string LeftIn(std::string_view text, int width) {
  std::string out(text);
  if (static_cast<int>(out.size()) < width) out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

// A stored figure as the reports show it: up to seven significant digits, no
// trailing zeros ("15.5", "-3", "12").
inline std::string FigureText(double value) {
  if (value == 0) return "0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  return buffer;
}

// A figure with two decimals ("12.50").
inline std::string TwoDecimals(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

}  // namespace pontaro
