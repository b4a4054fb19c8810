/*
 * Changes the letter case of Windows-1252 text and shapes personal names with it. UpperByte and
 * LowerByte map single bytes in opposite directions; AnsiUpper and AnsiLower apply them to whole
 * texts, and ProperCelt lowers everything before capitalising word starts and surname patterns
 * through UpperAt. SplitName turns tabs into spaces, lets a stream split the words, then divides
 * them into first name and surname; FirstNameOf and SurnameOf each run a full split and keep one
 * half.
 */
#include "base/name_text.h"

#include <sstream>
#include <vector>

#include "base/text.h"

namespace pontaro {
namespace {

unsigned char UpperByte(unsigned char c) {
  // ASCII capitals lie 32 below their lower-case letters.
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // Windows-1252: à..þ above À..Þ except ÷/×; š, œ, ž and ÿ have their own places.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  // These three lower-case letters sit 16 above their capitals, which LowerByte reverses by adding
  // 16.
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);
  if (c == 0xFF) return 0x9F;
  return c;
}

unsigned char LowerByte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
  if (c == 0x9F) return 0xFF;
  return c;
}

void UpperAt(std::string& text, std::size_t at) {
  text[at] = static_cast<char>(UpperByte(static_cast<unsigned char>(text[at])));
}

std::vector<std::string> Words(std::string_view text) {
  // Stream extraction skips all whitespace, so runs of blanks collapse and blanks at either end
  // vanish.
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::string AnsiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(UpperByte(static_cast<unsigned char>(c)));
  return out;
}

std::string AnsiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(LowerByte(static_cast<unsigned char>(c)));
  return out;
}

std::string ProperCelt(std::string_view text) {
  std::string proper = AnsiLower(text);
  bool word_start = true;
  // Only a space starts a word here; a hyphen or apostrophe does not, which is why the surname
  // rules below capitalise after them.
  for (std::size_t i = 0; i < proper.size(); ++i) {
    if (word_start) UpperAt(proper, i);
    word_start = proper[i] == ' ';
  }
  // Empty and one-character texts skip the surname rules.
  if (proper.size() <= 1) return proper;

  // "mary o'neill-smith" becomes "Mary O'neill-smith"; the surname after the last blank is
  // "O'neill-smith", whose third letter and letter after the hyphen are then raised to give
  // "O'Neill-Smith".
  const std::size_t last_blank = proper.rfind(' ');
  const std::string first_part =
      last_blank == std::string::npos ? "" : proper.substr(0, last_blank);
  std::string surname = last_blank == std::string::npos ? proper : proper.substr(last_blank + 1);
  if (surname.size() > 2 &&
      (surname.starts_with("Mc") || surname.starts_with("O'") || surname.starts_with("D'"))) {
    UpperAt(surname, 2);
  }
  const std::size_t hyphen = surname.find('-');
  if (hyphen != std::string::npos && hyphen + 1 < surname.size()) UpperAt(surname, hyphen + 1);
  // With no blank, first_part is empty and the leading space is trimmed away; a trailing blank in
  // the input leaves an empty surname, trimmed the same way: "ann " gives "Ann".
  return Trim(first_part + " " + surname);
}

SplitNameParts SplitName(std::string_view text) {
  std::string blanks_as_spaces(text);
  for (char& c : blanks_as_spaces) {
    if (IsBlank(c)) c = ' ';
  }
  const std::vector<std::string> words = Words(blanks_as_spaces);
  SplitNameParts parts;
  if (words.empty()) return parts;
  if (words.size() == 1) {
    parts.surname = words[0];
    return parts;
  }
  parts.first_name = words[0];
  std::size_t next = 1;
  // Initials join the first name, but the last word always stays a surname.
  while (next + 1 < words.size() && words[next].size() == 1)
    parts.first_name += " " + words[next++];
  for (; next < words.size(); ++next) {
    if (!parts.surname.empty()) parts.surname += ' ';
    parts.surname += words[next];
  }
  return parts;
}

std::string FirstNameOf(std::string_view text) {
  return SplitName(text).first_name;
}

std::string SurnameOf(std::string_view text) {
  return SplitName(text).surname;
}

}  // namespace pontaro
