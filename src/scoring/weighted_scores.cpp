/*
 * Stores, shows and deletes weighted scores for a board and line, and scores them. SplitScoreSet
 * checks the box, frees the line's old slot, writes the rows into a free slot and returns 8000
 * plus that slot number as the score to record. Each scorer finds the slot by subtracting 8000. It
 * values every component that has a percentage against the other result or a datum, and weighs it
 * by that percentage. Orient then places the sums on the line's sides.
 */
#include "scoring/weighted_scores.h"

#include <cmath>
#include <optional>

#include "base/text.h"
#include "scoring/bridge_score.h"
#include "scoring/whole_points.h"

namespace pontaro {
namespace {

// A stored score of 8000 + s names slot s, counted from 1.
constexpr int kSplitBase = 8000;

bool InUse(const WeightedScore& slot) {
  return slot.InUse == kTrue;
}

bool ForNS(const std::string& side) {
  const std::string trimmed = Trim(side);
  return trimmed == "NS" || trimmed == "Both";
}

bool ForEW(const std::string& side) {
  const std::string trimmed = Trim(side);
  return trimmed == "EW" || trimmed == "Both";
}

struct WeightedSums {
  double ns = 0;
  double ew = 0;
};

// Each component with a percentage, valued by value(component score) and weighted.
template <class Value>
WeightedSums Weigh(const EventRecord& section, int split, Value value) {
  WeightedSums sums;
  const WeightedScore& slot = section.WeightedScores(split - kSplitBase);
  for (const WeightedPart& part : slot.Parts) {
    if (part.Percent == 0) continue;
    // Example: a 60% NS component worth 5 adds 3.0 to ns; a Both component adds to ns and ew
    // alike.
    const double weighted = part.Percent / 100.0 * value(part.Score);
    if (ForNS(part.Side)) sums.ns += weighted;
    if (ForEW(part.Side)) sums.ew += weighted;
  }
  return sums;
}

// In the default rounding mode, std::nearbyint sends halves to the even whole number, so 2.5 gives
// 2.
float HalfEven(double value) {
  return static_cast<float>(std::nearbyint(value));
}
float Away(double value) {
  return RoundWhole(static_cast<float>(value));
}

// Own side: the sums belong to the line's sides. Other side: the line's North-South
// team sat East-West at the split table, so the roles exchange.
LinePoints Orient(const WeightedSums& sums, SplitSide side, float (*round)(double)) {
  if (side == SplitSide::kOwn) return {round(sums.ns), round(-sums.ew)};
  return {round(sums.ew), round(-sums.ns)};
}

// A row of the box that counts: percentage and side chosen, score numeric.
struct CountingRow {
  int percent = 0;
  int score = 0;
  std::string side;
};

std::optional<CountingRow> Counting(const WeightedRow& row) {
  const std::optional<int> percent = ToInt(row.percent);
  const std::optional<int> score = ToInt(row.score);
  const std::string side = Trim(row.side);
  // A row with no percentage or side chosen, or with a score that is not a number, is left out
  // rather than rejected.
  if (!percent || !score || (side != "Both" && side != "NS" && side != "EW")) return std::nullopt;
  return CountingRow{*percent, *score, side};
}

}  // namespace

SplitScoreSetResult SplitScoreSet(EventRecord& event, int board, int line,
                                  const WeightedRows& rows) {
  std::array<std::optional<CountingRow>, kMaxWeightedScores> counting;
  int ns_total = 0;
  int ew_total = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    counting[i] = Counting(rows[i]);
    if (!counting[i]) continue;
    // The first illegal counting score ends the call before any slot is touched.
    if (!Legal(counting[i]->score, board, false)) return {"", "Illegal Score"};
    if (ForNS(counting[i]->side)) ns_total += counting[i]->percent;
    if (ForEW(counting[i]->side)) ew_total += counting[i]->percent;
  }
  // A Both row counts toward each side: rows of 50 Both, 50 NS and 50 EW total 100 and 100.
  if (ns_total != 100 || ew_total != 100) {
    return {"", "Please assign NS/EW Percents to 100% in the Weighted Scores box"};
  }

