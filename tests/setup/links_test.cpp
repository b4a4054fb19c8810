/*
 * Tests for the links between sessions. The fixture builds a multi-session event and writes link
 * entries into the first event's link table. SetLineMovement checks those entries and returns the
 * first problem as a message, or an empty message when all pass. SetLinks then builds a TeamLinks
 * table that maps teams between sessions. While LinksSet is unset, that table gives 0 for
 * later-session teams.
 */
#include <gtest/gtest.h>

#include "reports/totals_fixture.h"
#include "setup/links.h"

namespace pontaro {
namespace {

class Links : public testing::TotalsFixture {
 protected:
  // Two sessions of two sections of `teams` teams each (sections 1, 2 and 3, 4).
  void TwoByTwo(int teams = 8) { MultiSession({{1, teams}, {1, teams}, {2, teams}, {2, teams}}); }
  // Entry numbers start at 1, and h is used directly as the index into Links, so slot 0 is never
  // written here.
  void Link(int h, LinkEntry entry) {
    store().Events(1).Links[static_cast<std::size_t>(h)] = entry;
  }
};

TEST_F(Links, KeepingPositionsGivesIdentityTables) {
  TwoByTwo();
  // Each entry pairs a from-range with a to-range, as the validation messages show. Equal ranges
  // keep every team of the section in its place.
  Link(1, {1, 1, 8, 1, 1, 8});
  Link(2, {2, 1, 8, 2, 1, 8});
  store().Events(1).LinksSet = kTrue;
  const LineMovement movement = SetLineMovement(store(), store().CurrentEvent(), 1);
  EXPECT_EQ(movement.message, "");
  const TeamLinks links = SetLinks(store(), store().CurrentEvent());
  for (int p = 1; p <= 16; ++p) {
    EXPECT_EQ(movement.MoveTo(p), p);
    EXPECT_EQ(links.TeamLink(2, p), p);
    EXPECT_EQ(links.TeamPosition(2, p), p);
  }
  // With 8 teams to a section, team 3 of the second section is 8 + 3 = 11. Section 4 gives the
  // same index because it is the second section of the second session.
  EXPECT_EQ(links.TeamIndex(3, 2), 11);  // team 3 of the second section
  EXPECT_EQ(links.TeamIndex(3, 4), 11);
  EXPECT_EQ(links.TeamSection(11), 2);
  EXPECT_EQ(links.TeamInSection(11), 3);
}

TEST_F(Links, ValidationStopsAtTheFirstBadEntry) {
  const struct {
    std::vector<LinkEntry> entries;
    std::string message;
  } cases[] = {
      {{{1, 1, 8, 1, 1, 7}}, "Line 1: Links have Different Range"},
      {{{1, 1, 8, 1, 1, 8}, {2, 5, 3, 2, 5, 3}}, "Line 2: Links have Negative Range"},
      {{{1, 0, 0, 1, 1, 1}}, "Line 1: Links have Pair <= 0"},
      {{{1, 1, 2, 1, 1, 2}, {1, 3, 3, 1, 2, 2}}, "Error: Line 2 Duplicated To Link for Team 3"},
      {{{1, 1, 2, 1, 1, 2}, {1, 2, 2, 1, 3, 3}}, "Error: Line 2 Duplicated From Link for Team 2"},
  };
  for (const auto& c : cases) {
    TwoByTwo();
    // Blanks every slot, so only this case's entries are checked and the first bad entry is found
    // where the case expects it.
    for (int h = 1; h <= kMaxLinkEntries; ++h) Link(h, {});
    for (std::size_t i = 0; i < c.entries.size(); ++i) Link(static_cast<int>(i + 1), c.entries[i]);
    EXPECT_EQ(SetLineMovement(store(), store().CurrentEvent(), 1).message, c.message);
  }
}

TEST_F(Links, SwappedPositionsAndUnlinkedSessions) {
  // Two sessions of one 2-team section each. Entries 1 and 2 send team 1 to position 2 and team 2
  // to position 1.
  MultiSession({{1, 2}, {2, 2}});
  Link(1, {1, 1, 1, 1, 2, 2});
  Link(2, {1, 2, 2, 1, 1, 1});
  EXPECT_FALSE(Linked(store(), store().CurrentEvent()));
  EXPECT_EQ(SetLinks(store(), store().CurrentEvent()).TeamLink(2, 1),
            0);  // without links later sessions are unknown

  store().Events(1).LinksSet = kTrue;
  EXPECT_TRUE(Linked(store(), store().CurrentEvent()));
  const TeamLinks links = SetLinks(store(), store().CurrentEvent());
  EXPECT_EQ(links.TeamLink(2, 1), 2);
  EXPECT_EQ(links.TeamLink(2, 2), 1);
  EXPECT_EQ(links.TeamPosition(2, 1), 2);
}

}  // namespace
}  // namespace pontaro
