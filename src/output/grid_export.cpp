/*
 * Writes a GridModel out as fixed-pitch text, CSV, an HTML page (optionally scrolling) or an HTML
 * table for a spreadsheet. FlexReport picks the form by number, and each writer replaces the whole
 * file through WriteWhole. The text form lays out columns from widths measured over the unmerged
 * rows. Both HTML forms come from one table builder that differs only in borders, colours and
 * trimming, and both collapse runs of equal cells in merged rows into one spanning cell.
 */
#include "output/grid_export.h"

#include <algorithm>
#include <fstream>

#include "base/text.h"
#include "output/html_escape.h"
#include "platform/error_trap.h"

namespace pontaro {

namespace {

const std::string kNl(kLineEnd);

// Truncates and writes in binary, so the bytes, including kLineEnd, land as built. A failure to
// open or to write throws ProgramError.
void WriteWhole(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw ProgramError(kErrorFileAccess, "Path/File access error");
}

// Every line, the last included, ends with kLineEnd.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + kNl;
  return bytes;
}

// The number of cells from `column` on that hold the same text in a merged row.
int MergedRun(const GridModel& grid, int row, int column) {
  // In a merged row, equal neighbours are counted, empty texts included. For example, "A","A","B"
  // gives a run of 2 at column 0.
  if (!grid.rows[static_cast<size_t>(row)].merged) return 1;
  int run = 1;
  while (column + run < grid.Columns() && grid.Text(row, column + run) == grid.Text(row, column)) {
    ++run;
  }
  return run;
}

struct HtmlFlavour {
  bool excel = false;
};

std::string TableText(const GridModel& grid, bool marquee, const ReportStyle& style,
                      HtmlFlavour flavour) {
  std::string page;
  if (marquee) {
    page +=
        "<MARQUEE SCROLLAMOUNT=\"2\" SCROLLDELAY=\"20\" ONMOUSEDOWN=this.stop() "
        "ONMOUSEUP=this.start() TRUESPEED=TRUE ALIGN=MIDDLE DIRECTION=UP HEIGHT=100% "
        "WIDTH='100%' >" +
        kNl;
  }
  page += GetHtmlHeader("names", style);
  page += flavour.excel ? "\t<table border=1>" : "\t<table>";
  page += kNl + "\t\t<tr>" + kNl;
  // The heading row becomes one spanning cell holding column 0's text when it is merged, or one
  // cell per column otherwise. The spreadsheet form spans the exact column count with the table
  // colour; the page form uses colspan=100%.
  if (grid.Rows() > 0) {
    if (grid.rows[0].merged) {
      page += flavour.excel ? "\t\t\t<th colspan=\"" + std::to_string(grid.Columns()) +
                                  "\" BGCOLOR=" + style.table_colour + ">"
                            : std::string("\t\t\t<th colspan=100%>");
      page += EscapeHtml(grid.Text(0, 0)) + "</th>" + kNl;
    } else {
      for (int c = 0; c < grid.Columns(); ++c) {
        page += "\t\t\t<th>" + EscapeHtml(grid.Text(0, c)) + "</th>" + kNl;
      }
    }
  }
  page += "\t\t</tr>" + kNl;
  for (int r = 1; r < grid.Rows(); ++r) {
    // The "odd" class is not an alternation: it marks row 1 and any row whose first cell is bold,
    // and every other row is "even".
    const bool odd = r == 1 || grid.Bold(r, 0);
    page += odd ? "\t\t<tr class=\"odd\">" : "\t\t<tr class=\"even\">";
    page += kNl;
    for (int c = 0; c < grid.Columns();) {
      // Column c is advanced by the run so that cells folded into a colspan are not written again.
      const int run = MergedRun(grid, r, c);
      page += "\t\t\t<td";
      if (flavour.excel) {
        page += " BGCOLOR=\"" + (odd ? style.heading_colour : style.row_colour) + "\"";
      }
      if (run > 1) page += " colspan=\"" + std::to_string(run) + "\"";
      // Only right and centred columns get a class; left columns use the page's default.
      switch (grid.Alignment(c)) {
        case GridAlign::Right:
          page += " class=\"right\">";
          break;
        case GridAlign::Centre:
          page += " class=\"centre\">";
          break;
        default:
          page += ">";
      }
      const std::string text = EscapeHtml(grid.Text(r, c));
      // The test is made on the escaped text, and a blank or all-space cell is written as
      // "&nbsp;". Bold text is trimmed only in the page form.
      if (Trim(text).empty()) {
        page += "&nbsp;";
      } else if (grid.Bold(r, c)) {
        page += "<strong>" + (flavour.excel ? text : Trim(text)) + "</strong>";
      } else {
        page += text;
      }
      page += "</td>" + kNl;
      c += run;
    }
    page += "\t\t</tr>" + kNl;
  }
  // The table is followed by closing body and html tags, and the marquee is closed after those.
  page += "\t</table>" + kNl + "</body></html>" + kNl;
  if (marquee) page += "</MARQUEE>" + kNl;
  return page;
}

}  // namespace

