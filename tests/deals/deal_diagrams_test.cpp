/*
 * Tests the deal diagram writers on a hand record read from the sample file, with board 2 removed.
 * PrintDealTXT lays text diagrams side by side through a ReportWriter. PrintDealHTM writes one
 * board as a table with the hands around an empty centre, and PrintDealXML builds a hand set in a
 * pugixml document. Lines strips CR, so expected lines compare the same whichever line end the
 * writer used.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "deals/deal_diagrams.h"
#include "deals/deal_xml.h"
#include "deals/set_deal.h"
#include "platform/scripted_dialogs.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Drops a trailing CR so that CR LF and LF output split alike.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Boards 1 to 3 of the sample, board 2 taken out.
HandRecord BoardsOneAndThree() {
  HandRecord record;
  ScriptedDialogs dialogs;
  EXPECT_TRUE(ReadHandRecord(
      std::filesystem::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "deals" / "deals.pbn", record,
      dialogs));
  // Marking board 2 absent and clearing its deal leaves a gap in the middle of the record.
  record.present[2] = false;
  record.deals[2] = {};
  return record;
}

// A board the file lacks closes up: board 3 stands where board 2 would have.
TEST(DealDiagramsTest, TextDiagramsStandAbreastAndCloseTheGaps) {
  std::ostringstream out;
  ReportWriter writer(out, ReportLayout::Text);
  PrintDealTXT(writer, BoardsOneAndThree(), 1, 3, 3, false);
  // The block is a blank line, twelve diagram lines and a closing blank line.
  EXPECT_EQ(Lines(out.str()),
            (std::vector<std::string>{
                "",
                " Board 1   S AKQ                       Board 3   S J987",
                " Dealer N  H JT9                       Dealer S  H JT7643",
                " Love All  D 876                       EW Game   D A4",
                "           C 5432                                C Q",
                " S 432             S JT98              S KT653           S -",
                " H 432             H AKQ               H 95              H KQ2",
                " D JT9             D 5432              D 853             D QT9",
                " C JT98            C 76                C T76             C AK98543",
                "           S 765                                 S AQ42",
                "           H 8765                                H A8",
                "           D AKQ                                 D KJ762",
                "           C AKQ                                 C J2",
                "",
            }));
}

TEST(DealDiagramsTest, WideDiagramsAndShortRowsStartEachRowAtItsFirstBoard) {
  std::ostringstream out;
  ReportWriter writer(out, ReportLayout::Text);
  // With two boards per row, the rows cover boards 1 to 2 and 3 onward, so board 3 starts a new
  // row even though board 2 left room.
  PrintDealTXT(writer, BoardsOneAndThree(), 1, 3, 2, true);
  const std::vector<std::string> lines = Lines(out.str());
  // There is one leading blank line, then each row's twelve lines and its blank.
  ASSERT_EQ(lines.size(), 1u + 2 * 13);
  EXPECT_EQ(lines[1], " Board 1   S AKQ");  // board 2 is missing: the row holds board 1 only
  EXPECT_EQ(lines[14], " Board 3   S J987");
}

TEST(DealDiagramsTest, HtmlDiagramHoldsTheHandsAroundTheTable) {
  std::ostringstream out;
  ReportWriter writer(out, ReportLayout::HtmlTable);
  PrintDealHTM(writer, BoardsOneAndThree(), 3);
  // The empty cell fills the four corners and the centre of the three-by-three layout.
  const std::string empty = "<TD Width='33%'>&nbsp;</TD>";
  // Builds one hand cell, with the heart and diamond symbols wrapped in a red font.
  const auto cell = [](const std::string& s, const std::string& h, const std::string& d,
                       const std::string& c) {
    return std::vector<std::string>{"<TD Align=left Width='33%'>",
                                    "&spades;" + s + "<BR>",
                                    "<Font color=Red>&hearts;</Font>" + h + "<BR>",
                                    "<Font color=Red>&diams;</Font>" + d + "<BR>",
                                    "&clubs;" + c + "<BR>",
                                    "</TD>"};
  };
  std::vector<std::string> expected = {
      "<TABLE ALIGN=CENTER CELLPADDING=4 STYLE=\"font-family:Times New Roman;font-size:11pt\">",
      "<TBODY Align=left>", "<TR>", empty};
  const auto add = [&](const std::vector<std::string>& lines) {
    expected.insert(expected.end(), lines.begin(), lines.end());
  };
  add(cell("J987", "JT7643", "A4", "Q"));
  add({empty, "</TR>", "<TR>"});
  add(cell("KT653", "95", "853", "T76"));
  add({empty});
  add(cell("-", "KQ2", "QT9", "AK98543"));
  add({"</TR>", "<TR>", empty});
  add(cell("AQ42", "A8", "KJ762", "J2"));
  // The last empty cell and the row end share one line, and a closing TH and TR follow the table.
  add({empty + "</TR>", "</TBODY></TABLE>", "</TH></TR>"});
  EXPECT_EQ(Lines(out.str()), expected);
}

TEST(DealDiagramsTest, XmlHandSetWritesEveryBoardOfTheRange) {
  EventRecord event;
  // Trailing blanks in the event name are trimmed in the legend.
  event.EventName = "Club Teams  ";
  event.EventDate = "14/12/2026";
  pugi::xml_document document;
  PrintDealXML(document, BoardsOneAndThree(), 1, 3, event);
  const pugi::xml_node set = document.child("HANDSET");
  EXPECT_STREQ(set.attribute("HANDSET_ID").value(), "Red");
  EXPECT_STREQ(set.child_value("START_BOARD_NUMBER"), "1");
  EXPECT_STREQ(set.child_value("END_BOARD_NUMBER"), "3");
  std::vector<std::string> legend;
  for (const pugi::xml_node line : set.child("LEGEND").children("LINE")) {
    legend.push_back(line.child_value());
  }
  EXPECT_EQ(legend, (std::vector<std::string>{"Club Teams", "14/12/2026", "Hand Set ALPHA"}));
  std::vector<std::string> boards;
  for (const pugi::xml_node board : set.children("BOARD")) {
    std::string text = board.child_value("BOARD_NUMBER");
    for (const pugi::xml_node hand : board.children("HAND")) {
      text += std::string(" ") + hand.child_value("DIRECTION") + ":" + hand.child_value("SPADES");
      // A hand without a SPADES child is marked (none), which shows up for the removed board's
      // hands.
      if (!hand.child("SPADES")) text += "(none)";
    }
    boards.push_back(text + " " + board.child_value("DUPLICATES"));
  }
  // Board 2 is still written for the range, only without suits, and DUPLICATES is 0 for every
  // board.
  EXPECT_EQ(boards, (std::vector<std::string>{
                        "1 North:AKQ East:JT98 South:765 West:432 0",
                        "2 North:(none) East:(none) South:(none) West:(none) 0",
                        "3 North:J987 East:- South:AQ42 West:KT653 0",
                    }));
}

}  // namespace
}  // namespace pontaro
