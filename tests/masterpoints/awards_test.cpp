/*
 * Tests the masterpoint calculation from entry checks to team awards. SetMasterPointVals decides
 * whether an event qualifies and what table and board counts its scale uses, and the SetAwards*
 * functions fill PlaceTable curves. GetMasterpoints combines scale, field ranking and national
 * rules into per-team MPAwards, and TavTeamAward turns place awards into green, local and gold
 * points. Field builds an MPField whose ranking follows team order, so expected awards can be read
 * straight off place numbers. Every call takes ScriptedDialogs, so tests can assert the exact
 * warning or that none was shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterpoints/masterpoints.h"
#include "masterpoints/nbo_rules.h"
#include "platform/scripted_dialogs.h"

namespace pontaro {
namespace {

// n teams placed in team order, each with `boards` played; ties[p] = group size at p.
MPField Field(int n, int boards, TieGroups ties = {}) {
  MPField field;
  // Teams are indexed from 1, so every per-team array needs n + 1 slots and slot 0 stays unused.
  field.team.resize(static_cast<std::size_t>(n) + 1);
  field.ranking.rank_tied.resize(static_cast<std::size_t>(n) + 1);
  ties.resize(static_cast<std::size_t>(n) + 1);
  for (int t = 1; t <= n; ++t) {
    field.team[static_cast<std::size_t>(t)].boards_played = boards;
    field.ranking.rank_tied[static_cast<std::size_t>(t)] = t;
  }
  // A tie group of size g at place p gives the g - 1 teams after p the rank p. For example,
  // ties[2] = 2 ranks teams 2 and 3 both second.
  for (int p = 1; p <= n; ++p) {
    for (int k = 1; k < ties[static_cast<std::size_t>(p)]; ++k) {
      field.ranking.rank_tied[static_cast<std::size_t>(p + k)] = p;
    }
  }
  field.ranking.ties = ties;
  // Re-ranks the field without the left-out teams. The kept teams take places 1 upward in team
  // order, the left-out teams are placed after them, and no ties are recorded. The stratified test
  // relies on this to rank a level without the levels above it.
  field.rank_without = [n](const std::vector<bool>& left_out) {
    MPRanking ranking;
    ranking.rank_tied.resize(static_cast<std::size_t>(n) + 1);
    ranking.ties.resize(static_cast<std::size_t>(n) + 1);
    int place = 0;
    for (int t = 1; t <= n; ++t) {
      if (!left_out[static_cast<std::size_t>(t)])
        ranking.rank_tied[static_cast<std::size_t>(t)] = ++place;
    }
    for (int t = 1; t <= n; ++t) {
      if (left_out[static_cast<std::size_t>(t)])
        ranking.rank_tied[static_cast<std::size_t>(t)] = ++place;
    }
    return ranking;
  };
  return field;
}

EventRecord Event(const std::string& scale, int teams) {
  EventRecord event;
  event.MPScale = scale;
  event.Teams = static_cast<int16_t>(teams);
  event.Country = "England";
  return event;
}

// Local points of teams first to last inclusive, in team order.
std::vector<int> Locals(const MPAwards& awards, int first, int last) {
  std::vector<int> locals;
  for (int t = first; t <= last; ++t) locals.push_back(awards.Team(t).local);
  return locals;
}

struct EntryCase {
  std::string country;
  std::string scale;
  int teams;
  int fewest_boards;
  std::string message;  // empty when the event qualifies
};

// England needs 12 boards and Scotland 20. Below 3 complete tables in England, or 4 in Cyprus,
// only the special scale SP qualifies.
TEST(MasterPointEntryChecks, RefuseSmallEventsWithTheirMessages) {
  const std::vector<EntryCase> cases = {
      {"England", "A ", 6, 11, "Competitors must play at least 12 boards for Masterpoints"},
      {"England", "A ", 6, 12, ""},
      {"Scotland", "A ", 6, 19, "Competitors must play at least 20 boards for Masterpoints"},
      {"Scotland", "A ", 6, 20, ""},
      {"England", "A ", 2, 24,
       "Masterpoint awards only on Special Scale for Teams events with less than 3 complete "
       "tables"},
      {"Cyprus", "A ", 3, 24,
       "Masterpoint awards only on Special Scale for Teams events with less than 4 complete "
       "tables"},
      {"England", "SP", 2, 24, ""},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.country + " " + std::to_string(c.fewest_boards));
    EventRecord event = Event(c.scale, c.teams);
    event.Country = c.country;
    // The other teams play 30 boards, so team 1's count is the field's minimum and decides the
    // board check. A passing event shows nothing, so LastShown must be empty.
    MPField field = Field(c.teams, 30);
    field.team[1].boards_played = c.fewest_boards;
    ScriptedDialogs dialogs;
    const bool passed = SetMasterPointVals(dialogs, event, field).has_value();
    EXPECT_EQ(passed, c.message.empty());
    EXPECT_EQ(dialogs.LastShown(), c.message);
  }
}

// The table override of 12 lets a two-team A-scale event pass, where the same event with its
// played count would be refused as too small.
TEST(MasterPointEntryChecks, BoardsAndTablesOverridesReplaceThePlayedCounts) {
  EventRecord event = Event("A ", 2);
  event.MPNumTablesIndex = 12;
  event.MPNumBoardsIndex = 4;  // "36+"
  ScriptedDialogs dialogs;
  const std::optional<ScaleSize> size = SetMasterPointVals(dialogs, event, Field(2, 8));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->tables, 12);
  EXPECT_EQ(size->boards, 36);
}

TEST(AwardCurves, TiedPlacesShareTheirAwardsRoundedUp) {
  PlaceTable awards;
  ScriptedDialogs dialogs;
  // 60, 45, 30, 15 with places 2 and 3 level.
  ASSERT_TRUE(SetAwardsLocal(dialogs, awards, 6, 60, 10, 4, {0, 1, 2, 0, 1}));
  EXPECT_EQ(awards.At(1), 60);
  // Places 2 and 3 share (45 + 30) / 2 = 37.5, which is rounded up to 38.
  EXPECT_EQ(awards.At(2), 38);
  EXPECT_EQ(awards.At(4), 15);
}

TEST(AwardCurves, LocalCurveLongerThanTheFieldIsRefused) {
  PlaceTable awards;
  ScriptedDialogs dialogs;
  // A field of three cannot hold the four places of this local curve.
  EXPECT_FALSE(SetAwardsLocal(dialogs, awards, 3, 60, 10, 4, {}));
  EXPECT_EQ(dialogs.LastShown(), "Invalid Masterpoint Scale - NumPlaces too large");
}

TEST(AwardCurves, GrandPrixRunsFromTopToLowest) {
  for (const int n : {2, 3, 7, 20}) {
    SCOPED_TRACE(n);
    PlaceTable awards;
    // For any field size from 2 upward the curve hits both endpoints exactly and falls strictly
    // from place to place.
    SetAwardsTAs(awards, n, 5.5f, 0.5f);
    EXPECT_FLOAT_EQ(awards.At(1), 5.5f);
    EXPECT_FLOAT_EQ(awards.At(n), 0.5f);
    for (int i = 2; i <= n; ++i) EXPECT_LT(awards.At(i), awards.At(i - 1));
  }
}

TEST(AwardCurves, SpecialPlaceBlocksFollowOneAnother) {
  Array1<PlaceAward, kMaxPlaceAwards> blocks;
  // Each block is last place, first award and step. Block 1 gives places 1 to 3 the awards 10, 8
  // and 6. Block 2 carries on at place 4 with 4, 3 and 2 down to place 6, and later places get 0.
  blocks(1) = {3, 10, 2};
  blocks(2) = {6, 4, 1};
  PlaceTable awards;
  ScriptedDialogs dialogs;
  ASSERT_TRUE(SetAwardsSP(dialogs, blocks, awards, 8, 0.25f, {}));
  std::vector<float> got;
  for (int i = 1; i <= 7; ++i) got.push_back(awards.At(i));
  EXPECT_EQ(got, (std::vector<float>{10, 8, 6, 4, 3, 2, 0}));

  blocks(2) = {6, 4, 2};  // 4, 2, 0, then below 0
  blocks(1) = {2, 10, 2};
  // Block 1 now ends at place 2, so block 2 runs from place 3 to place 6. A single award below
  // zero refuses the whole scale.
  EXPECT_FALSE(SetAwardsSP(dialogs, blocks, awards, 8, 0.25f, {}));
  EXPECT_EQ(dialogs.LastShown(), "Invalid Masterpoint Scale - GP award less than 0?");
}

struct LadderCase {
  std::string scale;
  int event_type;
  int tables;
  int boards;
  std::vector<int> locals;
};

TEST(TavScales, LocalLadderByScaleTablesAndBoards) {
  const std::vector<LadderCase> cases = {
      {"A ", 0, 12, 24, {40, 30, 20, 10}},
      {"C ", 0, 8, 36, {80, 60, 40, 20}},
      // 17 boards: a quarter of the tables placed; F scales as their letters.
      {"FB", 0, 8, 16, {30, 15}},
  };
  // Teams equal tables in every case. Only the first places of the ladder score, the next team
  // gets 0, and no dialog is shown.
  for (const LadderCase& c : cases) {
    SCOPED_TRACE(c.scale);
    EventRecord event = Event(c.scale, c.tables);
    event.MPEventType = static_cast<uint8_t>(c.event_type);
    event.DeductGreenAwards = kTrue;
    ScriptedDialogs dialogs;
    const MPAwards awards = GetMasterpoints(dialogs, event, Field(c.tables, c.boards), 1, c.tables);
    EXPECT_EQ(Locals(awards, 1, static_cast<int>(c.locals.size())), c.locals);
    EXPECT_EQ(awards.Team(static_cast<int>(c.locals.size()) + 1).local, 0);
    EXPECT_TRUE(dialogs.Shown().empty());
  }
}

// 20 tables as the override but 4 teams: the five places' steps are shared by four.
TEST(TavScales, QualiFinalPlacesNoMoreThanTheTeams) {
  EventRecord event = Event("QA", 4);
  event.MPNumTablesIndex = 20;
  ScriptedDialogs dialogs;
  const MPAwards awards = GetMasterpoints(dialogs, event, Field(4, 24), 1, 4);
  // The figures fall by 22.5 a place from 90 with halves rounded up: 67.5 becomes 68 and 22.5
  // becomes 23.
  EXPECT_EQ(Locals(awards, 1, 4), (std::vector<int>{90, 68, 45, 23}));
}

// Places 1 and 2 earn green 2 and 1. Team 3, placed third, earns no green but 48 local per win and
// 24 for its draw.
TEST(TavScales, NorthernLeagueAwardsPlacesAndMatches) {
  EventRecord event = Event("NA", 4);
  event.DeductGreenAwards = kFalse;
  MPField field = Field(4, 24);
  field.team[3].wins = 3;
  field.team[3].draws = 1;
  ScriptedDialogs dialogs;
  const MPAwards awards = GetMasterpoints(dialogs, event, field, 1, 4);
  EXPECT_FLOAT_EQ(awards.Team(1).green, 2);
  EXPECT_FLOAT_EQ(awards.Team(2).green, 1);
  EXPECT_FLOAT_EQ(awards.Team(3).green, 0);
  EXPECT_EQ(awards.Team(3).local, 3 * 48 + 24);
}

TEST(TavScales, UnknownScaleGivesNoAwards) {
  ScriptedDialogs dialogs;
  const MPAwards awards = GetMasterpoints(dialogs, Event("No", 6), Field(6, 24), 1, 6);
  // An unknown scale only warns, and every team keeps zero awards.
  EXPECT_EQ(dialogs.LastShown(), "Warning - No Masterpoint Scale specified");
  EXPECT_EQ(awards.Team(1).local, 0);
}

struct TeamCase {
  float green_for_place;
  int local_for_place;
  bool deduct;
  float green;
  int local;
  float gold;
};

TEST(TeamAwards, GoldAndGreenDeduction) {
  // Local less 100 x green: 500 - 625 falls to 0, 700 - 625 leaves 75 and 700 - 499 leaves 201.
  // Without deduction the full 700 stays. Gold is 100 x green at 6.25 but 0 at 4.99.
  const std::vector<TeamCase> cases = {
      {6.25f, 500, true, 6.25f, 0, 625},
      {6.25f, 700, true, 6.25f, 75, 625},
      {6.25f, 700, false, 6.25f, 700, 625},
      {4.99f, 700, true, 4.99f, 201, 0},
  };
  for (const TeamCase& c : cases) {
    SCOPED_TRACE(c.local_for_place);
    RankAwards awards;
    awards.green.Set(1, c.green_for_place);
    awards.local.Set(1, static_cast<float>(c.local_for_place));
    const TeamAwards team = TavTeamAward(awards, 1, 0, 0, c.deduct);
    EXPECT_FLOAT_EQ(team.green, c.green);
    EXPECT_EQ(team.local, c.local);
    EXPECT_FLOAT_EQ(team.gold, c.gold);
  }
}

TEST(NationalRules, IrelandGivesTheClubFactorLadder) {
  EventRecord event = Event("A ", 10);
  event.Country = "Ireland";
  event.ClubFactor = 5;
  ScriptedDialogs dialogs;
  // The club factor 5 gives a ladder falling by 9 to zero at place 6. The award is flagged as not
  // TAV.
  const MPAwards awards = GetMasterpoints(dialogs, event, Field(10, 24), 1, 10);
  EXPECT_EQ(Locals(awards, 1, 6), (std::vector<int>{45, 36, 27, 18, 9, 0}));
  EXPECT_FALSE(awards.tav);
}

TEST(NationalRules, AustraliaAndCyprusPlaces) {
  EventRecord australia = Event("A ", 9);
  australia.EventCode = "0E";
  // Event code 0E with 9 tables gives green to three places only.
  const RankAwards green = SetMPsABF(australia, 9, {});
  EXPECT_FLOAT_EQ(green.green.At(1), 0.36f);
  EXPECT_FLOAT_EQ(green.green.At(2), 0.25f);
  EXPECT_FLOAT_EQ(green.green.At(3), 0.18f);
  EXPECT_FLOAT_EQ(green.green.At(4), 0);

  EventRecord cyprus = Event("A ", 10);
  cyprus.ChargeCode = 3;
  const RankAwards local = SetMPsCBF(cyprus, 10, {});
  EXPECT_FLOAT_EQ(local.local.At(1), 90);  // 30 x 3
  EXPECT_FLOAT_EQ(local.green.At(1), 6);
  // ChargeCode 3 also sets green 6 for first place and 4 local points per match win.
  EXPECT_EQ(local.local_per_win, 4);
}

TEST(Stratified, EachLevelRankedWithoutTheLevelsAbove) {
  EventRecord event = Event("A ", 12);
  event.Stratified = kTrue;
  MPField field = Field(12, 24);
  for (int t = 7; t <= 12; ++t) field.team[static_cast<std::size_t>(t)].strat_level = "B";
  ScriptedDialogs dialogs;
  const MPAwards awards = GetMasterpoints(dialogs, event, field, 1, 12);
  // Level A: 12 teams, 4 places of 9; level B: its own 6 teams, 2 places of 7.
  EXPECT_EQ(awards.Team(1).local_level[0], 36);
  // strat_rank[1] is the rank within level B. Team 7 is first there once rank_without leaves out
  // the six A teams.
  EXPECT_EQ(awards.Team(7).strat_rank[1], 1);
  EXPECT_EQ(awards.Team(7).local_level[1], 14);
  // Team 7 earns nothing at level A, where only four places score, so its total is its level B
  // award alone.
  EXPECT_EQ(awards.Team(7).local, 14);
  EXPECT_EQ(awards.Team(1).local, 36);
}

}  // namespace
}  // namespace pontaro
