// library add, delete and list run as real processes over a temporary program folder.
#include <gtest/gtest.h>

#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Two matches on four tables, each played both ways on the same set.
constexpr const char* kTwoMatches =
    "# two matches\n"
    "name: [E2] Two matches\n"
    "tables: 4\nsets: 2\nboards-per-set: 2\nrounds: 1\n"
    "description: Teams 1 and 2 on set 1,\n"
    "description: teams 3 and 4 on set 2.\n"
    "table 1: 1 2 1\ntable 2: 2 1 1\n";

// Add writes kTwoMatches, whose cards cover tables 1 and 2, followed by the given cards for tables
// 3 and 4, and returns the file's path.
class LibraryCommand : public testing::CliFixture {
 protected:
  std::string Add(const std::string& cards) {
    const fs::path file = folder_.path() / "movement.txt";
    testing::WriteFileBytes(file, kTwoMatches + cards);
    return file.string();
  }
  // An empty result means nothing was added to the club's library.
  std::string Club() { return testing::ReadFileBytes(fs::path(home()) / "TSUserMovements.txt"); }
};

// Mistakes in the cards give exit 1 (the movement's own checks) or exit 2 (a set out of range, a
// table given twice, a table beyond the count). The valid movement run without --yes stops at the
// question with exit 3. After every case the library must still be empty.
TEST_F(LibraryCommand, RefusedMovementsLeaveTheLibraryAlone) {
  struct Case {
    std::string cards;  // of tables 3 and 4
    int exit_code;
    std::string message;
  };
  const Case cases[] = {
      {"table 3: 3 4 2\ntable 4: 4 3 0\n", 1, "Team 4 v 3 missing on Board 3"},
      {"table 3: 3 4 2\n", 1, "Non-Numeric Team  at Table 4"},
      {"table 3: 3 9 2\ntable 4: 4 3 2\n", 1, "Too Large Team 9 at Table 3 Round 1"},
      {"table 3: 3 4 2\ntable 4: 4 3 3\n", 2, "each set must be a number from 0 to 2"},
      {"table 3: 3 4 2\ntable 3: 3 4 2\n", 2, "table 3 is given twice"},
      {"table 3: 3 4 2\ntable 5: 4 3 2\n", 2, "a card is given for table 5 of 4"},
      {"table 3: 3 4 2\ntable 4: 4 3 2\n", 3, "Confirm you want to add this Movement?"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"library", "add", Add(c.cards)};
    // --yes is left out only for the confirmation case, so that its question stops the command.
    if (c.exit_code != 3) words.push_back("--yes");
    const testing::ProcessOutcome outcome = Run(words);
    EXPECT_EQ(outcome.exit_code, c.exit_code) << c.message << outcome.err;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    EXPECT_EQ(Club(), "") << c.message;
  }
}

TEST_F(LibraryCommand, AddedMovementIsListedAndDeleted) {
  const testing::ProcessOutcome added =
      Run({"library", "add", Add("table 3: 3 4 2\ntable 4: 4 3 2\n"), "--yes"});
  ASSERT_EQ(added.exit_code, 0) << added.err;
  EXPECT_EQ(added.out, "1\n");
  EXPECT_NE(added.err.find("User Movement has been added"), std::string::npos);
  // The movement is stored with CRLF line ends, its name line followed by one comma-separated line
  // per table card, in table order.
  EXPECT_EQ(Club(), "\r\n[E2] Two matches\r\n5,4,4,2,1\r\n1,2,1\r\n2,1,1\r\n3,4,2\r\n4,3,2\r\n");
  // The description lines go into the manual file under the bracketed tag from the name.
  EXPECT_EQ(testing::ReadFileBytes(fs::path(home()) / "TSUserMoveManual.txt"),
            "[E2]\r\n\r\nTeams 1 and 2 on set 1,\r\nteams 3 and 4 on set 2.\r\n");

  const testing::ProcessOutcome listed = Run({"library", "list", "--tables", "4"});
  ASSERT_EQ(listed.exit_code, 0) << listed.err;
  // The added movement is the last row, marked N, while the supplied library's rows show Y.
  EXPECT_TRUE(listed.out.ends_with("\n4\t1\t4\t1\tN\tE2\tTwo matches\n")) << listed.out;
  EXPECT_NE(listed.out.find("\tY\t"), std::string::npos) << "the supplied library is listed";

  // A supplied movement cannot be deleted, deleting without --yes exits 3, and number 2 does not
  // exist.
  const testing::ProcessOutcome supplied = Run({"library", "delete", "1", "--supplied", "--yes"});
  EXPECT_EQ(supplied.exit_code, 1);
  EXPECT_EQ(supplied.err, "Supplied System Movement may not be deleted\n");
  EXPECT_EQ(Run({"library", "delete", "1"}).exit_code, 3);
  EXPECT_EQ(Run({"library", "delete", "2", "--yes"}).err, "Movement Not Found\n");

  // Deleting the only user movement empties both files.
  ASSERT_EQ(Run({"library", "delete", "1", "--yes"}).exit_code, 0);
  EXPECT_EQ(Club(), "");
  EXPECT_EQ(testing::ReadFileBytes(fs::path(home()) / "TSUserMoveManual.txt"), "");
}

}  // namespace
}  // namespace pontaro
