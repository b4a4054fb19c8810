/*
 * Turns a match's board points into the result used for ranking. ConvertToVPs writes cell.result
 * for the pair (t, o) according to the scope's method. Pachabo and Lederer add VPs converted from
 * the IMP aggregate. Pre-2015 Pachabo converts point aggregates, weighting them when a split score
 * was seen, and rounds away from DrawValue. IMP methods are either capped or converted.
 * ResultsAreVPs reports in advance which methods end in VPs.
 */
#include "scoring/match_result.h"

#include "scoring/rounding.h"
#include "scoring/vp_convert.h"

namespace pontaro {

bool ResultsAreVPs(const ScoringScope& scope) {
  const ScoringMethod method = scope.method;
  if (method == ScoringMethod::Pachabo || method == ScoringMethod::Lederer ||
      method == ScoringMethod::PachaboPre2015) {
    return true;
  }
  return scope.ConvertsImpsToVPs();
}

bool ConvertToVPs(UserDialogs& dialogs, EventStore& store, const ScoringScope& scope,
                  MatchTable& matches, int boards_per_match, int t, int o) {
  const EventRecord& event = scope.Event();
  const ScoringMethod method = scope.method;
  int b = boards_per_match;
  // These two team-of-8 methods read the VP scale with twice the boards of a match.
  if (method == ScoringMethod::Teamof8ImpAdd || method == ScoringMethod::Teamof8AddImps) b *= 2;
  if (method == ScoringMethod::ButlerPairs || method == ScoringMethod::CrossImpPairs) {
    return false;  // the pairs views rank players, not matches
  }

  // Creates an empty cell when the pair was never touched.
  MatchCell& cell = matches.Cell(t, o);
  switch (method) {
    case ScoringMethod::PointABoard:
    case ScoringMethod::Aggregate:
    case ScoringMethod::Teamof8Add:
      cell.result = cell.score;
      return false;
    case ScoringMethod::Pachabo:
    case ScoringMethod::Lederer:
      // When the conversion gives no value, nothing is added to the score.
      cell.result = cell.score + ImpsToVPs(dialogs, MethodCode(method), event.VPScale,
                                           static_cast<float>(cell.aggregate), b)
                                     .value_or(0.0f);
      return true;
    case ScoringMethod::PachaboPre2015: {
      const MatchCell* other = matches.Find(o, t);
      const float own = static_cast<float>(cell.aggregate);
      const float theirs = other != nullptr ? static_cast<float>(other->aggregate) : 0.0f;
      int slot = cell.split_slot;
      int section = cell.split_section;
      bool reversed = false;
      // When only the reverse cell holds a split slot, its weighted scores are used with their
      // signs reversed.
      if (slot == 0 && other != nullptr && other->split_slot != 0) {
        slot = other->split_slot;
        section = other->split_section;
        reversed = true;
      }
      float vps = 0;
      if (slot == 0) {
        vps = AggQToVPs(own, theirs, b);
      } else {
        // Slots 8001..8005 index weighted scores 1..5.
        const WeightedScore& weighted = store.Events(section).WeightedScores(slot - 8000);
        for (const WeightedPart& part : weighted.Parts) {
          if (part.Percent == 0) continue;
          const float s = reversed ? -part.Score : part.Score;
          float a = own;
          float against = theirs;
          // A part at or below zero adds to the opponents' points, a part up to 7600 adds to this
          // side's, and a larger part adds to neither. Each VP result is weighted by Percent/100.
          if (s < 1) {
            against -= s;
          } else if (s <= 7600) {
            a += s;
          }
          vps += AggQToVPs(a, against, b) * static_cast<float>(part.Percent) / 100.0f;
        }
      }
      const float result = cell.score + vps;
      // Rounded away from the draw, so a fraction never turns a loss into a draw.
      cell.result = result > DrawValue(scope, boards_per_match) ? RoundUpTo(result, 0.1f)
                                                                : RoundDownTo(result, 0.1f);
      return true;
    }
    default:
      break;
  }
  // Other non-IMP methods leave the result untouched.
  if (!IsImpMethod(method)) return false;
  if (!scope.convert_vps) {
    // Caps bound the IMPs of one match; they never apply before a VP conversion.
    if (event.CapMax != 0 && cell.score > event.CapMax) cell.score = event.CapMax;
    if (event.CapMin != 0 && cell.score < event.CapMin) cell.score = event.CapMin;
    cell.result = cell.score;
    return false;
  }
  // When the conversion gives no value the result keeps the raw IMPs, and true is still returned.
  cell.result =
      ImpsToVPs(dialogs, MethodCode(method), event.VPScale, cell.score, b).value_or(cell.score);
  return true;
}

float DrawValue(const ScoringScope& scope, int boards_per_match) {
  const ScoringMethod method = scope.method;
  const float b = static_cast<float>(boards_per_match);
  if (method == ScoringMethod::PointABoard) return b;
  // For 8 boards the draw is (24 + 1) / 2 = 12.5.
  if (method == ScoringMethod::PachaboPre2015) return (3.0f * b + 1.0f) / 2.0f;
  if (!scope.ConvertsImpsToVPs()) return 0.0f;
  // For every other VP conversion, the draw is the scale's own draw.
  return PropertiesOf(ScaleOf(scope.Event())).draw;
}

}  // namespace pontaro
