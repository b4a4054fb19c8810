#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pontaro {

// A QR code's square of modules, row by row.
struct QrCode {
  int size = 0;
  std::vector<bool> dark;
  bool Dark(int x, int y) const { return dark[static_cast<std::size_t>(y * size + x)]; }
};

// The code of a text (medium error correction); none when the text is too long for one.
std::optional<QrCode> EncodeQr(std::string_view text);

// The code for a terminal: two module rows a line in block characters (UTF-8), light
// modules drawn as blocks so that it reads on a dark screen, inside the quiet zone.
std::string QrText(const QrCode& code);

}  // namespace pontaro
