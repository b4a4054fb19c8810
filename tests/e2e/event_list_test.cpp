// The event list's commands run as a real process over a temporary program folder.
#include <gtest/gtest.h>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

class EventListCommands : public testing::CliFixture {
 protected:
  void Create(const std::string& name, const std::string& session) {
    const testing::ProcessOutcome created =
        Run({"event", "create", "--club", "Hilltop BC", "--name", name, "--date", "05/03/2016",
             "--session", session, "--section", "Red"});
    ASSERT_EQ(created.exit_code, 0) << created.err;
  }

  // Gives events tables, as their Details screen would.
  void SetTeams(std::initializer_list<std::pair<int, int>> teams) {
    const fs::path home = folder_.path() / "home";
    EventStore store({home / "TSEvents.dat", home / "TSBoards.dat", home / "TSContracts.dat"});
    for (const auto& [n, count] : teams) {
      store.LoadEvent(n);
      store.Events(n).Teams = static_cast<int16_t>(count);
      store.BackupEvent(n);
    }
  }
};

// Events made on the command line have no teams yet, so they cannot be combined;
// the refusal is the list's own message.
TEST_F(EventListCommands, CombiningEventsWithoutTablesIsRefused) {
  Create("Spring", "1");
  Create("Summer", "1");
  const testing::ProcessOutcome refused = Run({"combine", "sections", "1", "2", "--yes"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "Error - Number of Tables = 0 \n");

  const testing::ProcessOutcome one_session = Run({"combine", "sessions", "2", "1", "--yes"});
  EXPECT_EQ(one_session.exit_code, 1);
  EXPECT_EQ(one_session.err, "Multisession Event must have more than one Session\n");

  EXPECT_EQ(Run({"combine", "sections", "1", "x"}).exit_code, 2);
  EXPECT_EQ(Run({"events"}).out,
            "1\tSpring\t05/03/16\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n"
            "2\tSummer\t05/03/16\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n");
}

TEST_F(EventListCommands, CombinesThenRefusesToDeleteAComponent) {
  Create("Spring", "1");
  Create("Summer", "1");
  Create("Autumn", "2");
  SetTeams({{1, 4}, {2, 6}, {3, 10}});

  const testing::ProcessOutcome asked = Run({"combine", "sections", "1", "2"});
  EXPECT_EQ(asked.exit_code, 3);
  EXPECT_NE(asked.err.find("Combine Events 1 2 ?"), std::string::npos) << asked.err;

  // The numbers are taken in list order, whatever order they were given in.
  const testing::ProcessOutcome merged = Run({"combine", "sections", "2", "1", "--yes"});
  ASSERT_EQ(merged.exit_code, 0) << merged.err;
  EXPECT_EQ(merged.out, "4\n");
  EXPECT_EQ(merged.err, "Combine Events 1 2 ? Yes\nCombined to Multi-Event 4\n");
  const std::string list = Run({"events"}).out;
  EXPECT_NE(list.find("\n4\tSpring\t05/03/16\t1\tMulti\t10\t\t0\tIm\t\t1 2\n"), std::string::npos)
      << list;

  const testing::ProcessOutcome refused = Run({"event", "delete", "1", "--yes"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "Cannot delete Event 1 as it is used by Event 4\n");

  // The merged sections make session 1 of a multi-session event.
  const testing::ProcessOutcome combined = Run({"combine", "sessions", "4", "3", "--yes"});
  ASSERT_EQ(combined.exit_code, 0) << combined.err;
  EXPECT_EQ(combined.out, "5\n");
  const testing::ProcessOutcome again = Run({"combine", "sessions", "5", "3", "--yes"});
  EXPECT_EQ(again.exit_code, 1);
  EXPECT_EQ(again.err, "MultiSession Events may not be combined\n");

  const testing::ProcessOutcome deleted = Run({"event", "delete", "5", "--yes"});
  EXPECT_EQ(deleted.exit_code, 0) << deleted.err;
  EXPECT_EQ(deleted.err, "Confirm you want to delete Event 5? Yes\n");
  EXPECT_EQ(Run({"events"}).out.find("\n5\t"), std::string::npos);
  EXPECT_EQ(Run({"event", "delete", "5", "--yes"}).exit_code, 1);
}

}  // namespace
}  // namespace pontaro
