/*
 * Tests for the movement library. ReadMovementLibrary parses a file in which each movement has a
 * "[ref] description" line, a header of kind, tables, boards, set size and rounds, and then one
 * line per table of NS, EW and set triples for each round. ListMovements merges generated rows
 * with rows from the supplied and club files, filtered by table count and by a list option that is
 * saved in settings. ReadMoveCards fits a chosen library movement to the boards, rounds and lowest
 * board the user picked. CheckTeamsPlay validates the seating board by board. DescribeMovement
 * looks up a reference in the supplied manual and then in the club manual.
 */
#include "setup/movement_library.h"

#include <gtest/gtest.h>

#include <set>

#include "base/text.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Club file: a 4-table movement of 6 sets, a special one, and a 6-table one.
constexpr const char* kClubLibrary =
    "[T6] Four tables, six sets\r\n"
    "5,4,24,4,3\r\n"
    "1,2,1,1,3,2,1,4,3\r\n"
    "2,1,1,2,4,4,2,3,5\r\n"
    "3,4,6,3,1,2,3,2,6\r\n"
    "4,3,6,4,2,4,4,1,5\r\n"
    "  \r\n"
    "Final without a reference SPECIAL\r\n"
    "8,4,8,2,1\r\n"
    "1,2,1\r\n"
    "2,1,1\r\n"
    "3,4,2\r\n"
    "4,3,2\r\n"
    "\r\n"
    "[S] Six tables\r\n"
    "5,6,6,1,1\r\n"
    "1,2,1\r\n2,1,1\r\n3,4,2\r\n4,3,2\r\n5,6,3\r\n6,5,3\r\n";

// A1 fits two tables and A2 fits four, so the list tests can tell which library rows are kept for
// each team count.
constexpr const char* kSuppliedLibrary =
    "[A1] Two tables\n5,2,4,2,2\n1,2,1,1,2,2\n2,1,1,2,1,2\n\n"
    "[A2] Four tables\n6,4,8,4,2\n1,2,1,1,3,2\n2,1,1,2,4,2\n3,4,2,3,1,2\n4,3,2,4,2,2\n";

// A1 starts with a blank line, A2 has a title after its bracket, and A3 is empty at the end of the
// file.
constexpr const char* kManual =
    "[A1]\n\nTwo tables.\n[A2] has a title here\nFour tables,\ntwo lines.\n[A3]\n";

class Library : public ::testing::Test {
 protected:
  Library() {
    const fs::path& home = test.folder.path();
    paths.movements_file = home / "TSMovements.txt";
    paths.user_movements_file = home / "TSUserMovements.txt";
    paths.move_manual_file = home / "TSMoveManual.txt";
    paths.user_move_manual_file = home / "TSUserMoveManual.txt";
    paths.program_folder = home;
  }

  void WriteFiles() {
    testing::WriteFileBytes(paths.movements_file, kSuppliedLibrary);
    testing::WriteFileBytes(paths.user_movements_file, kClubLibrary);
  }

  // Library rows get "/Y" for supplied or "/N" for club, then their 1-based position in the file.
  // Generated rows show only their reference.
  std::vector<std::string> Refs(ListOption option, int teams) {
    std::vector<std::string> refs;
    for (const MovementRow& row : ListMovements(paths, test.settings, teams, option)) {
      refs.push_back(row.ref + (row.row_kind == RowKind::Library
                                    ? (row.supplied ? "/Y" : "/N") + std::to_string(row.index)
                                    : ""));
    }
    return refs;
  }

  testing::TestProgram test;
  ProgramPaths paths;
};

TEST_F(Library, ReadsEveryMovementOfAFile) {
  WriteFiles();
  const std::vector<LibraryMovement> movements = ReadMovementLibrary(paths.user_movements_file);
  ASSERT_EQ(movements.size(), 3u);
  EXPECT_EQ(movements[0].ref, "T6");
  EXPECT_EQ(movements[0].description, "Four tables, six sets");
  EXPECT_FALSE(movements[0].special);
  // Table 4's line "4,3,6,4,2,4,4,1,5" gives round 3 the triple (4,1,5): EW 1 on set 5.
  EXPECT_EQ(movements[0].cards.MoveCard(2, 3, 4), 1);
  EXPECT_EQ(movements[0].cards.MoveCard(3, 3, 4), 5);
  // A movement with no bracketed reference keeps the whole line as its description, and the
  // trailing SPECIAL marks it special.
  EXPECT_EQ(movements[1].ref, "");
  EXPECT_EQ(movements[1].description, "Final without a reference SPECIAL");
  EXPECT_TRUE(movements[1].special);
  EXPECT_EQ(movements[1].kind, 8);
  EXPECT_EQ(movements[2].tables, 6);

  EXPECT_TRUE(ReadMovementLibrary(test.folder.path() / "none.txt").empty());
  // The header promises four tables but only one table line follows, and a non-numeric header
  // field is also refused. Both throw instead of returning a partial list.
  testing::WriteFileBytes(paths.user_movements_file, "[X] Cut short\n5,4,8,2,1\n1,2,1\n");
  EXPECT_THROW(ReadMovementLibrary(paths.user_movements_file), ProgramError);
  testing::WriteFileBytes(paths.user_movements_file, "[X] Bad\n5,two,8,2,1\n");
  EXPECT_THROW(ReadMovementLibrary(paths.user_movements_file), ProgramError);
}

