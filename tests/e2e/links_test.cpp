// links run as a real process over a two-session event made on the command line.
#include <gtest/gtest.h>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

class LinksCommand : public testing::CliFixture {
 protected:
  fs::path home_path() const { return folder_.path() / "home"; }
  // Each call opens a new store, so it sees what the last command saved.
  EventStore Store() const {
    return EventStore({home_path() / "TSEvents.dat", home_path() / "TSBoards.dat",
                       home_path() / "TSContracts.dat"});
  }

  // Events 1 and 2 (sessions 1 and 2, one section "Red" each, first_teams and
  // second_teams teams) combined into the multi-session event 3. Session 2 holds one
  // board on which its team 1 beats its team 2 by 12 IMPs; IMPs are not converted.
  void TwoSessions(int first_teams, int second_teams) {
    // Events 1 and 2 are created with the same club, name, date and section, differing only in
    // session.
    for (const char* session : {"1", "2"}) {
      ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                     "05/03/2016", "--session", session, "--section", "Red"})
                    .exit_code,
                0);
    }
    {
      // The braces end this store before the combine command runs, so the store opened afterwards
      // reads the files that command wrote.
      EventStore store = Store();
      store.LoadEvent(1);
      store.Events(1).Teams = static_cast<int16_t>(first_teams);
      store.Events(1).TeamNames(3) = "Hill";
      store.BackupEvent(1);
      store.LoadEvent(2);
      EventRecord& second = store.Events(2);
      second.Teams = static_cast<int16_t>(second_teams);
      second.HighBoard = 1;
      second.ResultsPerBoard(1) = 2;
      // Board 1 is played twice, once as team 1 against team 2 and once the other way round, with
      // the scores 620 and -100.
      store.Boards(2).Result(1, 1) = {1, 2, 620, {}};
      store.Boards(2).Result(1, 2) = {2, 1, -100, {}};
      store.BackupEvent(2);
    }
    const testing::ProcessOutcome combined = Run({"combine", "sessions", "1", "2", "--yes"});
    ASSERT_EQ(combined.out, "3\n") << combined.err;
    EventStore store = Store();
    store.LoadEvent(3);
    // Set on the combined event 3, which is the one the totals are asked for.
    store.Events(3).ScoringMethod = 0;
    store.Events(3).NoVPConversion = kTrue;
    store.BackupEvent(3);
  }

  // The first line of totals over both sessions: rank, team, total score ...
  std::string Leader() {
    // Only the first line is kept; find returns npos when there is no newline, and substr then
    // keeps the whole output.
    const std::string out = Run({"totals", "3", "--sessions", "1-2"}).out;
    return out.substr(0, out.find('\n'));
  }
};

// Without --yes the command asks and exits 3. With --yes every team t of eight prints "t t t",
// session 1's "Hill" reaches session 2, LinksSet is stored, and team 1 leads with the 12.
TEST_F(LinksCommand, SamePositionsLinksEveryTeamToItselfAndCopiesNames) {
  TwoSessions(8, 8);
  const testing::ProcessOutcome asked = Run({"links", "3", "--same-positions"});
  EXPECT_EQ(asked.exit_code, 3);
  EXPECT_NE(asked.err.find("Please confirm Line Position is retained between sessions"),
            std::string::npos)
      << asked.err;

  const testing::ProcessOutcome linked = Run({"links", "3", "--same-positions", "--yes"});
  ASSERT_EQ(linked.exit_code, 0) << linked.err;
  std::string identity;
  for (int t = 1; t <= 8; ++t) {
    identity += std::to_string(t) + "\t" + std::to_string(t) + "\t" + std::to_string(t) + "\n";
  }
  EXPECT_EQ(linked.out, identity);
  EXPECT_NE(linked.err.find("All Line Movements set and Session 1 names copied to later Sessions"),
            std::string::npos);
  EventStore store = Store();
  store.LoadEvent(3);
  EXPECT_EQ(store.Events(2).TeamNames(3), "Hill");
  EXPECT_EQ(store.Events(3).LinksSet, kTrue);
  EXPECT_EQ(Leader(), "1\t1\t12\t12\t1\t1\t0\t0");
}

