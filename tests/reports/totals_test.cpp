/*
 * Checks GetTotals and the helpers around it on events built in memory: one IMP-scored section
 * with caps, adjustments, carry-forward and a missing team; a two-session match scored as one
 * match or as two; rounding of the aggregate-quotient conversion; the draw value per method and
 * scale; and IMP totals scaled to the most boards played. Each test types results in through the
 * TotalsFixture helpers, makes the event current, then reads the match table and per-team figures.
 * GetTotals is also run with its exclude flag to check that adjustments drop out.
 */
#include <gtest/gtest.h>

#include "reports/ranking.h"
#include "reports/totals.h"
#include "reports/totals_fixture.h"
#include "scoring/rounding.h"
#include "scoring/vp_convert.h"

namespace pontaro {
namespace {

// Uses the fixture unchanged; each test builds its own sections.
class Totalling : public testing::TotalsFixture {};

// Teams 1 v 2 over four boards: 720, 720 and 720 to team 1 (12 IMPs each) and 190 to
// team 2 (5 IMPs): 31 IMPs to team 1, capped at 20 and -20. Teams 3 v 4 halve board 1.
TEST_F(Totalling, SingleSessionImpsWithCapsAdjustmentsAndCarryForward) {
  EventRecord& event = Section(1, 4);
  event.ScoringMethod = MethodCode(ScoringMethod::Imps);
  event.NoVPConversion = kTrue;
  event.CapMax = 20;
  event.CapMin = -20;
  event.TeamAdjust(3) = 1.5f;
  event.TeamCarry(1) = -5;  // a deficit is not carried
  event.TeamCarry(4) = 12;
  // Team 2 is marked missing, which the ranking below puts last despite its results.
  event.TeamMissing(2) = 1;
  event.TeamCategory(4) = "SEN";
  store().SetCurrentEvent(1);
  for (int b = 1; b <= 3; ++b) Match(1, b, 1, 2, 620, -100);
  Match(1, 4, 1, 2, -100, 90);
  // Teams 3 and 4 score 100 at both tables, a zero margin: each gets a draw, and team 3's total is
  // only its 1.5 adjustment.
  Match(1, 1, 3, 4, 100, 100);

  // Run once with adjustments and once without; only team 3's total and adjustments_present
  // change.
  for (const bool exclude : {false, true}) {
    const Totals totals = GetTotals(program(), Scope(), 1, 1, exclude);
    ASSERT_EQ(totals.teams, 4);
    EXPECT_FALSE(totals.results_are_vps);
    EXPECT_EQ(totals.boards_per_match, 4);
    EXPECT_EQ(totals.matches.Boards(1, 2), 4);
    EXPECT_EQ(totals.matches.Score(1, 2), 20);  // the cap is stored back into the score
    EXPECT_EQ(totals.matches.Result(1, 2), 20);
    EXPECT_EQ(totals.matches.Result(2, 1), -20);
    EXPECT_EQ(totals.matches.Boards(1, 3), 0);
    EXPECT_EQ(totals.Team(1).total_score, 20);
    EXPECT_EQ(totals.Team(1).total, 20);
    EXPECT_EQ(totals.Team(2).total, -20);
    EXPECT_EQ(totals.Team(3).total, exclude ? 0.0f : 1.5f);
    EXPECT_EQ(totals.adjustments_present, !exclude);
    EXPECT_EQ(totals.Team(1).boards_played, 4);
    EXPECT_EQ(totals.Team(3).boards_played, 1);
    EXPECT_EQ(totals.Team(1).wins, 1);
    EXPECT_EQ(totals.Team(2).wins, 0);
    EXPECT_EQ(totals.Team(3).draws, 1);
    EXPECT_EQ(totals.Team(4).draws, 1);
    EXPECT_FLOAT_EQ(totals.Team(1).imp_quotient, 7.2f);   // 36 / 5
    EXPECT_FLOAT_EQ(totals.Team(2).imp_quotient, 0.14f);  // 5 / 36
    EXPECT_EQ(totals.Team(3).imp_quotient, 0);            // nothing lost
    EXPECT_EQ(totals.Team(1).carry_forward, 0);
    EXPECT_EQ(totals.Team(4).carry_forward, 12);
    EXPECT_EQ(totals.Team(4).total, 0);  // carried forward into the ranking only
    EXPECT_TRUE(totals.Team(2).missing);
    // The category comes back padded to four characters.
    EXPECT_EQ(totals.Team(4).category, "SEN ");
    EXPECT_EQ(totals.matches.Find(1, 2)->SessionResult(1), 20);

    // Team 1 leads on 20; team 4 is second on 0 plus 12 carried, above team 3's 1.5 or 0; team 2,
    // on -20 and missing, is last.
    const Ranking ranking = GetRanks(totals, 1, 4);
    EXPECT_EQ(ranking.CompRanked(1), 1);
    EXPECT_EQ(ranking.CompRanked(2), 4);  // 0 + 12 carried
    EXPECT_EQ(ranking.CompRanked(4), 2);  // missing
  }
}

// Two teams meet for 8 boards in each of two sessions; in session 2 they sit at each
// other's positions. Session 1: 12 IMPs to team 1; session 2: 7 IMPs to team 1.
class MultiSessionTotals : public testing::TotalsFixture {
 protected:
  // single_match makes both sessions count as one 16-board match; linked sets the session links,
  // without which session 2 adds nothing, as UnlinkedLaterSessionsContributeNothing shows.
  void Build(bool single_match, bool linked) {
    EventRecord& control = MultiSession({{1, 2}, {2, 2}});
    control.ScoringMethod = MethodCode(ScoringMethod::Imps);
    control.VPScale = 7;  // WBF Continuous
    control.SingleMatch = single_match ? kTrue : kFalse;
    if (linked) {
      EventRecord& first = store().Events(1);
      first.Links[1] = {1, 1, 1, 1, 2, 2};
      first.Links[2] = {1, 2, 2, 1, 1, 1};
      first.LinksSet = kTrue;
    }
    // Board 1 of session 1: 620 against -100 is a 720 margin, 12 IMPs to team 1; boards 2-8 are
    // passed out.
    MatchOver(1, 1, 8, 1, 2, 620, -100);
    // Position 2 scores 140 and position 1 -140, a 280 margin for team 1, which now sits at
    // position 2.
    MatchOver(2, 1, 8, 2, 1, 140, -140);  // position 2 is team 1 now
  }
};

// 12 + 7 = 19 IMPs over 8 + 8 = 16 boards are converted once on the continuous scale.
TEST_F(MultiSessionTotals, SingleMatchIsConvertedOnceFromTheSummedImps) {
  Build(true, true);
  const Totals totals = GetTotals(program(), Scope(), 1, 2, false);
  EXPECT_EQ(totals.boards_per_match, 16);
  EXPECT_EQ(totals.matches.Score(1, 2), 19);
  EXPECT_EQ(totals.matches.Boards(1, 2), 8);  // the last session's count, not a sum
  EXPECT_FLOAT_EQ(totals.matches.Result(1, 2), ImpsToWBFCVPs(19, 16));
  EXPECT_FLOAT_EQ(totals.Team(1).total, ImpsToWBFCVPs(19, 16));
  EXPECT_EQ(totals.Team(1).boards_played, 16);
  EXPECT_EQ(totals.Team(1).wins, 1);
  EXPECT_TRUE(totals.results_are_vps);
}

// Each session is converted over its own 8 boards; the two VP results are added and rounded to two
// places.
TEST_F(MultiSessionTotals, WithoutSingleMatchTheSessionResultsAreAdded) {
  Build(false, true);
  const Totals totals = GetTotals(program(), Scope(), 1, 2, false);
  EXPECT_EQ(totals.boards_per_match, 8);
  const float first = ImpsToWBFCVPs(12, 8);
  const float second = ImpsToWBFCVPs(7, 8);
  EXPECT_FLOAT_EQ(totals.matches.Find(1, 2)->SessionResult(1), first);
  EXPECT_FLOAT_EQ(totals.matches.Find(1, 2)->SessionResult(2), second);
  EXPECT_FLOAT_EQ(totals.Team(1).total, RoundAway(first + second, 2));
  EXPECT_FLOAT_EQ(totals.Team(1).SessionTotal(2), second);
  EXPECT_EQ(totals.Team(1).wins, 2);  // the sessions' counts added

  // Session 2 alone gives team 1 only the second conversion and team 2 the conversion of -7 IMPs.
  const Totals second_only = GetTotals(program(), Scope(), 2, 2, false);
  EXPECT_FLOAT_EQ(second_only.Team(1).total, second);
  EXPECT_FLOAT_EQ(second_only.Team(2).total, ImpsToWBFCVPs(-7, 8));
}

// Without links only session 1 counts: team 1 keeps its 12-IMP conversion and 8 boards.
TEST_F(MultiSessionTotals, UnlinkedLaterSessionsContributeNothing) {
  Build(false, false);
  const Totals totals = GetTotals(program(), Scope(), 1, 2, false);
  EXPECT_FLOAT_EQ(totals.Team(1).total, ImpsToWBFCVPs(12, 8));
  EXPECT_EQ(totals.Team(1).boards_played, 8);
}

TEST_F(Totalling, PachaboAggregateQuotientRoundsAwayFromTheDraw) {
  EventRecord& event = Section(1, 2);
  event.ScoringMethod = MethodCode(ScoringMethod::PachaboPre2015);
  store().SetCurrentEvent(1);
  const float vps = AggQToVPs(1000, 1000, 8);
  const struct {
    float wanted;
    float shown;
  } cases[] = {{12.53f, 12.6f}, {12.47f, 12.4f}, {12.5f, 12.5f}, {14.01f, 14.1f}};
  for (const auto& c : cases) {
    Totals totals(2);
    totals.boards_per_match = 8;
    MatchCell& cell = totals.matches.Cell(1, 2);
    cell.score = c.wanted - vps;
    cell.aggregate = 1000;
    totals.matches.Cell(2, 1).aggregate = 1000;
    // ConvertToVPs reports whether the results are now VPs, which it must be for this method.
    totals.results_are_vps = ConvertToVPs(program().dialogs, store(), Scope(), totals.matches,
                                          totals.boards_per_match, 1, 2);
    EXPECT_NEAR(totals.matches.Result(1, 2), c.shown, 1e-4) << c.wanted;
    EXPECT_TRUE(totals.results_are_vps);
  }
}

// A record on its own, scored by its stored method.
ScoringScope StoredScope(const EventRecord& event) {
  // The last field is true when VPs are converted, the opposite of NoVPConversion.
  return {0, &event, {}, MethodOf(event), event.NoVPConversion == kFalse};
}

// Draw values for 8-board matches: 8 for point-a-board, 12.5 for the old aggregate quotient, 0
// when results stay in IMPs or for aggregate-style methods and Lederer; otherwise the VP scale
// decides, 15 for scales 3 and 6, 10 for scale 8 and for scale 1 with Teamof8ImpAdd, 2.5 for scale
// 9 and 0 for scale 10.
TEST(DrawValues, FollowMethodAndScale) {
  const struct {
    ScoringMethod method;
    bool imp_scoring;
    int scale;
    float draw;
  } cases[] = {
      {ScoringMethod::PointABoard, false, 0, 8},
      {ScoringMethod::PachaboPre2015, false, 0, 12.5f},
      {ScoringMethod::Imps, true, 3, 0},
      {ScoringMethod::Pachabo, false, 3, 0},
      {ScoringMethod::Aggregate, false, 3, 0},
      {ScoringMethod::Lederer, false, 1, 0},
      {ScoringMethod::Imps, false, 3, 15},
      {ScoringMethod::Teamof8XImps, false, 6, 15},
      {ScoringMethod::Imps, false, 9, 2.5f},
      {ScoringMethod::Imps, false, 8, 10},
      {ScoringMethod::Teamof8ImpAdd, false, 1, 10},
      {ScoringMethod::Imps, false, 10, 0},
  };
  for (const auto& c : cases) {
    EventRecord event;
    event.ScoringMethod = MethodCode(c.method);
    event.NoVPConversion = c.imp_scoring ? kTrue : kFalse;
    event.VPScale = static_cast<uint8_t>(c.scale);
    EXPECT_EQ(DrawValue(StoredScope(event), 8), c.draw)
        << int{MethodCode(c.method)} << " scale " << c.scale;
  }
}

// Factoring needs FactorImps on and IMP scoring; max_boards_played is set to 24 in every case, and
// a team already at that figure is unchanged.
TEST(FactorTotals, ScalesImpTotalsToTheMostBoardsPlayed) {
  const struct {
    bool factor;
    bool imp_scoring;
    int third_boards;
    float third_total;
  } cases[] = {
      {true, true, 20, 36},   // 30 x 24 / 20
      {false, true, 20, 30},  // option off
      {true, false, 20, 30},  // VPs are never factored
      {true, true, 24, 30},   // everyone played the same
  };
  for (const auto& c : cases) {
    EventRecord event;
    event.ScoringMethod = MethodCode(ScoringMethod::Imps);
    event.FactorImps = c.factor ? kTrue : kFalse;
    event.NoVPConversion = c.imp_scoring ? kTrue : kFalse;
    Totals totals(3);
    totals.Team(1).boards_played = 24;
    totals.Team(2).boards_played = 24;
    totals.Team(3).boards_played = c.third_boards;
    totals.Team(3).total = 30;
    FactorTotals(StoredScope(event), totals);
    EXPECT_EQ(totals.max_boards_played, 24);
    EXPECT_EQ(totals.Team(3).total, c.third_total) << c.factor << c.imp_scoring;
  }
}

}  // namespace
}  // namespace pontaro
