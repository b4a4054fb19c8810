/*
 * Scores one team-of-4 line, the line's own result against the result at the other table, by IMPs,
 * aggregate or point-a-board. Each method sorts the pair in much the same order. A missing result
 * gives no points, and two real results compare directly. An assigned result goes to the
 * adjusted-score helpers, or to PabShare for point-a-board. A weighted score against a real result
 * goes to the split helpers with its own section; any other mix gives empty points.
 */
#include "scoring/team_of_four.h"

#include <algorithm>

#include "scoring/adjusted_scores.h"
#include "scoring/weighted_scores.h"

namespace pontaro {
namespace {

// The point-a-board worth of one assigned result to the side with that percentage:
// 60% is 1.5 points, 40% 0.5, and anything beyond 70/30 counts as 70/30.
float PabShare(int percent) {
  // Examples: 60 gives 6 tenths and 1.5 points; 85 is clamped to 7 and gives 2; 20 is clamped to 3
  // and gives 0.
  const float tenths = std::clamp(static_cast<float>(percent) / 10, 3.0f, 7.0f);
  return 1 + (tenths - 5) * 0.5f;
}

}  // namespace

LinePoints Teamof4Imps(const TableComparison& t, ImpScale scale) {
  if (IsMissing(t.own) || IsMissing(t.other)) return {};
  if (IsReal(t.own) && IsReal(t.other)) {
    const auto x = static_cast<float>(Imps(t.own - t.other, scale));
    return {x, -x};
  }
  if (IsAssigned(t.own) || IsAssigned(t.other)) return AdjImps(3, t.own, t.other);
  // For a split at the own table the real other result is passed negated. For a split at the other
  // table the own result is passed unchanged.
  if (IsSplit(t.own) && IsReal(t.other)) {
    return SplitScoreImps(*t.own_section, t.own, -t.other, SplitSide::kOwn, scale);
  }
  if (IsSplit(t.other) && IsReal(t.own)) {
    return SplitScoreImps(*t.other_section, t.other, t.own, SplitSide::kOther, scale);
  }
  return {};
}

LinePoints Teamof4Agg(const TableComparison& t) {
  if (IsMissing(t.own) || IsMissing(t.other)) return {};
  if (IsReal(t.own) && IsReal(t.other)) {
    const auto x = static_cast<float>(t.own - t.other);
    return {x, -x};
  }
  if (IsAssigned(t.own) || IsAssigned(t.other)) return AdjAgg(100, t.own, t.other);
  if (IsSplit(t.own) && IsReal(t.other)) {
    return SplitScoreAgg(*t.own_section, t.own, -t.other, SplitSide::kOwn);
  }
  if (IsSplit(t.other) && IsReal(t.own)) {
    return SplitScoreAgg(*t.other_section, t.other, t.own, SplitSide::kOther);
  }
  return {};
}

LinePoints Teamof4Pab(const TableComparison& t, int margin) {
  if (IsMissing(t.own) || IsMissing(t.other)) return {};
  if (IsReal(t.own) && IsReal(t.other)) {
    // A difference equal to margin is a tie: with margin 10, 430 against 420 gives {1, 1}.
    if (t.own - t.other > margin) return {2, 0};
    if (t.other - t.own > margin) return {0, 2};
    return {1, 1};
  }
  if (!IsAssigned(t.own) && !IsAssigned(t.other)) {
    if (IsSplit(t.own) && IsReal(t.other)) {
      return SplitScorePab(*t.own_section, t.own, t.other);
    }
    if (IsSplit(t.other) && IsReal(t.own)) {
      const LinePoints other = SplitScorePab(*t.other_section, t.other, t.own);
      // The other table's split is scored from that table's seats, so its two values are swapped
      // into the line's North-South and East-West.
      return {other.ew, other.ns};
    }
    return {};
  }
  LinePoints points{0, 0};
  if (IsAssigned(t.own)) {
    points.ns += PabShare(AssignedNS(t.own));
    points.ew += PabShare(AssignedEW(t.own));
  }
  if (IsAssigned(t.other)) {
    points.ew += PabShare(AssignedNS(t.other));
    points.ns += PabShare(AssignedEW(t.other));
  }
  // With both tables assigned, each side holds two shares. For example, 60/40 at both tables gives
  // each side 1.5 + 0.5 = 2, and this brings it to 1.
  if (IsAssigned(t.own) && IsAssigned(t.other)) {
    points.ns -= 1;
    points.ew -= 1;
  }
  return points;
}

}  // namespace pontaro
