#pragma once

#include <string>
#include <vector>

#include "reports/totals.h"

namespace pontaro {

// The order of the teams at rank positions low..high. Lookups outside read 0.
struct Ranking {
  std::vector<int> comp_ranked;      // [position]: team placed there
  std::vector<int> rank_tied;        // [team]: rank shown, the first position of its group
  std::vector<int> equal_comp_rank;  // [position]: group size at a group's first position

  int CompRanked(int position) const { return At(comp_ranked, position); }
  int RankTied(int team) const { return At(rank_tied, team); }
  int EqualCompRank(int position) const { return At(equal_comp_rank, position); }
  // The team's rank as the reports show it: "=" before a shared rank, else a blank.
  std::string RankShown(int team) const;

 private:
  static int At(const std::vector<int>& table, int i) {
    return i > 0 && i < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(i)] : 0;
  }
};

// Ranking figure of a team: total plus carry-forward, or -32000 when missing.
float RankingFigure(const TeamTotal& team);

// Positions low..high by key, highest first: equal keys stand in the order of their
// numbers from the first position of their key, which is the rank each of them shows.
Ranking RankByKeys(const std::vector<double>& keys, int low, int high);

// Ranks teams low..high from the totals: by ranking figure plus wins / 1000 and
// draws / 2000, then team number; teams level on the figure share the rank of the
// first of them, and a two-team group is put in the order of its match.
Ranking GetRanks(const Totals& totals, int low, int high);

// In-place quicksort of values[low..high], descending and ascending.
void QuickSortDown(std::vector<double>& values, int low, int high);
void QuickSortUp(std::vector<double>& values, int low, int high);

}  // namespace pontaro