TEST_F(Library, ListOptionsChooseTheRows) {
  WriteFiles();
  using Refs = std::vector<std::string>;
  // With 4 teams the Standard option keeps generated rows and supplied rows that fit, and leaves
  // out the club row and the special one.
  EXPECT_EQ(this->Refs(ListOption::Standard, 4), (Refs{"M137", "M135", "A2/Y2"}));
  EXPECT_EQ(this->Refs(ListOption::StandardClub, 4), (Refs{"M137", "M135", "A2/Y2", "T6/N1"}));
  EXPECT_EQ(this->Refs(ListOption::Club, 4), (Refs{"T6/N1"}));
  // The special club movement has no reference, so only its marker and position 2 show.
  EXPECT_EQ(this->Refs(ListOption::Special, 4), (Refs{"/N2"}));
  EXPECT_EQ(this->Refs(ListOption::Standard, 2), (Refs{"M137", "A1/Y1"}));
  EXPECT_EQ(this->Refs(ListOption::Standard, 7), (Refs{"M134", "M135"}));
  EXPECT_EQ(this->Refs(ListOption::Standard, 32), (Refs{"M135"}));

  // Each listing saves the chosen option as True/False flags, and RestoreListOption returns the
  // option from the last listing.
  EXPECT_EQ(test.settings.Get("TS", "Select Movement", "optStandard", ""), "True");
  EXPECT_EQ(test.settings.Get("TS", "Select Movement", "optSpecial", ""), "False");
  EXPECT_EQ(RestoreListOption(test.settings), ListOption::Standard);
  this->Refs(ListOption::Club, 4);
  EXPECT_EQ(RestoreListOption(test.settings), ListOption::Club);
}

TEST_F(Library, MissingLibrariesAreCreatedEmpty) {
  // With no library files, only the two generated rows for 5 teams are listed. Both files are then
  // created, with the club one left empty.
  EXPECT_EQ(this->Refs(ListOption::StandardClub, 5).size(), 2u);
  EXPECT_TRUE(fs::exists(paths.movements_file));
  EXPECT_EQ(fs::file_size(paths.user_movements_file), 0u);
}