  // Every slot held by the line is freed before the search, so replacing a score needs no extra
  // slot.
  for (WeightedScore& slot : event.WeightedScores) {
    if (InUse(slot) && slot.Board == board && slot.Line == line) slot.InUse = kFalse;
  }
  int free_slot = 0;
  for (int s = 1; s <= kMaxWeightedScores && free_slot == 0; ++s) {
    if (!InUse(event.WeightedScores(s))) free_slot = s;
  }
  if (free_slot == 0) return {"", "Maximum of 5 artificial scores"};

  WeightedScore& slot = event.WeightedScores(free_slot);
  slot = WeightedScore{};
  slot.InUse = kTrue;
  slot.Board = static_cast<uint8_t>(board);
  slot.Line = static_cast<uint8_t>(line);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!counting[i]) continue;
    // Parts keep the row positions of the box, so SplitScoreShow puts each row back where it was
    // typed.
    slot.Parts[i].Percent = static_cast<uint8_t>(counting[i]->percent);
    slot.Parts[i].Score = static_cast<int16_t>(counting[i]->score);
    slot.Parts[i].Side = counting[i]->side;
  }
  return {std::to_string(kSplitBase + free_slot), ""};
}

SplitScoreShowResult SplitScoreShow(const EventRecord& event, int board, int line) {
  SplitScoreShowResult result;
  for (const WeightedScore& slot : event.WeightedScores) {
    if (!InUse(slot) || slot.Board != board || slot.Line != line) continue;
    for (std::size_t i = 0; i < slot.Parts.size(); ++i) {
      const WeightedPart& part = slot.Parts[i];
      result.rows[i].percent = std::to_string(part.Percent);
      // A part with zero percent shows no score and side Both.
      if (part.Percent > 0) {
        result.rows[i].score = std::to_string(part.Score);
        result.rows[i].side = Trim(part.Side);
      } else {
        result.rows[i].side = "Both";
      }
    }
    return result;
  }
  result.message = "This is not an Assigned Score";
  return result;
}

void SplitScoreDelete(EventRecord& event, int board, int line) {
  for (WeightedScore& slot : event.WeightedScores) {
    if (InUse(slot) && slot.Board == board && slot.Line == line) {
      slot.InUse = kFalse;
      return;
    }
  }
}

LinePoints SplitScoreImps(const EventRecord& section, int split, int against, SplitSide side,
                          ImpScale scale) {
  const WeightedSums sums = Weigh(section, split, [&](int v) {
    return Imps(side == SplitSide::kOwn ? against + v : against - v, scale);
  });
  return Orient(sums, side, Away);
}

LinePoints SplitScoreAgg(const EventRecord& section, int split, int against, SplitSide side) {
  const WeightedSums sums = Weigh(
      section, split, [&](int v) { return side == SplitSide::kOwn ? against + v : against - v; });
  return Orient(sums, side, HalfEven);
}

LinePoints SplitScorePab(const EventRecord& section, int split, int against) {
  const WeightedSums sums = Weigh(section, split, [&](int v) {
    // A margin of 10 or less either way scores 1; for example, 420 against 400 is a tie.
    if (v - against >= 11) return 2;
    if (against - v >= 11) return 0;
    return 1;
  });
  // The sums are left unrounded, so halves survive: two 50% components worth 2 and 1 give 1.5.
  return {static_cast<float>(sums.ns), static_cast<float>(2 - sums.ew)};
}

LinePoints SplitScoreButler(const EventRecord& section, int split, int datum) {
  const WeightedSums sums = Weigh(section, split, [&](int v) { return Imps(v - datum); });
  // Unlike the other scorers, there is no side exchange here; ns and ew are used as they are.
  return {HalfEven(sums.ns), HalfEven(-sums.ew)};
}

}  // namespace pontaro
