// Player numbers keyed at the tables: which team's names, and which squad slot, each
// one lands in.
#include <gtest/gtest.h>

#include "base/current_event.h"
#include "support/test_support.h"
#include "units/unit_process.h"

namespace pontaro {
namespace {

enum class Layout {
  kAcrossSections,  // two sections scored across each other
  kTeamOf8,         // two mirror sections holding the two halves of each team
  kSecondSession,   // session 2, linked to session 1 with teams 1 and 2 swapped
};

// Event 1 over sections 2 and 3, two teams each; at table 1 team 1 sits North-South
// and team 2 East-West in both rounds. Every team has players 1-4.
void MakeEvent(Program& program, Layout layout) {
  EventStore& store = program.store;
  store.SetCurrentEvent(1);
  EventRecord& control = store.Events(1);
  control.Teams = 4;
  control.ComponentCount = 2;
  control.Components(1) = 2;
  control.Components(2) = 3;
  for (const int n : {2, 3}) {
    EventRecord& section = store.Events(n);
    section.SectionName = n == 2 ? "Red" : "Blue";
    section.Session = 1;
    section.Teams = 2;
    section.Rounds = 2;
    section.BoardsPerRound = 1;
    section.LowBoard = 1;
    for (int round = 1; round <= 2; ++round) {
      for (int table = 1; table <= 2; ++table) {
        section.Movement(table, round, 1) = static_cast<uint8_t>(table);
        section.Movement(table, round, 2) = static_cast<uint8_t>(3 - table);
        section.Movement(table, round, 3) = static_cast<uint8_t>(table);
      }
    }
    for (int team = 1; team <= 2; ++team) {
      for (int slot = 1; slot <= 4; ++slot) {
        section.PlayerNames(team, slot) = "Player " + std::to_string(team * 10 + slot);
      }
    }
    if (layout == Layout::kAcrossSections) section.AcrossSectionsScoring = 1;
  }
  if (layout == Layout::kTeamOf8) control.TeamOf8 = kTrue;
  if (layout == Layout::kSecondSession) {
    control.EventKind = kKindMultiSession;
    control.Sessions = 2;
    control.Teams = 2;
    store.Events(3).Session = 2;
    EventRecord& first = store.Events(2);
    first.LinksSet = kTrue;
    first.Links[1] = LinkEntry{1, 1, 1, 1, 2, 2};
    first.Links[2] = LinkEntry{1, 2, 2, 1, 1, 1};
  }
}

TEST(PlayerNumbersTest, EachEntryLandsInItsTeamsNamesAndSlot) {
  struct Case {
    const char* rule;
    Layout layout;
    int section;  // position among the sections being played
    char direction;
    int round;
    int names_event, team, slot;
    int copy_event;  // also written there; 0 none
  };
  const Case cases[] = {
      {"later session: the linked team of session 1", Layout::kSecondSession, 1, 'N', 1, 2, 2, 5,
       0},
      {"team of 8: a newcomer takes slot 9", Layout::kTeamOf8, 1, 'E', 2, 2, 2, 9, 3},
      {"team of 8: section 2 seats from slot 5", Layout::kTeamOf8, 2, 'S', 1, 2, 1, 6, 3},
      {"across sections: East-West is the partner section's team", Layout::kAcrossSections, 1, 'E',
       1, 3, 2, 3, 0},
      {"across sections: North-South stays in its section", Layout::kAcrossSections, 1, 'N', 1, 2,
       1, 1, 0},
  };
  for (const Case& c : cases) {
    testing::TestProgram test;
    MakeEvent(test.program, c.layout);
    const PlayerNumberRow row{c.section,    1,      std::string(1, c.direction), "0",
                              "Zoe Zimmer", c.round};
    const int session = c.layout == Layout::kSecondSession ? 2 : 0;
    EXPECT_TRUE(BMProcessPlayerNumbers(test.program, session, {row}, {}, {})) << c.rule;
    EventStore& store = test.program.store;
    EXPECT_EQ(store.Events(c.names_event).PlayerNames(c.team, c.slot), "Zoe Zimmer") << c.rule;
    if (c.copy_event != 0) {
      EXPECT_EQ(store.Events(c.copy_event).PlayerNames(c.team, c.slot), "Zoe Zimmer") << c.rule;
    }
  }
}

}  // namespace
}  // namespace pontaro
