#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pontaro {

// Small text helpers for settings and record fields.
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
// A whole number, with blanks around it allowed; none for anything else.
std::optional<int> ToInt(std::string_view text);
// Settings hold flags as "True"/"False", "1"/"0" or "-1"/"0".
bool ToBool(std::string_view text);
// Split at "," into at most limit fields; the last keeps any further commas.
std::vector<std::string> SplitFields(const std::string& line, std::size_t limit);

}  // namespace pontaro
