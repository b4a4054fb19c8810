#pragma once

#include <vector>

#include "scoring/board_scoring_grid.h"
#include "scoring/line_points.h"

namespace pontaro {

// The Butler datum of a board from its real scores: the mean after dropping the k
// lowest and k highest (k from the ButlerDrops list position: 0 is "1/8 drops", else
// position - 1), rounded to the nearest 10 with a datum ending in 5 going away from 0.
int ButlerDatum(std::vector<int> real_scores, int butler_drops);

// Butler IMPs of a line's result against the datum; section holds its weighted scores.
LinePoints PairButlerImps(const EventRecord& section, int own, int datum);

// Cross-IMPs of the line (position, line) of the board against every other line of
// the board in every section, averaged (assigned results elsewhere count as lines
// that were not compared).
LinePoints PairCrossImps(const ScoringSections& sections, const ScoresPerBoard& scores, int board,
                         int position, int line);

}  // namespace pontaro
