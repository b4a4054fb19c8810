// The lineup command run as a real process.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "names/lineups.h"
#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// SetUp leaves a four-team event 1 in the home folder.
class LineupCommand : public testing::CliFixture {
 protected:
  void SetUp() override { CreateFourTeamEvent(); }

  // Each call builds a fresh store that reads what the last command wrote. store_ keeps it alive
  // for the returned reference and replaces the previous one.
  EventStore& Stored() {
    const fs::path home_path = folder_.path() / "home";
    store_ = std::make_unique<EventStore>(StorePaths{
        home_path / "TSEvents.dat", home_path / "TSBoards.dat", home_path / "TSContracts.dat"});
    store_->LoadEvent(1);
    return *store_;
  }

  std::unique_ptr<EventStore> store_;
};

TEST_F(LineupCommand, SeatsBothPairsOnEveryBoardOfTheRound) {
  EventStore& before = Stored();
  // The seats are looked up before the command runs, to know the table, boards and contract line
  // the output and the stored lines must show.
  const TeamSeat ns = SetValuesNS(before, 1, 1, 2);
  const TeamSeat ew = SetValuesEW(before, 1, 1, 2);
  // Team 1 plays both ways in round 2 of a two-table match (one pair at each table).
  ASSERT_TRUE(ns.Found());
  ASSERT_TRUE(ew.Found());
  // More than one board makes the loops below check a whole range, not only the first board.
  ASSERT_GT(ns.boards, 1);

  const testing::ProcessOutcome set =
      Run({"lineup", "1", "--team", "1", "--round", "2", "--ns", "3,4", "--ew", "1, 2"});
  ASSERT_EQ(set.exit_code, 0) << set.err;
  // One line per direction: direction, table, first-last board, then the two players given.
  EXPECT_EQ(set.out, "NS\t" + std::to_string(ns.table) + '\t' + std::to_string(ns.first_board) +
                         '-' + std::to_string(ns.LastBoard()) + "\t3\t4\nEW\t" +
                         std::to_string(ew.table) + '\t' + std::to_string(ew.first_board) + '-' +
                         std::to_string(ew.LastBoard()) + "\t1\t2\n");

  EventStore& after = Stored();
  // Every board of the NS line must now hold players 3 and 4, and every board of the EW line
  // players 1 and 2 ("1, 2" with a space is accepted).
  for (int board = ns.first_board; board <= ns.LastBoard(); ++board) {
    const ContractLine& c = after.Contracts(1).Contract(board, ns.line);
    EXPECT_EQ((std::pair<int, int>(c.Player1NS, c.Player2NS)), std::make_pair(3, 4)) << board;
  }
  for (int board = ew.first_board; board <= ew.LastBoard(); ++board) {
    const ContractLine& c = after.Contracts(1).Contract(board, ew.line);
    EXPECT_EQ((std::pair<int, int>(c.Player1EW, c.Player2EW)), std::make_pair(1, 2)) << board;
  }
  // Another round is left alone.
  const TeamSeat round_1 = SetValuesNS(after, 1, 1, 1);
  if (round_1.Found()) {
    EXPECT_EQ(after.Contracts(1).Contract(round_1.first_board, round_1.line).Player1NS, 0);
  }
}

// The first four cases give exit 2 for bad words: team 5 in a four-team event, a single player,
// player 13, and no round. Event 9 gives exit 1. c.words[3] names the team in the failure message.
TEST_F(LineupCommand, RefusesBadInput) {
  struct Case {
    std::vector<std::string> words;
    int exit_code;
  };
  const Case cases[] = {
      {{"lineup", "1", "--team", "5", "--round", "1", "--ns", "1,2"}, 2},
      {{"lineup", "1", "--team", "1", "--round", "1", "--ns", "1"}, 2},
      {{"lineup", "1", "--team", "1", "--round", "1", "--ns", "13,1"}, 2},
      {{"lineup", "1", "--team", "1"}, 2},
      {{"lineup", "9", "--team", "1", "--round", "1"}, 1},
  };
  for (const Case& c : cases) {
    const testing::ProcessOutcome outcome = Run(c.words);
    EXPECT_EQ(outcome.exit_code, c.exit_code) << c.words[3] << ' ' << outcome.err;
  }
}

}  // namespace
}  // namespace pontaro
