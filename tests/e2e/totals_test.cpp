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
  void WriteEvent() {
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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.words).exit_code, c.exit_code) << c.words.size();
  }
}

}  // namespace
}  // namespace pontaro
