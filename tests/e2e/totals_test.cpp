// totals run as a real process over an event whose results are written here.
#include <gtest/gtest.h>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

class TotalsCommand : public testing::CliFixture {
 protected:
  fs::path home_path() const { return folder_.path() / "home"; }

  // Event 1, IMP scoring: 1 beats 2 by 12 IMPs on board 1, 3 and 4 halve it; team 3
  // has an adjustment of 12, which brings it level with team 1.
  void WriteEvent(bool seats = false) {
    ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                   "05/03/2016", "--session", "1", "--section", "Red"})
                  .out,
              "1\n");
    EventStore store({home_path() / "TSEvents.dat", home_path() / "TSBoards.dat",
                      home_path() / "TSContracts.dat"});
    store.LoadEvent(1);
    EventRecord& event = store.Events(1);
    event.Teams = 4;
    event.HighBoard = 1;
    event.ScoringMethod = 0;
    event.NoVPConversion = kTrue;
    event.TeamAdjust(3) = 12;
    event.ResultsPerBoard(1) = 4;
    const ResultLine lines[] = {
        {1, 2, 620, {}}, {2, 1, -100, {}}, {3, 4, 100, {}}, {4, 3, 100, {}}};
    for (int k = 1; k <= 4; ++k) store.Boards(1).Result(1, k) = lines[k - 1];
    if (seats) {
      // Players 1-2 of each team sit NS at the first table of its match, 3-4 at the
      // second; team 3's EW pair at the second table is players 1 and 3.
      const uint8_t players[][4] = {{1, 2, 1, 2}, {3, 4, 3, 4}, {1, 2, 1, 2}, {3, 4, 1, 3}};
      for (int k = 1; k <= 4; ++k) {
        ContractLine& line = store.Contracts(1).Contract(1, k);
        line.Player1NS = players[k - 1][0];
        line.Player2NS = players[k - 1][1];
        line.Player1EW = players[k - 1][2];
        line.Player2EW = players[k - 1][3];
      }
    }
    store.BackupEvent(1);
  }
};

TEST_F(TotalsCommand, PrintsRanksThenMatches) {
  WriteEvent();
  const testing::ProcessOutcome outcome = Run({"totals", "1"});
  EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
  EXPECT_EQ(outcome.out,
            "=1\t1\t12\t12\t1\t1\t0\t0\n"
            "=1\t3\t0\t12\t1\t0\t1\t0\n"
            "3\t4\t0\t0\t1\t0\t1\t0\n"
            "4\t2\t-12\t-12\t1\t0\t0\t0\n"
            "1\t2\t1\t12\t12\n"
            "2\t1\t1\t-12\t-12\n"
            "3\t4\t1\t0\t0\n"
            "4\t3\t1\t0\t0\n");

  const testing::ProcessOutcome excluded = Run({"totals", "1", "--exclude-adjustments"});
  EXPECT_EQ(excluded.exit_code, 0) << excluded.err;
  EXPECT_TRUE(excluded.out.starts_with("1\t1\t12\t12\t1\t1\t0\t0\n=2\t3\t0\t0\t")) << excluded.out;
}

// Butler datum of 620, -100, 100, 100: the middle two give 100. Team 1's NS pair wins
// 520 (11 IMPs) and its EW pair 200 (5); teams 3 and 4 score 0 against the datum.
TEST_F(TotalsCommand, PrintsThePlayersOfAPairsView) {
  WriteEvent(true);
  const testing::ProcessOutcome butler = Run({"totals", "1", "--pairs", "butler"});
  EXPECT_EQ(butler.exit_code, 0) << butler.err;
  EXPECT_EQ(butler.out,
            "=1\t1\t1\t11\t1\t11\n"
            "=1\t1\t2\t11\t1\t11\n"
            "=3\t1\t3\t5\t1\t5\n"
            "=3\t1\t4\t5\t1\t5\n"
            "=5\t3\t1\t0\t2\t0\n"
            "=5\t3\t2\t0\t1\t0\n"
            "=5\t3\t3\t0\t1\t0\n"
            "=5\t4\t1\t0\t1\t0\n"
            "=5\t4\t2\t0\t1\t0\n"
            "=5\t4\t3\t0\t1\t0\n"
            "=5\t4\t4\t0\t1\t0\n"
            "=12\t2\t3\t-5\t1\t-5\n"
            "=12\t2\t4\t-5\t1\t-5\n"
            "=14\t2\t1\t-11\t1\t-11\n"
            "=14\t2\t2\t-11\t1\t-11\n");

  const testing::ProcessOutcome ximp = Run({"totals", "1", "--pairs", "XIMP"});
  EXPECT_EQ(ximp.exit_code, 0) << ximp.err;
  EXPECT_TRUE(ximp.out.find("\t4\t4\t") != std::string::npos) << ximp.out;
}

TEST_F(TotalsCommand, RefusesBadArguments) {
  WriteEvent();
  const struct {
    std::vector<std::string> words;
    int exit_code;
  } cases[] = {
      {{"totals"}, 2},
      {{"totals", "0"}, 2},
      {{"totals", "1", "--sessions", "1-2"}, 2},
      {{"totals", "9"}, 1},
      {{"totals", "1", "--pairs", "teams"}, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.words).exit_code, c.exit_code) << c.words.size();
  }
}

}  // namespace
}  // namespace pontaro
