#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pontaro {

// Small text helpers for settings and record fields.
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
// A whole number, with blanks around it allowed; none for anything else.
std::optional<int> ToInt(std::string_view text);
// Settings hold flags as "True"/"False", "1"/"0" or "-1"/"0".
bool ToBool(std::string_view text);

}  // namespace pontaro
