/*
 * Turns team totals into rank orders. GetRanks builds one key per team from the ranking figure and
 * the wins and draws. RankByKeys sorts a copy of those keys with the quicksort and places each
 * team at the first slot of its key. GetRanks then regroups teams that are level on the figure
 * alone and orders a two-team group by its own match. All tables are indexed from 1, and slot 0
 * stays 0.
 */
#include "reports/ranking.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace pontaro {
namespace {

// The figure of a missing team. A missing team sorts after every team with a higher figure and
// ties with other missing teams.
constexpr float kMissingFigure = -32000.0f;

// Hoare partitioning over the inclusive range values[low..high]. Values for which before(x, pivot)
// holds end up first, so std::greater sorts highest first.
template <class Before>
void QuickSort(std::vector<double>& values, int low, int high, Before before) {
  while (low < high) {
    // Pivot at the middle index, halves to even.
    const double middle = std::nearbyint((low + high) / 2.0);
    const double pivot = values[static_cast<std::size_t>(middle)];
    int i = low;
    int j = high;
    while (i <= j) {
      while (before(values[static_cast<std::size_t>(i)], pivot)) ++i;
      while (before(pivot, values[static_cast<std::size_t>(j)])) --j;
      if (i <= j) {
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
        ++i;
        --j;
      }
    }
    // Recurse into the smaller part so the stack stays shallow.
    if (j - low < high - i) {
      QuickSort(values, low, j, before);
      // The larger part is taken by the next pass of the loop instead of a second call.
      low = i;
    } else {
      QuickSort(values, i, high, before);
      high = j;
    }
  }
}

}  // namespace

std::string Ranking::RankShown(int team) const {
  const int rank = RankTied(team);
  // rank is the first position of the team's group, which is where the group size is kept. Two
  // teams level at position 3 both show "=3".
  return (EqualCompRank(rank) >= 2 ? "=" : " ") + std::to_string(rank);
}

float RankingFigure(const TeamTotal& team) {
  return team.missing ? kMissingFigure : team.total + team.carry_forward;
}

void QuickSortDown(std::vector<double>& values, int low, int high) {
  QuickSort(values, low, high, std::greater<double>());
}

void QuickSortUp(std::vector<double>& values, int low, int high) {
  QuickSort(values, low, high, std::less<double>());
}

Ranking RankByKeys(const std::vector<double>& keys, int low, int high) {
  Ranking ranking;
  const std::size_t size = keys.size();
  ranking.comp_ranked.assign(size, 0);
  ranking.rank_tied.assign(size, 0);
  ranking.equal_comp_rank.assign(size, 1);
  // Bounds outside 1..size-1 leave every team at position 0 and rank 0. Group sizes are filled
  // only by GetRanks, so here every size stays 1 and RankShown never shows "=".
  if (low < 1 || high < low || static_cast<std::size_t>(high) >= size) return ranking;

  std::vector<double> sorted = keys;
  QuickSortDown(sorted, low, high);
  std::vector<int> placed(size, 0);
  const auto first = sorted.begin() + low;
  const auto last = sorted.begin() + high + 1;
  // Example: keys 5, 7, 5 for teams 1..3 sort to 7, 5, 5. Team 1 goes to position 2, team 2 to
  // position 1, and team 3 to position 3. Teams 1 and 3 both get rank 2.
  for (int k = low; k <= high; ++k) {
    const double key = keys[static_cast<std::size_t>(k)];
    // lower_bound with greater finds the first slot whose key is not above this one, which is the
    // first slot of its run of equal keys.
    const int j = static_cast<int>(std::lower_bound(first, last, key, std::greater<double>()) -
                                   sorted.begin());
    // placed[j] counts the teams already put in that run. Teams are taken in ascending number, so
    // equal keys follow team number.
    const int position = j + placed[static_cast<std::size_t>(j)]++;
    ranking.comp_ranked[static_cast<std::size_t>(position)] = k;
    ranking.rank_tied[static_cast<std::size_t>(k)] = j;
  }
  return ranking;
}

Ranking GetRanks(const Totals& totals, int low, int high) {
  high = std::min(high, totals.teams);
  const std::size_t size = static_cast<std::size_t>(std::max(high, 0)) + 1;
  // Wins and draws count in whole two-thousandths, so 2 wins and 1 win + 2 draws
  // give exactly the same key.
  std::vector<double> keys(size, 0.0);
  for (int k = std::max(low, 1); k <= high; ++k) {
    const TeamTotal& team = totals.Team(k);
    keys[static_cast<std::size_t>(k)] =
        static_cast<double>(RankingFigure(team)) + (2.0 * team.wins + team.draws) / 2000.0;
  }
  Ranking ranking = RankByKeys(keys, low, high);
  // These are the same bounds RankByKeys rejected, so the all-zero ranking is returned as it is.
  if (low < 1 || high < low) return ranking;

  // Shared places go by the ranking figure alone.
  for (int p = low; p <= high;) {
    const float figure = RankingFigure(totals.Team(ranking.CompRanked(p)));
    int q = p + 1;
    while (q <= high && RankingFigure(totals.Team(ranking.CompRanked(q))) == figure) ++q;
    // Only the group's first position gets the size; the other positions keep 1.
    ranking.equal_comp_rank[static_cast<std::size_t>(p)] = q - p;
    for (int i = p; i < q; ++i)
      ranking.rank_tied[static_cast<std::size_t>(ranking.CompRanked(i))] = p;
    if (q - p == 2) {
      // Two level teams go in the order of their own match; larger groups keep theirs.
      const int a = ranking.CompRanked(p);
      const int b = ranking.CompRanked(p + 1);
      // Example: teams 7 and 2 are level at 50 and team 2 scored more in their match, so team 2
      // takes position p. Both still show "=p", and equal results keep the key order.
      if (totals.matches.Boards(a, b) > 0 &&
          totals.matches.Result(a, b) < totals.matches.Result(b, a)) {
        std::swap(ranking.comp_ranked[static_cast<std::size_t>(p)],
                  ranking.comp_ranked[static_cast<std::size_t>(p + 1)]);
      }
    }
    p = q;
  }
  return ranking;
}

}  // namespace pontaro
