/*
 * Encodes text as a QR code with libqrencode and draws it as terminal text. EncodeQr keeps one
 * dark flag per module, and QrText reads them through Dark inside a light quiet zone.
 */
#include "publish/qr_code.h"

#include <qrencode.h>

#include <memory>

namespace pontaro {
namespace {

// Readers need a margin of light modules around the code.
constexpr int kQuietZone = 2;

}  // namespace

std::optional<QrCode> EncodeQr(std::string_view text) {
  const std::string data(text);
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
      QRcode_encodeString8bit(data.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
  if (!encoded) return std::nullopt;
  QrCode code;
  code.size = encoded->width;
  code.dark.resize(static_cast<std::size_t>(code.size * code.size));
  // Bit 0 of each libqrencode module byte marks it dark; the library's other flag bits are
  // dropped.
  for (std::size_t i = 0; i < code.dark.size(); ++i) code.dark[i] = encoded->data[i] & 1;
  return code;
}

std::string QrText(const QrCode& code) {
  const int low = -kQuietZone;
  const int high = code.size + kQuietZone;
  const auto light = [&](int x, int y) {
    return x < 0 || y < 0 || x >= code.size || y >= code.size || !code.Dark(x, y);
  };
  std::string text;
  for (int y = low; y < high; y += 2) {
    for (int x = low; x < high; ++x) {
      const bool top = light(x, y);
      const bool bottom = y + 1 < high && light(x, y + 1);
      // Example: size 21 spans rows -2 to 22, 25 rows, so 13 lines; the last line's bottom half
      // counts as dark.
      text += top && bottom ? "\u2588" : top ? "\u2580" : bottom ? "\u2584" : " ";
    }
    text += '\n';
  }
  return text;
}

}  // namespace pontaro
