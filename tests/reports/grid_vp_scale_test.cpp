// A drawn VP scale shown through the grid window reads as the VP scale report does.

#include <gtest/gtest.h>

#include "output/grid_export.h"
#include "platform/scripted_dialogs.h"
#include "reports/grid_vp_scale.h"

namespace pontaro {
namespace {

// Trailing spaces are dropped on both sides of the comparison, so only the visible text has to
// match.
std::string TrimEnd(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

TEST(VPScaleGridModel, TextExportMatchesTheScaleReport) {
  ScriptedDialogs dialogs;
  for (const auto& [method, scale, boards] : {std::tuple{0, 1, 24}, std::tuple{7, 3, 16}}) {
    const auto drawn = DisplayVPScalesTM(dialogs, method, scale, boards);
    ASSERT_TRUE(drawn);
    const GridModel grid = VPScaleGridModel(*drawn);
    // The grid holds every drawn row plus five more: rows 0 and 3 are merged headings, row 4 holds
    // the bold column titles, and row 5 is the first plain row.
    ASSERT_EQ(grid.Rows(), static_cast<int>(drawn->rows.size()) + 5);
    EXPECT_TRUE(grid.rows[0].merged && grid.rows[3].merged && !grid.rows[4].merged);
    EXPECT_TRUE(grid.Bold(4, 0) && grid.Bold(4, 1) && !grid.Bold(5, 0));

    std::vector<std::string> expected;
    for (const auto& line : VPScaleText(*drawn)) expected.push_back(TrimEnd(line));
    std::vector<std::string> lines;
    for (const auto& line : FlexTextLines(grid, 2)) lines.push_back(TrimEnd(line));
    // The method and scale in the failure message tell which of the two cases failed.
    EXPECT_EQ(lines, expected) << method << "/" << scale;
  }
}

TEST(VPScaleGridModel, WebTableSpansTheHeadingLines) {
  ScriptedDialogs dialogs;
  const auto drawn = DisplayVPScalesTM(dialogs, 0, 1, 24);
  ASSERT_TRUE(drawn);
  // The heading spans the whole table and the scale name spans both columns; the first data row
  // gets the odd class and a strong label.
  const std::string page = FlexHtmText(VPScaleGridModel(*drawn), false, ReportStyle{});
  EXPECT_NE(page.find("<th colspan=100%>Victory Point Scale</th>"), std::string::npos);
  EXPECT_NE(page.find("<td colspan=\"2\">VPScale : TAV</td>"), std::string::npos);
  EXPECT_NE(page.find("<tr class=\"odd\">\r\n\t\t\t<td><strong>Victory Points</strong></td>"),
            std::string::npos);
}

}  // namespace
}  // namespace pontaro
