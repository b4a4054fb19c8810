// The grid window's exports, byte for byte, over small grids made for each layout rule.

#include <gtest/gtest.h>

#include "output/grid_export.h"
#include "output/grid_model.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;

// Builds a grid from column alignments plus rows in order, where each row is its cell texts and
// whether it is merged, as passed to AddRow.
GridModel Grid(std::vector<GridAlign> alignments,
               std::vector<std::pair<std::vector<std::string>, bool>> rows) {
  GridModel grid;
  grid.alignments = std::move(alignments);
  for (auto& [texts, merged] : rows) grid.AddRow(texts, merged);
  return grid;
}

// Uses three distinct colours so each BGCOLOR in the spreadsheet test shows its source:
// table_colour on the merged heading, heading_colour on the odd rows and row_colour on the even
// ones.
ReportStyle Colours() {
  ReportStyle style;
  style.table_colour = "#333333";
  style.heading_colour = "#111111";
  style.row_colour = "#222222";
  return style;
}

struct TextCase {
  const char* name;
  GridModel grid;
  int gap;
  std::vector<std::string> lines;
};

TEST(FlexTextLines, PlacesEveryCellAtItsColumn) {
  // In case one the left column is as wide as "East Side", 9, so gap 2 starts the next column at
  // 11. The right column is 4 wide ("IMPs", and " 12 " trims to 2), so its texts end at 15:
  // "North", 8 spaces, then "12". In case three the merged "Long title" runs to 10, past where
  // column two starts (2 + 2 = 4), so "x" goes after one blank at 11.
  const TextCase cases[] = {
      {"right column flush right, widths from trimmed texts",
       Grid({GridAlign::Left, GridAlign::Right},
            {{{"Team", "IMPs"}, false}, {{"North", " 12 "}, false}, {{"East Side", "7"}, false}}),
       2,
       {"Team       IMPs", "North        12", "East Side     7"}},
      {"merged row repeats once and does not widen its columns",
       Grid({GridAlign::Left, GridAlign::Left}, {{{"Session 1 results", "Session 1 results"}, true},
                                                 {{"A", "B"}, false},
                                                 {{"Alpha", "1"}, false}}),
       1,
       {"Session 1 results", "A     B", "Alpha 1"}},
      {"merged text running over the next column keeps a blank before the next text",
       Grid({GridAlign::Left, GridAlign::Left},
            {{{"Long title", "x"}, true}, {{"ab", "cd"}, false}}),
       2,
       {"Long title x", "ab  cd"}},
      {"centred column is written from its start",
       Grid({GridAlign::Centre, GridAlign::Left},
            {{{"Pos", "Name"}, false}, {{"1", "Ann"}, false}}),
       2,
       {"Pos  Name", "1    Ann"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FlexTextLines(c.grid, c.gap), c.lines) << c.name;
  }
}

TEST(FlexExports, TextAndCsvFiles) {
  testing::TempFolder folder;
  const GridModel grid = Grid(
      {GridAlign::Left, GridAlign::Right},
      {{{"Results", "Results"}, true}, {{"Team", "VPs"}, false}, {{"Smith, J", " 12.5"}, false}});
  // Gives the same layout as FlexTextLines with CRLF after every line: "Smith, J" is 8 wide, gap
  // 2, and the trimmed "12.5" ends at 14, as "VPs" does.
  FlexToTxt(folder.path() / "g.txt", grid, 2);
  EXPECT_EQ(ReadFileBytes(folder.path() / "g.txt"),
            "Results\r\nTeam       VPs\r\nSmith, J  12.5\r\n");
  // No quoting: the comma in a name splits it; cells go as they are.
  FlexToCSV(folder.path() / "g.csv", grid);
  // CSV keeps texts untrimmed, so " 12.5" keeps its space, and the merged row is written once.
  EXPECT_EQ(ReadFileBytes(folder.path() / "g.csv"), "Results\r\nTeam,VPs\r\nSmith, J, 12.5\r\n");
}

GridModel TableGrid(bool merged_heading) {
  // Starts with a heading row, either one merged "Pairs" across all three columns or three plain
  // headings. Then come the column names, a bold " Alpha " with its spaces, a "Beta" row merged
  // over its first two cells beside a separate "2", and a row holding an empty cell and a
  // space-only cell.
  GridModel grid =
      Grid({GridAlign::Left, GridAlign::Centre, GridAlign::Right},
           {{{"Pairs", merged_heading ? "Pairs" : "No", merged_heading ? "Pairs" : "Score"},
             merged_heading},
            {{"Name", "No", "Score"}, false},
            {{" Alpha ", "1", "5"}, false},
            {{"Beta", "Beta", "2"}, true},
            {{"", " ", "3"}, false}});
  grid.rows[2].cells[0].bold = true;
  return grid;
}

TEST(FlexExports, WebTableRows) {
  // The first row becomes th cells. Name and Alpha get class odd, while Beta and the blank row get
  // even. Centre and right cells carry a class but left cells do not. " Alpha " is trimmed inside
  // strong, the merged Beta becomes one cell with colspan="2", and empty or space-only cells
  // become &nbsp;.
  const std::string page = FlexHtmText(TableGrid(false), false, Colours());
  const std::string head = GetHtmlHeader("names", Colours());
  ASSERT_EQ(page.substr(0, head.size()), head);
  EXPECT_EQ(page.substr(head.size()),
            "\t<table>\r\n\t\t<tr>\r\n"
            "\t\t\t<th>Pairs</th>\r\n\t\t\t<th>No</th>\r\n\t\t\t<th>Score</th>\r\n"
            "\t\t</tr>\r\n"
            "\t\t<tr class=\"odd\">\r\n"
            "\t\t\t<td>Name</td>\r\n\t\t\t<td class=\"centre\">No</td>\r\n"
            "\t\t\t<td class=\"right\">Score</td>\r\n\t\t</tr>\r\n"
            "\t\t<tr class=\"odd\">\r\n"
            "\t\t\t<td><strong>Alpha</strong></td>\r\n\t\t\t<td class=\"centre\">1</td>\r\n"
            "\t\t\t<td class=\"right\">5</td>\r\n\t\t</tr>\r\n"
            "\t\t<tr class=\"even\">\r\n"
            "\t\t\t<td colspan=\"2\">Beta</td>\r\n\t\t\t<td class=\"right\">2</td>\r\n"
            "\t\t</tr>\r\n"
            "\t\t<tr class=\"even\">\r\n"
            "\t\t\t<td>&nbsp;</td>\r\n\t\t\t<td class=\"centre\">&nbsp;</td>\r\n"
            "\t\t\t<td class=\"right\">3</td>\r\n\t\t</tr>\r\n"
            "\t</table>\r\n</body></html>\r\n");
}

TEST(FlexExports, MergedHeadingAndMarquee) {
  const std::string page = FlexHtmText(TableGrid(true), true, Colours());
  // rfind from position 0 can only match at 0, so this checks that the page starts with the
  // MARQUEE tag followed directly by the doctype.
  EXPECT_EQ(page.rfind("<MARQUEE SCROLLAMOUNT=\"2\" SCROLLDELAY=\"20\" ONMOUSEDOWN=this.stop() "
                       "ONMOUSEUP=this.start() TRUESPEED=TRUE ALIGN=MIDDLE DIRECTION=UP "
                       "HEIGHT=100% WIDTH='100%' >\r\n<!DOCTYPE",
                       0),
            0u);
  // In the web page a merged heading spans colspan=100%.
  EXPECT_NE(page.find("\t\t<tr>\r\n\t\t\t<th colspan=100%>Pairs</th>\r\n\t\t</tr>\r\n"),
            std::string::npos);
  EXPECT_TRUE(page.ends_with("\t</table>\r\n</body></html>\r\n</MARQUEE>\r\n"));
}

TEST(FlexExports, SpreadsheetTableColoursEveryCell) {
  testing::TempFolder folder;
  FlexToExcel(folder.path() / "g.xls", TableGrid(true), Colours());
  const std::string page = ReadFileBytes(folder.path() / "g.xls");
  const std::string head = GetHtmlHeader("names", Colours());
  ASSERT_EQ(page.substr(0, head.size()), head);
  // Unlike the web page, this has border=1, a merged heading with colspan="3", a BGCOLOR on every
  // cell, and " Alpha " kept with its spaces.
  EXPECT_EQ(page.substr(head.size()),
            "\t<table border=1>\r\n\t\t<tr>\r\n"
            "\t\t\t<th colspan=\"3\" BGCOLOR=#333333>Pairs</th>\r\n"
            "\t\t</tr>\r\n"
            "\t\t<tr class=\"odd\">\r\n"
            "\t\t\t<td BGCOLOR=\"#111111\">Name</td>\r\n"
            "\t\t\t<td BGCOLOR=\"#111111\" class=\"centre\">No</td>\r\n"
            "\t\t\t<td BGCOLOR=\"#111111\" class=\"right\">Score</td>\r\n\t\t</tr>\r\n"
            "\t\t<tr class=\"odd\">\r\n"
            "\t\t\t<td BGCOLOR=\"#111111\"><strong> Alpha </strong></td>\r\n"
            "\t\t\t<td BGCOLOR=\"#111111\" class=\"centre\">1</td>\r\n"
            "\t\t\t<td BGCOLOR=\"#111111\" class=\"right\">5</td>\r\n\t\t</tr>\r\n"
            "\t\t<tr class=\"even\">\r\n"
            "\t\t\t<td BGCOLOR=\"#222222\" colspan=\"2\">Beta</td>\r\n"
            "\t\t\t<td BGCOLOR=\"#222222\" class=\"right\">2</td>\r\n\t\t</tr>\r\n"
            "\t\t<tr class=\"even\">\r\n"
            "\t\t\t<td BGCOLOR=\"#222222\">&nbsp;</td>\r\n"
            "\t\t\t<td BGCOLOR=\"#222222\" class=\"centre\">&nbsp;</td>\r\n"
            "\t\t\t<td BGCOLOR=\"#222222\" class=\"right\">3</td>\r\n\t\t</tr>\r\n"
            "\t</table>\r\n</body></html>\r\n");
}

TEST(FlexReport, WritesTheFormAskedFor) {
  testing::TempFolder folder;
  const GridModel grid = Grid({GridAlign::Left, GridAlign::Left}, {{{"a", "b"}, false}});
  // Forms 1 and 0 write text with gap 2, form 3 writes CSV, forms 2 and 6 write a web page, and
  // form 4 writes the marquee page.
  const struct {
    int form;
    std::string start;
  } cases[] = {{1, "a  b\r\n"}, {2, "<!DOCTYPE"}, {3, "a,b\r\n"},
               {4, "<MARQUEE"}, {6, "<!DOCTYPE"}, {0, "a  b\r\n"}};
  for (const auto& c : cases) {
    const auto file = folder.path() / ("r" + std::to_string(c.form));
    EXPECT_TRUE(FlexReport(c.form, file, grid, 2, ReportStyle{})) << c.form;
    EXPECT_TRUE(ReadFileBytes(file).starts_with(c.start)) << c.form;
  }
  // Forms 2 and 6 both start with the doctype, but only 6 gives the bordered spreadsheet table.
  EXPECT_NE(ReadFileBytes(folder.path() / "r6").find("<table border=1>"), std::string::npos);
  // Form 5 fails and leaves no file behind.
  EXPECT_FALSE(FlexReport(5, folder.path() / "r5", grid, 2, ReportStyle{}));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "r5"));
}

TEST(SortGridRows, SortsDataRowsBelowTheColumnHeadings) {
  GridModel grid = Grid({GridAlign::Left, GridAlign::Left}, {{{"T", "T"}, true},
                                                             {{"Name", "Pos"}, false},
                                                             {{"b", "2"}, false},
                                                             {{"a", "1"}, false},
                                                             {{"c", "2"}, false},
                                                             {{"A", "3"}, false}});
  auto column = [&grid](int c) {
    std::string texts;
    for (int r = 0; r < grid.Rows(); ++r) texts += grid.Text(r, c) + " ";
    return texts;
  };
  // The merged title and the headings stay on top. Data rows b2, a1, c2, A3 sort ascending by Pos
  // to a1, b2, c2, A3 and descending to A3, b2, c2, a1, so the equal b and c keep their order both
  // ways.
  SortGridRows(grid, 1, true);
  EXPECT_EQ(column(0), "T Name a b c A ");  // equal texts keep their order
  SortGridRows(grid, 1, false);
  EXPECT_EQ(column(0), "T Name A b c a ");
  SortGridRows(grid, 0, true);
  EXPECT_EQ(column(0), "T Name A a b c ");
}

}  // namespace
}  // namespace pontaro
