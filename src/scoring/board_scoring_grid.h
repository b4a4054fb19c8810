#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scoring/board_scoring_sections.h"

namespace pontaro {

// ScoresPerBoard: for (EW team, NS team, board, section position), the score of the
// result where the NS team sat North-South against the EW team, 1 when there is none.
// Team numbers are those within the section. Sized to the most teams a section holds
// and to the boards and sections of the event; anything outside reads as no result. Each (position,
// board, NS team) row holds only the opponents set, so a board costs its lines and its teams, not
// the square of the teams.
class ScoresPerBoard {
 public:
  ScoresPerBoard() = default;
  ScoresPerBoard(int teams, int first_board, int last_board, int positions);

  int operator()(int ew, int ns, int board, int position) const;
  // The result line of the section the entry came from; 0 when there is none.
  int Line(int ew, int ns, int board, int position) const;
  void Set(int ew, int ns, int board, int position, int score, int line);
  // Room for this many entries before any is set.
  void Reserve(std::size_t lines);

 private:
  struct Entry {
    int ew = 0;
    int next = -1;  // the row's next entry
    int16_t score = 1;
    uint8_t line = 0;
  };
  // The row of (ns, board, position), or -1 outside the table.
  long Row(int ew, int ns, int board, int position) const;
  // The entry of ew in the row; nullptr when none was set.
  const Entry* Find(long row, int ew) const;

  int teams_ = 0;
  int first_board_ = 1;
  int last_board_ = 0;
  int positions_ = 0;
  std::vector<int> heads_;  // [row]: its first entry, -1 when empty
  std::vector<Entry> entries_;
};

// Inline: scoring a board sets and looks up an entry for every line.
inline long ScoresPerBoard::Row(int ew, int ns, int board, int position) const {
  if (ew < 0 || ew > teams_ || ns < 0 || ns > teams_ || board < first_board_ ||
      board > last_board_ || position < 1 || position > positions_) {
    return -1;
  }
  const long side = teams_ + 1;
  return (static_cast<long>(position - 1) * (last_board_ - first_board_ + 1) +
          (board - first_board_)) *
             side +
         ns;
}

inline const ScoresPerBoard::Entry* ScoresPerBoard::Find(long row, int ew) const {
  if (row < 0) return nullptr;
  for (int i = heads_[static_cast<std::size_t>(row)]; i >= 0;
       i = entries_[static_cast<std::size_t>(i)].next) {
    if (entries_[static_cast<std::size_t>(i)].ew == ew)
      return &entries_[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

inline int ScoresPerBoard::operator()(int ew, int ns, int board, int position) const {
  const Entry* entry = Find(Row(ew, ns, board, position), ew);
  return entry == nullptr ? 1 : entry->score;
}

inline void ScoresPerBoard::Set(int ew, int ns, int board, int position, int score, int line) {
  const long row = Row(ew, ns, board, position);
  if (row < 0) return;
  const auto s = static_cast<int16_t>(score);
  const auto l = static_cast<uint8_t>(line);
  if (const Entry* found = Find(row, ew)) {
    auto& entry = entries_[static_cast<std::size_t>(found - entries_.data())];
    entry.score = s;
    entry.line = l;
    return;
  }
  int& head = heads_[static_cast<std::size_t>(row)];
  entries_.push_back({ew, head, s, l});
  head = static_cast<int>(entries_.size()) - 1;
}

// Fills the table for one board, or for every board 1 .. HighBoard of each section
// when board is 0. A line whose NS and EW team are the same is left out unless its
// section scores across two parallel sections.
ScoresPerBoard SetScoresPerBoard(const ScoringSections& sections, int board);

// ContractsPerBoard: the declarer, then the contract and result right-aligned in 8
// and a blank (10 characters) of the table behind an entry; empty when none.
std::string ContractsPerBoard(EventStore& store, const ScoringSections& sections,
                              const ScoresPerBoard& scores, int ew, int ns, int board,
                              int position);

}  // namespace pontaro