TEST_F(Library, ReadMoveCardsFitsTheChosenBoards) {
  WriteFiles();
  const std::vector<MovementRow> rows = ListMovements(paths, test.settings, 4, ListOption::Club);
  ASSERT_EQ(rows.size(), 1u);
  MovementChoices choices;
  choices.teams = 4;
  ItemClick(choices, rows[0], 1);
  // Clicking a library row copies its boards and rounds into the choices.
  EXPECT_EQ(choices.boards, 24);
  EXPECT_EQ(choices.rounds, 3);

  struct Case {
    int boards;
    int rounds;
    int low;
    std::string message;
  };
  // Six sets mean the board count must be a multiple of 6, as listed in the first message. 60
  // boards from board 6 would run to board 65. The file holds only 3 rounds.
  const Case cases[] = {
      {20, 3, 1, "Please set valid Number of Boards 12 18 24 30 36 42 48 54 60 "},
      {0, 3, 1, "Please Specify Teams/Boards/Rounds"},
      {60, 3, 6, "Lowest Board + Number of Boards too large"},
      {24, 4, 1, "Max Rounds in movement is 3"},
  };
  for (const Case& c : cases) {
    choices.boards = c.boards;
    choices.rounds = c.rounds;
    choices.low_board = c.low;
    Movement movement;
    EXPECT_EQ(ReadMoveCards(choices, rows[0], paths, movement), c.message) << c.boards;
  }

  choices.boards = 60;
  choices.rounds = 2;
  choices.low_board = 5;
  Movement movement;
  ASSERT_EQ(ReadMoveCards(choices, rows[0], paths, movement), "");
  EXPECT_EQ(movement.kind, 5);
  // 60 boards over six sets gives 10 boards to a set. From board 5, set 1 is boards 5-14 and set 6
  // ends at 64.
  EXPECT_EQ(movement.set_size, 10);
  EXPECT_EQ(movement.rounds, 2);
  EXPECT_EQ(movement.cards.MoveCard(3, 2, 4), 4);
  EXPECT_EQ(movement.cards.MoveCard(3, 3, 4), 0) << "rounds beyond the choice are not played";
  ResultTemplate lines;
  ASSERT_EQ(SetScoreArray(movement, lines), "");
  // Set 1 is played only in round 1, at tables 1 and 2 (1 v 2 and 2 v 1), so board 5 has two
  // lines.
  EXPECT_EQ(lines.count(5), 2);   // set 1 starts at the lowest board
  EXPECT_EQ(lines.count(64), 2);  // set 6 ends at board 64
  // Board 64 is in set 6, first played at table 3 in round 1 with NS 3 and EW 4.
  EXPECT_EQ(lines.lines.Result(64, 1), (ResultLine{3, 4, kScoreNotEntered, {}}));

  MovementRow gone = rows[0];
  // The club file holds three movements, so a fourth index finds nothing.
  gone.index = 4;
  EXPECT_EQ(ReadMoveCards(choices, gone, paths, movement), "Movement Not Found");
}

TEST_F(Library, TeamsPlayCheck) {
  Movement movement;
  movement.teams = 4;
  movement.rounds = 1;
  movement.set_size = 2;
  movement.boards = 4;
  auto seat = [&](int table, int ns, int ew, int set) {
    movement.cards.MoveCard(1, 1, table) = static_cast<int16_t>(ns);
    movement.cards.MoveCard(2, 1, table) = static_cast<int16_t>(ew);
    movement.cards.MoveCard(3, 1, table) = static_cast<int16_t>(set);
  };
  // Tables 1 and 2 play set 1 both ways round, and tables 3 and 4 play set 2. With two-board sets,
  // board 3 is the first board of set 2.
  seat(1, 1, 2, 1);
  seat(2, 2, 1, 1);
  seat(3, 3, 4, 2);
  seat(4, 4, 3, 2);
  EXPECT_EQ(CheckTeamsPlay(movement, false), "");
  // Table 4 now seats 4 v 1, so the meeting of 4 and 3 on set 2 is missing. Passing true drops
  // that message.
  seat(4, 4, 1, 2);
  EXPECT_EQ(CheckTeamsPlay(movement, false), "Team 4 v 3 missing on Board 3");
  EXPECT_EQ(CheckTeamsPlay(movement, true), "");
  seat(4, 3, 4, 2);
  EXPECT_EQ(CheckTeamsPlay(movement, false), "Duplicated Team Number 3 NS on Board 3");
  seat(4, 4, 4, 2);
  EXPECT_EQ(CheckTeamsPlay(movement, false), "Duplicated Team Number 4 EW on Board 3");
  seat(4, 5, 3, 2);
  EXPECT_EQ(CheckTeamsPlay(movement, false), "Team Number Too Large on Board 3");
  seat(4, 0, 3, 2);
  EXPECT_EQ(CheckTeamsPlay(movement, false), "Negative Team Number on Board 3");
}

