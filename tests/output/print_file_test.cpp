/*
 * Tests PrintFile and the printer settings around it. PrintFileTest writes a four-line report
 * ("a", a line of 80 dots, "b" and "c") into a TestProgram folder. RecordingOutputWindows records
 * each output request, with its channel, caption, font, pages and margin, instead of showing it.
 * Settings are set by a first key ("TS" or "KVR"), a section and a name. Stored orientations are
 * one less than PrintFont's, so "0" reads as 1 and "1" as 2. The last test checks that
 * ScrollPageContent recovers the report from a ScrollPage page.
 */
#include "output/print_file.h"

#include <gtest/gtest.h>

#include "output/print_file_scroll.h"
#include "output/scroll_page.h"
#include "support/print_file_recording.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

const std::string kDots = std::string(80, '.');

class PrintFileTest : public ::testing::Test {
 protected:
  PrintFileTest() { WriteFileBytes(file_, "a\r\n" + kDots + "\r\nb\r\nc\r\n"); }

  testing::TestProgram test_;
  // Bound after test_ exists, since members start in declaration order; file_ relies on the same
  // order.
  Program& program_ = test_.program;
  RecordingOutputWindows windows_;
  std::filesystem::path file_ = test_.folder.path() / "Ranks12.txt";
};

TEST_F(PrintFileTest, EachModeGoesToItsChannelWithTheKindsFont) {
  test_.settings.Set("TS", "Printer", "BoardsFont", "Lucida Console");
  test_.settings.Set("TS", "Printer", "BoardsFontSize", "8");
  // Stored "1" shows up as orientation 2 in the expected font below.
  test_.settings.Set("TS", "Printer", "BoardsOrt", "1");
  test_.settings.Set("KVR", "Printer", "LeftMargin", "0.3");
  const PrintFont boards{"Lucida Console", 8, 2};
  const struct {
    PrintMode mode;
    const char* channel;
    std::string caption;
  } cases[] = {
      {PrintMode::Printer, "print", ""},
      {PrintMode::Preview, "preview",
       "Printer Preview (Dotted Lines = User Page Breaks) - " + file_.string()},
      {PrintMode::TextWindow, "edit", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.channel);
    windows_.requests.clear();
    ASSERT_TRUE(PrintFile(program_, windows_, file_, row.mode, PrintKind::Boards));
    ASSERT_EQ(windows_.requests.size(), 1u);
    const auto& request = windows_.requests[0];
    EXPECT_EQ(request.channel, row.channel);
    EXPECT_EQ(request.caption, row.caption);
    // The text window's font is not checked.
    if (row.mode != PrintMode::TextWindow) {
      EXPECT_EQ(request.font.name, boards.name);
      EXPECT_EQ(request.font.size, boards.size);
      EXPECT_EQ(request.font.orientation, boards.orientation);
    }
  }
  // The printer gets pages split at the break line, which itself is not printed.
  PrintFile(program_, windows_, file_, PrintMode::Printer, PrintKind::Boards);
  const auto& printed = windows_.requests.back();
  EXPECT_EQ(printed.pages, (std::vector<std::vector<std::string>>{{"a"}, {"b", "c"}}));
  // 0.3 comes from the KVR LeftMargin set above.
  EXPECT_DOUBLE_EQ(printed.left_margin, 0.3);
  EXPECT_TRUE(test_.dialogs.Shown().empty());
}

TEST_F(PrintFileTest, PdfIsWrittenBesideTheFileAndOpened) {
  // Lines narrow enough for the page at the kind's own size.
  WriteFileBytes(file_, "a\r\nb\r\n");
  ASSERT_TRUE(PrintFile(program_, windows_, file_, PrintMode::Pdf, PrintKind::History));
  // The PDF takes the report's name with .pdf in the same folder, and it is opened through the
  // shell rather than a window.
  const auto pdf = test_.folder.path() / "Ranks12.pdf";
  EXPECT_EQ(test_.shell.opened, std::vector<std::string>{pdf.string()});
  EXPECT_NE(ReadFileBytes(pdf).find("/F1 12 Tf"), std::string::npos);  // History: size 12
  EXPECT_NE(ReadFileBytes(pdf).find("/BaseFont /Courier"), std::string::npos);
  EXPECT_TRUE(windows_.requests.empty());

  // A missing report: the writer's own message, nothing opened.
  test_.shell.opened.clear();
  // A missing report fails with the writer's own message, not the PrintTXTFile one used for the
  // printer.
  EXPECT_FALSE(PrintFile(program_, windows_, test_.folder.path() / "Gone.txt", PrintMode::Pdf,
                         PrintKind::History));
  EXPECT_TRUE(test_.shell.opened.empty());
  EXPECT_EQ(test_.dialogs.LastShown(),
            (test_.folder.path() / "Gone.txt").string() + " File does not exist");
}

