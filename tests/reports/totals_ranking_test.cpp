/*
 * Checks the ranking built from team totals: level totals broken by wins and draws, by
 * head-to-head results, by carry-forward and by missing teams, with each case's place order and
 * shown rank strings compared against expected ones. Build turns a RankCase into a Totals with
 * teams numbered from 1 and fills both cells of each listed match, so GetRanks sees the result
 * from either side. Separate tests pin where the size of a tied group is stored and check both
 * quicksort helpers on a 1-based range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "reports/ranking.h"

namespace pontaro {
namespace {

// One team's figures; carry and missing have defaults, so most cases list only total, wins and
// draws.
struct TeamCase {
  float total;
  int wins;
  int draws;
  float carry = 0;
  bool missing = false;
};

// A head-to-head match: team_result goes in team's cell against opponent and opponent_result in
// the mirror cell.
struct MatchCase {
  int team;
  int opponent;
  float team_result;
  float opponent_result;
};

// One table of teams with its expected outcome; a '=' in a shown rank marks a shared place.
struct RankCase {
  const char* name;
  std::vector<TeamCase> teams;
  std::vector<MatchCase> matches;
  std::vector<int> order;          // CompRanked 1..N
  std::vector<std::string> shown;  // RankShown of teams 1..N
};

// Each listed match gets 8 boards in both cells, so it counts as played from either side; pairs
// not listed are left untouched.
Totals Build(const RankCase& c) {
  Totals totals(static_cast<int>(c.teams.size()));
  for (std::size_t i = 0; i < c.teams.size(); ++i) {
    TeamTotal& team = totals.Team(static_cast<int>(i + 1));
    team.total = c.teams[i].total;
    team.wins = c.teams[i].wins;
    team.draws = c.teams[i].draws;
    team.carry_forward = c.teams[i].carry;
    team.missing = c.teams[i].missing;
  }
  for (const MatchCase& m : c.matches) {
    MatchCell& there = totals.matches.Cell(m.team, m.opponent);
    there.boards = 8;
    there.result = m.team_result;
    MatchCell& back = totals.matches.Cell(m.opponent, m.team);
    back.boards = 8;
    back.result = m.opponent_result;
  }
  return totals;
}

TEST(GetRanks, TiesAndTieBreaks) {
  // In the carry-forward case team 2 has 40 + 12 = 52 against team 1's 50, so it ranks first and
  // neither place is shared. With three level teams only wins decide: 3, 2, 1 wins give order 2,
  // 3, 1 despite team 1 beating team 2. In the last case team 3's win puts it above team 1 on 20,
  // both shown "=2".
  const RankCase cases[] = {
      {"3 wins above 2 wins and a draw", {{50, 2, 1}, {50, 3, 0}}, {}, {2, 1}, {"=1", "=1"}},
      {"head-to-head reverses a level pair",
       {{50, 2, 1}, {50, 3, 0}},
       {{1, 2, 12, 8}},
       {1, 2},
       {"=1", "=1"}},
      {"a lost head-to-head keeps the order",
       {{50, 2, 1}, {50, 3, 0}},
       {{1, 2, 8, 12}},
       {2, 1},
       {"=1", "=1"}},
      {"2 wins equal 1 win and 2 draws: team order",
       {{50, 1, 2}, {50, 2, 0}},
       {},
       {1, 2},
       {"=1", "=1"}},
      {"0 wins 3 draws above 1 win", {{50, 1, 0}, {50, 0, 3}}, {}, {2, 1}, {"=1", "=1"}},
      {"three level teams ignore head-to-head",
       {{50, 1, 0}, {50, 3, 0}, {50, 2, 0}},
       {{1, 2, 20, 0}},
       {2, 3, 1},
       {"=1", "=1", "=1"}},
      {"carry-forward: -5 is never held, 12 counts for the ranking",
       {{50, 0, 0, 0}, {40, 0, 0, 12}},
       {},
       {2, 1},
       {" 2", " 1"}},
      {"a missing team ranks last",
       {{90, 0, 0, 0, true}, {10, 0, 0}, {10, 0, 0}},
       {},
       {2, 3, 1},
       {" 3", "=1", "=1"}},
      {"a shared second place",
       {{20, 0, 0}, {30, 0, 0}, {20, 1, 0}},
       {},
       {2, 3, 1},
       {"=2", " 1", "=2"}},
  };
  for (const RankCase& c : cases) {
    const Totals totals = Build(c);
    // CompRanked takes a place and returns a team; RankShown takes a team and returns its rank
    // text.
    const Ranking ranking = GetRanks(totals, 1, totals.teams);
    std::vector<int> order;
    std::vector<std::string> shown;
    for (int p = 1; p <= totals.teams; ++p) order.push_back(ranking.CompRanked(p));
    for (int t = 1; t <= totals.teams; ++t) shown.push_back(ranking.RankShown(t));
    EXPECT_EQ(order, c.order) << c.name;
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

// Teams 1, 3 and 4 tie on 10 behind team 2's 30: the group of three is recorded at place 2 only,
// and team 4's tied rank is 2.
TEST(GetRanks, GroupSizeStandsAtTheGroupsFirstPosition) {
  const RankCase c{"", {{10, 0, 0}, {30, 0, 0}, {10, 0, 0}, {10, 0, 0}}, {}, {}, {}};
  const Ranking ranking = GetRanks(Build(c), 1, 4);
  EXPECT_EQ(ranking.EqualCompRank(1), 1);
  EXPECT_EQ(ranking.EqualCompRank(2), 3);
  EXPECT_EQ(ranking.EqualCompRank(3), 1);
  EXPECT_EQ(ranking.RankTied(4), 2);
}

// Each vector holds size + 2 values, so index 0 and the last index lie outside the sorted range
// 1..size and comparing whole vectors checks they are untouched. Values from -5 to 5 make
// duplicates likely; seed 7 keeps runs repeatable.
TEST(QuickSort, SortsARangeBothWaysAndLeavesTheRest) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(-5, 5);
  for (int size : {1, 2, 3, 10, 101}) {
    std::vector<double> values(static_cast<std::size_t>(size) + 2);
    for (double& v : values) v = pick(random);
    std::vector<double> down = values;
    std::vector<double> up = values;
    QuickSortDown(down, 1, size);
    QuickSortUp(up, 1, size);
    std::vector<double> expected = values;
    // std::sort over the same inclusive range, descending and then ascending, yields the expected
    // vectors.
    std::sort(expected.begin() + 1, expected.begin() + size + 1, std::greater<double>());
    EXPECT_EQ(down, expected) << size;
    std::sort(expected.begin() + 1, expected.begin() + size + 1);
    EXPECT_EQ(up, expected) << size;
  }
}

}  // namespace
}  // namespace pontaro
