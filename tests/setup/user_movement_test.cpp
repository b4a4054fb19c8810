/*
 * Tests the movement library: listing the supplied and club movement files together, deleting a
 * club movement along with its section in the club manual file, and adding new or edited movements
 * through a MovementEditor. The fixture points all four library files into a temporary folder and
 * fills them with small fixed texts, so each test starts from the same contents. Dialog answers
 * are queued on the test program before each call that asks a question. The texts shown are read
 * back afterwards to check which path was taken.
 */
#include "setup/user_movement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Uses LF line ends while the club file uses CRLF, and both are listed side by side.
constexpr const char* kSupplied = "[A1] Two tables\n5,2,2,2,1\n1,2,1\n2,1,1\n";

// Three club movements separated by blank lines. The second has spaces after its commas, and the
// third has no bracketed reference, so it lists with an empty ref.
constexpr const char* kClub =
    "[C1] First\r\n5,2,2,2,1\r\n1,2,1\r\n2,1,1\r\n"
    "\r\n"
    "[C2] Second\r\n5, 2, 2, 2, 1\r\n1,2,1\r\n2,1,1\r\n"
    "\r\n"
    "Third\r\n5,2,2,2,1\r\n1,2,1\r\n2,1,1\r\n";

// The last line has no line end: it must survive a rewrite all the same.
constexpr const char* kClubManual = "[C1]\r\n\r\nFirst text\r\n[C2]\r\nSecond text\r\n[C3]\r\nlast";

class UserMovement : public ::testing::Test {
 protected:
  UserMovement() {
    // The paths are set before any file is written, since the writes below read them back through
    // paths().
    ProgramPaths& files = test.program.paths;
    const std::filesystem::path& home = test.folder.path();
    files.movements_file = home / "TSMovements.txt";
    files.user_movements_file = home / "TSUserMovements.txt";
    files.move_manual_file = home / "TSMoveManual.txt";
    files.user_move_manual_file = home / "TSUserMoveManual.txt";
    WriteFileBytes(paths().movements_file, kSupplied);
    WriteFileBytes(paths().user_movements_file, kClub);
    WriteFileBytes(paths().move_manual_file, "[A1]\nSupplied text\n");
    WriteFileBytes(paths().user_move_manual_file, kClubManual);
  }

  const ProgramPaths& paths() { return test.program.paths; }
  std::string Club() { return ReadFileBytes(paths().user_movements_file); }
  std::string Manual() { return ReadFileBytes(paths().user_move_manual_file); }
  LibraryRow Row(bool supplied, int index) {
    // An argument of 0 lists every row of both libraries. A missing row records a failure and
    // returns an empty row so the test can go on.
    for (const LibraryRow& row : ListLibraryMovements(paths(), 0)) {
      if (row.supplied == supplied && row.index == index) return row;
    }
    ADD_FAILURE() << "no row " << index;
    return {};
  }

  testing::TestProgram test;
};

TEST_F(UserMovement, ListsBothLibrariesWithTheirOwnIndex) {
  std::vector<std::string> cells;
  for (const LibraryRow& row : ListLibraryMovements(paths(), 2)) {
    cells.push_back(TablesCell(row) + "|" + IndexCell(row) + "|" + (row.supplied ? "Y" : "N") +
                    "|" + row.ref + "|" + row.description);
  }
  // Each library numbers its movements from 1 on its own, so A1 and C1 both show index 1. Asking
  // for 4 tables finds no row.
  EXPECT_EQ(cells, (std::vector<std::string>{" 2|  1|Y|A1|Two tables", " 2|  1|N|C1|First",
                                             " 2|  2|N|C2|Second", " 2|  3|N||Third"}));
  EXPECT_TRUE(ListLibraryMovements(paths(), 4).empty());
}

