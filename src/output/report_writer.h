#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "output/report_file.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "store/event_record.h"

namespace pontaro {

// Report files end their lines as the program's other text files do.
inline constexpr std::string_view kLineEnd = "\r\n";

// Fonts and colours of HTML reports (KVR / Printer settings).
struct ReportStyle {
  std::string ranks_font = "Arial";
  int ranks_size = 11;
  std::string normal_font = "Arial";
  int normal_size = 11;
  std::string table_colour = "#FFFFFF";    // table titles (HTMTable)
  std::string heading_colour = "#FFFFFF";  // heading rows (HTMCol)
  std::string row_colour = "#FFFFFF";      // data rows (HTMRow)
  std::string background = "#FFFFFF";      // page background (HTMBgd)
};
ReportStyle LoadReportStyle(SettingsStore& settings);

// Which font an HTML table takes.
enum class TableFont { Ranks, Normal };

// The trimmed text with (width - length) / 2 blanks on each side.
std::string CentreText(std::string_view text, int width);

// The head of a grid page: DOCTYPE, XHTML html tag, style block, up to "<body>".
std::string GetHtmlHeader(const std::string& title, const ReportStyle& style);

// The session and section line of a report header. section_names holds the name of
// the chosen section, or the two section names of a team-of-8 event.
std::string SessionSectionText(const EventRecord& event, int session, int section, bool team_of_8,
                               const std::vector<std::string>& section_names);

// Writes one report run. Reports emit cells, rows and tables; the writer renders
// them for the run's layout, so no report writes HTML, commas or fill itself. Every text
// a report hands over may come from data: in HTML it is escaped here (see EscapeHtml).
// Only Markup and HeadingColSpanMarkup write program-made HTML as it is.
class ReportWriter {
 public:
  ReportWriter(std::ostream& out, ReportLayout layout, ReportStyle style = {});

  bool html_mode() const { return modes_.html; }
  bool csv_mode() const { return modes_.csv; }
  bool text_mode() const { return !modes_.html && !modes_.csv; }
  const ReportStyle& style() const { return style_; }

  // Heading cells collected into the heading line (written at once in HTML).
  void HeadingCentre(std::string_view text);
  void HeadingLeft(std::string_view text);
  // Heading cells written at once in every mode.
  void HeadingCellCentre(std::string_view text);
  void HeadingCellLeft(std::string_view text);
  void HeadingCell(std::string_view text);
  void HeadingColSpanLeft(std::string_view text, int columns);
  // A heading cell across `columns`, centred as heading cells are by default.
  void HeadingColSpan(std::string_view text, int columns);
  // The same cell holding program-made HTML, written as it is (HTML only).
  void HeadingColSpanMarkup(std::string_view html, int columns);

  void ValueCentre(std::string_view text);
  void ValueLeft(std::string_view text);
  // HTML only; nothing in the other modes.
  void ValuePlain(std::string_view text);
  void ValueNoWrapLeft(std::string_view text);
  void ValueRowSpanLeft(std::string_view text, int rows);
  void ValueRowSpanCentre(std::string_view text, int rows);
  void ValueColSpanCentre(std::string_view text, int columns);
  void ValueColSpanLeft(std::string_view text, int columns);

  void Caption(std::string_view text);
  // Titles 1 to 4: <H1> .. <H4> in HTML; a line of its own elsewhere.
  void Title(int level, std::string_view text);

  void BeginTable(TableFont font);
  void BeginHeadingRow();
  // HTML closes the row; text mode prints the heading line framed by "=" lines; CSV
  // prints the heading line.
  void EndHeadingRow();
  void BeginRow();
  // A row in the given background colour (HTML; the other modes as BeginRow).
  void BeginRow(std::string_view colour);
  void EndRow();
  void EndTable();
  const std::string& HeadingLine() const { return heading_line_; }

  // A line of text: as it is, escaped in HTML.
  void Line(std::string_view text);
  // A line of program-made HTML, written as it is; nothing in the other modes.
  void Markup(std::string_view html);
  // Page-break lines, text mode only.
  void ForcedBreak();
  void BreakCandidate();

  // Report frame.
  void PrintHTMHeader(const std::string& title, bool refresh, const std::string& country);
  // The event's report heading, then in HTML the report's title.
  void ReportHeading(const std::string& report_header, const std::string& title);
  // The session and section line (see SessionSectionText).
  void PrintHeader(const EventRecord& event, int session, int section, bool team_of_8,
                   const std::vector<std::string>& section_names);
  // "(printed hh:mm:ss dd/mm/yyyy <program> <version>)".
  void Footer(const LocalDateTime& now, const std::string& program_title,
              const std::string& version);
  // "</BODY></HTML>" in HTML.
  void EndPage();

 private:
  std::string Cell(std::string_view text) const;
  void Html(std::string_view open, std::string_view text, std::string_view close);
  void CsvOrText(std::string_view text, int commas);
  void CollectHeading(std::string_view text);
  void WriteLine(std::string_view text);

  std::ostream& out_;
  ReportModes modes_;
  ReportStyle style_;
  std::string heading_line_;
};

}  // namespace pontaro
