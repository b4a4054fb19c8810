/*
 * Provides Butler and cross-IMP scoring for pairs. ButlerDatum trims and rounds the real scores of
 * a board. PairButlerImps scores one line against that datum, by the kind of stored result.
 * PairCrossImps compares one line with every other seated line of the board in all sections using
 * team-of-4 IMPs, then averages the results and rounds them to two places.
 */
#include "scoring/pair_methods.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "scoring/adjusted_scores.h"
#include "scoring/imps.h"
#include "scoring/rounding.h"
#include "scoring/team_of_four.h"
#include "scoring/weighted_scores.h"

namespace pontaro {

int ButlerDatum(std::vector<int> real_scores, int butler_drops) {
  const int n = static_cast<int>(real_scores.size());
  if (n == 0) return 0;
  std::sort(real_scores.begin(), real_scores.end());
  // With the default, 12 scores drop (12 + 3) / 8 = 1 from each end and 13 scores drop 2; four or
  // fewer drop 1.
  int k = butler_drops != 0 ? butler_drops - 1 : (n > 4 ? (n + 3) / 8 : 1);
  // If the drops would remove every score, none are dropped.
  if (2 * k >= n) k = 0;
  double datum = 0;
  if (n > 2) {
    const double kept = std::accumulate(real_scores.begin() + k, real_scores.end() - k, 0.0);
    datum = std::nearbyint(kept / (n - 2 * k));
  } else {
    // One or two scores are simply averaged.
    datum = std::nearbyint(std::accumulate(real_scores.begin(), real_scores.end(), 0.0) / n);
  }
  auto rounded = static_cast<int>(datum);
  // A datum ending in 5 is pushed away from zero so that it rounds that way.
  if (rounded % 5 == 0) rounded += rounded <= 0 ? -1 : 1;
  return static_cast<int>(std::floor((rounded + 5) / 10.0)) * 10;
}

LinePoints PairButlerImps(const EventRecord& section, int own, int datum) {
  if (IsMissing(own)) return {};
  if (IsReal(own)) {
    const auto x = static_cast<float>(Imps(own - datum));
    return {x, -x};
  }
  if (IsSplit(own)) return SplitScoreButler(section, own, datum);
  if (IsAssigned(own)) {
    // Percentages become IMPs: 60% gives (60 - 50) × 2 / 10 = 2, and an East-West 40% gives (80 -
    // 100) / 10 = -2.
    return {static_cast<float>((AssignedNS(own) - 50) * 2) / 10,
            static_cast<float>(2 * AssignedEW(own) - 100) / 10};
  }
  return {0, 0};
}

LinePoints PairCrossImps(const ScoringSections& sections, const ScoresPerBoard& scores, int board,
                         int position, int line) {
  const int own = sections.Results(position).Result(board, line).Score;
  // An assigned result of its own is scored by AdjImps, with no comparisons.
  if (IsAssigned(own)) return AdjImps(2, own, 0);

  double sum_ns = 0;
  double sum_ew = 0;
  int compared = 0;
  int adjusted = 0;
  for (int p = 1; p <= sections.Count(); ++p) {
    for (int k = 1; k <= sections.Lines(p, board); ++k) {
      if (p == position && k == line) continue;
      const ResultLine& cell = sections.Results(p).Result(board, k);
      // Lines without both teams seated are not compared.
      if (cell.NSTeam <= 0 || cell.EWTeam <= 0) continue;
      const int s = scores(cell.EWTeam, cell.NSTeam, board, p);
      if (IsAssigned(s)) {
        ++adjusted;
        continue;
      }
      const LinePoints x = Teamof4Imps({own, s, &sections.Section(position), &sections.Section(p)});
      if (!x.Scored()) continue;
      ++compared;
      sum_ns += x.ns;
      sum_ew += x.ew;
    }
  }
  if (compared == 0) return {};
  // With no assigned results elsewhere this is the plain average over the compared lines.
  const double scale = static_cast<double>(compared + adjusted + 1) /
                       ((compared + 1) * static_cast<double>(compared + adjusted));
  return {RoundAway(static_cast<float>(sum_ns * scale), 2),
          RoundAway(static_cast<float>(sum_ew * scale), 2)};
}

}  // namespace pontaro
