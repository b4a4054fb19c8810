#pragma once

#include <vector>

#include "scoring/board_scoring_grid.h"
#include "scoring/board_scoring_sections.h"
#include "scoring/line_points.h"
#include "scoring/scoring_scope.h"

namespace pontaro {

// The points of every line of one board in one section.
struct SectionBoardPoints {
  int event = 0;                   // the section's event number
  std::vector<LinePoints> points;  // BoardPoints of line k at [k - 1]
  std::vector<LinePoints> imps;    // BoardImps (Pachabo and Lederer), same lines
};

// A board scored by the event's method.
struct BoardScores {
  int board = 0;
  int butler_datum = 0;                      // ButlerDatum (Butler pairs)
  ScoresPerBoard scores;                     // ScoresPerBoard of the board
  std::vector<SectionBoardPoints> sections;  // by section position, from 1 at [0]

  const LinePoints& Points(int position, int line) const {
    return sections.at(position - 1).points.at(line - 1);
  }
  const LinePoints& BoardImps(int position, int line) const {
    return sections.at(position - 1).imps.at(line - 1);
  }
};

// Scores one board for every line of every section of the scope by its method. Lines
// that are not scored keep 29999 for both sides.
BoardScores SetBoardImps(EventStore& store, const ScoringScope& scope, int board);

// Counts again the results entered on the board (ScoresEntered) in each of the sections.
void RecountScoresEntered(EventStore& store, const std::vector<int>& sections, int board);

}  // namespace pontaro