TEST_F(Library, DescribeMovementLooksInBothManuals) {
  std::string text;
  EXPECT_EQ(DescribeMovement(paths, "A1", text), "No Move Manual found");
  testing::WriteFileBytes(paths.move_manual_file, kManual);
  EXPECT_EQ(DescribeMovement(paths, " ", text), "No Movement Reference");
  EXPECT_EQ(DescribeMovement(paths, "A1", text), "");
  // Lines between a bracket line and the next one are rejoined with CRLF. A1's blank first line
  // becomes a leading CRLF.
  EXPECT_EQ(text, "\r\nTwo tables.\r\n");
  EXPECT_EQ(DescribeMovement(paths, "A2", text), "");
  // Text after A2's reference on its bracket line is not part of the description.
  EXPECT_EQ(text, "Four tables,\r\ntwo lines.\r\n");
  EXPECT_EQ(DescribeMovement(paths, "A3", text), "");
  // A3 is found but has no lines, which gives empty text and no error.
  EXPECT_EQ(text, "");
  EXPECT_EQ(DescribeMovement(paths, "C1", text), "No Description Found");
  testing::WriteFileBytes(paths.user_move_manual_file, "[C1]\nClub's own.\n");
  // A reference missing from the supplied manual is then looked up in the club manual.
  EXPECT_EQ(DescribeMovement(paths, "C1", text), "");
  EXPECT_EQ(text, "Club's own.\r\n");

  test.program.paths = paths;
  // The description is written to Reports/MoveText.doc under the program folder and handed to the
  // shell to show. An unknown reference shows the error in a dialog instead.
  ShowMovementDescription(test.program, "A2");
  ASSERT_EQ(test.shell.shown_files.size(), 1u);
  EXPECT_EQ(test.shell.shown_files[0], paths.program_folder / "Reports" / "MoveText.doc");
  EXPECT_EQ(testing::ReadFileBytes(test.shell.shown_files[0]), "Four tables,\r\ntwo lines.\r\n");
  ShowMovementDescription(test.program, "Z9");
  EXPECT_EQ(test.dialogs.LastShown(), "No Description Found");
}

// The supplied manual also describes the generated rows offered for odd and even teams.
TEST_F(Library, SuppliedManualDescribesTheGeneratedMovements) {
  const fs::path data = fs::path(PONTARO_SOURCE_DIR) / "data";
  paths.movements_file = data / "TSMovements.txt";
  paths.move_manual_file = data / "TSMoveManual.txt";
  std::set<std::string> refs;
  // Only the generated rows for 7 and 8 teams are collected. They give three distinct references,
  // and the supplied manual must describe each of them.
  for (const int teams : {7, 8}) {
    for (const MovementRow& row :
         ListMovements(paths, test.settings, teams, ListOption::Standard)) {
      if (row.row_kind == RowKind::Library) continue;
      refs.insert(row.ref);
      std::string text;
      EXPECT_EQ(DescribeMovement(paths, row.ref, text), "") << row.description;
      EXPECT_FALSE(Trim(text).empty()) << row.description;
    }
  }
  EXPECT_EQ(refs.size(), 3u);
}

// The library supplied with the program: every movement is sound for teams play and
// described in the supplied manual.
TEST(SuppliedLibrary, EveryMovementPassesTheTeamsPlayCheck) {
  const fs::path data = fs::path(PONTARO_SOURCE_DIR) / "data";
  const std::vector<LibraryMovement> library = ReadMovementLibrary(data / "TSMovements.txt");
  ASSERT_GE(library.size(), 10u);
  ProgramPaths paths;
  paths.move_manual_file = data / "TSMoveManual.txt";
  std::set<std::string> refs;
  for (const LibraryMovement& entry : library) {
    const std::string name = entry.description_line;
    // A failed insert means two movements share a reference.
    EXPECT_TRUE(refs.insert(entry.ref).second) << name;
    EXPECT_NE(entry.kind, kKindMultiSection) << name;
    EXPECT_NE(entry.kind, kKindMultiSession) << name;
    EXPECT_NE(entry.kind, kKindNoMovement) << name;
    Movement movement;
    movement.kind = entry.kind;
    movement.teams = entry.tables;
    movement.boards = entry.boards;
    movement.set_size = entry.set_size;
    movement.rounds = entry.rounds;
    movement.cards = entry.cards;
    // The board count must divide evenly into sets.
    EXPECT_EQ(entry.boards % entry.set_size, 0) << name;
    EXPECT_EQ(CheckTeamsPlay(movement, false), "") << name;

    // Every team plays in the movement and no team sits twice in one round.
    std::set<int> teams;
    for (int round = 1; round <= entry.rounds; ++round) {
      std::multiset<int> seated;
      for (int table = 1; table <= entry.tables; ++table) {
        for (int k = 1; k <= 2; ++k) {
          if (const int team = entry.cards.MoveCard(k, round, table); team != 0) {
            seated.insert(team);
            teams.insert(team);
          }
        }
      }
      // Each team number seated in a round, counted over both seats of all tables, must appear
      // exactly twice.
      for (const int team : seated) EXPECT_EQ(seated.count(team), 2u) << name << " " << team;
    }
    // The number of distinct teams equals the table count.
    EXPECT_EQ(static_cast<int>(teams.size()), entry.tables) << name;

    std::string text;
    EXPECT_EQ(DescribeMovement(paths, entry.ref, text), "") << name;
    EXPECT_FALSE(Trim(text).empty()) << name;
  }
}

}  // namespace
}  // namespace pontaro
