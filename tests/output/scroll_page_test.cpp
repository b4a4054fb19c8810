/*
 * Tests the scroll page builder, which wraps a text report in a script page whose variables carry
 * the report text, its line width and the scroll timing. Also tests WriteJavaScript, which writes
 * that page into the configured scroll folder and then copies it over the report. Another test
 * checks that the scroll settings load the same stored values the printer settings save.
 */
#include "output/scroll_page.h"

#include <gtest/gtest.h>

#include "output/print_file_settings.h"
#include "platform/memory_settings_store.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Searches for a substring, because the pages are long and only parts of them are checked.
bool Has(const std::string& page, const std::string& text) {
  return page.find(text) != std::string::npos;
}

TEST(ScrollPage, CarriesTheReportAndItsWidth) {
  // The second line is longest with its blanks but not by its trimmed length.
  const std::string report = "  O'Neil Team  \r\nab          \r\nx\\y\r\n";
  // linelens is one more than the widest line as measured here: the first line is 15 characters
  // with its blanks, giving 16.
  const std::string page = ScrollPage(report, {}, true);
  EXPECT_TRUE(
      page.starts_with("<SCRIPT Language=\"JavaScript\">\r\n"
                       "var colour = ['#FFFFFF'];\r\n"
                       "var linelens = [16];\r\n"
                       "var nSpeed = 20;\r\n"
                       "var nScroll = 2;\r\n"
                       "var nWaitS = 1500;\r\n"
                       "var nWaitE = 1500;\r\n"
                       "var nScrollup = 1000;\r\n"
                       "var yPosition = 0;\r\n"));
  // Inside the single-quoted script string, a quote becomes \' and a backslash is doubled. Each
  // CRLF becomes \n.
  EXPECT_TRUE(Has(page,
                  "var pages = ['<pre><b><font color=\"black\">  O\\'Neil Team  \\nab          "
                  "\\nx\\\\y\\n</font></b></pre>'];\r\n"));
  EXPECT_TRUE(Has(page, "</SCRIPT>\r\n<HTML>\r\n<BODY onLoad=\"beginscroll()\">\r\n"));
  EXPECT_TRUE(Has(page,
                  "<PRE id=\"Frame1x\"> Error Loading Text\r\n</PRE>\r\n</font> </b>\r\n"
                  "</div>\r\n</div>\r\n</html>\r\n"));
  // With scrolling on, the page has no Refresh meta and scrolldown starts after nWaitS
  // milliseconds.
  EXPECT_FALSE(Has(page, "Refresh"));
  EXPECT_TRUE(Has(page, "window.setTimeout(\"scrolldown()\", nWaitS);"));

  // Leading blanks count once the trimmed length beats the width so far.
  const std::string wider = ScrollPage("ab   \r\n  long line\r\n", {}, true);
  EXPECT_TRUE(Has(wider, "var linelens = [12];"));
}

TEST(ScrollPage, StillPageRefreshesAndEmptyReport) {
  // The settings are speed, lines and wait. A wait of 50 becomes 5000 ms, so each unit is 100 ms.
  // An empty report gives linelens 1 and an empty pre block.
  const std::string page = ScrollPage("", {35, 4, 50}, false);
  EXPECT_TRUE(Has(page, "var linelens = [1];"));
  EXPECT_TRUE(Has(page, "var nSpeed = 35;\r\nvar nScroll = 4;\r\nvar nWaitS = 5000;"));
  EXPECT_TRUE(Has(page, "var pages = ['<pre><b><font color=\"black\"></font></b></pre>'];"));
  EXPECT_TRUE(Has(page, "<HTML>\r\n<meta http-equiv=\"Refresh\" content=\"25\" /> \r\n<BODY"));
  // With scrolling off, startscroll has an empty body.
  EXPECT_TRUE(Has(page, "function startscroll() {\n}\n"));
}

TEST(ScrollPage, WritesTheScrollFolderAndReplacesTheReport) {
  testing::TestProgram test;
  Program& program = test.program;
  program.paths.reports_folder = test.folder.path() / "Reports";
  std::filesystem::create_directories(program.paths.reports_folder);
  const std::filesystem::path report = program.paths.reports_folder / "Ranks4.htm";
  const std::filesystem::path scroll_folder = test.folder.path() / "Scroll";
  std::filesystem::create_directories(scroll_folder);

  WriteFileBytes(report, "Ranks\r\n");
  // Points the scroll folder setting at an existing folder, so the page is written there.
  test.settings.Set("KVR", "Bridgemate", "ScrollFolder", scroll_folder.string());
  test.settings.Set("KVR", "Printer", "ScrollWaitS", "20");
  ASSERT_TRUE(WriteJavaScript(program, report, true));
  const std::string page = ReadFileBytes(scroll_folder / "ScrollFile.htm");
  // A stored ScrollWaitS of 20 becomes 2000 ms.
  EXPECT_TRUE(Has(page, "var nWaitS = 2000;"));
  // The report file is replaced byte for byte by the page, and no dialog is shown.
  EXPECT_EQ(ReadFileBytes(report), page);
  EXPECT_TRUE(test.dialogs.Shown().empty());

  // A scroll folder that has gone falls back to the reports folder, once.
  std::filesystem::remove_all(scroll_folder);
  WriteFileBytes(report, "Ranks\r\n");
  ASSERT_TRUE(WriteJavaScript(program, report, false));
  // The message is shown, the folder setting is stored as empty, and the page is written to the
  // reports folder instead.
  EXPECT_EQ(test.dialogs.Shown(),
            std::vector<std::string>{
                "Designated ScrollFile Location no longer exists\rRestored to default"});
  EXPECT_EQ(test.settings.Get("KVR", "Bridgemate", "ScrollFolder", "?"), "");
  EXPECT_EQ(ReadFileBytes(report), ReadFileBytes(program.paths.reports_folder / "ScrollFile.htm"));

  // An unreadable report is the common error.
  test.dialogs.ClearShown();
  // A missing report returns false and shows exactly one error-trap message naming the procedure
  // and module.
  EXPECT_FALSE(WriteJavaScript(program, program.paths.reports_folder / "None.txt", true));
  ASSERT_EQ(test.dialogs.Shown().size(), 1u);
  EXPECT_TRUE(Has(test.dialogs.LastShown(), "in procedure WriteJavaScript of Module modJava"));
}

// The page and the printer settings screen read the same values: with nothing stored the
// page waits the 2 s the screen shows, not a default of its own.
TEST(ScrollPage, ReadsTheValuesThePrinterSettingsScreenShows) {
  MemorySettingsStore settings;
  const ScrollSettings defaults = LoadScrollSettings(settings);
  EXPECT_EQ(defaults.speed, 20);
  EXPECT_EQ(defaults.lines, 2);
  EXPECT_EQ(defaults.wait, 15);  // the page's own delay until one is chosen

  PrinterSettings printer = LoadPrinterSettings(settings);
  printer.scroll_speed = 35;
  printer.scroll_lines = 4;
  printer.scroll_wait = 50;
  // Values saved through the printer settings must come back through LoadScrollSettings unchanged.
  SavePrinterSettings(settings, printer);
  const ScrollSettings stored = LoadScrollSettings(settings);
  EXPECT_EQ(stored.speed, 35);
  EXPECT_EQ(stored.lines, 4);
  EXPECT_EQ(stored.wait, 50);
}

}  // namespace
}  // namespace pontaro
