#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/scoring_methods.h"
#include "scoring/line_points.h"
#include "store/boards_record.h"
#include "store/event_record.h"

namespace pontaro {

inline constexpr int kResultColumns = 10;
inline constexpr int kScoreColumn = 9;
// Widths of the results grid's columns, in twips.
inline constexpr std::array<int, kResultColumns> kResultColumnTwips = {
    600, 600, 1180, 400, 800, 1000, 1000, 1100, 1100, 1000};

// The headings of the results grid for a scoring method.
std::array<std::string, kResultColumns> ResultHeadings(ScoringMethod method);

// What the NS+ and NS- columns show for a stored score.
std::pair<std::string, std::string> ScoreCells(int score);

// Board points rounded to 2 places and right-aligned in five characters; empty for
// a side without points.
std::string PointsText(float points);

// Columns the board and missing-scores lists are laid out in for a section.
int BoardListColumns(int low_board, int high_board);

// The missing-scores entry of a board: empty when none is missing, else the count.
std::string MissingText(int missing);

// One row of the results grid and the table line it shows.
struct ResultRow {
  int line = 0;
  int ns_team = 0;  // as stored, for the NS-order map
  std::array<std::string, kResultColumns> cells;
};

// The rows of a board in a section: one per table line in play order, or sorted by NS
// team number. `position` is the section's place in the list, from 1 (across-section
// scoring numbers the mirror section's teams after the home teams); `points` holds the
// board points of lines 1.. (missing entries show no points).
std::vector<ResultRow> ResultRows(const EventRecord& section, const BoardsRecord& results,
                                  const ContractsRecord& contracts,
                                  const std::vector<LinePoints>& points, int position, int board,
                                  bool ns_order);

}  // namespace pontaro
