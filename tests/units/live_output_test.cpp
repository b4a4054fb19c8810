/*
 * Tests how the live display choice is read from and written to settings, and which files each
 * display makes BMPrintLiveRanks write. The choice is kept as three True/False keys under
 * KVR/Bridgemate. The LiveOutputTest fixture builds a minimal scored event with its own reports
 * and scroll folders, and one ReceiveState serves several calls in a row. Each call returns which
 * file to show, whether anything was written and how long to scroll.
 */
#include "units/unit_live_output.h"

#include <gtest/gtest.h>

#include <string>

#include "app/text.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::TestProgram;

// Plain substring test, used to look for markup and script names in the written files.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(LiveDisplayTest, FirstTickedChoiceWinsAndNoneMeansNotepad) {
  struct Case {
    const char* notepad;
    const char* htm;
    const char* scroll;
    LiveDisplay expected;
  };
  // Missing keys and all-False both give Notepad; otherwise the first True in the order notepad,
  // HTM, scroll wins, so notepad plus scroll gives Notepad.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, LiveDisplay::Notepad},
      {"False", "False", "False", LiveDisplay::Notepad},
      {"False", "True", "False", LiveDisplay::WebTable},
      {"False", "False", "True", LiveDisplay::Scrolling},
      {"True", "False", "True", LiveDisplay::Notepad},
  };
  for (const Case& c : cases) {
    TestProgram test;
    const auto set = [&](const char* key, const char* value) {
      if (value) test.settings.Set("KVR", "Bridgemate", key, value);
    };
    set("optNotepad", c.notepad);
    set("optHTM", c.htm);
    set("optScroll", c.scroll);
    EXPECT_EQ(LoadLiveDisplay(test.settings), c.expected)
        << (c.notepad ? c.notepad : "-") << (c.htm ? c.htm : "-") << (c.scroll ? c.scroll : "-");
  }
  TestProgram test;
  // Saving writes all three keys, with "True" only for the chosen display.
  SaveLiveDisplay(test.settings, LiveDisplay::Scrolling);
  EXPECT_EQ(test.settings.Get("KVR", "Bridgemate", "optNotepad", ""), "False");
  EXPECT_EQ(test.settings.Get("KVR", "Bridgemate", "optHTM", ""), "False");
  EXPECT_EQ(test.settings.Get("KVR", "Bridgemate", "optScroll", ""), "True");
}

// A one-table, two-team event with one scored board, and a scroll folder of its own.
class LiveOutputTest : public ::testing::Test {
 protected:
  // Both folders exist before any output call runs. ScrollTimeS of 7 seconds should come back as a
  // scroll_ms of 7000.
  void SetUp() override {
    test.program.paths.reports_folder = test.folder.path() / "Reports";
    std::filesystem::create_directories(test.program.paths.reports_folder);
    std::filesystem::create_directories(scroll_folder);
    test.settings.Set("KVR", "Bridgemate", "ScrollFolder", scroll_folder.string());
    test.settings.Set("KVR", "Printer", "ScrollTimeS", "7");
    EventStore& store = test.program.store;
    store.SetCurrentEvent(1);
    EventRecord& event = store.Events(1);
    event.ComponentCount = 1;
    event.Components(1) = 1;
    event.SectionName = "A";
    event.Session = 1;
    event.Rounds = 1;
    event.BoardsPerRound = 1;
    event.LowBoard = 1;
    event.Teams = 2;
    event.Movement(1, 1, 1) = 1;
    event.Movement(1, 1, 2) = 2;
    event.Movement(1, 1, 3) = 1;
    event.ResultsPerBoard(1) = 1;
    store.Boards(1).Result(1, 1) = ResultLine{1, 2, 420};
    store.BackupEvent(1);
  }

  TestProgram test;
  // This initialiser reads test, so test must stay declared above scroll_folder; members are built
  // in declaration order.
  std::filesystem::path scroll_folder = test.folder.path() / "Scroll";
  ReceiveState state;
};

TEST_F(LiveOutputTest, EachDisplayWritesItsOwnFiles) {
  const std::filesystem::path text = LiveRanksTextFile(test.program);
  const std::filesystem::path web = LiveRanksWebFile(test.program);
  const std::filesystem::path scroll_page = scroll_folder / "ScrollFile.htm";

  LiveOutput notepad = BMPrintLiveRanks(test.program, state, {}, LiveDisplay::Notepad, false);
  EXPECT_TRUE(notepad.written);
  EXPECT_EQ(notepad.shown, text);
  // Notepad output is plain text with no markup, creates neither web page, and does not scroll.
  EXPECT_EQ(notepad.scroll_ms, 0);
  EXPECT_FALSE(ReadFileBytes(text).empty());
  EXPECT_FALSE(Has(ReadFileBytes(text), "<"));
  EXPECT_FALSE(std::filesystem::exists(web));
  EXPECT_FALSE(std::filesystem::exists(scroll_page));

  LiveOutput table = BMPrintLiveRanks(test.program, state, {}, LiveDisplay::WebTable, false);
  EXPECT_EQ(table.shown, web);
  EXPECT_TRUE(Has(ToLower(ReadFileBytes(web)), "<table"));
  EXPECT_FALSE(std::filesystem::exists(scroll_page));

  LiveOutput scroll = BMPrintLiveRanks(test.program, state, {}, LiveDisplay::Scrolling, false);
  EXPECT_TRUE(scroll.written);
  EXPECT_EQ(scroll.shown, web);
  // Scrolling shows the same web file, adds the scroll script, copies the page unchanged into the
  // scroll folder, and scrolls for ScrollTimeS × 1000 ms.
  EXPECT_EQ(scroll.scroll_ms, 7000);
  const std::string page = ReadFileBytes(web);
  EXPECT_TRUE(Has(page, "beginscroll()"));
  EXPECT_EQ(ReadFileBytes(scroll_page), page);
  EXPECT_TRUE(test.dialogs.Shown().empty());

  // While the page is still scrolling nothing is rewritten under it.
  std::filesystem::remove(web);
  std::filesystem::remove(text);
  LiveOutput busy = BMPrintLiveRanks(test.program, state, {}, LiveDisplay::Scrolling, true);
  EXPECT_FALSE(busy.written);
  EXPECT_FALSE(std::filesystem::exists(web));
  EXPECT_FALSE(std::filesystem::exists(text));
}

}  // namespace
}  // namespace pontaro