// A cancelled print returns false without a dialog, while a missing file in Printer mode shows
// exactly one dialog, naming PrintTXTFile.
TEST_F(PrintFileTest, CancelledPrintIsSilentOtherErrorsShowTheCommonMessage) {
  windows_.cancel_print = true;
  EXPECT_FALSE(PrintFile(program_, windows_, file_, PrintMode::Printer, PrintKind::Ranks));
  EXPECT_TRUE(test_.dialogs.Shown().empty());

  windows_.cancel_print = false;
  EXPECT_FALSE(PrintFile(program_, windows_, test_.folder.path() / "Gone.txt", PrintMode::Printer,
                         PrintKind::Ranks));
  ASSERT_EQ(test_.dialogs.Shown().size(), 1u);
  EXPECT_NE(test_.dialogs.LastShown().find("in procedure PrintTXTFile"), std::string::npos);
}

TEST(PrintPagesTest, BreakLinesStartPages) {
  // An empty file still gives one empty page.
  EXPECT_EQ(PrintPages({}), (std::vector<std::vector<std::string>>{{}}));
  EXPECT_EQ(PrintPages({"x", "y"}), (std::vector<std::vector<std::string>>{{"x", "y"}}));
  // Only a whole break-candidate line breaks; a forced line left in the file is printed.
  const std::string forced(80, ',');
  // The pages are: x; then kDots + " " and the forced line, since the first kDots itself is
  // dropped; then y, after the second kDots.
  EXPECT_EQ(PrintPages({"x", kDots, kDots + " ", forced, kDots, "y"}),
            (std::vector<std::vector<std::string>>{{"x"}, {kDots + " ", forced}, {"y"}}));
}

TEST(PrintValuesTest, StoredValuesOverDefaultsAndClubPrintFixed) {
  MemorySettingsStore settings;
  const struct {
    PrintKind kind;
    int size;
    int orientation;
  } defaults[] = {
      {PrintKind::Ranks, 11, 2}, {PrintKind::Match, 11, 1},   {PrintKind::ScoreCards, 10, 2},
      {PrintKind::Boards, 9, 1}, {PrintKind::Cross, 10, 2},   {PrintKind::Start, 11, 2},
      {PrintKind::Move, 11, 2},  {PrintKind::History, 12, 1}, {PrintKind::ClubPrint, 10, 2},
  };
  // Every kind defaults to Courier New with its own size and orientation when the store is empty.
  for (const auto& row : defaults) {
    const PrintFont font = SetPrintValues(settings, row.kind);
    EXPECT_EQ(font.name, "Courier New") << PrintKindKey(row.kind);
    EXPECT_EQ(font.size, row.size) << PrintKindKey(row.kind);
    EXPECT_EQ(font.orientation, row.orientation) << PrintKindKey(row.kind);
  }
  settings.Set("TS", "Printer", "RanksOrt", "0");
  settings.Set("TS", "Printer", "RanksFontSize", "14");
  settings.Set("TS", "Printer", "ClubPrintFontSize", "14");
  // Ranks takes its stored values, with "0" read as orientation 1, while ClubPrint ignores its
  // stored size and stays at 10.
  EXPECT_EQ(SetPrintValues(settings, PrintKind::Ranks).orientation, 1);
  EXPECT_EQ(SetPrintValues(settings, PrintKind::Ranks).size, 14);
  EXPECT_EQ(SetPrintValues(settings, PrintKind::ClubPrint).size, 10);
}

TEST(PrintValuesTest, PaginationByKind) {
  MemorySettingsStore settings;
  const struct {
    PrintKind kind;
    bool paginated;
  } cases[] = {
      {PrintKind::ClubPrint, true}, {PrintKind::Cross, true},    {PrintKind::Start, true},
      {PrintKind::Match, true},     {PrintKind::Boards, true},   {PrintKind::ScoreCards, true},
      {PrintKind::Ranks, false},    {PrintKind::History, false}, {PrintKind::Move, false},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(NeedsPagination(row.kind, settings), row.paginated) << PrintKindKey(row.kind);
  }
  // One scorecard per page turns pagination off for ScoreCards.
  settings.Set("TS", "Printer", "ScorecardsPerPage", "1");
  EXPECT_FALSE(NeedsPagination(PrintKind::ScoreCards, settings));
}

