// report N matchscores|imps|scorecards|travellers run as a real process over an event
// built with the other commands and scored through the score command.
#include <gtest/gtest.h>

#include <fstream>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Builds a four-team IMP event with the event, details, movement and names commands, scores board
// 1 on every line with the score command, then runs report as a separate process and checks the
// text of the file it names. SetUp opens the event store directly only to learn how many result
// lines board 1 has and which team sits North-South on each, so every entry suits the seating the
// movement produced. Report appends the caller's words to "report 1", takes the path the command
// prints and reads that file back whole, so each check sees exactly what was written, CR LF line
// ends included.
class MatchReportCommand : public testing::CliFixture {
 protected:
  // The event files are read from here, so it must be the folder the commands write into.
  fs::path home_path() const { return folder_.path() / "home"; }

  // Four teams, IMPs kept as IMPs, the standard movement. Board 1 only is scored: in
  // every match the lower-numbered team makes 420 as North-South and 170 as East-West,
  // so it wins 590, 11 IMPs.
  void SetUp() override {
    // The first event created gets number 1, which every later command here names.
    ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                   "05/03/2016", "--session", "1", "--section", "A"})
                  .out,
              "1\n");
    ASSERT_EQ(Run({"details", "1", "--method", "0", "--no-convert-vps"}).exit_code, 0);
    // Without --yes the movement command stops to ask and saves nothing, and board 1 would then
    // have no result lines to score.
    ASSERT_EQ(
        Run({"movement", "1", "--teams", "4", "--boards", "24", "--standard", "--yes"}).exit_code,
        0);
    // Only teams 1 and 2 get names; the scorecard check looks for Oaks beside team 1.
    ASSERT_EQ(Run({"names", "1", "--team", "1", "--name", "Oaks"}).exit_code, 0);
    ASSERT_EQ(Run({"names", "1", "--team", "2", "--name", "Elms"}).exit_code, 0);

    // Opened only after the commands have run, so it reads what they saved.
    EventStore store({home_path() / "TSEvents.dat", home_path() / "TSBoards.dat",
                      home_path() / "TSContracts.dat"});
    store.LoadEvent(1);
    // The movement decides how many tables play board 1; if none do the loop would score nothing
    // and every report check would fail without saying why.
    const int lines = store.Events(1).ResultsPerBoard(1);
    ASSERT_GT(lines, 0);
    for (int k = 1; k <= lines; ++k) {
      const ResultLine& line = store.Boards(1).Result(1, k);
      // The seating picks the entry: with the lower-numbered team North-South it is 420; otherwise
      // that team sits East-West and its 170 there is entered as "170-". Either way it gains 420 +
      // 170 = 590, 11 IMPs.
      const std::string entry = line.NSTeam < line.EWTeam ? "420" : "170-";
      const testing::ProcessOutcome scored =
          Run({"score", "1", "--board", "1", "--line", std::to_string(k), entry});
      // A failed score prints the command's own error text.
      ASSERT_EQ(scored.exit_code, 0) << scored.err;
    }
  }

  // The report command prints only the path of the file it wrote; this returns that file's
  // contents.
  std::string Report(const std::vector<std::string>& extra) {
    std::vector<std::string> words = {"report", "1"};
    words.insert(words.end(), extra.begin(), extra.end());
    const testing::ProcessOutcome outcome = Run(words);
    // EXPECT rather than ASSERT because the function returns a value; on failure the path is still
    // read and the content checks fail as well.
    EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
    std::string path = outcome.out;
    // Drops the single newline printed after the path, which would otherwise be part of the file
    // name.
    if (!path.empty() && path.back() == '\n') path.pop_back();
    std::ifstream in(path, std::ios::binary);
    // A path that cannot be opened yields an empty string, not an exception.
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(MatchReportCommand, EveryKindReportsTheScoredBoard) {
  const std::string scores = Report({"matchscores"});
  EXPECT_NE(scores.find("Scoring: Imps. VP Scale"), std::string::npos) << scores;
  // Board 1 from the lower team's side: 420 + 170 = 590, 11 IMPs; the next check is the same board
  // from the other side with every sign turned.
  EXPECT_NE(scores.find(" 1     420     170     590  11     \r\n"), std::string::npos) << scores;
  EXPECT_NE(scores.find(" 1    -170    -420    -590 -11     \r\n"), std::string::npos) << scores;
  EXPECT_NE(scores.find(" Total Imps = 11 (11-0)"), std::string::npos) << scores;

  // --team 1 keeps only team 1's matches, so no "Team 2 v" heading may appear; the expanded option
  // adds the NSContr column.
  const std::string one_team = Report({"matchscores", "--team", "1", "--option", "expanded"});
  EXPECT_NE(one_team.find("   NSContr"), std::string::npos) << one_team;
  EXPECT_EQ(one_team.find("Team 2 v"), std::string::npos) << one_team;

  // The range 1-1 is one board, so board 2 must be absent though the movement has 24.
  const std::string travellers = Report({"travellers", "--format", "html", "--boards", "1-1"});
  EXPECT_NE(travellers.find("<TITLE>Travellers</TITLE>"), std::string::npos);
  EXPECT_NE(travellers.find("Board 1&nbsp;Love All Dealer&nbsp;N"), std::string::npos)
      << travellers;
  EXPECT_EQ(travellers.find("Board 2&nbsp;"), std::string::npos);
  // Checks the HTML file is complete, closing tags and CR LF included.
  EXPECT_TRUE(travellers.ends_with("</BODY></HTML>\r\n"));

  const std::string cards = Report({"scorecards", "--team", "1"});
  EXPECT_NE(cards.find("Team 1  Oaks\r\n"), std::string::npos) << cards;
  EXPECT_NE(cards.find("Team Section Rank = "), std::string::npos) << cards;

  const std::string imps = Report({"imps", "--format", "csv"});
  // rfind at position 0 tests that the CSV begins with this header.
  EXPECT_EQ(imps.rfind("NS Tm,EW Tm,NS Name,EW Name,NS IMPs, EW IMPs\r\n", 0), 0u) << imps;
}

TEST_F(MatchReportCommand, RefusesBadArguments) {
  const struct {
    std::vector<std::string> words;
    int exit_code;
  } cases[] = {
      {{"report", "1", "travellers", "--option", "expanded"}, 2},
      {{"report", "1", "scorecards", "--boards", "5-2"}, 2},
      {{"report", "1", "matchscores", "--team", "51"}, 2},
      {{"report", "1", "imps", "--format", "pdf"}, 2},
      {{"report", "9", "matchscores"}, 1},
  };
  // Exit 2 is a usage error in the words themselves; exit 1 is a run that fails, here because
  // event 9 was never created.
  for (const auto& c : cases) {
    // The report kind and last word identify which case failed.
    EXPECT_EQ(Run(c.words).exit_code, c.exit_code) << c.words[2] << " " << c.words.back();
  }
}

}  // namespace
}  // namespace pontaro
