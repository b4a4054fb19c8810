#pragma once

#include <array>
#include <string>

#include "scoring/imps.h"
#include "scoring/line_points.h"
#include "store/event_record.h"

namespace pontaro {

// One row of the Weighted Scores box, as the scorer chose it: a percentage from the
// list ("0" .. "100", empty when none is chosen), the score typed and the side
// ("Both", "NS", "EW", empty when none is chosen).
struct WeightedRow {
  std::string percent;
  std::string score;
  std::string side;
  bool operator==(const WeightedRow&) const = default;
};

using WeightedRows = std::array<WeightedRow, kMaxWeightedScores>;

// SplitScoreSet's outcome: the score to store (8000 + slot), or a message and
// nothing stored.
struct SplitScoreSetResult {
  std::string score_text;
  std::string message;
};

// Stores the rows of the box as the weighted score of (board, line) of the event,
// replacing any weighted score the line had.
SplitScoreSetResult SplitScoreSet(EventRecord& event, int board, int line,
                                  const WeightedRows& rows);

// SplitScoreShow's outcome: the rows to show, or a message when the line has none.
struct SplitScoreShowResult {
  WeightedRows rows;
  std::string message;
};
SplitScoreShowResult SplitScoreShow(const EventRecord& event, int board, int line);

// Frees the first weighted-score slot in use for (board, line), if any.
void SplitScoreDelete(EventRecord& event, int board, int line);

// Which table of the comparison holds the weighted score: the line's own, or the other
// table, where the line's North-South team sat East-West.
enum class SplitSide { kOwn, kOther };

// The scorers of a weighted score 8001..8005 held in `section`'s slots. Each component
// with a percentage is scored against `against` and weighted by its percentage.
// Imps/Agg: own side x = against + v (against is minus the other result), other side
// x = against - v (against is the own result).
LinePoints SplitScoreImps(const EventRecord& section, int split, int against, SplitSide side,
                          ImpScale scale = ImpScale::kInternational);
LinePoints SplitScoreAgg(const EventRecord& section, int split, int against, SplitSide side);
// Point-a-board with a margin of 10, from the split table's point of view.
LinePoints SplitScorePab(const EventRecord& section, int split, int against);
LinePoints SplitScoreButler(const EventRecord& section, int split, int datum);

}  // namespace pontaro