TEST(PrintValuesTest, PaperButtonsSetAllKindsAndTheMargin) {
  const struct {
    PaperDefaults paper;
    std::array<int, 8> sizes;
    std::array<int, 8> orientations;
  } cases[] = {
      {PaperDefaults::A4, {11, 10, 10, 10, 10, 11, 12, 12}, {2, 1, 2, 2, 2, 2, 1, 1}},
      {PaperDefaults::A3, {11, 10, 10, 11, 10, 10, 12, 11}, {1, 1, 1, 1, 1, 1, 1, 1}},
      {PaperDefaults::FanFold, {14, 14, 10, 14, 11, 10, 13, 11}, {1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const auto& row : cases) {
    PrinterSettings values;
    values.kinds[3].name = "Arial";
    values.left_margin_tenths = 7;
    // Each preset sets the margin to 1 tenth and resets every stored kind to Courier New. kinds[3]
    // and the margin are changed first so that the reset can be seen.
    ApplyPaperDefaults(values, row.paper);
    EXPECT_EQ(values.left_margin_tenths, 1);
    for (int i = 0; i < kStoredPrintKinds; ++i) {
      EXPECT_EQ(values.kinds[i].name, "Courier New");
      EXPECT_EQ(values.kinds[i].size, row.sizes[i]) << i;
      EXPECT_EQ(values.kinds[i].orientation, row.orientations[i]) << i;
    }
  }
}

TEST(PrintValuesTest, SettingsRoundTripUnderTheirKeys) {
  MemorySettingsStore settings;
  PrinterSettings defaults = LoadPrinterSettings(settings);
  EXPECT_EQ(defaults.scroll_wait, 20);  // the screen's own default, not the page's 15
  EXPECT_TRUE(defaults.pc_browser);
  EXPECT_EQ(defaults.left_margin_tenths, 1);

  PrinterSettings values;
  values.htm_col = "#102030";
  values.left_margin_tenths = 10;
  values.pc_browser = false;
  values.scroll_wait = 35;
  values.kinds[1] = PrintFont{"Lucida Console", 9, 2};
  SavePrinterSettings(settings, values);
  EXPECT_EQ(settings.Get("KVR", "Printer", "HTMCol"), "#102030");
  // 10 tenths are written as "1.0" inches.
  EXPECT_EQ(settings.Get("KVR", "Printer", "LeftMargin"), "1.0");
  EXPECT_EQ(settings.Get("KVR", "Admin", "PC Browser"), "0");
  EXPECT_EQ(settings.Get("KVR", "Printer", "ScrollWaitS"), "35");
  EXPECT_EQ(settings.Get("TS", "Printer", "MatchFont"), "Lucida Console");
  // kinds[1] is Match, so orientation 2 is stored as "1", while Boards keeps its default 1, stored
  // as "0".
  EXPECT_EQ(settings.Get("TS", "Printer", "MatchOrt"), "1");
  EXPECT_EQ(settings.Get("TS", "Printer", "BoardsOrt"), "0");

  const PrinterSettings read = LoadPrinterSettings(settings);
  EXPECT_EQ(read.htm_col, "#102030");
  EXPECT_EQ(read.left_margin_tenths, 10);
  EXPECT_FALSE(read.pc_browser);
  EXPECT_EQ(read.kinds[1].size, 9);
  EXPECT_EQ(read.kinds[1].orientation, 2);

  // A decimal comma and surrounding spaces are both accepted.
  for (const char* margin : {"0,4", " 0.4 "}) {
    settings.Set("KVR", "Printer", "LeftMargin", margin);
    EXPECT_DOUBLE_EQ(LeftMarginInches(settings), 0.4) << margin;
  }
  // Values such as 1.5, negative values and text that is not a number fall back to 0.1 inch.
  for (const char* margin : {"1.5", "-0.1", "wide"}) {
    settings.Set("KVR", "Printer", "LeftMargin", margin);
    EXPECT_DOUBLE_EQ(LeftMarginInches(settings), 0.1) << margin;
  }
}

TEST_F(PrintFileTest, BrowserAndScrollerFollowThePcBrowserSetting) {
  const auto page = test_.folder.path() / "Ranks12.htm";
  // PC Browser is on by default, so both pages go to the shell and no window is requested.
  OpenBrowser(program_, windows_, page);
  OpenScroller(program_, windows_, page);
  EXPECT_EQ(test_.shell.opened, (std::vector<std::string>{page.string(), page.string()}));
  EXPECT_TRUE(windows_.requests.empty());

  // With it turned off, both go to output windows; the shell count staying at 2 shows nothing more
  // was opened there.
  test_.settings.Set("KVR", "Admin", "PC Browser", "0");
  OpenBrowser(program_, windows_, page);
  OpenScroller(program_, windows_, page);
  ASSERT_EQ(windows_.requests.size(), 2u);
  EXPECT_EQ(windows_.requests[0].channel, "browser");
  EXPECT_EQ(windows_.requests[1].channel, "scroller");
  EXPECT_EQ(windows_.requests[1].caption, page.string());
  EXPECT_EQ(test_.shell.opened.size(), 2u);
}

}  // namespace
}  // namespace pontaro

namespace pontaro {
namespace {

TEST(ScrollContentTest, TheReportComesOutOfTheScrollingPage) {
  const std::string report = "Ranks\r\nO'Neill \\ Smith\r\n";
  // The report comes back inside pre, bold and black, with CRLF turned into LF and the quote and
  // backslash unchanged.
  const std::string page = ScrollPage(report, ScrollSettings{}, true);
  const ScrollContent content = ScrollPageContent(page);
  EXPECT_EQ(content.html,
            "<pre><b><font color=\"black\">Ranks\nO'Neill \\ Smith\n</font></b></pre>");
  EXPECT_EQ(content.line_length, 16);

  // Any other page, or a page cut short, is shown as it is.
  for (const std::string& other :
       {std::string("<html><body>x</body></html>"), page.substr(0, page.find("var pages") + 20)}) {
    EXPECT_EQ(ScrollPageContent(other).html, other);
    EXPECT_EQ(ScrollPageContent(other).line_length, 0);
  }
}

}  // namespace
}  // namespace pontaro
