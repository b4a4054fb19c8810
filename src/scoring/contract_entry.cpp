/*
 * Splits a compact typed result into display-form parts by moving a cursor p from left to right
 * over an upper-cased copy of the text with its spaces removed. Each stage consumes what it
 * recognises and leaves p on the next character, so the stages must run in this order: contract,
 * doubling, result, declarer, lead. A typed trick count becomes a signed result only after the
 * declarer has been read.
 */
#include "scoring/contract_entry.h"

#include <cctype>

namespace pontaro {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

DecodedContract DecodeContract(const std::string& typed, bool us_style) {
  std::string text;
  for (const char c : typed) {
    // Only spaces are dropped. The cast to unsigned char keeps toupper defined for characters with
    // the high bit set.
    if (c != ' ') text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // Characters past the end read as empty, as a substring would.
  const auto at = [&text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  const auto from = [&text](std::size_t i) { return i < text.size() ? text.substr(i) : ""; };
  const auto letter = [&](std::size_t i) { return i < text.size() ? std::string(1, text[i]) : ""; };

  DecodedContract decoded;
  const char level = at(0);
  const char strain = at(1);
  // Built from the first two characters whatever they are: "4S" gives "4 S".
  decoded.contract = letter(0) + " " + letter(1);
  std::size_t p = 2;
  if (strain == 'N') {
    decoded.contract += "T";
    // A lone "N" and "NT" both give "NT"; the T is consumed when it was typed.
    if (at(p) == 'T') ++p;
  }
  if (at(p) == 'X' || at(p) == '*') {
    decoded.contract += " x";
    ++p;
    if (at(p) == 'X' || at(p) == '*') {
      decoded.contract += "x";
      ++p;
    }
  }

  const char r = at(p);
  bool has_count = false;
  int count = 0;
  if (r == '=') {
    decoded.result = "=";
    ++p;
  } else if (r == '+' || r == '-') {
    // The sign and the character after it are taken as they are, and a second digit is appended,
    // so "-10" keeps both digits.
    decoded.result = letter(p) + letter(p + 1);
    p += 2;
    if (IsDigit(at(p))) {
      decoded.result += at(p);
      ++p;
    }
  } else if (IsDigit(r)) {
    has_count = true;
    count = r - '0';
    ++p;
    if (IsDigit(at(p))) {
      count = count * 10 + (at(p) - '0');
      ++p;
    }
  } else {
    decoded.result = "=";  // no result typed: made exactly
  }
  decoded.declarer = letter(p);
  ++p;

  if (has_count) {
    const int level_number = IsDigit(level) ? level - '0' : 0;
    // Outside US style "2D9N" gives 9 - 6 - 2 = 1, so "+1". In US style it gives 9 - 2 = 7, so
    // "+7".
    const int over = us_style ? count - level_number : count - 6 - level_number;
    if (over > 0) {
      decoded.result = "+" + std::to_string(over);
    } else if (over == 0) {
      decoded.result = "=";
    } else {
      decoded.result = us_style ? "?" : std::to_string(over);
    }
  }
  if (decoded.result != "?") decoded.lead = from(p);
  return decoded;
}

}  // namespace pontaro
