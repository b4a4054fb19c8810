#include "reports/pairs_totals.h"

#include <gtest/gtest.h>

#include "reports/totals_fixture.h"
#include "scoring/board_scoring.h"

namespace pontaro {
namespace {

class PairsTotalling : public testing::TotalsFixture {
 protected:
  // The squad numbers at line k of board b of section n: NS pair, then EW pair.
  void Seats(int n, int board, int line, int ns1, int ns2, int ew1, int ew2) {
    ContractLine& seats = store().Contracts(n).Contract(board, line);
    seats.Player1NS = static_cast<uint8_t>(ns1);
    seats.Player2NS = static_cast<uint8_t>(ns2);
    seats.Player1EW = static_cast<uint8_t>(ew1);
    seats.Player2EW = static_cast<uint8_t>(ew2);
  }

  static int At(int team, int player) { return PairsTotals::Position(team, player); }

  // One section of four teams, board 1 played by 1 v 2 and 3 v 4 with the real scores
  // 420, -50, 170 and 420. Two drops of four: the datum is (170 + 420) / 2 = 295, which
  // ends in 5 and goes away from zero to 300. Butler IMPs at the NS seats:
  //   line 1, 1 NS v 2:  +120 -> +3    line 2, 2 NS v 1: -350 -> -8
  //   line 3, 3 NS v 4:  -130 -> -4    line 4, 4 NS v 3: +120 -> +3
  // Players 1-2 of each team sit NS at the first table of its match, 3-4 at the second;
  // the EW player 4 of team 3 was not recorded. Board 2 has no result at either table.
  void BuildSection() {
    EventRecord& event = Section(1, 4);
    event.ScoringMethod = MethodCode(ScoringMethod::Imps);
    store().SetCurrentEvent(1);
    Match(1, 1, 1, 2, 420, -50);
    Match(1, 1, 3, 4, 170, 420);
    Match(1, 2, 1, 2, kScoreNotEntered, kScoreNotEntered);
    Seats(1, 1, 1, 1, 2, 1, 2);
    Seats(1, 1, 2, 3, 4, 3, 4);
    Seats(1, 1, 3, 1, 2, 1, 2);
    Seats(1, 1, 4, 3, 4, 3, 0);
    Seats(1, 2, 1, 1, 2, 1, 2);
    Seats(1, 2, 2, 3, 4, 3, 4);
  }
};

TEST(PairsAverages, RoundHalvesToEven) {
  const struct {
    double value;
    double rounded;
  } cases[] = {
      {1.125, 1.12}, {1.375, 1.38},  {-1.125, -1.12}, {2.5 / 4, 0.62},
      {0.285, 0.28}, {0.295, 0.3},   {1.126, 1.13},   {static_cast<float>(0.1 + 0.1 + 0.085), 0.28},
      {7.0, 7.0},    {-0.005, -0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, 2), c.rounded) << c.value;
}

TEST_F(PairsTotalling, ButlerPlayersCollectTheirSideOfEachLine) {
  BuildSection();
  const int method_before = store().Events(1).ScoringMethod;
  const PairsTotals totals = GetPairsTotals(store(), Scope(), PairsView::kButler, 1, 1);
  EXPECT_EQ(store().Events(1).ScoringMethod, method_before);  // the view is only borrowed
  ASSERT_EQ(totals.teams, 4);
  EXPECT_FALSE(totals.all_seats_known);

  const struct {
    int team, player, boards, butler;
  } players[] = {
      {1, 1, 1, 3},  {1, 2, 1, 3},  {1, 3, 1, 8},  {1, 4, 1, 8},  {2, 1, 1, -3}, {2, 2, 1, -3},
      {2, 3, 1, -8}, {2, 4, 1, -8}, {3, 1, 1, -4}, {3, 2, 1, -4}, {3, 3, 1, -3}, {3, 4, 0, 0},
      {4, 1, 1, 4},  {4, 2, 1, 4},  {4, 3, 1, 3},  {4, 4, 1, 3},  {1, 5, 0, 0},
  };
  for (const auto& p : players) {
    const PlayerTotal& player = totals.Player(At(p.team, p.player));
    EXPECT_EQ(player.boards, p.boards) << p.team << "/" << p.player;
    EXPECT_EQ(player.butler, p.butler) << p.team << "/" << p.player;
    EXPECT_EQ(player.SessionScore(1), p.butler) << p.team << "/" << p.player;
  }
  EXPECT_EQ(totals.Player(At(1, 1)).partnership_boards[2], 1);
  EXPECT_EQ(totals.Player(At(1, 2)).partnership_boards[1], 1);
  EXPECT_EQ(totals.Player(At(3, 3)).partnership_boards[4], 0);  // partner unknown

  // 3 and 4 of team 1 (8) share first place; four players on 3 share fifth; those
  // who did not play come last.
  const Ranking ranking = GetPairsRanks(totals, 1, totals.Players());
  const int order[] = {At(1, 3), At(1, 4), At(4, 1), At(4, 2), At(1, 1),
                       At(1, 2), At(4, 3), At(4, 4), At(2, 1), At(2, 2),
                       At(3, 3), At(3, 1), At(3, 2), At(2, 3), At(2, 4)};
  for (int p = 1; p <= 15; ++p) EXPECT_EQ(ranking.CompRanked(p), order[p - 1]) << p;
  EXPECT_EQ(ranking.RankShown(At(1, 4)), "=1");
  EXPECT_EQ(ranking.RankShown(At(4, 4)), "=5");
  EXPECT_EQ(ranking.RankShown(At(3, 3)), "=9");
  EXPECT_EQ(ranking.CompRanked(16), At(1, 5));  // first of those without boards
}

// Cross-IMPs: each line's NS score against the NS score of each other line, averaged:
//   line 1 (420):  v -50, 170, 420 -> 10 +  6 +  0 =  16 / 3 ->  5.33
//   line 2 (-50):  v 420, 170, 420 -> -10 - 6 - 10 = -26 / 3 -> -8.67
//   line 3 (170):  v 420, -50, 420 -> -6 +  6 -  6 =  -6 / 3 -> -2
//   line 4 (420):  v 420, -50, 170 ->  0 + 10 +  6 =  16 / 3 ->  5.33
TEST_F(PairsTotalling, CrossImpPlayersTakeTheirSideOfEachLine) {
  BuildSection();
  const PairsTotals totals = GetPairsTotals(store(), Scope(), PairsView::kCrossImps, 1, 1);
  const struct {
    int team, player;
    float cross_imps;
  } players[] = {
      {1, 1, 5.33f}, {1, 3, 8.67f},  {2, 1, -5.33f}, {2, 3, -8.67f},
      {3, 1, -2},    {3, 3, -5.33f}, {4, 1, 2},      {4, 3, 5.33f},
  };
  for (const auto& p : players) {
    const PlayerTotal& player = totals.Player(At(p.team, p.player));
    EXPECT_FLOAT_EQ(player.cross_imps, p.cross_imps) << p.team << "/" << p.player;
    EXPECT_EQ(player.butler, 0) << p.team << "/" << p.player;
  }
  EXPECT_FLOAT_EQ(totals.Player(At(1, 3)).partnership_score[4], 8.67f);
  EXPECT_EQ(totals.Player(At(3, 3)).partnership_score[4], 0);
  EXPECT_EQ(totals.Average(At(1, 3)), 8.67);
  EXPECT_EQ(totals.Average(At(3, 4)), std::nullopt);
}

TEST(PairsRanking, AveragesRankAfterRoundingHalvesToEven) {
  // Butler 9 over 8 boards is 1.125 -> 1.12, level with 28 over 25 (1.12), so it stands
  // after it; 11 over 8 is 1.375 -> 1.38, level with 69 over 50 and after it too.
  PairsTotals totals;
  totals.teams = 1;
  totals.players.assign(kMaxPlayers + 1, PlayerTotal{});
  const struct {
    int butler, boards;
  } players[] = {{28, 25}, {9, 8}, {0, 0}, {69, 50}, {11, 8}, {-1, 3}};
  for (int p = 1; p <= 6; ++p) {
    totals.Player(p).butler = players[p - 1].butler;
    totals.Player(p).boards = players[p - 1].boards;
  }
  EXPECT_EQ(totals.Average(2), 1.12);
  EXPECT_EQ(totals.Average(5), 1.38);
  const Ranking ranking = GetPairsRanks(totals, 1, 6);
  const int order[] = {4, 5, 1, 2, 6, 3};
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(ranking.CompRanked(p), order[p - 1]) << p;
  EXPECT_EQ(ranking.RankShown(5), "=1");
  EXPECT_EQ(ranking.RankShown(2), "=3");
  EXPECT_EQ(ranking.RankShown(6), " 5");
  EXPECT_EQ(ranking.RankShown(3), " 6");  // no boards: last
}

// Two sessions of one section of two teams; in session 2 the teams sit at each
// other's positions. Session 1: 420 and -50, datum CInt(370 / 2) = 185 -> 190, so
// +6 / -6; session 2 (team 1 at position 2): 620 and -100, datum 260, so +8 / -8.
TEST_F(PairsTotalling, LaterSessionsCountThroughTheLinks) {
  for (const bool linked : {true, false}) {
    lines_.clear();
    EventRecord& control = MultiSession({{1, 2}, {2, 2}});
    control.ScoringMethod = MethodCode(ScoringMethod::Imps);
    EventRecord& first = store().Events(1);
    first.Links = {};
    first.LinksSet = kFalse;
    if (linked) {
      first.Links[1] = {1, 1, 1, 1, 2, 2};
      first.Links[2] = {1, 2, 2, 1, 1, 1};
      first.LinksSet = kTrue;
    }
    Match(1, 1, 1, 2, 420, -50);
    Seats(1, 1, 1, 1, 2, 1, 2);
    Seats(1, 1, 2, 3, 4, 3, 4);
    Match(2, 1, 2, 1, 620, -100);
    Seats(2, 1, 1, 1, 2, 1, 2);
    Seats(2, 1, 2, 3, 4, 3, 4);

    const PairsTotals totals = GetPairsTotals(store(), Scope(), PairsView::kButler, 1, 2);
    ASSERT_EQ(totals.teams, 2);
    const PlayerTotal& own = totals.Player(At(1, 1));
    EXPECT_EQ(own.boards, linked ? 2 : 1) << linked;
    EXPECT_EQ(own.butler, linked ? 14 : 6) << linked;
    EXPECT_EQ(own.SessionScore(1), 6);
    EXPECT_EQ(own.SessionScore(2), linked ? 8 : 0);
    EXPECT_EQ(totals.Player(At(1, 3)).butler, linked ? 14 : 6);
    EXPECT_EQ(totals.Player(At(2, 1)).butler, linked ? -14 : -6);
    EXPECT_EQ(totals.Average(At(1, 1)), linked ? 7.0 : 6.0);

    const PairsTotals second = GetPairsTotals(store(), Scope(), PairsView::kButler, 2, 2);
    EXPECT_EQ(second.Player(At(1, 1)).butler, linked ? 8 : 0);
  }
}

}  // namespace
}  // namespace pontaro
