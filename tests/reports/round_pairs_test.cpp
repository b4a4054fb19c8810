/*
 * Checks SetArrayPair, which builds a RoundTables from the store's current event. For each team,
 * session and round it gives the North-South and East-West seat, table, opponent and board range.
 * The tests cover one section of four teams, two sections scored within or across sections, and a
 * multi-session event whose later sessions count only once linked.
 */
#include "reports/round_pairs.h"

#include <gtest/gtest.h>

#include <vector>

#include "reports/totals_fixture.h"

namespace pontaro {
namespace {

using RoundPairs = testing::TotalsFixture;

// Four teams, twelve boards: three rounds of three-board sets.
TEST_F(RoundPairs, SeatsOfEveryPairFollowTheMovement) {
  // The trailing space in "A " is expected to be gone from each seat's section name.
  Played(1, 4, 12).SectionName = "A ";
  store().SetCurrentEvent(1);
  const RoundTables tables = SetArrayPair(store(), store().CurrentEvent());
  EXPECT_EQ(tables.RoundsInSession(1), 3);
  EXPECT_EQ(tables.TotalRounds(), 3);

  struct Case {
    int team, round;
    int ns_table, ns_opponent, ns_first, ns_last;
    int ew_table, ew_opponent, ew_first, ew_last;
  };
  // For example, team 1 in round 1 sits North-South at table 1 against team 2 on boards 1-3, and
  // East-West at table 4 against team 4 on boards 4-6.
  const Case cases[] = {
      {1, 1, 1, 2, 1, 3, 4, 4, 4, 6},     {2, 1, 2, 3, 4, 6, 1, 1, 1, 3},
      {4, 2, 4, 3, 1, 3, 1, 1, 4, 6},     {1, 3, 1, 3, 7, 9, 3, 3, 7, 9},
      {4, 3, 4, 2, 10, 12, 2, 2, 10, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "team " << c.team << " round " << c.round);
    const RoundSeat& ns = tables.NS(c.team, 1, c.round);
    EXPECT_EQ(ns.section_name, "A");
    EXPECT_EQ(ns.direction, "NS");
    EXPECT_EQ((std::vector<int>{ns.table, ns.opponent, ns.first_board, ns.last_board}),
              (std::vector<int>{c.ns_table, c.ns_opponent, c.ns_first, c.ns_last}));
    const RoundSeat& ew = tables.EW(c.team, 1, c.round);
    EXPECT_EQ(ew.direction, "EW");
    EXPECT_EQ((std::vector<int>{ew.table, ew.opponent, ew.first_board, ew.last_board}),
              (std::vector<int>{c.ew_table, c.ew_opponent, c.ew_first, c.ew_last}));
    EXPECT_EQ(tables.Opponent(c.team, 1, c.round), c.ns_opponent);
  }
  // Every North-South seat is mirrored by its opponent's East-West seat at the same table.
  for (int r = 1; r <= 3; ++r) {
    for (int t = 1; t <= 4; ++t) {
      const RoundSeat& ns = tables.NS(t, 1, r);
      const RoundSeat& mirror = tables.EW(ns.opponent, 1, r);
      EXPECT_EQ(mirror.table, ns.table);
      EXPECT_EQ(mirror.opponent, t);
      EXPECT_EQ(mirror.first_board, ns.first_board);
    }
  }
  // Outside the movement nothing was played.
  EXPECT_EQ(tables.NS(1, 1, 4).table, 0);
  EXPECT_EQ(tables.Opponent(5, 1, 1), 0);
  EXPECT_EQ(tables.Opponent(1, 2, 1), 0);
}

// Two sections of four: the second section's teams follow the first's; scored across
// sections, the East-West pairs are those of the partner section.
TEST_F(RoundPairs, SecondSectionIsOffsetAndAcrossSectionsSwapsEastWest) {
  EventRecord& control = Section(10, 8);
  control.EventKind = kKindMultiSection;
  control.Components(1) = 1;
  control.Components(2) = 2;
  control.ComponentCount = 2;
  Played(1, 4, 12).SectionName = "A";
  Played(2, 4, 12).SectionName = "B";
  store().SetCurrentEvent(10);

  const RoundTables own = SetArrayPair(store(), store().CurrentEvent());
  // Section B's teams are numbered after A's four, so its team 1 is team 5 and meets team 6.
  EXPECT_EQ(own.NS(5, 1, 1).section_name, "B");
  EXPECT_EQ(own.Opponent(5, 1, 1), 6);
  EXPECT_EQ(own.Opponent(1, 1, 1), 2);
  EXPECT_EQ(own.TotalRounds(), 3);

  // With across-sections scoring set on both sections, team 1's opponent becomes team 6 of section
  // B, and team 5 meets team 2.
  store().Events(1).AcrossSectionsScoring = 1;
  store().Events(2).AcrossSectionsScoring = 1;
  const RoundTables across = SetArrayPair(store(), store().CurrentEvent());
  EXPECT_EQ(across.Opponent(1, 1, 1), 6);
  EXPECT_EQ(across.Opponent(5, 1, 1), 2);
  EXPECT_EQ(across.EW(6, 1, 1).opponent, 1);
  EXPECT_EQ(across.EW(2, 1, 1).section_name, "B");
}

// Later sessions are numbered through the links: without them only session 1 counts.
TEST_F(RoundPairs, LaterSessionsNeedTheLinks) {
  MultiSession({{1, 4}, {2, 4}});
  Played(1, 4, 12);
  Played(2, 4, 12, 2);
  // Without the link, session 2 adds no rounds and its opponents read 0.
  EXPECT_EQ(SetArrayPair(store(), store().CurrentEvent()).TotalRounds(), 3);
  EXPECT_EQ(SetArrayPair(store(), store().CurrentEvent()).Opponent(1, 2, 1), 0);

  SamePositions(1, 4);
  const RoundTables tables = SetArrayPair(store(), store().CurrentEvent());
  EXPECT_EQ(tables.RoundsInSession(2), 3);
  // Once linked, session 2 adds its 3 rounds to session 1's, and its seats follow the same
  // movement.
  EXPECT_EQ(tables.TotalRounds(), 6);
  EXPECT_EQ(tables.Opponent(1, 2, 1), 2);
  EXPECT_EQ(tables.Opponent(4, 2, 3), 2);
}

}  // namespace
}  // namespace pontaro
