/*
 * Builds move cards for a movement, one card per table listing each round's North-South pair,
 * East-West pair and board range, both as plain text lines and as a grid. Both forms read the
 * cards through MoveCard(side, round, table), where side 3 gives the board set. Both first ask
 * SetMoveDetails for per-table move instructions, which exist only when every round moves the
 * pairs the same way. Without instructions the cards are printed with no instruction lines.
 */
#include "setup/move_cards.h"

#include <algorithm>
#include <map>

namespace pontaro {
namespace {

constexpr int kTablesAcross = 6;
constexpr int kGridTablesAcross = 5;
constexpr int kGridCardColumns = 4;  // Rd, NS, EW, Set
// A round row is 3 + 1 + 3 + 1 + 3 + 1 + 5 characters, also 17, so headings and rows line up
// across tables.
constexpr int kCardWidth = 17;       // " Rd " + " NS" + "  EW" + "   Set"
constexpr const char* kGap = "   ";

// A seat: side 1 North-South, 2 East-West, and the table.
struct Seat {
  int side = 0;
  int table = 0;
  // The defaulted comparison orders by side, then by table, which lets Seat serve as a map key.
  auto operator<=>(const Seat&) const = default;
};

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string LeftAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string Team(int team) {
  // Pair 0 means no pair and prints blank.
  return team == 0 ? "" : std::to_string(team);
}

std::string Instruction(const std::string& side, const std::string& where) {
  return where == "remain" ? side + " remain" : side + " goto " + where;
}

}  // namespace

MoveInstructions SetMoveDetails(const Movement& movement) {
  const int tables = movement.teams;
  if (movement.rounds < 2 || tables < 1) return {};
  const MoveCards& cards = movement.cards;

  // The seat each pair of round 1 takes in round 2. A team has a pair on each side,
  // so a pair is looked for on its own side.
  std::map<Seat, Seat> destination;
  for (int side = 1; side <= 2; ++side) {
    for (int table = 1; table <= tables; ++table) {
      const int team = cards.MoveCard(side, 1, table);
      // An empty seat in round 1, or a round-1 pair missing from its side in round 2, means there
      // is no fixed movement, so no instructions are given.
      if (team == 0) return {};
      Seat found;
      for (int t = 1; t <= tables && found.side == 0; ++t) {
        // The first table holding the pair wins. For example, table 1's North-South pair found
        // North-South at table 3 in round 2 maps {1, 1} to {1, 3}.
        if (cards.MoveCard(side, 2, t) == team) found = {side, t};
      }
      if (found.side == 0) return {};
      destination[{side, table}] = found;
    }
  }
  // Every later round must move the pairs the same way.
  for (int round = 2; round < movement.rounds; ++round) {
    for (const auto& [from, to] : destination) {
      // The pair at `from` in one round must sit at `to` in the next, for every round, or no
      // instructions are given.
      if (cards.MoveCard(to.side, round + 1, to.table) !=
          cards.MoveCard(from.side, round, from.table)) {
        return {};
      }
    }
  }

  MoveInstructions instructions;
  instructions.ns.assign(static_cast<std::size_t>(tables) + 1, "");
  instructions.ew.assign(static_cast<std::size_t>(tables) + 1, "");
  for (const auto& [from, to] : destination) {
    // A pair that stays put reads "remain", while the move from {1, 1} to {1, 3} reads "NS3".
    const std::string text =
        from == to ? "remain" : (to.side == 1 ? "NS" : "EW") + std::to_string(to.table);
    auto& list = from.side == 1 ? instructions.ns : instructions.ew;
    list[static_cast<std::size_t>(from.table)] = text;
  }
  return instructions;
}

std::pair<int, int> SetBoards(const Movement& movement, int set) {
  if (set == 0) return {0, 0};
  // Sets are numbered from 1, and set 0 means none. With set_size 3 and low_board 1, set 2 gives
  // boards 4 to 6.
  const int first = (set - 1) * movement.set_size + movement.low_board;
  return {first, first + movement.set_size - 1};
}

std::vector<std::string> MoveCardsText(const Movement& movement) {
  const MoveInstructions instructions = SetMoveDetails(movement);
  std::vector<std::string> lines;
  // Tables go six to a band of lines, with a blank line between bands.
  for (int first = 1; first <= movement.teams; first += kTablesAcross) {
    const int last = std::min(movement.teams, first + kTablesAcross - 1);
    if (first > 1) lines.emplace_back();
    std::vector<std::string> block(static_cast<std::size_t>(movement.rounds) + 2);
    std::string ns_line;
    std::string ew_line;
    for (int table = first; table <= last; ++table) {
      // No gap follows the last card, so each line ends on card text.
      const std::string gap = table == last ? "" : kGap;
      block[0] += LeftAligned("Table " + std::to_string(table), kCardWidth) + gap;
      block[1] += std::string(" Rd ") + " NS" + "  EW" + "   Set" + gap;
      for (int round = 1; round <= movement.rounds; ++round) {
        const auto [low, high] = SetBoards(movement, movement.cards.MoveCard(3, round, table));
        const std::string boards = low == 0 ? std::string(5, ' ')
                                            : RightAligned(std::to_string(low), 2) + "~" +
                                                  RightAligned(std::to_string(high), 2);
        block[static_cast<std::size_t>(round) + 1] +=
            RightAligned(std::to_string(round), 3) + " " +
            RightAligned(Team(movement.cards.MoveCard(1, round, table)), 3) + " " +
            RightAligned(Team(movement.cards.MoveCard(2, round, table)), 3) + " " + boards + gap;
      }
      if (instructions.Known()) {
        auto text = [&](const std::string& side, const std::string& where) {
          return LeftAligned(Instruction(side, where), kCardWidth) + gap;
        };
        ns_line += text("NS", instructions.ns[static_cast<std::size_t>(table)]);
        ew_line += text("EW", instructions.ew[static_cast<std::size_t>(table)]);
      }
    }
    if (instructions.Known()) {
      block.push_back(ns_line);
      block.push_back(ew_line);
    }
    for (std::string& line : block) {
      // Trailing spaces are cut. An all-space line gives npos, and npos + 1 wraps to 0, which
      // empties the line.
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
  }
  return lines;
}

GridModel MoveCardsGrid(const Movement& movement) {
  const MoveInstructions instructions = SetMoveDetails(movement);
  const int across = std::min(movement.teams, kGridTablesAcross);
  // The grid is five cards of four columns each across, and keeps at least one card even when
  // there are no tables.
  GridModel grid = MakeGrid(std::max(across, 1) * kGridCardColumns);
  for (int column = 0; column < grid.Columns(); ++column) {
    grid.alignments[static_cast<std::size_t>(column)] = GridAlign::Centre;
  }
  // One row of texts across the block's cards; `cell` gives a card's four texts.
  auto add_row = [&](int first, int last, bool merged, auto cell) {
    std::vector<std::string> texts;
    for (int table = first; table <= last; ++table) {
      const std::vector<std::string> card = cell(table);
      texts.insert(texts.end(), card.begin(), card.end());
    }
    return &grid.AddRow(texts, merged);
  };
  for (int first = 1; first <= movement.teams; first += kGridTablesAcross) {
    const int last = std::min(movement.teams, first + kGridTablesAcross - 1);
    // Heading and instruction rows repeat one text over a card's four cells and are added with
    // merged set.
    GridRow* heading = add_row(first, last, true, [](int table) {
      const std::string text = "Table " + std::to_string(table);
      return std::vector<std::string>(kGridCardColumns, text);
    });
    for (GridCell& cell : heading->cells) cell.bold = true;
    add_row(first, last, false, [](int) {
      return std::vector<std::string>{"Rd", "NS", "EW", "Set"};
    });
    for (int round = 1; round <= movement.rounds; ++round) {
      add_row(first, last, false, [&](int table) {
        const auto [low, high] = SetBoards(movement, movement.cards.MoveCard(3, round, table));
        const std::string boards = low == 0 ? "" : std::to_string(low) + "~" + std::to_string(high);
        return std::vector<std::string>{std::to_string(round),
                                        Team(movement.cards.MoveCard(1, round, table)),
                                        Team(movement.cards.MoveCard(2, round, table)), boards};
      });
    }
    if (!instructions.Known()) continue;
    for (const auto* side : {&instructions.ns, &instructions.ew}) {
      add_row(first, last, true, [&](int table) {
        const std::string text = Instruction(side == &instructions.ns ? "NS" : "EW",
                                             (*side)[static_cast<std::size_t>(table)]);
        return std::vector<std::string>(kGridCardColumns, text);
      });
    }
  }
  return grid;
}

std::string MoveCardsTitle(const Movement& movement, const std::string& description) {
  return "Move Cards " + std::to_string(movement.teams) + " Tables:" + description;
}

}  // namespace pontaro
