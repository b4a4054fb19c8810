/*
 * Tests the report writer, which renders one sequence of calls as an HTML table, CSV, plain text
 * or scroll text, depending on the ReportLayout given when it is built. Render builds a fresh
 * writer over a string stream, runs a callback of writer calls and returns every byte written, so
 * each test compares whole outputs for each layout. Further tests cover HTML page heads, the
 * report heading and footer frame, the session and section line, style loading from printer
 * settings, text centring, and report file names and mode flags.
 */
#include "output/report_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "output/report_file.h"
#include "platform/memory_settings_store.h"

namespace pontaro {
namespace {

// A new writer is built on each call, so nothing carries over between layouts. The default style
// is a value-initialised ReportStyle and is moved into the writer.
std::string Render(ReportLayout layout, const std::function<void(ReportWriter&)>& write,
                   ReportStyle style = {}) {
  std::ostringstream out;
  ReportWriter writer(out, layout, std::move(style));
  write(writer);
  return out.str();
}

// One writer call with its expected output in HTML, CSV and text; the text column is checked for
// both Text and Scroll.
struct CellCase {
  const char* kind;
  std::function<void(ReportWriter&)> write;
  const char* html;
  const char* csv;
  const char* text;
};

TEST(ReportWriter, EveryCellKindRendersPerMode) {
  // The name has a blank at each end and a comma inside. HTML and CSV get it trimmed and text
  // keeps the blanks. The CSV cell is not quoted, so the comma stays bare.
  const std::string name = " Smith, J ";
  // ValuePlain and ValueNoWrapLeft write nothing outside HTML. A column span of n writes the
  // trimmed text and then n commas in CSV, for example three commas for HeadingColSpanLeft with 3.
  // A value of only blanks becomes &nbsp; in HTML and a lone comma in CSV, and stays as three
  // blanks in text.
  const std::vector<CellCase> cases = {
      {"heading cell centre", [&](ReportWriter& w) { w.HeadingCellCentre(name); },
       "<TH ALIGN=CENTER>Smith, J</TH>", "Smith, J,", " Smith, J "},
      {"heading cell left", [&](ReportWriter& w) { w.HeadingCellLeft(name); },
       "<TH ALIGN=LEFT>Smith, J</TH>", "Smith, J,", " Smith, J "},
      {"heading cell plain", [&](ReportWriter& w) { w.HeadingCell(name); }, "<TH>Smith, J</TH>",
       "Smith, J,", " Smith, J "},
      {"heading colspan", [&](ReportWriter& w) { w.HeadingColSpanLeft(name, 3); },
       "<TH ALIGN=LEFT COLSPAN=3>Smith, J</TH>", "Smith, J,,,", " Smith, J "},
      {"value centre", [&](ReportWriter& w) { w.ValueCentre(name); },
       "<TD ALIGN=CENTER>Smith, J</TD>", "Smith, J,", " Smith, J "},
      {"value left", [&](ReportWriter& w) { w.ValueLeft(name); }, "<TD ALIGN=LEFT>Smith, J</TD>",
       "Smith, J,", " Smith, J "},
      {"value plain", [&](ReportWriter& w) { w.ValuePlain(name); }, "<TD>Smith, J</TD>", "", ""},
      {"value nowrap", [&](ReportWriter& w) { w.ValueNoWrapLeft(name); },
       "<TD NOWRAP=NOWRAP ALIGN=LEFT>Smith, J</TD>", "", ""},
      {"rowspan left", [&](ReportWriter& w) { w.ValueRowSpanLeft(name, 2); },
       "<TD ALIGN=LEFT ROWSPAN=2>Smith, J</TD>", "Smith, J,", " Smith, J "},
      {"rowspan centre", [&](ReportWriter& w) { w.ValueRowSpanCentre(name, 4); },
       "<TD ALIGN=CENTER ROWSPAN=4>Smith, J</TD>", "Smith, J,", " Smith, J "},
      {"colspan centre", [&](ReportWriter& w) { w.ValueColSpanCentre(name, 2); },
       "<TD ALIGN=CENTER COLSPAN=2>Smith, J</TD>", "Smith, J,,", " Smith, J "},
      {"colspan left", [&](ReportWriter& w) { w.ValueColSpanLeft(name, 2); },
       "<TD ALIGN=LEFT COLSPAN=2>Smith, J</TD>", "Smith, J,,", " Smith, J "},
      {"caption", [&](ReportWriter& w) { w.Caption(name); },
       "<CAPTION><B>Smith, J</B></CAPTION>\r\n", "Smith, J,\r\n", " Smith, J \r\n"},
      {"title 1", [&](ReportWriter& w) { w.Title(1, name); }, "<H1>Smith, J</H1>\r\n",
       "Smith, J,\r\n", " Smith, J \r\n"},
      {"title 4", [&](ReportWriter& w) { w.Title(4, name); }, "<H4>Smith, J</H4>\r\n",
       "Smith, J,\r\n", " Smith, J \r\n"},
      {"empty value", [](ReportWriter& w) { w.ValueCentre("   "); }, "<TD ALIGN=CENTER>&nbsp;</TD>",
       ",", "   "},
  };
  for (const CellCase& c : cases) {
    // Labels any failure with the case kind, because the four checks below run inside one loop.
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Render(ReportLayout::HtmlTable, c.write), c.html);
    EXPECT_EQ(Render(ReportLayout::Csv, c.write), c.csv);
    EXPECT_EQ(Render(ReportLayout::Text, c.write), c.text);
    // Scroll output must match Text output for every cell kind in the table.
    EXPECT_EQ(Render(ReportLayout::Scroll, c.write), c.text);
  }
}

// Lines of text may hold names: only the program's own markup reaches a page as it is.
TEST(ReportWriter, TextLinesEscapedMarkupAsItIs) {
  // In HTML, Line escapes ampersand, angle brackets and both kinds of quote. Markup and
  // HeadingColSpanMarkup pass their text through unchanged, so an entity such as &nbsp; survives.
  const auto write = [](ReportWriter& w) {
    w.Line("<b>Tom & 'Jo' \"T\"</b>");
    w.Markup("<HR>");
    w.HeadingColSpanMarkup("A&nbsp;B", 2);
  };
  EXPECT_EQ(Render(ReportLayout::HtmlTable, write),
            "&lt;b&gt;Tom &amp; &#39;Jo&#39; &quot;T&quot;&lt;/b&gt;\r\n<HR>\r\n"
            "<TH COLSPAN=2>A&nbsp;B</TH>");
  // Outside HTML only Line writes anything, and it writes its text raw. Markup and the markup
  // heading produce nothing.
  EXPECT_EQ(Render(ReportLayout::Text, write), "<b>Tom & 'Jo' \"T\"</b>\r\n");
  EXPECT_EQ(Render(ReportLayout::Csv, write), "<b>Tom & 'Jo' \"T\"</b>\r\n");
}

// A two-column table with a heading row and two data rows. The second row has an empty team value,
// which shows how each layout handles an empty cell.
void SmallTable(ReportWriter& w) {
  w.BeginTable(TableFont::Ranks);
  w.BeginHeadingRow();
  w.HeadingCentre("Pos ");
  w.HeadingLeft("Team    ");
  w.EndHeadingRow();
  w.BeginRow();
  w.ValueCentre("  1 ");
  w.ValueLeft("Hart, Lee");
  w.EndRow();
  w.BeginRow();
  w.ValueCentre("  2 ");
  w.ValueLeft("");
  w.EndRow();
  w.EndTable();
}

TEST(ReportWriter, TablesPerMode) {
  // Text draws a rule of '=' as wide as the heading row (4 + 8 = 12 characters) above and below
  // the headings and after the last row. Cells are joined without separators, so the empty value
  // adds nothing after "  2 ".
  EXPECT_EQ(Render(ReportLayout::Text, SmallTable),
            "============\r\n"
            "Pos Team    \r\n"
            "============\r\n"
            "  1 Hart, Lee\r\n"
            "  2 \r\n"
            "============\r\n");
  // No quoting: a comma inside a name splits it into two columns.
  EXPECT_EQ(Render(ReportLayout::Csv, SmallTable),
            "Pos,Team,\r\n"
            "1,Hart, Lee,\r\n"
            "2,,\r\n");
  // In HTML, TableFont::Ranks puts ranks_font and ranks_size into the TABLE style. heading_colour
  // fills the heading row and row_colour fills every data row.
  ReportStyle style;
  style.ranks_font = "Verdana";
  style.ranks_size = 9;
  style.heading_colour = "#C0C0C0";
  style.row_colour = "#EEEEEE";
  EXPECT_EQ(Render(ReportLayout::HtmlTable, SmallTable, style),
            "<TABLE STYLE=\"font-family:Verdana;font-size:9pt\">\r\n"
            "<TR BGCOLOR=\"#C0C0C0\"><TH ALIGN=CENTER>Pos</TH><TH ALIGN=LEFT>Team</TH></TR>\r\n"
            "<TR BGCOLOR=\"#EEEEEE\"><TD ALIGN=CENTER>1</TD><TD ALIGN=LEFT>Hart, Lee</TD></TR>\r\n"
            "<TR BGCOLOR=\"#EEEEEE\"><TD ALIGN=CENTER>2</TD><TD ALIGN=LEFT>&nbsp;</TD></TR>\r\n"
            "</TABLE>\r\n");
  // TableFont::Normal takes normal_font and normal_size instead of the ranks values.
  const auto normal = [](ReportWriter& w) { w.BeginTable(TableFont::Normal); };
  style.normal_font = "Tahoma";
  style.normal_size = 12;
  EXPECT_EQ(Render(ReportLayout::HtmlTable, normal, style),
            "<TABLE STYLE=\"font-family:Tahoma;font-size:12pt\">\r\n");
}

TEST(ReportWriter, BreakLinesOnlyInTextFiles) {
  const auto breaks = [](ReportWriter& w) {
    w.ForcedBreak();
    w.BreakCandidate();
  };
  // ForcedBreak writes a line of 80 commas and BreakCandidate writes a line of 80 full stops.
  const std::string expected = std::string(80, ',') + "\r\n" + std::string(80, '.') + "\r\n";
  EXPECT_EQ(Render(ReportLayout::Text, breaks), expected);
  EXPECT_EQ(Render(ReportLayout::Scroll, breaks), expected);
  EXPECT_EQ(Render(ReportLayout::HtmlTable, breaks), "");
  EXPECT_EQ(Render(ReportLayout::Csv, breaks), "");
}

TEST(ReportWriter, HtmlPageHead) {
  ReportStyle style;
  style.background = "#FFFFCC";
  // Passing true adds a Refresh meta of 5 seconds. style.background becomes the BODY BGCOLOR, and
  // the other style rules shown are fixed text.
  const std::string head = Render(
      ReportLayout::HtmlTable, [](ReportWriter& w) { w.PrintHTMHeader("Ranks", true, "England"); },
      style);
  EXPECT_EQ(head,
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
            "<html>\r\n"
            "<HEAD>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
            "<meta http-equiv=\"Refresh\" content=\"5\" /> \r\n"
            "<TITLE>Ranks</TITLE>\r\n"
            "<STYLE TYPE=\"text/css\">\r\n"
            "H1 {text-align:center;font-family:Arial;font-weight:bold;    font-size:20pt;    "
            "color:#000000}\r\n"
            "H2 {text-align:center;font-family:Arial;font-weight:bold;    font-size:16pt;    "
            "color:#0000A0}\r\n"
            "H3 {text-align:center; font-family:Arial,sans-serif;   "
            "font-weight:bold;font-size:10pt;  color:#0000A0}\r\n"
            "H4 {text-align:center; font-family:Arial,sans-serif;   "
            "font-weight:bold;font-size:12pt;}\r\n"
            "TABLE {text-align:center; cellpadding:2; width:90%; font-weight:normal; border:4px "
            "ridge; padding:2px; border-collapse: collapse; background-color:#FFFFFF;}\r\n"
            "TH {border:solid 1px #aaa}\r\n"
            "TD {border:solid 1px #aaa}\r\n"
            "CAPTION { margin-left: inherit; margin-right: inherit;}\r\n"
            "</STYLE>\r\n"
            "</HEAD> \r\n"
            "<BODY BGCOLOR=\"#FFFFCC\">\r\n");

  // The country with trailing blanks still switches the charset, so the country is compared after
  // trimming.
  for (const char* country : {"China", "Chinese Taipei   "}) {
    const std::string chinese = Render(ReportLayout::HtmlTable, [&](ReportWriter& w) {
      w.PrintHTMHeader("Ranks", false, country);
    });
    EXPECT_NE(chinese.find("charset=gb2312\">\r\n"), std::string::npos) << country;
    // With false there is no Refresh meta, whatever the country.
    EXPECT_EQ(chinese.find("Refresh"), std::string::npos);
  }
}

TEST(ReportWriter, ReportFrame) {
  EventRecord event;
  event.Session = 1;
  event.SectionName = "Red";
  // A fixed time keeps the footer stable; it prints as hours:minutes:seconds and then
  // day/month/year.
  const LocalDateTime now{2024, 3, 7, 21, 5, 9};
  const auto frame = [&](ReportWriter& w) {
    w.ReportHeading("  Hilltop BC   Spring Teams 07/03/2024 ", "Ranks");
    w.PrintHeader(event, 0, 0, false, {});
    w.Footer(now, "Pontaro Teams", "1.0.0");
    w.EndPage();
  };
  // Text trims the first heading and drops the second one. The session line is padded to 48
  // characters (21 + 27), and EndPage writes nothing.
  EXPECT_EQ(Render(ReportLayout::Text, frame),
            "Hilltop BC   Spring Teams 07/03/2024\r\n"
            "Session 1 Section Red" +
                std::string(27, ' ') +
                "\r\n"
                "(printed 21:05:09 07/03/2024 Pontaro Teams 1.0.0)\r\n");
  // HTML puts each heading in H2, the session line in H3 without padding, and the footer in H4.
  // EndPage writes a BR and then closes the body and the document.
  EXPECT_EQ(Render(ReportLayout::HtmlTable, frame),
            "<H2>Hilltop BC   Spring Teams 07/03/2024</H2>\r\n"
            "<H2>Ranks</H2>\r\n"
            "<H3>Session 1 Section Red</H3>\r\n"
            "<H4>(printed 21:05:09 07/03/2024 Pontaro Teams 1.0.0)</H4>\r\n"
            "<BR>\r\n"
            "</BODY></HTML>\r\n");
}

TEST(ReportWriter, SessionAndSectionLine) {
  EventRecord single;
  single.Session = 3;
  single.SectionName = "Blue";
  EventRecord multi_session;
  multi_session.EventKind = kKindMultiSession;
  EventRecord multi_section;
  multi_section.EventKind = kKindMultiSection;
  multi_section.Session = 2;

  // Holds the event by reference; the three records above outlive the cases vector.
  struct Case {
    const EventRecord& event;
    int session;
    int section;
    bool team_of_8;
    std::vector<std::string> names;
    std::string expected;
  };
  // A single event gives its own session and section name, padded to 48 characters (22 + 26).
  // Multi-session and multi-section results are not padded. With team_of_8, the names are trimmed
  // and joined by '/'. A single name replaces the section number. Section 3 with no names gives
  // the "in each Session" wording.
  const std::vector<Case> cases = {
      {single, 0, 0, false, {}, "Session 3 Section Blue" + std::string(26, ' ')},
      {multi_session, 0, 0, false, {}, "Session All,   Section All"},
      {multi_section, 0, 0, false, {}, "Session 2 Section All"},
      {multi_section, 2, 1, true, {"  A  ", " B "}, "Session 2 Section A/B"},
      {multi_session, 2, 3, false, {"Green"}, "Session 2 Section Green"},
      {multi_session, 0, 3, false, {}, "Session All,   Section 3 in each Session"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SessionSectionText(c.event, c.session, c.section, c.team_of_8, c.names), c.expected);
  }
}

TEST(ReportWriter, GridPageHead) {
  ReportStyle style;
  style.table_colour = "#111111";
  style.heading_colour = "#222222";
  style.row_colour = "#333333";
  // table_colour fills th. heading_colour fills odd rows and colours h1 and h2. row_colour fills
  // even rows.
  EXPECT_EQ(GetHtmlHeader("names", style),
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
            "<head>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />\r\n"
            "<title>names</title>\r\n"
            "<style media=\"screen\" type=\"text/css\">\r\n"
            "\tbody {font-family:Arial, Helvetica, sans-serif; font-size:0.8em; color:#000000; "
            "background-color:#ffffff;}\r\n"
            "\ttable {border-collapse:collapse;  border:#666666 solid 1px; margin:auto; "
            "background-color:#ffffff;}\r\n"
            "\ttr.odd {background-color:#222222}\r\n"
            "\ttr.even {background-color:#333333}\r\n"
            "\ttd, th {padding:2px; border:#666666 solid 1px; text-align:left;}\r\n"
            "\tth {background-color:#111111; font-weight:bold;}\r\n"
            "\t.right {text-align:right}\r\n"
            "\t.centre {text-align:center}\r\n"
            "\t.left {text-align:left}\r\n"
            "\th1 {font-size:130%; text-align:center; color:#222222;}\r\n"
            "\th2 {font-size:110%; text-align:center; color:#222222;}\r\n"
            "\t.footer {font-size:90%; text-align:center; color:#000066;}\r\n"
            "</style>\r\n"
            "</head>\r\n"
            "<body>\r\n");
}

TEST(ReportWriter, StyleComesFromPrinterSettings) {
  MemorySettingsStore settings;
  // With nothing stored, the ranks font defaults to Arial and the normal size to 11.
  EXPECT_EQ(LoadReportStyle(settings).ranks_font, "Arial");
  EXPECT_EQ(LoadReportStyle(settings).normal_size, 11);
  // Each key in the Printer section maps to one field: HTMCol to heading_colour and HTMBgd to
  // background. HTMNormalFontSize is parsed as a number.
  settings.Set("KVR", "Printer", "HTMRanksFont", "Verdana");
  settings.Set("KVR", "Printer", "HTMNormalFontSize", "14");
  settings.Set("KVR", "Printer", "HTMCol", "#ABCDEF");
  settings.Set("KVR", "Printer", "HTMBgd", "#000080");
  const ReportStyle style = LoadReportStyle(settings);
  EXPECT_EQ(style.ranks_font, "Verdana");
  EXPECT_EQ(style.normal_size, 14);
  EXPECT_EQ(style.heading_colour, "#ABCDEF");
  EXPECT_EQ(style.background, "#000080");
  // row_colour keeps its white default because no key for it was set.
  EXPECT_EQ(style.row_colour, "#FFFFFF");
}

TEST(ReportText, CentreText) {
  // The text is trimmed first and then padded equally on both sides with half the spare width,
  // rounded down. For example, "abc" in 10 leaves 7 spare, which gives 3 on each side and 9
  // characters in all. Text wider than the width is returned unchanged.
  EXPECT_EQ(CentreText("  abc ", 10), "   abc   ");
  EXPECT_EQ(CentreText("abcd", 9), "  abcd  ");
  EXPECT_EQ(CentreText("too long", 4), "too long");
}

TEST(ReportFile, NamesAndModes) {
  const std::filesystem::path reports = "/r";
  // The path is the folder, then the stem, then the number, then an extension chosen by layout:
  // .txt for Text, .htm for HtmlTable and Scroll, .csv for Csv. A fifth argument of true gives
  // .xls instead.
  EXPECT_EQ(ReportFilePath(reports, kStemRanks, 12, ReportLayout::Text), "/r/Ranks12.txt");
  EXPECT_EQ(ReportFilePath(reports, kStemCrossTable, 3, ReportLayout::HtmlTable),
            "/r/CrossTable3.htm");
  EXPECT_EQ(ReportFilePath(reports, kStemTravellers, 3, ReportLayout::HtmlTable, true),
            "/r/Travellers3.xls");
  // The stem text for this constant differs from the constant's name.
  EXPECT_EQ(ReportFilePath(reports, kStemTotalImpsMatchScores, 7, ReportLayout::Csv),
            "/r/Kf4MatchScores7.csv");
  EXPECT_EQ(ReportFilePath(reports, kStemLineUp, 250, ReportLayout::Scroll), "/r/LineUp250.htm");
  // ClubPrintStem turns day/month/year into year-month-day. With the flag set it appends S and the
  // session number. The stem always ends in a hyphen, before the report number is added.
  EXPECT_EQ(ReportFilePath(reports, ClubPrintStem("07/03/2024", true, 2), 12, ReportLayout::Text),
            "/r/ClubPrint2024-03-07-S2-12.txt");
  EXPECT_EQ(ClubPrintStem("07/03/2024", false, 2), "ClubPrint2024-03-07-");

  // html is set only for HtmlTable and csv only for Csv; Text and Scroll have neither.
  EXPECT_TRUE(ModesOf(ReportLayout::HtmlTable).html);
  EXPECT_FALSE(ModesOf(ReportLayout::HtmlTable).csv);
  EXPECT_TRUE(ModesOf(ReportLayout::Csv).csv);
  for (const ReportLayout text : {ReportLayout::Text, ReportLayout::Scroll}) {
    EXPECT_FALSE(ModesOf(text).html);
    EXPECT_FALSE(ModesOf(text).csv);
  }
}

}  // namespace
}  // namespace pontaro
