/*
 * Tests FilePaginate, which rewrites a report file in place around break lines: a line of 80 dots
 * marks where a page may break, and a line of 80 commas marks a break that must happen. In the
 * expected results, candidates that land inside a page are removed and the ones kept start pages.
 * A forced break followed by more text turns into a candidate. Each run writes the report,
 * paginates with a fixed page length and reads the file back.
 */
#include "output/pagination.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Lines "<tag>1" .. "<tag>n", each ended.
std::string Block(const std::string& tag, int lines) {
  // Block("a", 2) is "a1\r\na2\r\n".
  std::string text;
  for (int i = 1; i <= lines; ++i) text += tag + std::to_string(i) + "\r\n";
  return text;
}

const std::string kCandidate = std::string(80, '.') + "\r\n";
const std::string kForced = std::string(80, ',') + "\r\n";

class Paginate : public ::testing::Test {
 protected:
  std::string Run(const std::string& report, int lines_per_page) {
    WriteFileBytes(file(), report);
    FixedPrinterMetrics printer(lines_per_page);
    FilePaginate(file(), folder_.path(), PrintFont{"Courier New", 10, 2}, printer);
    return ReadFileBytes(file());
  }
  std::filesystem::path file() const { return folder_.path() / "Travellers1.txt"; }

  testing::TempFolder folder_;
};

TEST_F(Paginate, BlocksShareAPageUntilTheNextWouldNotFit) {
  // 64 printable lines leave 60 for the report: blocks one and two fill page 1 exactly.
  const std::string report =
      Block("a", 30) + kCandidate + Block("b", 30) + kCandidate + Block("c", 30);
  EXPECT_EQ(Run(report, 64), Block("a", 30) + Block("b", 30) + kCandidate + Block("c", 30));
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "TempFile"));
}

TEST_F(Paginate, ForcedBreakAlwaysBreaksAndBecomesACandidate) {
  const std::string report = Block("ranks", 5) + kForced + Block("board", 4) + kCandidate +
                             Block("board", 4) + kCandidate + Block("end", 2);
  // 5 + 4 + 4 + 2 = 15 lines fit on one page, so both candidates go, but the forced break stays on
  // as a candidate.
  EXPECT_EQ(Run(report, 64), Block("ranks", 5) + kCandidate + Block("board", 4) +
                                 Block("board", 4) + Block("end", 2));
}

TEST_F(Paginate, BlockLongerThanAPageStandsAlone) {
  const std::string report =
      Block("a", 3) + kCandidate + Block("long", 20) + kCandidate + Block("c", 3);
  // A 20-line block cannot share a 14-line page, so both candidates stay.
  EXPECT_EQ(Run(report, 14),
            Block("a", 3) + kCandidate + Block("long", 20) + kCandidate + Block("c", 3));
}

TEST_F(Paginate, FilesWithoutBreaksOrLinesStayAsTheyAre) {
  EXPECT_EQ(Run(Block("x", 100), 20), Block("x", 100));
  // Removed so the check below sees only what the empty run leaves.
  std::filesystem::remove(folder_.path() / "TempFile");
  EXPECT_EQ(Run("", 20), "");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "TempFile"));
}

TEST_F(Paginate, BreakLineAtTheEndIsKept) {
  // A forced line at the very end stays forced, and the candidate before it is dropped.
  EXPECT_EQ(Run(Block("a", 3) + kCandidate + Block("b", 3) + kForced, 64),
            Block("a", 3) + Block("b", 3) + kForced);
}

}  // namespace
}  // namespace pontaro
