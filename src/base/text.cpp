/*
 * ASCII text helpers for settings and record fields: trimming of spaces, letter case, strict
 * whole-number and flag parsing, comma splitting and control-character checks. ToInt trims first
 * and ToBool parses through ToInt, so all three share the same blank rules.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>

namespace pontaro {

std::string Trim(std::string_view text) {
  // Only spaces are trimmed; a tab stays, so ToInt rejects "\t5".
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  return upper;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return lower;
}

std::optional<int> ToInt(std::string_view text) {
  const std::string trimmed = Trim(text);
  int value = 0;
  const char* begin = trimmed.data();
  const char* end = trimmed.data() + trimmed.size();
  // from_chars takes no leading "+", so it is skipped here; a lone "+" then leaves an empty range
  // and fails.
  if (begin != end && *begin == '+') ++begin;
  const auto [ptr, error] = std::from_chars(begin, end, value);
  // ptr != end rejects trailing text, so "12ab" and "1.5" give none; a number beyond int fails
  // with result_out_of_range.
  if (trimmed.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

bool ToBool(std::string_view text) {
  const std::string lower = ToLower(Trim(text));
  if (lower == "true") return true;
  // Any nonzero number is true, so "-1" counts; "false", "yes" and empty text are false.
  const std::optional<int> number = ToInt(lower);
  return number && *number != 0;
}

std::vector<std::string> SplitFields(const std::string& line, std::size_t limit) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // The + 1 leaves room for the final push, so limit 0 or 1 yields the whole line as one field;
  // "a,b,c" with limit 2 gives "a" and "b,c".
  while (fields.size() + 1 < limit) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string::npos) break;
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

namespace {

bool IsControl(char c) {
  // Read as unsigned so bytes above 127 are not negative and never count as controls; they stay in
  // every text.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

bool HasControlCharacters(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsControl);
}

std::string WithoutControlCharacters(std::string_view text) {
  std::string kept(text);
  std::erase_if(kept, IsControl);
  return kept;
}

std::optional<std::string> ControlCharacterProblem(std::initializer_list<NamedText> texts) {
  for (const NamedText& named : texts) {
    if (HasControlCharacters(named.text)) {
      return "The " + std::string(named.field) +
             " may not hold control characters (tab, escape, line breaks)";
    }
  }
  return std::nullopt;
}

}  // namespace pontaro