// Once the event is linked, naming team 3 through event 3 writes the name to both sessions.
TEST_F(LinksCommand, NamesOfALinkedEventReachTheLaterSessions) {
  TwoSessions(8, 8);
  ASSERT_EQ(Run({"links", "3", "--same-positions", "--yes"}).exit_code, 0);
  const testing::ProcessOutcome named = Run({"names", "3", "--team", "3", "--name", "Valley"});
  ASSERT_EQ(named.exit_code, 0) << named.err;
  EventStore store = Store();
  store.LoadEvent(3);
  EXPECT_EQ(store.Events(1).TeamNames(3), "Valley");
  EXPECT_EQ(store.Events(2).TeamNames(3), "Valley");
}

// Ten teams in session 1 and nine in session 2. Before any links the totals show a tie "=1" on
// zero.
TEST_F(LinksCommand, SessionLinksAreValidatedBeforeTheyCount) {
  TwoSessions(10, 9);
  // Unlinked, session 2's win belongs to nobody.
  EXPECT_EQ(Leader(), "=1\t1\t0\t0\t0\t0\t0\t0");

  const struct {
    std::string add;
    int exit_code;
    std::string err;
  } refused[] = {
      {"1:1-10=1:1-9", 1, "Line 1: Links have Different Range"},
      {"1:5-3=1:5-3", 1, "Line 1: Links have Negative Range"},
      {"1:1-9=1:1-9,Red:10-10=1:9-9", 1, "Error: Line 2 Duplicated To Link for Team 10"},
      {"1:1-9=1:1-9", 3, "Save this Linkage (Number of Teams different in each Session)?"},
      {"1:1=1:1-9", 2, "bad link: 1:1=1:1-9"},
      {"Blue:1-9=1:1-9", 2, "no section Blue in session 1"},
  };
  // Each refusal prints nothing on stdout. Ranges of different length, a reversed range and team
  // 10 linked twice exit 1. Linking 1-9 leaves team 10 without a link, so it asks and exits 3, and
  // bad syntax or an unknown section exits 2.
  for (const auto& c : refused) {
    const testing::ProcessOutcome outcome = Run({"links", "3", "--session", "1", "--add", c.add});
    EXPECT_EQ(outcome.exit_code, c.exit_code) << c.add << "\n" << outcome.err;
    EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
  // The unanswered question of the exit-3 case left its report in Reports/TempLinks.
  EXPECT_EQ(testing::ReadFileBytes(home_path() / "Reports" / "TempLinks"),
            "Session 1 Red 10 has no 'Move To' link\r\n");
  EXPECT_EQ(Leader(), "=1\t1\t0\t0\t0\t0\t0\t0");

  // Session 1's teams 1 and 2 swap places; team 10 sits out session 2.
  const testing::ProcessOutcome saved = Run(
      {"links", "3", "--session", "1", "--add", "1:1-1=1:2-2,1:2-2=1:1-1,1:3-9=1:3-9", "--yes"});
  ASSERT_EQ(saved.exit_code, 0) << saved.err;
  EXPECT_TRUE(saved.out.starts_with("1\t1\t2\n2\t2\t1\n3\t3\t3\n")) << saved.out;
  EXPECT_TRUE(saved.out.ends_with("\n10\t10\t0\n")) << saved.out;
  EXPECT_NE(saved.err.find("Session 1 to 2 Line Movement saved"), std::string::npos);
  // Session 2's winning team 1 now counts for session 1's team 2, which leads with 12.
  EXPECT_EQ(Leader(), "1\t2\t12\t12\t1\t1\t0\t0");

  // Session 2 is the last session and gives exit 2, as does combining --same-positions with
  // --session. Event 1 is a single session, so it is refused with exit 1.
  EXPECT_EQ(Run({"links", "3", "--session", "2", "--add", "1:1-1=1:1-1"}).exit_code, 2);
  EXPECT_EQ(Run({"links", "3", "--same-positions", "--session", "1"}).exit_code, 2);
  EXPECT_EQ(Run({"links", "1", "--same-positions", "--yes"}).exit_code, 1);
}

}  // namespace
}  // namespace pontaro
