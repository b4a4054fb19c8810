// masterpoints run as a real process: the scale set as the screen's OK sets it, and the
// awards of the ranking the totals show.
#include <gtest/gtest.h>

#include <sstream>

#include "support/cli_fixture.h"

namespace pontaro {
namespace {

// Field `field` of the first `lines` lines.
std::vector<std::string> Column(const std::string& text, std::size_t field, std::size_t lines) {
  std::vector<std::string> column;
  std::istringstream in(text);
  for (std::string line; column.size() < lines && std::getline(in, line);) {
    std::istringstream cells(line);
    std::string cell;
    for (std::size_t i = 0; i <= field; ++i) std::getline(cells, cell, '\t');
    column.push_back(cell);
  }
  return column;
}

class MasterpointsCommand : public testing::CliFixture {
 protected:
  void SetUp() override { ASSERT_EQ(Run({"demo"}).out, "1\n"); }
};

// The demo: 8 tables, 28 boards each. Scale "C" places three: 60, 40, 20 local points,
// every player of a team taking its award.
TEST_F(MasterpointsCommand, AwardsFollowTheRankingTheTotalsShow) {
  const testing::ProcessOutcome set = Run({"masterpoints", "1", "--scale", "C"});
  ASSERT_EQ(set.exit_code, 0) << set.err;
  EXPECT_EQ(set.out, "C\n");

  const testing::ProcessOutcome totals = Run({"totals", "1"});
  const testing::ProcessOutcome awards = Run({"masterpoints", "1"});
  ASSERT_EQ(awards.exit_code, 0) << awards.err;
  EXPECT_EQ(Column(awards.out, 1, 8), Column(totals.out, 1, 8));
  EXPECT_EQ(Column(awards.out, 0, 8), Column(totals.out, 0, 8));
  EXPECT_EQ(Column(awards.out, 3, 4), (std::vector<std::string>{"60", "40", "20", "0"}));
  EXPECT_EQ(Column(awards.out, 2, 1), std::vector<std::string>{"0.00"});

  const std::string winner = Column(totals.out, 1, 1)[0];
  std::istringstream lines(awards.out);
  int winner_players = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(winner + "\t") && line.ends_with("\t0.00\t60\t0")) ++winner_players;
  }
  EXPECT_EQ(winner_players, 4) << awards.out;
}

TEST_F(MasterpointsCommand, RefusalsPrintTheirMessageAndExitOne) {
  // Two tables, as the screen's override, are too few but on the special scale.
  const testing::ProcessOutcome few = Run({"masterpoints", "1", "--scale", "A", "--tables", "2"});
  ASSERT_EQ(few.exit_code, 0) << few.err;
  const testing::ProcessOutcome small = Run({"masterpoints", "1"});
  EXPECT_EQ(small.exit_code, 1);
  EXPECT_NE(small.err.find("Masterpoint awards only on Special Scale for Teams events with less "
                           "than 3 complete tables"),
            std::string::npos)
      << small.err;
  EXPECT_EQ(small.out, "");

  const testing::ProcessOutcome blocks =
      Run({"masterpoints", "1", "--scale", "SP", "--sp", "3,10,2", "--sp", "3,4,1", "--yes"});
  EXPECT_EQ(blocks.exit_code, 1);
  EXPECT_NE(blocks.err.find("SP Scale - Low Place in Block must be in ascending order"),
            std::string::npos)
      << blocks.err;
}

TEST_F(MasterpointsCommand, SpecialScaleGreenAwardsByPlace) {
  const testing::ProcessOutcome set = Run({"masterpoints", "1", "--scale", "SP", "--sp", "3,10,2",
                                           "--sp", "6,4,1", "--no-deduct-green"});
  ASSERT_EQ(set.exit_code, 0) << set.err;
  const testing::ProcessOutcome awards = Run({"masterpoints", "1"});
  ASSERT_EQ(awards.exit_code, 0) << awards.err;
  EXPECT_EQ(Column(awards.out, 2, 7),
            (std::vector<std::string>{"10.00", "8.00", "6.00", "4.00", "3.00", "2.00", "0.00"}));
  EXPECT_EQ(Column(awards.out, 4, 1), std::vector<std::string>{"1000"});
}

}  // namespace
}  // namespace pontaro
