#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "output/grid_model.h"
#include "output/report_writer.h"

namespace pontaro {

// The grid's rows as fixed-pitch text lines: each column as wide as its longest trimmed
// text (merged rows not counted), `gap` blanks between columns, right-aligned columns
// flush right. In a merged row a cell repeating the text before it is left out.
std::vector<std::string> FlexTextLines(const GridModel& grid, int gap);

// The exports of the grid window; each replaces `file`. Throw ProgramError when the
// file cannot be written.
void FlexToTxt(const std::filesystem::path& file, const GridModel& grid, int gap);
// One line per row, cells joined by "," as they are (no quoting); a merged row writes
// its first cell only.
void FlexToCSV(const std::filesystem::path& file, const GridModel& grid);
// A grid page with its own style block; `marquee` wraps it in a scrolling marquee.
void FlexToHTM(const std::filesystem::path& file, const GridModel& grid, bool marquee,
               const ReportStyle& style);
// The same table for the spreadsheet, which ignores the style block: colours on cells.
void FlexToExcel(const std::filesystem::path& file, const GridModel& grid,
                 const ReportStyle& style);

// The page and spreadsheet texts, for callers that write elsewhere.
std::string FlexHtmText(const GridModel& grid, bool marquee, const ReportStyle& style);
std::string FlexExcelText(const GridModel& grid, const ReportStyle& style);

// What FlexReport writes: the form numbers other screens pass.
enum class FlexForm { Text = 1, Html = 2, Csv = 3, Marquee = 4, Window = 5, Excel = 6 };

// Writes a grid report in the given form (any unknown form as text). The window form
// writes nothing and returns false: the caller shows the grid window instead.
bool FlexReport(int form, const std::filesystem::path& file, const GridModel& grid, int gap,
                const ReportStyle& style);

}  // namespace pontaro
