// movement and movement-cards run as real processes over a temporary program folder.
#include <gtest/gtest.h>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Runs the movement and movement-cards commands as separate processes on event 1, then reads the
// saved event back through the event store to check what was stored. CreateEvent makes the event
// each test starts from, and StoredEvent opens the event files afresh on each call, so it reflects
// the last command's save. The tests cover the confirmation asked without --yes, a generated
// standard movement and its printed cards, a movement from the supplied library, a score-break
// movement, and options or rounds that are refused.
class MovementCommand : public testing::CliFixture {
 protected:
  // Hides the fixture's own home() within this class and returns the program folder as a path.
  fs::path home() const { return folder_.path() / "home"; }

  void CreateEvent() {
    ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                   "05/03/2016", "--session", "1", "--section", "Red"})
                  .out,
              "1\n");
  }

  // A new store on every call, so each read follows the latest saved run.
  EventRecord StoredEvent() {
    EventStore store(
        {home() / "TSEvents.dat", home() / "TSBoards.dat", home() / "TSContracts.dat"});
    store.LoadEvent(1);
    return store.Events(1);
  }
};

TEST_F(MovementCommand, StandardMovementIsSavedAndPrintedAsCards) {
  CreateEvent();
  // Without --yes: exit 3, the proposed movement on stderr, and nothing saved.
  const testing::ProcessOutcome asked = Run({"movement", "1", "--teams", "7", "--boards", "28"});
  EXPECT_EQ(asked.exit_code, 3);
  EXPECT_NE(asked.err.find("Please confirm the Movement:\n\n- 7 Tables \n- 6 x 4-board Rounds "),
            std::string::npos)
      << asked.err;
  // With no movement saved, movement-cards has nothing to print and exits 1.
  EXPECT_EQ(StoredEvent().EventKind, kKindNoMovement);
  EXPECT_EQ(Run({"movement-cards", "1"}).exit_code, 1);

  // --low-board 3 shifts the numbering: 28 boards starting at 3 end at board 30.
  const testing::ProcessOutcome done =
      Run({"movement", "1", "--teams", "7", "--boards", "28", "--low-board", "3", "--yes"});
  ASSERT_EQ(done.exit_code, 0) << done.err;
  const EventRecord event = StoredEvent();
  EXPECT_EQ(event.EventKind, 5);
  EXPECT_EQ(event.Teams, 7);
  EXPECT_EQ(event.Rounds, 6);
  EXPECT_EQ(event.LowBoard, 3);
  EXPECT_EQ(event.HighBoard, 30);
  // The first board gets six results, matching the six rounds.
  EXPECT_EQ(event.ResultsPerBoard(3), 6);

  const testing::ProcessOutcome cards = Run({"movement-cards", "1"});
  ASSERT_EQ(cards.exit_code, 0) << cards.err;
  // Compares the first two lines of the output: tables 1 to 6 side by side, the column header
  // repeated for each, with table 7 starting its own block further down.
  EXPECT_EQ(cards.out.substr(0, cards.out.find('\n', cards.out.find('\n') + 1) + 1),
            "Table 1             Table 2             Table 3             Table 4             "
            "Table 5             Table 6\n"
            " Rd  NS  EW   Set    Rd  NS  EW   Set    Rd  NS  EW   Set    Rd  NS  EW   Set    Rd "
            " NS  EW   Set    Rd  NS  EW   Set\n");
  EXPECT_NE(cards.out.find("\n  1   1   3  3~ 6 "), std::string::npos) << cards.out;
  EXPECT_NE(cards.out.find("\nTable 7\n"), std::string::npos);

  // The supplied library was installed into the program folder.
  EXPECT_TRUE(fs::exists(home() / "TSMovements.txt"));
  EXPECT_TRUE(fs::exists(home() / "TSMoveManual.txt"));
}

TEST_F(MovementCommand, LibraryAndScoreBreakMovements) {
  CreateEvent();
  // The fifth supplied movement: the round robin of 8 teams, 7 sets.
  testing::ProcessOutcome outcome =
      Run({"movement", "1", "--teams", "8", "--boards", "20", "--library", "5", "--yes"});
  // Library movement 5 needs a board count the error lists, multiples of 7 from 14 to 63, and 20
  // is none of them.
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.err, "Please set valid Number of Boards 14 21 28 35 42 49 56 63 \n");

  // 56 boards give 8 boards per round.
  outcome = Run({"movement", "1", "--teams", "8", "--boards", "56", "--library", "5", "--yes"});
  ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
  EventRecord event = StoredEvent();
  EXPECT_EQ(event.MovementIndex, 3);  // after the two generated rows
  EXPECT_EQ(event.BoardsPerRound, 8);
  EXPECT_EQ(event.ResultsPerBoard(1), 8);  // all eight tables play set 1 in round 1

  outcome =
      Run({"movement", "1", "--teams", "8", "--boards", "32", "--scorebreak", "2", "4", "--yes"});
  // Moves 2 and 4 are both even; one must be odd and the other even.
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.err, "Moves before/after break must be Odd/Even combination\n");
  outcome =
      Run({"movement", "1", "--teams", "8", "--boards", "32", "--scorebreak", "2", "3", "--yes"});
  ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
  event = StoredEvent();
  // The typed moves 2 and 3 are stored as move choices 1 and 3.
  EXPECT_EQ(event.EventKind, 6);
  EXPECT_EQ(event.Rounds, 6);
  EXPECT_EQ(event.InitialMoveChoice, 1);
  EXPECT_EQ(event.AfterBreakMoveChoice, 3);

  // Options a movement does not allow, and rounds it fixes, are usage errors.
  EXPECT_EQ(Run({"movement", "1", "--teams", "8", "--boards", "32", "--scorebreak", "2", "3",
                 "--reverse", "--yes"})
                .exit_code,
            2);
  // The standard movement fixes the rounds, so --rounds is refused as a usage error.
  EXPECT_EQ(
      Run({"movement", "1", "--teams", "7", "--boards", "28", "--rounds", "4", "--yes"}).exit_code,
      2);
  // Nine teams with library movement 5 fails as a run, exit 1, not as a usage error.
  EXPECT_EQ(
      Run({"movement", "1", "--teams", "9", "--boards", "27", "--library", "5", "--yes"}).exit_code,
      1);
  // None of the refused runs replaced the score-break movement.
  EXPECT_EQ(StoredEvent().EventKind, 6);
}

}  // namespace
}  // namespace pontaro