// Starts are cumulative. With widths 5 and 3 and a gap of 2, columns start at 0 and 7; a negative
// gap counts as 0. Lines are not padded after their last text.
std::vector<std::string> FlexTextLines(const GridModel& grid, int gap) {
  const int columns = grid.Columns();
  std::vector<size_t> widths(static_cast<size_t>(columns), 0);
  for (int r = 0; r < grid.Rows(); ++r) {
    if (grid.rows[static_cast<size_t>(r)].merged) continue;
    for (int c = 0; c < columns; ++c) {
      widths[static_cast<size_t>(c)] =
          std::max(widths[static_cast<size_t>(c)], Trim(grid.Text(r, c)).size());
    }
  }
  std::vector<size_t> starts(static_cast<size_t>(columns), 0);  // 0-based positions
  for (int c = 1; c < columns; ++c) {
    starts[static_cast<size_t>(c)] = starts[static_cast<size_t>(c) - 1] +
                                     widths[static_cast<size_t>(c) - 1] +
                                     static_cast<size_t>(std::max(gap, 0));
  }

  std::vector<std::string> lines;
  for (int r = 0; r < grid.Rows(); ++r) {
    const bool merged = grid.rows[static_cast<size_t>(r)].merged;
    std::string line;
    for (int c = 0; c < columns; ++c) {
      const std::string text = Trim(grid.Text(r, c));
      // In a merged row, a text equal to the one before it is skipped, so "Round 1","Round 1",""
      // writes "Round 1" once.
      if (merged && c > 0 && !text.empty() && Trim(grid.Text(r, c - 1)) == text) continue;
      const size_t start = starts[static_cast<size_t>(c)];
      // This only happens in merged rows, whose long texts were left out of the widths.
      if (line.size() > start) {
        // A merged text ran over this column: keep the next one apart from it.
        if (!text.empty()) line += ' ' + text;
        continue;
      }
      line.append(start - line.size(), ' ');
      // Merged rows are never right-aligned here. That keeps width minus size from going below
      // zero, since every unmerged text was counted in its column's width. For example, width 5
      // and "12" give three blanks, then "12".
      if (grid.Alignment(c) == GridAlign::Right && !merged) {
        line.append(widths[static_cast<size_t>(c)] - text.size(), ' ');
      }
      line += text;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void FlexToTxt(const std::filesystem::path& file, const GridModel& grid, int gap) {
  WriteWhole(file, JoinLines(FlexTextLines(grid, gap)));
}

void FlexToCSV(const std::filesystem::path& file, const GridModel& grid) {
  std::vector<std::string> lines;
  for (int r = 0; r < grid.Rows(); ++r) {
    std::string line = grid.Text(r, 0);
    if (!grid.rows[static_cast<size_t>(r)].merged) {
      for (int c = 1; c < grid.Columns(); ++c) line += "," + grid.Text(r, c);
    }
    lines.push_back(std::move(line));
  }
  WriteWhole(file, JoinLines(lines));
}

std::string FlexHtmText(const GridModel& grid, bool marquee, const ReportStyle& style) {
  return TableText(grid, marquee, style, HtmlFlavour{false});
}

std::string FlexExcelText(const GridModel& grid, const ReportStyle& style) {
  return TableText(grid, false, style, HtmlFlavour{true});
}

void FlexToHTM(const std::filesystem::path& file, const GridModel& grid, bool marquee,
               const ReportStyle& style) {
  WriteWhole(file, FlexHtmText(grid, marquee, style));
}

void FlexToExcel(const std::filesystem::path& file, const GridModel& grid,
                 const ReportStyle& style) {
  WriteWhole(file, FlexExcelText(grid, style));
}

bool FlexReport(int form, const std::filesystem::path& file, const GridModel& grid, int gap,
                const ReportStyle& style) {
  // Text (1) and any unknown number fall to the default and write text. Window writes no file.
  switch (form) {
    case static_cast<int>(FlexForm::Html):
      FlexToHTM(file, grid, false, style);
      return true;
    case static_cast<int>(FlexForm::Csv):
      FlexToCSV(file, grid);
      return true;
    case static_cast<int>(FlexForm::Marquee):
      FlexToHTM(file, grid, true, style);
      return true;
    case static_cast<int>(FlexForm::Window):
      return false;
    case static_cast<int>(FlexForm::Excel):
      FlexToExcel(file, grid, style);
      return true;
    default:
      FlexToTxt(file, grid, gap);
      return true;
  }
}

}  // namespace pontaro
