/*
 * Checks the live ranking and traveller outputs written while unit results arrive. There are three
 * displays: plain text, a web table and a scrolling page. LoadLiveDisplay and SaveLiveDisplay map
 * the chosen display to three True/False settings. The fixture builds a one-board event scored
 * 420, a reports folder, a scroll folder and a scroll time of 7 seconds, and passes one
 * ReceiveState to each call. The tests check which files each display writes, that a running
 * scroll blocks rewriting, and that an upload sends the page under the text file's name and then
 * restores the text ranking.
 */
#include "units/unit_live_output.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/text.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::MakeOneBoardEvent;
using testing::ReadFileBytes;
using testing::TestProgram;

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
  // A null value leaves the key unset. Notepad wins when it is True, even with Scrolling also
  // True, and no True key at all falls back to Notepad.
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
  // Saving writes all three keys, with only the chosen display True.
  SaveLiveDisplay(test.settings, LiveDisplay::Scrolling);
  EXPECT_EQ(test.settings.Get("KVR", "Bridgemate", "optNotepad", ""), "False");
  EXPECT_EQ(test.settings.Get("KVR", "Bridgemate", "optHTM", ""), "False");
  EXPECT_EQ(test.settings.Get("KVR", "Bridgemate", "optScroll", ""), "True");
}

// A one-table, two-team event with one scored board, and a scroll folder of its own.
class LiveOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test.program.paths.reports_folder = test.folder.path() / "Reports";
    std::filesystem::create_directories(test.program.paths.reports_folder);
    std::filesystem::create_directories(scroll_folder);
    test.settings.Set("KVR", "Bridgemate", "ScrollFolder", scroll_folder.string());
    // The scroll time is in seconds; calls report it as scroll_ms, so 7 becomes 7000.
    test.settings.Set("KVR", "Printer", "ScrollTimeS", "7");
    MakeOneBoardEvent(test.program.store, 420);
  }

  TestProgram test;
  std::filesystem::path scroll_folder = test.folder.path() / "Scroll";
  ReceiveState state;
};

