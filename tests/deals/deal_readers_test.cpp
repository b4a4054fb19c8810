/*
 * Tests SetDeal, which reads PBN, DLM, DUP and BRI deal files into a HandRecord. The fixture
 * writes the given bytes into the Deals folder of a temporary folder, then calls SetDeal with an
 * optional low and high board range. Present lists the boards flagged as read. Every sample holds
 * the same three boards, checked holding by holding against kSampleBoards through HandText. A
 * fault is expected to show one dialog naming the file and board, to keep the boards read before
 * it, and to make SetDeal return false.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "deals/set_deal.h"
#include "platform/scripted_dialogs.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// The three boards of the samples, as North, East, South, West in "S.H.D.C" form.
const std::array<std::string, 4> kSampleBoards[] = {
    {"AKQ.JT9.876.5432", "JT98.AKQ.5432.76", "765.8765.AKQ.AKQ", "432.432.JT9.JT98"},
    {"AKQJT98.-.AK.AKQJ", "765.AKQJT.QJ.T98", "432.98765.T98.76", "-.432.765432.5432"},
    {"J987.JT7643.A4.Q", "-.KQ2.QT9.AK98543", "AQ42.A8.KJ762.J2", "KT653.95.853.T76"},
};

fs::path SampleFile(const std::string& name) {
  // PONTARO_SOURCE_DIR is set at build time, so the samples are read from the source tree wherever
  // the tests run.
  return fs::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "deals" / name;
}

class DealReadersTest : public ::testing::Test {
 protected:
  // Puts the file into the Deals folder and reads it as the program does.
  bool Read(const std::string& name, const std::string& bytes, int low = 0, int high = 0) {
    // The Deals folder must exist before the file is written into it. create_directories does
    // nothing when it already does.
    fs::create_directories(DealsFolder(folder_.path()));
    WriteFileBytes(DealsFolder(folder_.path()) / name, bytes);
    // record_ and dialogs_ live for the whole test, so loops that read more than once clear
    // record_ first.
    return SetDeal(folder_.path(), name, low, high, record_, dialogs_);
  }
  bool ReadSample(const std::string& name, int low = 0, int high = 0) {
    return Read(name, ReadFileBytes(SampleFile(name)), low, high);
  }
  std::vector<int> Present() const {
    std::vector<int> boards;
    // present is indexed by board number, from 1 to kDealBoards.
    for (int b = 1; b <= kDealBoards; ++b) {
      if (record_.present[static_cast<std::size_t>(b)]) boards.push_back(b);
    }
    return boards;
  }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
  HandRecord record_;
};

// The same deals as other dealers write them: PBN with CRLF, comments and tags out of
// order; DLM with its 99 board lines; DUP without line ends; BRI in 128-byte records and
// one board per line. Voids, first seats W and E, and the BRI hands out of order are in it.
TEST_F(DealReadersTest, EverySampleReadsBackTheSameHands) {
  for (const char* name : {"deals.pbn", "deals.dlm", "deals.dup", "deals.bri", "deals_lines.bri"}) {
    SCOPED_TRACE(name);
    // SetDeal fills the record it is given, so each sample starts from an empty one.
    record_ = {};
    ASSERT_TRUE(ReadSample(name));
    EXPECT_EQ(dialogs_.Shown(), std::vector<std::string>{});
    EXPECT_EQ(Present(), (std::vector<int>{1, 2, 3}));
    // first and last are the lowest and highest board read.
    EXPECT_EQ(record_.first, 1);
    EXPECT_EQ(record_.last, 3);
    for (int board = 1; board <= 3; ++board) {
      for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(HandText(record_, board, seat),
                  kSampleBoards[board - 1][static_cast<std::size_t>(seat)])
            << "board " << board << " seat " << seat;
      }
    }
  }
}

TEST_F(DealReadersTest, PbnTableRunsFromNorthWhateverSeatTheDealNamesFirst) {
  // "E:" makes the first hand East's, with the rest going clockwise: South AQ42..., West KT653...,
  // then North J987.... The void spade suit comes out as "-".
  ASSERT_TRUE(Read("e.pbn",
                   "[Board \"5\"]\n[Deal \"E:.KQ2.QT9.AK98543 AQ42.A8.KJ762.J2 KT653.95.853.T76 "
                   "J987.JT7643.A4.Q\"]\n"));
  EXPECT_EQ(HandText(record_, 5, kNorth), "J987.JT7643.A4.Q");
  EXPECT_EQ(HandText(record_, 5, kEast), "-.KQ2.QT9.AK98543");
  EXPECT_EQ(HandText(record_, 5, kWest), "KT653.95.853.T76");
}

TEST_F(DealReadersTest, PbnWithoutBoardTagsHasNoBoards) {
  ASSERT_TRUE(Read("noboard.pbn",
                   "[Deal \"N:AKQ.JT9.876.5432 JT98.AKQ.5432.76 "
                   "765.8765.AKQ.AKQ 432.432.JT9.JT98\"]\n"));
  EXPECT_EQ(Present(), std::vector<int>{});
  // With no board read, the range is left empty as first = kDealBoards and last = 0, so first >
  // last.
  EXPECT_EQ(record_.first, kDealBoards);
  EXPECT_EQ(record_.last, 0);
}

TEST_F(DealReadersTest, PbnBoardsWithoutANumberOrADealAreSkippedAndTheRestRead) {
  const std::string deal =
      "\"N:AKQ.JT9.876.5432 JT98.AKQ.5432.76 765.8765.AKQ.AKQ 432.432.JT9.JT98\"]\r\n";
  // "1-1" is not a board number and board 2 has an empty deal. Both are reported and skipped, and
  // board 3 is still read through its CRLF line ends.
  ASSERT_TRUE(Read("odd.pbn", "[Board \"1-1\"]\r\n[Deal " + deal + "\r\n[Board \"2\"]\r\n" +
                                  "[Deal \"\"]\r\n\r\n[Board \"3\"]\r\n[Deal " + deal));
  EXPECT_EQ(Present(), std::vector<int>{3});
  EXPECT_EQ(HandText(record_, 3, kSouth), "765.8765.AKQ.AKQ");
  EXPECT_EQ(dialogs_.Shown(), (std::vector<std::string>{
                                  "Board \"1-1\" in odd.pbn is not a board from 1 to 200: skipped",
                                  "Board 2 in odd.pbn has no deal: skipped"}));
}

// A record whose character 147 is neither "Y" nor "N" is followed 146 characters on.
TEST_F(DealReadersTest, DupRecordLengthFollowsCharacter147) {
  const std::string sample = ReadFileBytes(SampleFile("deals.dup"));
  // The sample's records are each 156 bytes, since they start at 0, 156 and 312. Records two and
  // three are cut to their first 146 bytes, so the reader must find their length from character
  // 147.
  const std::string first = sample.substr(0, 156);
  const std::string second = sample.substr(156, 146);
  const std::string third = sample.substr(312, 146);
  ASSERT_TRUE(Read("short.dup", first + second + third));
  EXPECT_EQ(Present(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(HandText(record_, 2, kWest), "-.432.765432.5432");
  EXPECT_EQ(HandText(record_, 3, kNorth), "J987.JT7643.A4.Q");
}

TEST_F(DealReadersTest, BriHandsComeOutInRankOrderWithWestHoldingTheRest) {
  // North, East and South listed from the lowest card up.
  std::string digits;
  // Writes 39 two-digit card numbers, from 39 down to 1, for North, East and South. West gets the
  // 13 numbers never named. By the expected hands, 1–13 end up in spades with South, 14–26 in
  // hearts with East, 27–39 in diamonds with North and 40–52 in clubs with West.
  for (int card = 39; card >= 1; --card) {
    digits += (card < 10 ? "0" : "") + std::to_string(card);
  }
  ASSERT_TRUE(Read("reverse.bri", digits + "\r\n"));
  EXPECT_EQ(HandText(record_, 1, kNorth), "-.-.AKQJT98765432.-");
  EXPECT_EQ(HandText(record_, 1, kEast), "-.AKQJT98765432.-.-");
  EXPECT_EQ(HandText(record_, 1, kSouth), "AKQJT98765432.-.-.-");
  EXPECT_EQ(HandText(record_, 1, kWest), "-.-.-.AKQJT98765432");
}

TEST_F(DealReadersTest, LowAndHighReplaceTheRangeOnlyWhenBothAreGiven) {
  struct Case {
    int low, high, first, last;
  };
  // {2, 3} replaces the range. {0, 3} and {2, 0} each give only one bound, so the file's own range
  // of 1 to 3 stays.
  for (const Case& c : {Case{2, 3, 2, 3}, Case{0, 3, 1, 3}, Case{2, 0, 1, 3}}) {
    record_ = {};
    ASSERT_TRUE(ReadSample("deals.pbn", c.low, c.high));
    EXPECT_EQ(record_.first, c.first);
    EXPECT_EQ(record_.last, c.last);
  }
}

TEST_F(DealReadersTest, OnlyTheFourLowerCaseEndingsAreRead) {
  for (const char* name : {"deals.txt", "DEALS.PBN"}) {
    record_ = {};
    // An unknown or upper-case ending is not an error here: SetDeal returns true, reads no board
    // and shows no message. ImportDeal, by contrast, refuses a .txt file with a message.
    ASSERT_TRUE(Read(name, ReadFileBytes(SampleFile("deals.pbn"))));
    EXPECT_EQ(Present(), std::vector<int>{});
  }
  EXPECT_EQ(dialogs_.Shown(), std::vector<std::string>{});
}

// A fault names the file and board, and the boards read before it stay.
TEST_F(DealReadersTest, AFaultyFileSaysWhereAndKeepsTheBoardsBefore) {
  const std::string pbn_board =
      "[Board \"1\"]\n[Deal \"N:AKQ.JT9.876.5432 JT98.AKQ.5432.76 "
      "765.8765.AKQ.AKQ 432.432.JT9.JT98\"]\n\n";
  const std::string bri = ReadFileBytes(SampleFile("deals_lines.bri"));
  const std::string dup = ReadFileBytes(SampleFile("deals.dup"));
  const std::string dlm = ReadFileBytes(SampleFile("deals.dlm"));
  struct Case {
    std::string name;
    std::string bytes;
    std::string message;
  };
  // Board 1 is good in every case and board 2 holds the fault. Each message has the form "Error 62
  // (...) in procedure SetDealXXX of Module modDeal".
  const Case cases[] = {
      {"bad.pbn", pbn_board + "[Board \"2\"]\n[Deal \"N:- - - -\"]\n",
       "Error 62 (Board 2 in bad.pbn: the deal does not hold 16 holdings) in procedure "
       "SetDealPBN of Module modDeal"},
      {"card.pbn",
       pbn_board + "[Board \"2\"]\n[Deal \"N:AKX.JT9.876.5432 JT98.AKQ.5432.76 "
                   "765.8765.AKQ.AKQ 432.432.JT9.JT98\"]\n",
       "Error 62 (Board 2 in card.pbn: \"X\" is not a card) in procedure SetDealPBN of Module "
       "modDeal"},
      {"bad.dlm", dlm.substr(0, dlm.find("Board 02")) + "Board x2=abc\r\n",
       "Error 62 (Board 2 in bad.dlm: \"x2\" is not a board number) in procedure SetDealDLM of "
       "Module modDeal"},
      {"bad.dup", dup.substr(0, 156 + 100),
       "Error 62 (Board 2 in bad.dup: the record is cut short) in procedure SetDealDUP of Module "
       "modDeal"},
      {"bad.bri", bri.substr(0, 80) + "57" + bri.substr(82),
       "Error 62 (Board 2 in bad.bri: 57 is not a card number) in procedure SetDealBRI of Module "
       "modDeal"},
      {"short.bri", bri.substr(0, 80 + 40),
       "Error 62 (Board 2 in short.bri: the board is cut short) in procedure SetDealBRI of Module "
       "modDeal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record_ = {};
    dialogs_.ClearShown();
    // SetDeal returns false on a fault, even though board 1 stays read.
    EXPECT_FALSE(Read(c.name, c.bytes));
    EXPECT_EQ(dialogs_.Shown(), std::vector<std::string>{c.message});
    EXPECT_EQ(Present(), std::vector<int>{1});
    EXPECT_EQ(HandText(record_, 1, kNorth), kSampleBoards[0][0]);
  }
}

}  // namespace
}  // namespace pontaro
