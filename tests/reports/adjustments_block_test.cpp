/*
 * Checks DisplayAdjusts, which writes the ADJUSTMENTS block for one event through a ReportWriter,
 * in plain text and as an HTML table. The fixture puts three teams in section Red of session 2 and
 * adjusts only team 2, by -1.5. Team 1's players are all named Other, so neither output may
 * mention them.
 */
#include "reports/adjustments_block.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/test_support.h"

namespace pontaro {
namespace {

// Section "Red" of session 2 with three teams; team 2 adjusted by -1.5.
class AdjustmentsBlock : public ::testing::Test {
 protected:
  AdjustmentsBlock() {
    EventRecord& event = t_.program.store.Events(1);
    event.SlotNumber = 1;
    event.Teams = 3;
    event.Session = 2;
    event.SectionName = "Red";
    event.TeamAdjust(2) = -1.5f;
    const char* players[] = {"Ann Able", "Bob Baker", "Cy Cole", "Di Dane"};
    for (int p = 1; p <= 4; ++p) {
      event.PlayerNames(1, p) = "Other";
      event.PlayerNames(2, p) = players[p - 1];
    }
  }

  std::string Written(ReportLayout layout) {
    std::ostringstream out;
    ReportWriter writer(out, layout);
    NameLookup lookup(t_.program);
    DisplayAdjusts(t_.program.store, 1, lookup, writer);
    return out.str();
  }

  testing::TestProgram t_;
};

TEST_F(AdjustmentsBlock, TextListsEachAdjustedTeamThenAnEmptyLine) {
  const std::string frame(42, '=');
  const std::string names = "Ann Able & Bob Baker & Cy Cole & Di Dane";
  // The names field is 92 characters wide, so the 40-character name list is padded with 52 spaces;
  // each line ends in CRLF and the block ends with an empty line.
  EXPECT_EQ(Written(ReportLayout::Text),
            "ADJUSTMENTS\r\n" + frame + "\r\nTeam    Session  Section  Adjust     Names\r\n" +
                frame + "\r\n   2          2  Red      -1.5       " + names +
                std::string(92 - names.size(), ' ') + "\r\n\r\n");
}

TEST_F(AdjustmentsBlock, HtmlClosesItsTableAndEscapesTheNames) {
  const std::string html = Written(ReportLayout::HtmlTable);
  EXPECT_NE(html.find("ADJUSTMENTS</TD>"), std::string::npos) << html;
  EXPECT_NE(html.find("Ann Able &amp; Bob Baker"), std::string::npos) << html;
  EXPECT_EQ(html.find("Other"), std::string::npos) << html;
  EXPECT_TRUE(html.ends_with("</TABLE>\r\n")) << html;
}

}  // namespace
}  // namespace pontaro
