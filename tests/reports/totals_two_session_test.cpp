// Totals of the two-session evening worked out by hand (two_session_fixture.h).
#include <gtest/gtest.h>

#include "base/text.h"
#include "members/member_file.h"
#include "names/combined_names.h"
#include "names/name_lookup.h"
#include "reports/player_codes.h"
#include "reports/ranking.h"
#include "reports/totals.h"
#include "reports/two_session_fixture.h"

namespace pontaro {
namespace {

using testing::TwoSessionEvent;

// Each row below matches a line of the fixture's hand-worked table. Team 4's total is -6 + 1 + 3
// adjustment = -2, while team 8 stays on -1 with its 3 carried forward kept apart for the ranking.
TEST_F(TwoSessionEvent, TotalsAndRankingMatchTheHandWorkedTable) {
  const Totals totals = GetTotals(program(), Scope(), 1, 2, false);
  ASSERT_EQ(totals.teams, 8);
  EXPECT_FALSE(totals.results_are_vps);
  // Team 4's session-2 adjustment and team 8's carry-forward set these two flags.
  EXPECT_TRUE(totals.adjustments_present);
  EXPECT_TRUE(totals.carry_forward_present);

  const struct {
    float s1, s2, total;
    int wins, draws;
    float quotient, carry;
  } teams[] = {
      {-10, 12, 2, 1, 0, 1.2f, 0}, {10, -6, 4, 1, 0, 1.67f, 0},   {6, -10, -4, 1, 0, 0.6f, 0},
      {-6, 1, -2, 1, 0, 0.17f, 0}, {2, -12, -10, 1, 0, 0.17f, 0}, {-2, 6, 4, 1, 0, 3, 0},
      {0, 10, 10, 1, 1, 0, 0},     {0, -1, -1, 0, 1, 0, 3},
  };
  for (int t = 1; t <= 8; ++t) {
    const auto& want = teams[t - 1];
    const TeamTotal& team = totals.Team(t);
    EXPECT_EQ(team.SessionTotal(1), want.s1) << t;
    EXPECT_EQ(team.SessionTotal(2), want.s2) << t;
    EXPECT_EQ(team.total, want.total) << t;
    EXPECT_EQ(team.total_score, want.s1 + want.s2) << t;  // adjustments stay out of it
    EXPECT_EQ(team.boards_played, 4) << t;
    EXPECT_EQ(team.wins, want.wins) << t;
    EXPECT_EQ(team.draws, want.draws) << t;
    EXPECT_FLOAT_EQ(team.imp_quotient, want.quotient) << t;
    EXPECT_EQ(team.carry_forward, want.carry) << t;
  }

  // Matches between event teams, whichever positions they sat at.
  EXPECT_EQ(totals.matches.Result(1, 5), 12);
  EXPECT_EQ(totals.matches.Result(5, 1), -12);
  // Two boards a match, and the pair met once.
  EXPECT_EQ(totals.matches.Boards(1, 5), 2);
  // Teams 1 and 5 met only in session 2, at A 1 and A 3, so session 1 holds 0 and session 2 the
  // 12.
  EXPECT_EQ(totals.matches.Find(1, 5)->SessionResult(1), 0);
  EXPECT_EQ(totals.matches.Find(1, 5)->SessionResult(2), 12);
  EXPECT_EQ(totals.matches.Result(6, 2), 6);
  EXPECT_EQ(totals.matches.Result(8, 4), -1);
  EXPECT_EQ(totals.matches.Boards(1, 3), 0);  // never met

  // Team 6 goes above team 2 on their own match and team 1 above team 8 on a win against a draw;
  // 8's figure is -1 + 3 = 2, level with team 1.
  const Ranking ranking = GetRanks(totals, 1, 8);
  const struct {
    int team;
    const char* shown;
  } order[] = {{7, " 1"}, {6, "=2"}, {2, "=2"}, {1, "=4"},
               {8, "=4"}, {4, " 6"}, {3, " 7"}, {5, " 8"}};
  for (int p = 1; p <= 8; ++p) {
    EXPECT_EQ(ranking.CompRanked(p), order[p - 1].team) << p;
    EXPECT_EQ(ranking.RankShown(order[p - 1].team), order[p - 1].shown) << p;
  }
}

TEST_F(TwoSessionEvent, EachSessionAloneUsesItsOwnAdjustments) {
  const Totals first = GetTotals(program(), Scope(), 1, 1, false);
  EXPECT_EQ(first.Team(4).total, -6);  // the +3 belongs to session 2
  EXPECT_EQ(first.Team(2).total, 10);
  EXPECT_EQ(first.Team(7).draws, 1);

  const Totals second = GetTotals(program(), Scope(), 2, 2, false);
  EXPECT_EQ(second.Team(4).total, 4);  // +1 and the +3 of its session-2 seat
  EXPECT_EQ(second.Team(5).total, -12);
  EXPECT_EQ(second.Team(5).boards_played, 2);

  const Totals excluded = GetTotals(program(), Scope(), 1, 2, true);
  // Without adjustments team 4 has only -6 + 1 = -5, and no adjustments are flagged.
  EXPECT_EQ(excluded.Team(4).total, -5);
  EXPECT_FALSE(excluded.adjustments_present);
}

TEST_F(TwoSessionEvent, NamesAndPlayerCodesFollowTheEventTeams) {
  // The names were copied to session 2 along the links: team 5 sits at A 3.
  EXPECT_EQ(Trim(store().Events(3).TeamNames(3)), "Firs");
  EXPECT_EQ(Trim(store().Events(4).TeamNames(2)), "Pines");

  // The member file starts empty and gets one member whose code has blanks and lower case; team
  // 6's first player is matched by name and the code comes back trimmed and upper-cased with the
  // member's rank.
  program().paths.members_file = test_.folder.path() / "TSMembers.dat";
  testing::WriteFileBytes(program().paths.members_file, "");
  MemberRecord member;
  member.Deleted = "N";
  member.FirstName = "Player";
  member.Surname = "6a";
  member.NBONumber = " ab66 ";
  member.MPRank = 7;
  AddMember(program().paths.members_file, member);

  NameLookup lookup(program());
  // Names are combined across event 10's sections; team 5 keeps its session-1 name.
  const CombinedNames names = CombineNames(store(), 10, lookup);
  ASSERT_EQ(names.Count(), 8);
  EXPECT_EQ(names.Team(5).name, "Firs");

  // Codes are set for teams 5 to 8 only; team 5's second player is named by a number, 7005, which
  // comes back as the code.
  const PlayerCodes codes = SetArrayNBO(names, lookup, 5, 8);
  EXPECT_EQ(codes.PlayerNBO(2, 5), "7005");
  EXPECT_EQ(codes.PlayerNBO(1, 5), " ");  // not in the player database
  EXPECT_EQ(codes.PlayerNBO(1, 6), "AB66");
  EXPECT_EQ(codes.PlayerMPRank(1, 6), 7);
  EXPECT_EQ(codes.PlayerNBO(3, 6), "");  // no third player
  EXPECT_EQ(codes.PlayerNBO(2, 4), "");  // before the range asked for
}

}  // namespace
}  // namespace pontaro
