/*
 * Builds report file names. The layout picks the mode flags and the extension, and the stem names
 * the report kind, such as a dated club print or a Swiss draw round. ReportFilePath joins folder,
 * stem, event number and extension: "Ranks", 12 and Csv give Ranks12.csv.
 */
#include "output/report_file.h"

#include "base/dates.h"

namespace pontaro {

ReportModes ModesOf(ReportLayout layout) {
  // Text and Scroll set neither flag, so both run in text mode.
  return {layout == ReportLayout::HtmlTable, layout == ReportLayout::Csv};
}

std::string LayoutExtension(ReportLayout layout, bool excel) {
  switch (layout) {
    case ReportLayout::HtmlTable:
      return excel ? ".xls" : ".htm";
    case ReportLayout::Csv:
      return ".csv";
    case ReportLayout::Scroll:
      return ".htm";
    case ReportLayout::Text:
      break;
  }
  // Text, and any value outside the four named ones, falls through to ".txt".
  return ".txt";
}

std::string ClubPrintStem(const std::string& event_date, bool multi_session, int session) {
  std::string stem =
      "ClubPrint" + UYear(event_date) + "-" + UMonth(event_date) + "-" + UDay(event_date) + "-";
  if (multi_session) stem += "S" + std::to_string(session) + "-";
  return stem;
}

std::string SwissDrawStem(int round) {
  return "SwissDraw" + std::to_string(round) + "-";
}

std::filesystem::path ReportFilePath(const std::filesystem::path& reports_folder,
                                     const std::string& stem, int event_number, ReportLayout layout,
                                     bool excel) {
  return reports_folder / (stem + std::to_string(event_number) + LayoutExtension(layout, excel));
}

}  // namespace pontaro
