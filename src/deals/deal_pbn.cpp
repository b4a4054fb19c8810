#include "deals/deal_readers.h"

#include <optional>
#include <sstream>

#include "base/file_helpers.h"
#include "base/text.h"

namespace pontaro {

namespace {

// The tags of one game that the reader uses, as written.
struct Game {
  std::optional<std::string> board;
  std::optional<std::string> deal;
};

struct Tag {
  std::string name;
  std::string value;
};

// "[Name "value"]": the name up to the blank, the value between the outer quotes.
std::optional<Tag> ReadTag(const std::string& line) {
  if (line.empty() || line[0] != '[') return std::nullopt;
  const std::size_t blank = line.find(' ');
  const std::size_t open = line.find('"');
  const std::size_t close = line.rfind('"');
  if (blank == std::string::npos || open == std::string::npos || close <= open) return std::nullopt;
  return Tag{line.substr(1, blank - 1), line.substr(open + 1, close - open - 1)};
}

// "N:hand hand hand hand", hands clockwise from the seat named first, suits split by
// ".". Turned to table order (North first); none when it does not hold 16 holdings.
std::optional<std::array<std::string, 16>> SplitDeal(const std::string& deal) {
  const std::size_t first_seat = std::string_view("NESW").find(deal.empty() ? '?' : deal[0]);
  if (first_seat == std::string_view::npos || deal.size() < 2 || deal[1] != ':') {
    return std::nullopt;
  }
  std::array<std::string, 16> holdings;
  std::istringstream hands(deal.substr(2));
  std::string hand;
  std::size_t seat = first_seat;
  int count = 0;
  while (hands >> hand) {
    if (count == 4) return std::nullopt;
    const std::vector<std::string> suits = SplitAt(hand, '.');
    if (suits.size() != 4) return std::nullopt;
    for (std::size_t suit = 0; suit < 4; ++suit) holdings[seat * 4 + suit] = suits[suit];
    seat = (seat + 1) % 4;
    ++count;
  }
  if (count != 4) return std::nullopt;
  return holdings;
}

void StoreGame(const Game& game, const std::filesystem::path& path, HandRecord& record,
               std::vector<std::string>& skipped) {
  // A game without a board number is a deal of no board at all.
  if (!game.board) return;
  const std::string name = path.filename().string();
  const std::optional<int> board = ToInt(*game.board);
  if (!board || *board < 1 || *board > kDealBoards) {
    skipped.push_back("Board \"" + *game.board + "\" in " + name + " is not a board from 1 to " +
                      std::to_string(kDealBoards) + ": skipped");
    return;
  }
  if (!game.deal || Trim(*game.deal).empty()) {
    skipped.push_back("Board " + std::to_string(*board) + " in " + name + " has no deal: skipped");
    return;
  }
  const auto holdings = SplitDeal(Trim(*game.deal));
  if (!holdings) BadBoard(path, *board, "the deal does not hold 16 holdings");
  StoreDeal(record, *board, *holdings, path);
}

}  // namespace

void SetDealPBN(const std::filesystem::path& path, HandRecord& record,
                std::vector<std::string>& skipped) {
  // Games end at a blank line, or where a tag of the game comes again: some writers
  // leave out the blank lines, and tags need not come in the usual order.
  Game game;
  for (const std::string& line : SetFileLines(path, false)) {
    const std::optional<Tag> tag = ReadTag(line);
    const bool is_board = tag && tag->name == "Board";
    const bool is_deal = tag && tag->name == "Deal";
    if (Trim(line).empty() || (is_board && game.board) || (is_deal && game.deal)) {
      StoreGame(game, path, record, skipped);
      game = {};
    }
    if (is_board) game.board = tag->value;
    if (is_deal) game.deal = tag->value;
  }
  StoreGame(game, path, record, skipped);
  SetPresentRange(record);
}

}  // namespace pontaro
