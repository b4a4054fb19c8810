// The master-point columns of the ranks report follow the ranking the report shows.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "base/text.h"
#include "reports/ranks_report.h"
#include "reports/two_session_fixture.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::TwoSessionEvent;

struct Row {
  std::string rank;
  std::string awards;  // the text after the boards column
};

// Each ranked team's rank and its master-point cells, by team number, from a text
// ranks table whose last columns are the awards.
std::map<std::string, Row> RankedRows(const std::string& report, std::size_t award_width) {
  std::map<std::string, Row> rows;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 9 || !std::isdigit(static_cast<unsigned char>(line[3]))) continue;
    std::string rank = line.substr(0, 4);
    std::erase(rank, ' ');
    rows[Trim(line.substr(4, 5))] = {rank, Trim(line.substr(line.size() - award_width))};
  }
  return rows;
}

std::string RanksWithAwards(Program& program, const ScoringScope& scope, int high_session,
                            const std::filesystem::path& file) {
  RanksRequest request;
  request.scope = scope;
  request.file = file;
  request.high_session = high_session;
  request.options.masterpoints = true;
  ReportRanks(program, request);
  return ReadFileBytes(file);
}

// Over both sessions 7 is first and 6 and 2 share second: scale "A" with 8 tables and
// 18-35 boards places three (30, 20, 10), and the tie shares 20 and 10.
TEST_F(TwoSessionEvent, MultiSessionAwardsFollowTheRanksShown) {
  EventRecord& control = store().Events(10);
  control.MPScale = "A ";
  control.MPNumBoardsIndex = 3;
  control.DeductGreenAwards = kTrue;
  const std::string text =
      RanksWithAwards(program(), Scope(), 2, test_.folder.path() / "Ranks10.txt");
  ASSERT_NE(text.find("  LPs"), std::string::npos) << text;
  EXPECT_EQ(text.find("GPs"), std::string::npos) << text;
  const std::map<std::string, Row> rows = RankedRows(text, 5);
  const std::map<std::string, std::pair<std::string, std::string>> expected = {
      {"7", {"1", "30"}}, {"6", {"=2", "15"}}, {"2", {"=2", "15"}},
      {"1", {"=4", "0"}}, {"8", {"=4", "0"}},  {"5", {"8", "0"}}};
  for (const auto& [team, want] : expected) {
    ASSERT_TRUE(rows.contains(team)) << team << "\n" << text;
    EXPECT_EQ(rows.at(team).rank, want.first) << team;
    EXPECT_EQ(rows.at(team).awards, want.second) << team << "\n" << text;
  }
}

// A team-of-8 match: two teams over mirror sections, team 1 winning. On the "NA" scale
// the winner takes 2 green points and the runner-up 1.
class TeamOfEightAwards : public testing::TotalsFixture {
 protected:
  void SetUp() override {
    EventRecord& event = Section(3, 4);
    event.EventKind = kKindMultiSection;
    event.Components(1) = 1;
    event.Components(2) = 2;
    event.ComponentCount = 2;
    event.TeamOf8 = kTrue;
    event.NoVPConversion = kTrue;
    event.MPScale = "NA";
    event.MPNumTablesIndex = 4;
    event.MPNumBoardsIndex = 3;
    Section(1, 2).SectionName = "A";
    Section(2, 2).SectionName = "B";
    MatchOver(1, 1, 2, 2, 1, 420, -420);
    MatchOver(2, 1, 2, 2, 1, -50, -100);
    store().SetCurrentEvent(3);
  }
};

TEST_F(TeamOfEightAwards, WinnerAndRunnerUpAsRanked) {
  const std::string text = RanksWithAwards(program(), Scope(), 1, test_.folder.path() / "R.txt");
  ASSERT_NE(text.find("   GPs"), std::string::npos) << text;
  const std::map<std::string, Row> rows = RankedRows(text, 11);
  ASSERT_EQ(rows.size(), 2u) << text;
  EXPECT_EQ(rows.at("2").rank, "1");
  EXPECT_EQ(rows.at("2").awards.substr(0, 4), "2.00") << text;
  EXPECT_EQ(rows.at("1").awards.substr(0, 4), "1.00") << text;
}

}  // namespace
}  // namespace pontaro