TEST_F(UserMovement, DeletingAReferencedMovementKeepsEverythingElse) {
  test.dialogs.QueueAnswer(Answer::Yes);
  // Deleting club movement 2 removes its block, with the blank line before it, and its [C2] manual
  // section. The manual's last line gains a CRLF when the file is rewritten.
  ASSERT_TRUE(DeleteLibraryMovement(test.program, Row(false, 2)));
  EXPECT_EQ(test.dialogs.LastShown(), "Confirm you want to delete this Movement?");
  EXPECT_EQ(Club(),
            "[C1] First\r\n5,2,2,2,1\r\n1,2,1\r\n2,1,1\r\n"
            "\r\n"
            "Third\r\n5,2,2,2,1\r\n1,2,1\r\n2,1,1\r\n");
  EXPECT_EQ(Manual(), "[C1]\r\n\r\nFirst text\r\n[C3]\r\nlast\r\n");

  // The first movement goes with its manual section; the header of those before the
  // one deleted is written afresh, as the middle one above shows.
  test.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(DeleteLibraryMovement(test.program, Row(false, 1)));
  // What remains starts with the blank line that separated the deleted movement from Third.
  EXPECT_EQ(Club(), "\r\nThird\r\n5,2,2,2,1\r\n1,2,1\r\n2,1,1\r\n");
  EXPECT_EQ(Manual(), "[C3]\r\nlast\r\n");
}

TEST_F(UserMovement, ARowListedBeforeTheFileChangedIsNotDeleted) {
  const LibraryRow second = Row(false, 2);
  // The row keeps the index and contents it was listed with, so after the file changes underneath
  // it, the deletion matches nothing. It shows Movement Not Found and leaves both files as they
  // were.
  DeleteMovement(paths(), 1);  // meanwhile, elsewhere: "Second" is now movement 1
  test.dialogs.QueueAnswer(Answer::Yes);
  DeleteLibraryMovement(test.program, second);
  EXPECT_EQ(test.dialogs.LastShown(), "Movement Not Found");
  EXPECT_EQ(ListLibraryMovements(paths(), 2).size(), 3u);
  EXPECT_EQ(Manual(), kClubManual);
}

TEST_F(UserMovement, DeletionIsRefusedOrDeclinedWithoutChange) {
  // A supplied row is refused before any question is asked. For a club row the question defaults
  // to No, and answering No changes none of the three files.
  EXPECT_FALSE(DeleteLibraryMovement(test.program, Row(true, 1)));
  EXPECT_EQ(test.dialogs.Shown(),
            (std::vector<std::string>{"Supplied System Movement may not be deleted"}));
  test.dialogs.QueueAnswer(Answer::No);
  EXPECT_FALSE(DeleteLibraryMovement(test.program, Row(false, 3)));
  EXPECT_EQ(test.dialogs.LastPreselected(), Answer::No);
  EXPECT_EQ(Club(), kClub);
  EXPECT_EQ(Manual(), kClubManual);
  EXPECT_EQ(ReadFileBytes(paths().movements_file), kSupplied);
}

TEST_F(UserMovement, AddingChecksTeamsPlayInBothDirections) {
  struct Case {
    std::string name;
    std::string table2_set;
    bool cross_section;
    std::string message;  // empty: added
  };
  // Table 1 on the card has teams 1 and 2 on set 1-2, and each case's table-2 row reverses them.
  // With no set on table 2 the reverse pairing is missing, unless the movement is cross-section. A
  // blank name is rejected before anything is written.
  const Case cases[] = {
      {"[N1] Two", "", false, "Team 2 v 1 missing on Board 1"},
      {"[N1] Two", "", true, ""},
      {"[N1] Two", "1-2", false, ""},
      {"  ", "1-2", false, "Please set Movement name"},
  };
  for (const Case& c : cases) {
    // Both club files are emptied on each pass, so the expected text holds only the new movement.
    WriteFileBytes(paths().user_movements_file, "");
    WriteFileBytes(paths().user_move_manual_file, "");
    test.dialogs.ClearShown();
    MovementEditor editor;
    ASSERT_EQ(editor.SetupMoveCard({2, 1, 2, 1}), "");
    ASSERT_EQ(editor.StoreMoveCard({{"1", "2", "1-2"}}), "");
    editor.DisplayTable(2);
    // Only an add that passes its checks asks for confirmation, so an answer is queued just then.
    if (c.message.empty()) test.dialogs.QueueAnswer(Answer::Yes);
    const bool added =
        AddNewUserMovement(test.program, editor, {c.name, "Line one\nLine two", c.cross_section},
                           {{"2", "1", c.table2_set}}, std::nullopt);
    EXPECT_EQ(added, c.message.empty()) << c.message;
    if (!c.message.empty()) {
      EXPECT_EQ(test.dialogs.Shown(), std::vector<std::string>{c.message});
      EXPECT_EQ(Club(), "");
      continue;
    }
    EXPECT_EQ(
        test.dialogs.Shown(),
        (std::vector<std::string>{"Confirm you want to add this Movement?", kMovementAddedText}));
    const std::string set = c.table2_set.empty() ? "0" : "1";
    // The new movement follows a leading CRLF. The last figure of its table-2 line is 1 when a set
    // was typed and 0 when not.
    EXPECT_EQ(Club(), "\r\n[N1] Two\r\n5,2,2,2,1\r\n1,2,1\r\n2,1," + set + "\r\n");
    // The description's LF lines are stored as CRLF, under a header that holds only the bracketed
    // reference.
    EXPECT_EQ(Manual(), "[N1]\r\n\r\nLine one\r\nLine two\r\n");
  }
}

