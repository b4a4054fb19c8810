#include "deals/deal_readers.h"

#include <algorithm>
#include <cctype>

#include "base/file_helpers.h"

namespace pontaro {

namespace {

constexpr std::size_t kBoardDigits = 78;  // North, East and South: 13 two-digit cards each

// The digits of the file. Writers pad each board to a record with blanks and NUL bytes,
// or end each board's line: none of that belongs to the deals.
std::string Digits(const std::string& bytes) {
  std::string digits;
  for (const char c : bytes) {
    if (c != ' ' && c != '\0' && c != '\r' && c != '\n' && c != '\x1a') digits.push_back(c);
  }
  return digits;
}

// Every card goes to its holder in card order, so all four hands come out in rank
// order however the file lists them; West holds the cards no hand named.
std::array<std::string, 16> ReadBoard(const std::filesystem::path& path, int board,
                                      std::string_view digits) {
  std::array<int, 53> holder;
  holder.fill(kWest);
  for (std::size_t i = 0; i < kBoardDigits; i += 2) {
    if (!std::isdigit(static_cast<unsigned char>(digits[i])) ||
        !std::isdigit(static_cast<unsigned char>(digits[i + 1]))) {
      BadBoard(path, board, "\"" + std::string(digits.substr(i, 2)) + "\" is not a card number");
    }
    const int card = (digits[i] - '0') * 10 + (digits[i + 1] - '0');
    if (card > 52) BadBoard(path, board, std::to_string(card) + " is not a card number");
    if (card > 0) holder[static_cast<std::size_t>(card)] = static_cast<int>(i / 26);
  }
  std::array<std::string, 16> holdings;
  for (int card = 1; card <= 52; ++card) {
    const int seat = holder[static_cast<std::size_t>(card)];
    holdings[static_cast<std::size_t>(HoldingIndex(seat, CardSuit(card)))] += CardLetter(card);
  }
  return holdings;
}

}  // namespace

void SetDealBRI(const std::filesystem::path& path, HandRecord& record,
                std::vector<std::string>& /*skipped*/) {
  const std::string digits = Digits(ReadWholeFile(path));
  record.first = 1;
  const int boards =
      static_cast<int>(std::min<std::size_t>(digits.size() / kBoardDigits, kDealBoards));
  for (int board = 1; board <= boards; ++board) {
    const std::string_view text(digits);
    StoreDeal(record, board, ReadBoard(path, board, text.substr((board - 1) * kBoardDigits)), path);
  }
  if (boards < kDealBoards && digits.size() % kBoardDigits != 0) {
    BadBoard(path, boards + 1, "the board is cut short");
  }
  record.last = boards;
}

}  // namespace pontaro
