// boardpoints run as a real process over an event whose results are written here.
#include <gtest/gtest.h>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

class BoardPointsCommand : public testing::CliFixture {
 protected:
  fs::path home() const { return folder_.path() / "home"; }

  // Event 1, scored by IMPs, with four lines on board 2.
  void WriteEvent() {
    // The event is created through the command line, so the slot, date and files are what the
    // program itself writes. The first event goes into slot 1.
    ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                   "05/03/2016", "--session", "1", "--section", "Red"})
                  .out,
              "1\n");
    // The store files under home are opened directly to put in results that no command shown here
    // writes.
    EventStore store(
        {home() / "TSEvents.dat", home() / "TSBoards.dat", home() / "TSContracts.dat"});
    store.LoadEvent(1);
    EventRecord& event = store.Events(1);
    event.Teams = 4;
    event.HighBoard = 2;
    event.ResultsPerBoard(2) = 4;
    const ResultLine lines[] = {
        {1, 2, 620, {}}, {2, 1, -100, {}}, {3, 4, 1, {}}, {4, 3, 10000 + 6040, {}}};
    for (int k = 1; k <= 4; ++k) store.Boards(1).Result(2, k) = lines[k - 1];
    store.BackupEvent(1);
  }
};

TEST_F(BoardPointsCommand, PrintsEveryLineWithItsPoints) {
  WriteEvent();
  // Run starts the program as a separate process and returns its exit code, standard output and
  // standard error.
  const testing::ProcessOutcome outcome = Run({"boardpoints", "1", "--board", "2"});
  EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
  EXPECT_EQ(outcome.out,
            "1\t1\t1\t2\t620\t12\t-12\n"
            "1\t2\t2\t1\t-100\t-12\t12\n"
            "1\t3\t3\t4\t1\t\t\n"
            "1\t4\t4\t3\t16040\t\t\n");
}

TEST_F(BoardPointsCommand, RefusesBadArguments) {
  WriteEvent();
  const struct {
    std::vector<std::string> words;
    int exit_code;
  } cases[] = {
      {{"boardpoints", "1"}, 2},
      {{"boardpoints", "1", "--board", "65"}, 2},
      {{"boardpoints", "0", "--board", "1"}, 2},
      {{"boardpoints", "9", "--board", "1"}, 1},
  };
  // Going by these cases, a missing --board, board 65 and event 0 are usage errors with exit code
  // 2. Event 9, which was never created, exits with 1.
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.words).exit_code, c.exit_code) << c.words[1];
  }
}

}  // namespace
}  // namespace pontaro
