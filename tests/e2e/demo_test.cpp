// demo run as a real process: the event it creates is complete, as totals and the saved
// files show.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

class DemoCommand : public testing::CliFixture {
 protected:
  fs::path dir() const { return folder_.path() / "home"; }
};

std::vector<std::vector<std::string>> Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// Eight teams, each playing the other seven a 4-board match: 28 boards a team, every
// result line of boards 1-32 entered.
TEST_F(DemoCommand, CreatesAScoredEventOfEightTeams) {
  const testing::ProcessOutcome demo = Run({"demo"});
  ASSERT_EQ(demo.exit_code, 0) << demo.err;
  EXPECT_EQ(demo.out, "1\n");

  const testing::ProcessOutcome totals = Run({"totals", "1"});
  ASSERT_EQ(totals.exit_code, 0) << totals.err;
  const auto rows = Rows(totals.out);
  ASSERT_EQ(rows.size(), std::size_t{8 + 8 * 7}) << totals.out;
  std::map<std::string, int> teams;
  for (std::size_t r = 0; r < 8; ++r) {
    ASSERT_EQ(rows[r].size(), std::size_t{8}) << totals.out;
    ++teams[rows[r][1]];
    EXPECT_EQ(rows[r][4], "28") << "team " << rows[r][1];
  }
  EXPECT_EQ(teams.size(), std::size_t{8});
  for (std::size_t r = 8; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), std::size_t{5}) << totals.out;
    EXPECT_EQ(rows[r][2], "4") << rows[r][0] << " v " << rows[r][1];
  }

  EventStore store({dir() / "TSEvents.dat", dir() / "TSBoards.dat", dir() / "TSContracts.dat"});
  store.LoadEvent(1);
  const EventRecord& event = store.Events(1);
  ASSERT_EQ(event.LowBoard, 1);
  ASSERT_EQ(event.HighBoard, 32);
  int lines = 0;
  for (int b = 1; b <= 32; ++b) {
    for (int k = 1; k <= event.ResultsPerBoard(b); ++k) {
      EXPECT_NE(store.Boards(1).Result(b, k).Score, kScoreNotEntered)
          << "board " << b << " line " << k;
      ++lines;
    }
  }
  EXPECT_EQ(lines, 8 * 7 * 4);  // two lines a board for each of the 28 matches
}

}  // namespace
}  // namespace pontaro
