/*
 * Renders report content as HTML, CSV or plain text, with the choice fixed at construction from
 * the layout. Reports call the cell, row and table methods in page order. Each method writes HTML
 * tags at once, or writes trimmed text followed by one comma per column for CSV, or writes text
 * unchanged in text mode, where the caller's own padding lines up the columns. Outside HTML,
 * heading cells from HeadingCentre and HeadingLeft wait in heading_line_. BeginTable clears that
 * line, EndHeadingRow writes it out, and EndTable reuses its length for the closing frame. The
 * free functions build page heads and the session and section line.
 */
#include "output/report_writer.h"

#include <array>
#include <cstdio>

#include "base/dates.h"
#include "base/text.h"
#include "output/html_escape.h"
#include "output/pagination.h"
#include "output/print_file_settings.h"

namespace pontaro {
namespace {

// resize both pads and cuts: at width 30, "North" gains 25 blanks, and a 40-character name keeps
// only its first 30.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// ("<TH COLSPAN=", 3) gives "<TH COLSPAN=3>"; the caller supplies everything before the number.
std::string Spanned(std::string_view open, int count) {
  return std::string(open) + std::to_string(count) + ">";
}

}  // namespace

ReportStyle LoadReportStyle(SettingsStore& settings) {
  // Read where the printer settings screen stores them.
  const PrinterSettings printer = LoadPrinterSettings(settings);
  // Fields map in order: the ranks and normal fonts and sizes, then the table, column, row and
  // background colours into table_colour, heading_colour, row_colour and background.
  return ReportStyle{printer.htm_ranks_font,  printer.htm_ranks_font_size,
                     printer.htm_normal_font, printer.htm_normal_font_size,
                     printer.htm_table,       printer.htm_col,
                     printer.htm_row,         printer.htm_bgd};
}

std::string CentreText(std::string_view text, int width) {
  const std::string trimmed = Trim(text);
  const int length = static_cast<int>(trimmed.size());
  // Integer halving drops an odd blank: "abc" at width 10 gets 3 blanks on each side, 9 characters
  // in all. Text wider than the width gets no blanks and is not cut.
  const std::string blanks(width > length ? static_cast<std::size_t>((width - length) / 2) : 0,
                           ' ');
  return blanks + trimmed + blanks;
}

std::string GetHtmlHeader(const std::string& title, const ReportStyle& style) {
  const std::string nl(kLineEnd);
  // This head styles rows through classes: tr.odd takes the heading colour, tr.even the row colour
  // and th the table colour. Only the title is escaped; the colours go in as stored.
  return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">" + nl +
         "<html xmlns=\"http://www.w3.org/1999/xhtml\">" + nl + "<head>" + nl +
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />" + nl +
         "<title>" + EscapeHtml(title) + "</title>" + nl +
         "<style media=\"screen\" type=\"text/css\">" + nl +
         "\tbody {font-family:Arial, Helvetica, sans-serif; font-size:0.8em; color:#000000; "
         "background-color:#ffffff;}" +
         nl +
         "\ttable {border-collapse:collapse;  border:#666666 solid 1px; margin:auto; "
         "background-color:#ffffff;}" +
         nl + "\ttr.odd {background-color:" + style.heading_colour + "}" + nl +
         "\ttr.even {background-color:" + style.row_colour + "}" + nl +
         "\ttd, th {padding:2px; border:#666666 solid 1px; text-align:left;}" + nl +
         "\tth {background-color:" + style.table_colour + "; font-weight:bold;}" + nl +
         "\t.right {text-align:right}" + nl + "\t.centre {text-align:center}" + nl +
         "\t.left {text-align:left}" + nl +
         "\th1 {font-size:130%; text-align:center; color:" + style.heading_colour + ";}" + nl +
         "\th2 {font-size:110%; text-align:center; color:" + style.heading_colour + ";}" + nl +
         "\t.footer {font-size:90%; text-align:center; color:#000066;}" + nl + "</style>" + nl +
         "</head>" + nl + "<body>" + nl;
}

std::string SessionSectionText(const EventRecord& event, int session, int section, bool team_of_8,
                               const std::vector<std::string>& section_names) {
  std::string line;
  // A positive session wins. Otherwise a multi-session event reads as all sessions, and any other
  // event shows its own session number.
  if (session > 0) {
    line = "Session " + std::to_string(session);
  } else if (event.EventKind == kKindMultiSession) {
    line = "Session All,  ";
  } else {
    line = "Session " + std::to_string(event.Session);
  }
  // Empty when no names are given, so the session > 0 branch then writes " Section " with nothing
  // after it.
  const std::string first = section_names.empty() ? std::string() : section_names[0];
  if (section == 0) {
    // Section 0 means the whole event: a control event says all sections, and any other event
    // shows its own section name padded or cut to 30 characters.
    line += event.IsControlEvent() ? " Section All" : " Section " + Padded(event.SectionName, 30);
  } else if (team_of_8 && section_names.size() >= 2) {
    line += " Section " + Trim(section_names[0]) + "/" + Trim(section_names[1]);
  } else if (session > 0) {
    // The chosen name goes in untrimmed. With no session given, the line names the section number
    // across sessions instead, e.g. " Section 2 in each Session".
    line += " Section " + first;
  } else {
    line += " Section " + std::to_string(section) + " in each Session";
  }
  return line;
}

ReportWriter::ReportWriter(std::ostream& out, ReportLayout layout, ReportStyle style)
    : out_(out), modes_(ModesOf(layout)), style_(std::move(style)) {}

std::string ReportWriter::Cell(std::string_view text) const {
  // Text mode keeps leading and trailing blanks, because callers pad values to column widths
  // there.
  if (text_mode()) return std::string(text);
  std::string trimmed = Trim(text);
  if (!html_mode()) return trimmed;
  // An empty HTML cell gets a non-breaking space so the cell still has content. Any other text is
  // escaped, since report text may come from data.
  return trimmed.empty() ? "&nbsp;" : EscapeHtml(trimmed);
}

void ReportWriter::Html(std::string_view open, std::string_view text, std::string_view close) {
  out_ << open << Cell(text) << close;
}

void ReportWriter::CsvOrText(std::string_view text, int commas) {
  out_ << Cell(text);
  // One comma per spanned column, so a span of 3 writes the text followed by two empty fields.
  // Text mode writes no separator.
  if (csv_mode()) out_ << std::string(static_cast<std::size_t>(commas), ',');
}

void ReportWriter::CollectHeading(std::string_view text) {
  heading_line_ += Cell(text);
  // Every CSV heading ends with a comma, so the written heading line ends with one too.
  if (csv_mode()) heading_line_ += ',';
}

void ReportWriter::WriteLine(std::string_view text) {
  out_ << text << kLineEnd;
}

void ReportWriter::HeadingCentre(std::string_view text) {
  // Outside HTML nothing reaches the stream here; the text waits in heading_line_ until
  // EndHeadingRow.
  html_mode() ? Html("<TH ALIGN=CENTER>", text, "</TH>") : CollectHeading(text);
}

void ReportWriter::HeadingLeft(std::string_view text) {
  html_mode() ? Html("<TH ALIGN=LEFT>", text, "</TH>") : CollectHeading(text);
}

void ReportWriter::HeadingCellCentre(std::string_view text) {
  // Unlike HeadingCentre, this writes to the stream at once in every mode.
  html_mode() ? Html("<TH ALIGN=CENTER>", text, "</TH>") : CsvOrText(text, 1);
}

void ReportWriter::HeadingCellLeft(std::string_view text) {
  html_mode() ? Html("<TH ALIGN=LEFT>", text, "</TH>") : CsvOrText(text, 1);
}

void ReportWriter::HeadingCell(std::string_view text) {
  html_mode() ? Html("<TH>", text, "</TH>") : CsvOrText(text, 1);
}

void ReportWriter::HeadingColSpanLeft(std::string_view text, int columns) {
  html_mode() ? Html(Spanned("<TH ALIGN=LEFT COLSPAN=", columns), text, "</TH>")
              : CsvOrText(text, columns);
}

void ReportWriter::HeadingColSpan(std::string_view text, int columns) {
  html_mode() ? Html(Spanned("<TH COLSPAN=", columns), text, "</TH>") : CsvOrText(text, columns);
}

void ReportWriter::HeadingColSpanMarkup(std::string_view html, int columns) {
  // Bypasses Cell, so the HTML is neither trimmed nor escaped. CSV and text modes get nothing, not
  // even a comma.
  if (html_mode()) out_ << Spanned("<TH COLSPAN=", columns) << html << "</TH>";
}

void ReportWriter::ValueCentre(std::string_view text) {
  html_mode() ? Html("<TD ALIGN=CENTER>", text, "</TD>") : CsvOrText(text, 1);
}

void ReportWriter::ValueLeft(std::string_view text) {
  html_mode() ? Html("<TD ALIGN=LEFT>", text, "</TD>") : CsvOrText(text, 1);
}

void ReportWriter::ValuePlain(std::string_view text) {
  // Outside HTML this writes nothing, so a CSV row has one field fewer than its HTML row has
  // cells.
  if (html_mode()) Html("<TD>", text, "</TD>");
}

void ReportWriter::ValueNoWrapLeft(std::string_view text) {
  if (html_mode()) Html("<TD NOWRAP=NOWRAP ALIGN=LEFT>", text, "</TD>");
}

void ReportWriter::ValueRowSpanLeft(std::string_view text, int rows) {
  // Outside HTML the value takes one field on the current row only; the other rows it spans in
  // HTML get no field for it.
  html_mode() ? Html(Spanned("<TD ALIGN=LEFT ROWSPAN=", rows), text, "</TD>") : CsvOrText(text, 1);
}

void ReportWriter::ValueRowSpanCentre(std::string_view text, int rows) {
  html_mode() ? Html(Spanned("<TD ALIGN=CENTER ROWSPAN=", rows), text, "</TD>")
              : CsvOrText(text, 1);
}

void ReportWriter::ValueColSpanCentre(std::string_view text, int columns) {
  html_mode() ? Html(Spanned("<TD ALIGN=CENTER COLSPAN=", columns), text, "</TD>")
              : CsvOrText(text, columns);
}

void ReportWriter::ValueColSpanLeft(std::string_view text, int columns) {
  html_mode() ? Html(Spanned("<TD ALIGN=LEFT COLSPAN=", columns), text, "</TD>")
              : CsvOrText(text, columns);
}

void ReportWriter::Caption(std::string_view text) {
  if (html_mode()) {
    Html("<CAPTION><B>", text, "</B></CAPTION>");
  } else {
    CsvOrText(text, 1);
  }
  // The line end comes in every mode, so a caption stands on its own line; in CSV it carries one
  // trailing comma.
  out_ << kLineEnd;
}

void ReportWriter::Title(int level, std::string_view text) {
  if (html_mode()) {
    const std::string n = std::to_string(level);
    Html("<H" + n + ">", text, "</H" + n + ">");
  } else {
    CsvOrText(text, 1);
  }
  out_ << kLineEnd;
}

void ReportWriter::BeginTable(TableFont font) {
  // Cleared in every mode, before the HTML-only return, so headings from an earlier table never
  // reach this table's heading row or closing frame.
  heading_line_.clear();
  if (!html_mode()) return;
  const bool ranks = font == TableFont::Ranks;
  // TableFont::Ranks tables take the ranks font and size, and all others take the normal ones:
  // "Arial" at 11 gives font-family:Arial;font-size:11pt.
  out_ << "<TABLE STYLE=\"font-family:" << (ranks ? style_.ranks_font : style_.normal_font)
       << ";font-size:" << (ranks ? style_.ranks_size : style_.normal_size) << "pt\">" << kLineEnd;
}

void ReportWriter::BeginHeadingRow() {
  if (html_mode()) out_ << "<TR BGCOLOR=\"" << style_.heading_colour << "\">";
}

void ReportWriter::EndHeadingRow() {
  if (html_mode()) {
    WriteLine("</TR>");
  } else if (csv_mode()) {
    // The collected line is written as it is, trailing comma included.
    WriteLine(heading_line_);
  } else {
    // The frame matches the heading line's length: a 14-character heading line sits between two
    // lines of 14 "=" signs.
    const std::string frame(heading_line_.size(), '=');
    WriteLine(frame);
    WriteLine(heading_line_);
    WriteLine(frame);
  }
}

void ReportWriter::BeginRow() {
  if (html_mode()) out_ << "<TR BGCOLOR=\"" << style_.row_colour << "\">";
}

void ReportWriter::BeginRow(std::string_view colour) {
  if (html_mode()) out_ << "<TR BGCOLOR=\"" << colour << "\">";
}

void ReportWriter::EndRow() {
  if (html_mode()) out_ << "</TR>";
  // Every mode ends the row with a line end; HTML closes the row tag first.
  out_ << kLineEnd;
}

void ReportWriter::EndTable() {
  if (html_mode()) {
    WriteLine("</TABLE>");
  } else if (text_mode() && !heading_line_.empty()) {
    WriteLine(std::string(heading_line_.size(), '='));
  }
}

void ReportWriter::Line(std::string_view text) {
  // HTML text is escaped because it may come from data; CSV and text get it unchanged, with no
  // trailing comma.
  html_mode() ? WriteLine(EscapeHtml(text)) : WriteLine(text);
}

void ReportWriter::Markup(std::string_view html) {
  if (html_mode()) WriteLine(html);
}

void ReportWriter::ForcedBreak() {
  // Break lines come from the pagination module and are written only in text mode.
  if (text_mode()) WriteLine(ForcedBreakLine());
}

void ReportWriter::BreakCandidate() {
  if (text_mode()) WriteLine(BreakCandidateLine());
}

void ReportWriter::PrintHTMHeader(const std::string& title, bool refresh,
                                  const std::string& country) {
  const std::string trimmed_country = Trim(country);
  // An exact match after trimming: these two countries get the gb2312 charset, and every other
  // country gets iso-8859-1.
  const bool chinese = trimmed_country == "China" || trimmed_country == "Chinese Taipei";
  WriteLine("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
  WriteLine("<html>");
  WriteLine("<HEAD>");
  WriteLine(std::string("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") +
            (chinese ? "gb2312" : "iso-8859-1") + "\">");
  if (refresh) WriteLine("<meta http-equiv=\"Refresh\" content=\"5\" /> ");
  WriteLine("<TITLE>" + EscapeHtml(title) + "</TITLE>");
  WriteLine("<STYLE TYPE=\"text/css\">");
  WriteLine(
      "H1 {text-align:center;font-family:Arial;font-weight:bold;    font-size:20pt;    "
      "color:#000000}");
  WriteLine(
      "H2 {text-align:center;font-family:Arial;font-weight:bold;    font-size:16pt;    "
      "color:#0000A0}");
  WriteLine(
      "H3 {text-align:center; font-family:Arial,sans-serif;   "
      "font-weight:bold;font-size:10pt;  color:#0000A0}");
  WriteLine(
      "H4 {text-align:center; font-family:Arial,sans-serif;   "
      "font-weight:bold;font-size:12pt;}");
  WriteLine(
      "TABLE {text-align:center; cellpadding:2; width:90%; font-weight:normal; border:4px "
      "ridge; padding:2px; border-collapse: collapse; background-color:#FFFFFF;}");
  WriteLine("TH {border:solid 1px #aaa}");
  WriteLine("TD {border:solid 1px #aaa}");
  WriteLine("CAPTION { margin-left: inherit; margin-right: inherit;}");
  WriteLine("</STYLE>");
  WriteLine("</HEAD> ");
  // Only the page background comes from the style here; fonts and sizes are fixed in the style
  // block above.
  WriteLine("<BODY BGCOLOR=\"" + style_.background + "\">");
}

void ReportWriter::ReportHeading(const std::string& report_header, const std::string& title) {
  // HTML shows both header and title as H2 lines. The other modes write only the trimmed header
  // and drop the title.
  if (html_mode()) {
    Title(2, report_header);
    Title(2, title);
  } else {
    WriteLine(Trim(report_header));
  }
}

void ReportWriter::PrintHeader(const EventRecord& event, int session, int section, bool team_of_8,
                               const std::vector<std::string>& section_names) {
  const std::string line = SessionSectionText(event, session, section, team_of_8, section_names);
  // In HTML the line goes through Title, so it is escaped and shown as an H3. Elsewhere it is
  // written raw, with no CSV comma.
  html_mode() ? Title(3, line) : WriteLine(line);
}

void ReportWriter::Footer(const LocalDateTime& now, const std::string& program_title,
                          const std::string& version) {
  std::array<char, 16> time{};
  // Each field is zero-padded to two digits: 9:05:03 prints as "09:05:03".
  std::snprintf(time.data(), time.size(), "%02d:%02d:%02d", now.hour, now.minute, now.second);
  const std::string line = std::string("(printed ") + time.data() + " " + FormatDate(now) + " " +
                           program_title + " " + version + ")";
  if (html_mode()) {
    // The line goes out as an H4, followed by a line break.
    Title(4, line);
    WriteLine("<BR>");
  } else {
    WriteLine(line);
  }
}

void ReportWriter::EndPage() {
  if (html_mode()) WriteLine("</BODY></HTML>");
}

}  // namespace pontaro
