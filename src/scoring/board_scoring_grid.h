#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scoring/board_scoring_sections.h"

namespace pontaro {

// ScoresPerBoard: for (EW team, NS team, board, section position), the score of the
// result where the NS team sat North-South against the EW team, 1 when there is none.
// Team numbers are those within the section. Sized to the teams, boards and sections
// the event holds; anything outside reads as no result. Only the entries set are
// held, in key order, so a board of a few lines costs those lines and not the square
// of the teams.
class ScoresPerBoard {
 public:
  ScoresPerBoard() = default;
  ScoresPerBoard(int teams, int first_board, int last_board, int positions);

  int operator()(int ew, int ns, int board, int position) const;
  // The result line of the section the entry came from; 0 when there is none.
  int Line(int ew, int ns, int board, int position) const;
  void Set(int ew, int ns, int board, int position, int score, int line);

 private:
  struct Entry {
    long key = 0;
    int16_t score = 1;
    uint8_t line = 0;
  };
  // Key of an entry, or -1 outside the table.
  long Index(int ew, int ns, int board, int position) const;
  // The entry set under the key; nullptr when none was.
  const Entry* Find(long key) const;

  int teams_ = 0;
  int first_board_ = 1;
  int last_board_ = 0;
  int positions_ = 0;
  std::vector<Entry> entries_;
};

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