TEST_F(LiveOutputTest, EachDisplayWritesItsOwnFiles) {
  const std::filesystem::path text = LiveRanksTextFile(test.program);
  const std::filesystem::path web = LiveRanksWebFile(test.program);
  const std::filesystem::path scroll_page = scroll_folder / "ScrollFile.htm";

  // The last argument says whether a scroll is running. The text display writes only the text
  // file, and scroll_ms stays 0. The absence of "<" shows no markup.
  LiveOutput notepad = BMPrintLiveRanks(test.program, state, {}, LiveDisplay::Notepad, false);
  EXPECT_TRUE(notepad.written);
  EXPECT_EQ(notepad.shown, text);
  EXPECT_EQ(notepad.scroll_ms, 0);
  EXPECT_FALSE(ReadFileBytes(text).empty());
  EXPECT_FALSE(Has(ReadFileBytes(text), "<"));
  EXPECT_FALSE(std::filesystem::exists(web));
  EXPECT_FALSE(std::filesystem::exists(scroll_page));

  LiveOutput table = BMPrintLiveRanks(test.program, state, {}, LiveDisplay::WebTable, false);
  EXPECT_EQ(table.shown, web);
  EXPECT_TRUE(Has(ToLower(ReadFileBytes(web)), "<table"));
  EXPECT_FALSE(std::filesystem::exists(scroll_page));

  // The scrolling page replaces the web file, and a copy with the same bytes goes to
  // ScrollFile.htm in the scroll folder.
  LiveOutput scroll = BMPrintLiveRanks(test.program, state, {}, LiveDisplay::Scrolling, false);
  EXPECT_TRUE(scroll.written);
  EXPECT_EQ(scroll.shown, web);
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

// What the uploader was handed: the file's name and its bytes at that moment.
struct SentFile {
  std::filesystem::path file;
  // Bytes are read when the upload is called, because the file is rewritten afterwards.
  std::string bytes;
};

// The upload function records the file and its bytes, logs one line through the writer it is
// handed, and reports arrival as asked. Both lambdas capture the vectors by reference, so they
// must outlive the returned LiveUpload.
LiveUpload RecordingUpload(std::vector<SentFile>& sent, std::vector<std::string>& log,
                           bool arrives = true) {
  return {[&sent, arrives](const std::filesystem::path& file, const UnitLogWriter& write) {
            sent.push_back({file, ReadFileBytes(file)});
            write("CL: Uploaded in 0.01 seconds.");
            return arrives;
          },
          [&log](const std::string& line) { log.push_back(line); }};
}

// The page goes up in place of the text ranking, scrolling only when "Scrolling" is the
// display, and the text ranking is back afterwards whether the upload worked or not.
TEST_F(LiveOutputTest, UploadSendsThePageAndPutsTheTextBack) {
  struct Case {
    bool scrolling_ticked;
    bool arrives;
  };
  for (const Case c : {Case{true, true}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::to_string(c.scrolling_ticked) + std::to_string(c.arrives));
    std::vector<SentFile> sent;
    std::vector<std::string> log;
    PrintRanksCall call;  // "Test Upload": upload only
    call.upload = true;
    call.scrolling_ticked = c.scrolling_ticked;
    const LiveOutput output =
        BMPrintRanks(test.program, state, {}, call, RecordingUpload(sent, log, c.arrives));

    // The sent file has the text ranking's path but holds the scrolling page. That page carries a
    // Refresh meta tag only when Scrolling is not ticked.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].file, LiveRanksTextFile(test.program));
    EXPECT_TRUE(Has(sent[0].bytes, "<BODY onLoad=\"beginscroll()\">"));
    EXPECT_EQ(Has(sent[0].bytes, "http-equiv=\"Refresh\""), !c.scrolling_ticked);
    EXPECT_EQ(log, std::vector<std::string>{"CL: Uploaded in 0.01 seconds."});
    EXPECT_EQ(output.uploaded, c.arrives);
    // With only upload asked for, no display file counts as written.
    EXPECT_FALSE(output.written);

    // Afterwards the text file holds plain text again, matching the temporary upload file, and no
    // web file is left.
    const std::string text = ReadFileBytes(LiveRanksTextFile(test.program));
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(Has(text, "<"));
    EXPECT_EQ(ReadFileBytes(LiveUploadTempFile(test.program)), text);
    EXPECT_FALSE(std::filesystem::exists(LiveRanksWebFile(test.program)));
  }
}

TEST_F(LiveOutputTest, FailingUploaderStillLeavesTheTextRanking) {
  const LiveUpload upload{[](const std::filesystem::path&, const UnitLogWriter&) -> bool {
                            throw std::runtime_error("connection reset");
                          },
                          {}};
  PrintRanksCall call;
  call.notepad = true;
  call.upload = true;
  // The uploader's exception passes out of BMPrintRanks, yet the text ranking is restored first.
  EXPECT_THROW(BMPrintRanks(test.program, state, {}, call, upload), std::runtime_error);
  const std::string text = ReadFileBytes(LiveRanksTextFile(test.program));
  EXPECT_FALSE(text.empty());
  EXPECT_FALSE(Has(text, "<"));
}

// Cycling ranks on the scrolling display with "Web Update": the server and the screen get
// the same scrolling page, and the text ranking is what the page was made from.
TEST_F(LiveOutputTest, ScrollingDisplayWithUpload) {
  std::vector<SentFile> sent;
  std::vector<std::string> log;
  PrintRanksCall call;
  call.scroll = true;
  call.scrolling_ticked = true;
  call.upload = true;
  // With scroll and upload both asked for, the web file shown on screen is byte for byte the page
  // that was uploaded.
  const LiveOutput output = BMPrintRanks(test.program, state, {}, call, RecordingUpload(sent, log));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(output.written);
  EXPECT_TRUE(output.uploaded);
  EXPECT_EQ(output.shown, LiveRanksWebFile(test.program));
  EXPECT_EQ(output.scroll_ms, 7000);
  EXPECT_EQ(ReadFileBytes(LiveRanksWebFile(test.program)), sent[0].bytes);

  // A scroll still running keeps its page, but the upload goes ahead.
  std::filesystem::remove(LiveRanksWebFile(test.program));
  // A running scroll stops the page being rewritten, but the upload still happens, making the
  // second entry in sent.
  call.scroll_running = true;
  const LiveOutput busy = BMPrintRanks(test.program, state, {}, call, RecordingUpload(sent, log));
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_FALSE(busy.written);
  EXPECT_FALSE(std::filesystem::exists(LiveRanksWebFile(test.program)));
}

TEST_F(LiveOutputTest, TravellersForEachDisplay) {
  const std::filesystem::path text = test.program.paths.reports_folder / "Travellers1.txt";
  const std::filesystem::path web = test.program.paths.reports_folder / "Travellers1.htm";
  // The flag picks between the text and web traveller files in the reports folder.
  EXPECT_EQ(LiveTravellersFile(test.program, false), text);
  EXPECT_EQ(LiveTravellersFile(test.program, true), web);

  const LiveOutput notepad = BMPrintLiveTravellers(test.program, LiveDisplay::Notepad, false);
  EXPECT_EQ(notepad.shown, text);
  const std::string report = ReadFileBytes(text);
  EXPECT_TRUE(Has(report, "420"));  // the board's one result
  EXPECT_FALSE(Has(report, "<"));
  EXPECT_FALSE(std::filesystem::exists(web));

  const LiveOutput table = BMPrintLiveTravellers(test.program, LiveDisplay::WebTable, false);
  EXPECT_EQ(table.shown, web);
  EXPECT_TRUE(Has(ToLower(ReadFileBytes(web)), "<table"));
  EXPECT_TRUE(Has(ReadFileBytes(web), "420"));

  // The scrolling travellers also report the 7000 ms scroll time. With a scroll running, nothing
  // is written and no dialog is shown.
  const LiveOutput scroll = BMPrintLiveTravellers(test.program, LiveDisplay::Scrolling, false);
  EXPECT_EQ(scroll.shown, web);
  EXPECT_EQ(scroll.scroll_ms, 7000);
  EXPECT_TRUE(Has(ReadFileBytes(web), "beginscroll()"));
  EXPECT_TRUE(Has(ReadFileBytes(web), "420"));

  std::filesystem::remove(web);
  EXPECT_FALSE(BMPrintLiveTravellers(test.program, LiveDisplay::Scrolling, true).written);
  EXPECT_FALSE(std::filesystem::exists(web));
  EXPECT_TRUE(test.dialogs.Shown().empty());
}

}  // namespace
}  // namespace pontaro
