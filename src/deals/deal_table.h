#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pontaro {

// Board numbers a hand record can hold; the range scan covers 1 to this.
inline constexpr int kDealBoards = 200;

enum Seat { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };
enum Suit { kSpades = 0, kHearts = 1, kDiamonds = 2, kClubs = 3 };

// One board's 16 holdings at suit + 4 x seat (North's spades first, West's clubs last):
// card letters "AKQJT98765432" in rank order, "-" for a void, empty when not supplied.
using BoardDeal = std::array<std::string, 16>;
inline int HoldingIndex(int seat, int suit) {
  return suit + 4 * seat;
}

// Indexed by board number; entry 0 is unused.
using DealTable = std::array<BoardDeal, kDealBoards + 1>;
using BoardPresent = std::array<bool, kDealBoards + 1>;

// What a reader fills: the deals, which boards the file supplied, and the range of
// boards the file covers (or the range the caller asked for).
struct HandRecord {
  DealTable deals;
  BoardPresent present{};
  int first = 0;
  int last = 0;
};

// The letters of the cards of one suit, ace first.
inline constexpr std::string_view kRanks = "AKQJT98765432";

// The card numbered 1 to 52 (spades ace .. clubs two): its suit and its letter.
inline int CardSuit(int card) {
  return (card - 1) / 13;
}
inline char CardLetter(int card) {
  return kRanks[static_cast<std::size_t>((card - 1) % 13)];
}

// The pieces of text between separators; n separators give n + 1 pieces.
std::vector<std::string> SplitAt(std::string_view text, char separator);

// "N", "E", "S" or "W": who deals the board.
char DealerOf(int board);

// A hand as "AKQ.JT9.876.5432": spades to clubs, "-" for a void.
std::string HandText(const HandRecord& record, int board, int seat);

// Stores a board's holdings as read, "-" for a void, and marks the board present.
// Throws ProgramError naming the file and board when a holding holds a character that
// is no card.
void StoreDeal(HandRecord& record, int board, const std::array<std::string, 16>& holdings,
               const std::filesystem::path& path);

// The lowest and highest board present; 200 and 0 when none is.
void SetPresentRange(HandRecord& record);

// Stops a reader: "Board B in NAME: what".
[[noreturn]] void BadBoard(const std::filesystem::path& path, int board, const std::string& what);

}  // namespace pontaro
