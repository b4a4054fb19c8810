#include "deals/deal_readers.h"

#include <optional>

#include "base/file_helpers.h"
#include "base/text.h"

namespace pontaro {

namespace {

constexpr std::size_t kLetters = 26;  // two cards a letter

bool StartsWith(const std::string& line, std::string_view prefix) {
  return ToLower(line.substr(0, prefix.size())) == prefix;
}

std::string ValueOf(const std::string& line) {
  const std::size_t equals = line.find('=');
  return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

// Each letter "a" to "p" names the seats of two cards, 4 x first + second; the cards
// run spades ace to clubs two, so every holding comes out in rank order.
std::array<std::string, 16> DecodeLetters(const std::string& letters) {
  std::array<std::string, 16> holdings;
  for (std::size_t j = 0; j < kLetters; ++j) {
    const int code = letters[j] - 'a';
    if (code < 0 || code > 15) continue;
    const int seats[2] = {code / 4, code % 4};
    for (int k = 0; k < 2; ++k) {
      const int card = static_cast<int>(2 * j) + k + 1;
      holdings[static_cast<std::size_t>(HoldingIndex(seats[k], CardSuit(card)))] +=
          CardLetter(card);
    }
  }
  return holdings;
}

int BoardNumber(const std::filesystem::path& path, const std::string& text, int board_before) {
  const std::optional<int> number = ToInt(text);
  if (!number || *number < 1 || *number > kDealBoards) {
    BadBoard(path, board_before + 1, "\"" + text + "\" is not a board number");
  }
  return *number;
}

}  // namespace

void SetDealDLM(const std::filesystem::path& path, HandRecord& record,
                std::vector<std::string>& /*skipped*/) {
  std::optional<int> from;
  std::optional<int> to;
  int board = 0;
  for (const std::string& line : SetFileLines(path, false)) {
    if (StartsWith(line, "from board")) {
      from = BoardNumber(path, ValueOf(line), board);
      record.first = *from;
    } else if (StartsWith(line, "to board")) {
      to = BoardNumber(path, ValueOf(line), board);
      record.last = *to;
    } else if (StartsWith(line, "board ")) {
      const std::size_t equals = line.find('=');
      board =
          BoardNumber(path, line.substr(6, equals == std::string::npos ? 0 : equals - 6), board);
      const std::string letters = ValueOf(line);
      if (letters.size() < kLetters) BadBoard(path, board, "the deal is cut short");
      StoreDeal(record, board, DecodeLetters(letters), path);
    }
  }
  // The file always carries 99 boards; those outside "From board" .. "To board" are
  // filler, not boards of the set.
  if (!from || !to) return SetPresentRange(record);
  for (int b = 1; b <= kDealBoards; ++b) {
    if (b < *from || b > *to) {
      record.present[static_cast<std::size_t>(b)] = false;
      record.deals[static_cast<std::size_t>(b)] = {};
    }
  }
}

}  // namespace pontaro
