// report N history|lineup and "Find Player" run as a real process over the demo event.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/text.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

class HistoryLineUpCommand : public testing::CliFixture {
 protected:
  void SetUp() override { ASSERT_EQ(Run({"demo"}).out, "1\n"); }

  // The file a report command wrote, checked to be the one it names.
  std::string Written(const std::vector<std::string>& words, const std::string& file_name) {
    const testing::ProcessOutcome outcome = Run(words);
    EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
    const fs::path file = folder_.path() / "home" / "Reports" / file_name;
    EXPECT_EQ(outcome.out, file.string() + "\n");
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The team the text rank history ranks first: its row holds the final rank after the
// number (5), the name (30) and the one session's rank (5).
std::string Leader(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > 46 && line.substr(40, 6) == "     1") {
      return Trim(line.substr(0, 5)) + " " + Trim(line.substr(5, 30));
    }
  }
  return "";
}

TEST_F(HistoryLineUpCommand, HistoryPageChartsEveryTeamAndHighlightsTheLeader) {
  const std::string text = Written({"report", "1", "history"}, "TeamHistory1.txt");
  const std::string leader = Leader(text);
  ASSERT_FALSE(leader.empty()) << text;

  const std::string page =
      Written({"report", "1", "history", "--format", "html"}, "TeamHistory1.htm");
  EXPECT_EQ(Count(page, "<svg "), 1u);
  EXPECT_EQ(Count(page, "<polyline "), 8u);
  EXPECT_EQ(Count(page, "font-weight=\"bold\">"), 2u);  // the title and the leader
  EXPECT_NE(page.find(" font-weight=\"bold\">" + leader + "</text>"), std::string::npos) << leader;
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_NE(page.find("MOVE HISTORY"), std::string::npos);

  const std::string csv =
      Written({"report", "1", "history", "--format", "csv"}, "TeamHistory1.csv");
  EXPECT_EQ(csv.find("<svg"), std::string::npos);
  EXPECT_NE(csv.find("RANK HISTORY,"), std::string::npos);
}

TEST_F(HistoryLineUpCommand, LineUpAndFindPlayerWriteTheirFiles) {
  const std::string lineup = Written({"report", "1", "lineup"}, "LineUp1.txt");
  EXPECT_NE(lineup.find("SESSION 1  A Section"), std::string::npos) << lineup;
  EXPECT_NE(lineup.find("NS-A1"), std::string::npos);
  const std::string initial =
      Written({"report", "1", "lineup", "--option", "initial-list"}, "LineUp1.txt");
  EXPECT_EQ(initial.find("NS-"), std::string::npos);

  // Ann and Bob Archer play for team 1.
  const std::string found = Written({"report", "1", "history", "--find", "ARCH"}, "Player.txt");
  EXPECT_NE(found.find("    TEAM 1    ACES"), std::string::npos) << found;
  EXPECT_EQ(Count(found, "RANK HISTORY"), 1u);

  const testing::ProcessOutcome none = Run({"report", "1", "history", "--find", "Zebedee"});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_NE(none.err.find("No match with any player name"), std::string::npos) << none.err;
  EXPECT_EQ(Run({"report", "1", "lineup", "--find", "Ann"}).exit_code, 2);
}

}  // namespace
}  // namespace pontaro
