#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pontaro {

// Small text helpers for settings and record fields.
std::string Trim(std::string_view text);
// Letter case of the letters a-z only: record fields and typed codes.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// A whole number, with blanks around it allowed; none for anything else.
std::optional<int> ToInt(std::string_view text);
// Settings hold flags as "True"/"False", "1"/"0" or "-1"/"0".
bool ToBool(std::string_view text);
// Split at "," into at most limit fields; the last keeps any further commas.
std::vector<std::string> SplitFields(const std::string& line, std::size_t limit);

// Control characters (bytes below 32, and 127) echo escape sequences to a terminal and
// break tab-separated output and report columns, so no stored name may hold one.
bool HasControlCharacters(std::string_view text);
// The text with its control characters left out: what an importer keeps of a name.
std::string WithoutControlCharacters(std::string_view text);

// A typed text and what the scorer calls it ("team name").
struct NamedText {
  std::string_view field;
  std::string_view text;
};
// "The team name may not hold control characters (tab, escape, line breaks)" for the
// first text that holds one; none when every text is clean.
std::optional<std::string> ControlCharacterProblem(std::initializer_list<NamedText> texts);

}  // namespace pontaro
