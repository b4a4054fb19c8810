/*
 * Tests reading carry-forward scores from an XML results file and choosing that file.
 * ReadCarryForwardFile takes the path, the event's team count and the dialogs for its messages,
 * and returns one ImportedScore per TEAM element. ChooseCarryForwardFile asks first, then takes a
 * path and records its folder in the settings.
 */
#include "setup/carry_forward_xml.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace pontaro {
namespace {

class CarryForwardXml : public ::testing::Test {
 protected:
  // Writes the XML to a fixed file in the test folder and reads it for an event of the given
  // number of teams, 4 unless stated.
  std::vector<ImportedScore> Read(const std::string& xml, int teams = 4) {
    const auto file = t_.folder.path() / "results.xml";
    testing::WriteFileBytes(file, xml);
    return ReadCarryForwardFile(file, teams, t_.dialogs);
  }

  testing::TestProgram t_;
};

TEST_F(CarryForwardXml, EachTeamTakesTheSumOfItsTotalScores) {
  const std::vector<ImportedScore> scores = Read(
      "<EVENT><PARTICIPANTS>"
      "<TEAM NUMBER=\"3\"><NAME>Owls</NAME><TOTAL_SCORE>10.5</TOTAL_SCORE>"
      "<TOTAL_SCORE> 2 </TOTAL_SCORE></TEAM>"
      "<PAIR NUMBER=\"2\"><TOTAL_SCORE>9</TOTAL_SCORE></PAIR>"
      "<TEAM NUMBER=\"1\"><TOTAL_SCORE>-4.25</TOTAL_SCORE></TEAM>"
      "</PARTICIPANTS></EVENT>");
  // Team 3's two totals, one padded with spaces, add to 12.5. The PAIR element is skipped, and
  // teams come back in file order.
  EXPECT_EQ(scores, (std::vector<ImportedScore>{{3, "12.5"}, {1, "-4.25"}}));
  EXPECT_TRUE(t_.dialogs.Shown().empty());
}

// Team 2 is kept, and team 5 is above the count of 4. That ends the import, so team 3 after it
// never arrives.
TEST_F(CarryForwardXml, RefusedFilesSayWhyAndATooLargeTeamEndsTheImport) {
  const struct {
    const char* xml;
    std::size_t imported;
    const char* message;
  } cases[] = {
      {"<EVENT><PARTICIPANTS>", 0, "XML File Load failed"},
      {"<EVENT><PARTICIPANTS/></EVENT>", 0,
       "Unexpected XML format - PARTICIPANTS has no child nodes"},
      {"<P><PARTICIPANTS><TEAM N=\"2\"><TOTAL_SCORE>1</TOTAL_SCORE></TEAM>"
       "<TEAM N=\"5\"><TOTAL_SCORE>1</TOTAL_SCORE></TEAM>"
       "<TEAM N=\"3\"><TOTAL_SCORE>1</TOTAL_SCORE></TEAM></PARTICIPANTS></P>",
       1, "Team Number 5 too large"},
  };
  for (const auto& c : cases) {
    // Messages are cleared per case so each case is checked against its own single message.
    t_.dialogs.ClearShown();
    EXPECT_EQ(Read(c.xml).size(), c.imported) << c.xml;
    EXPECT_EQ(t_.dialogs.Shown(), std::vector<std::string>{c.message}) << c.xml;
  }
}

TEST_F(CarryForwardXml, TheChosenFilesFolderIsOfferedNextTime) {
  // Answering No to the first question returns an empty path without asking for a file.
  t_.dialogs.QueueAnswer(Answer::No);
  EXPECT_TRUE(ChooseCarryForwardFile(t_.program).empty());

  const std::string file = (t_.folder.path() / "old" / "results.xml").string();
  t_.dialogs.QueueAnswer(Answer::Yes);
  t_.dialogs.QueueText(file);
  EXPECT_EQ(ChooseCarryForwardFile(t_.program).string(), file);
  // The folder of the chosen file is saved under InitDirX, where the next choice starts.
  EXPECT_EQ(t_.settings.Get("KVR", "Properties", "InitDirX", ""),
            (t_.folder.path() / "old").string());
}

}  // namespace
}  // namespace pontaro