TEST_F(UserMovement, EditedMovementsAreAddedAsClubCopies) {
  // A supplied row: a club copy, no deletion question.
  MovementEditor editor;
  // Each EditLibraryMovement call asks a question first. No makes it return empty, as the last
  // step shows.
  test.dialogs.QueueAnswer(Answer::Yes);
  std::optional<EditedMovement> edited = EditLibraryMovement(test.program, editor, Row(true, 1));
  ASSERT_TRUE(edited && edited->found);
  EXPECT_EQ(edited->text.name, "[A1] Two tables");
  EXPECT_EQ(edited->text.description, "Supplied text\r\n");
  ASSERT_EQ(editor.SetupMoveCard(edited->setup), "");
  test.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(AddNewUserMovement(test.program, editor, edited->text, editor.DisplayMoveCard(false),
                                 Row(true, 1)));
  EXPECT_EQ(test.dialogs.LastShown(), kMovementAddedText);
  // Adding an edited supplied movement writes a club copy under the same A1 reference, and the
  // supplied file keeps its bytes.
  EXPECT_EQ(ListLibraryMovements(paths(), 2).back().ref, "A1");
  EXPECT_EQ(ReadFileBytes(paths().movements_file), kSupplied);

  // A club row: Yes to the question replaces the one retrieved.
  test.dialogs.QueueAnswer(Answer::Yes);
  edited = EditLibraryMovement(test.program, editor, Row(false, 1));
  ASSERT_TRUE(edited && edited->found);
  ASSERT_EQ(editor.SetupMoveCard(edited->setup), "");
  edited->text.name = "[C9] First, again";
  test.dialogs.QueueAnswer(Answer::Yes);
  // The first Yes confirms the add and the second agrees to delete the retrieved First, the last
  // question shown.
  test.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(AddNewUserMovement(test.program, editor, edited->text, editor.DisplayMoveCard(false),
                                 Row(false, 1)));
  EXPECT_EQ(test.dialogs.LastShown(), "Delete previously retrieved movement (First) ?");
  std::vector<std::string> refs;
  for (const LibraryRow& row : ListLibraryMovements(paths(), 0)) refs.push_back(row.ref);
  // C1 is gone and C9 is appended after the earlier A1 copy. Its manual section keeps the text
  // retrieved from [C1].
  EXPECT_EQ(refs, (std::vector<std::string>{"A1", "C2", "", "A1", "C9"}));
  EXPECT_EQ(Manual().find("[C1]"), std::string::npos);
  const std::size_t section = Manual().find("[C9]\r\n");
  ASSERT_NE(section, std::string::npos);
  EXPECT_NE(Manual().find("First text\r\n", section), std::string::npos);

  // No keeps the screen as it was.
  test.dialogs.QueueAnswer(Answer::No);
  EXPECT_FALSE(EditLibraryMovement(test.program, editor, Row(false, 1)));
}

}  // namespace
}  // namespace pontaro
