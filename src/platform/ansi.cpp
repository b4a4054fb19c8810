/*
 * Converts text between Windows-1252 bytes and UTF-8. Bytes below 0x80 and from 0xA0 up stand for
 * the code point of the same number; bytes 0x80..0x9F are looked up in a table indexed by byte
 * minus 0x80. AnsiToUtf8 maps each byte to a code point and encodes it. Utf8ToAnsi decodes
 * sequences of one to four bytes and maps each code point back, writing "?" for anything it cannot
 * place.
 */
#include "platform/ansi.h"

#include <array>
#include <cstdint>

namespace pontaro {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined,
// which map to the C1 control of the same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0) {
    return kHighControls[byte - 0x80];
  }
  return byte;
}

// The early return for code points below 0x80 also keeps 0 from matching the table's zero entries
// in the search below.
char CodePointToByte(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<char>(code_point);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code_point) return static_cast<char>(0x80 + i);
  }
  // Undefined slots map back to the same byte that ByteToCodePoint turns into them, so such a byte
  // survives a round trip.
  if (code_point >= 0x80 && code_point <= 0x9F && kHighControls[code_point - 0x80] == 0) {
    return static_cast<char>(code_point);
  }
  return '?';
}

// One to three bytes suffice, since every code point passed in comes from a byte or from the
// table. For example, 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (const char c : ansi) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // A lead byte that fits no pattern (such as a lone continuation byte) becomes "?", and so does
    // a sequence that would run past the end.
    if (length == 0 || i + length > utf8.size()) {  // stray or cut-off byte
      out += '?';
      ++i;
      continue;
    }
    // The lead keeps 7 minus length bits. For "C3 A9": 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29
    // = 0xE9, which CodePointToByte returns as the byte 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = valid && (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    out += valid ? CodePointToByte(cp) : '?';
    // On a bad continuation byte only the lead is skipped, so that byte is read again as a
    // possible new lead.
    i += valid ? length : 1;
  }
  return out;
}

}  // namespace pontaro
