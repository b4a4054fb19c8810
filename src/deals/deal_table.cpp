/*
 * Shared helpers for the hand-record readers: a reader splits text with SplitAt, passes each
 * board's 16 holdings to StoreDeal, stops on a bad board through BadBoard, and calls
 * SetPresentRange once the file is read, while HandText and DealerOf serve the printouts.
 */
#include "deals/deal_table.h"

#include "platform/error_trap.h"

namespace pontaro {

std::vector<std::string> SplitAt(std::string_view text, char separator) {
  // Starting with one empty piece means empty text gives one empty piece, and "S..C" gives three
  // pieces with the middle one empty.
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back().push_back(c);
    }
  }
  return pieces;
}

char DealerOf(int board) {
  // The dealer turns with the board: board 1 is North, board 5 is North again, and board 6 gives
  // (5 % 4) = 1, which is East.
  return "NESW"[static_cast<std::size_t>((board - 1) % 4)];
}

std::string HandText(const HandRecord& record, int board, int seat) {
  std::string hand;
  for (int suit = kSpades; suit <= kClubs; ++suit) {
    if (suit != kSpades) hand += ".";
    hand += record.deals[static_cast<std::size_t>(board)]
                        [static_cast<std::size_t>(HoldingIndex(seat, suit))];
  }
  return hand;
}

void StoreDeal(HandRecord& record, int board, const std::array<std::string, 16>& holdings,
               const std::filesystem::path& path) {
  // Every card is checked before anything is written, so a board that fails keeps its earlier
  // content; a "-" is not in kRanks and is refused here.
  for (const std::string& holding : holdings) {
    for (const char card : holding) {
      if (kRanks.find(card) == std::string_view::npos) {
        BadBoard(path, board, std::string("\"") + card + "\" is not a card");
      }
    }
  }
  for (std::size_t i = 0; i < holdings.size(); ++i) {
    record.deals[static_cast<std::size_t>(board)][i] = holdings[i].empty() ? "-" : holdings[i];
  }
  record.present[static_cast<std::size_t>(board)] = true;
}

void SetPresentRange(HandRecord& record) {
  record.first = kDealBoards;
  record.last = 0;
  // Scanning downward leaves the lowest present board in first; with boards 3 and 7 present, first
  // is 3 and last is 7.
  for (int board = kDealBoards; board >= 1; --board) {
    if (record.present[static_cast<std::size_t>(board)]) record.first = board;
  }
  for (int board = 1; board <= kDealBoards; ++board) {
    if (record.present[static_cast<std::size_t>(board)]) record.last = board;
  }
}

void BadBoard(const std::filesystem::path& path, int board, const std::string& what) {
  throw ProgramError(kErrorBadRecord, "Board " + std::to_string(board) + " in " +
                                          path.filename().string() + ": " + what);
}

}  // namespace pontaro
