/*
 * Tests for move cards. Standard builds a generated movement through ItemClick and
 * CreateMoveCards. SetMoveDetails derives one NS and one EW instruction per table by comparing
 * rounds one and two. MoveCardsText lays the cards out as text, up to six tables across.
 * MoveCardsGrid builds the same content as a grid of five tables across, with merged heading rows.
 */
#include "setup/move_cards.h"

#include <gtest/gtest.h>

namespace pontaro {
namespace {

Movement Standard(int teams, int boards) {
  MovementChoices choices;
  choices.teams = teams;
  MovementRow row;
  row.row_kind = RowKind::Standard;
  ItemClick(choices, row, 1);
  choices.boards = boards;
  Movement movement;
  EXPECT_EQ(CreateMoveCards(choices, movement), "");
  return movement;
}

TEST(MoveCards, InstructionsFollowTheSuccessionOfRoundsOneAndTwo) {
  // 7 teams on 28 boards is American Whist, with sets of 4 boards.
  const MoveInstructions whist = SetMoveDetails(Standard(7, 28));
  ASSERT_TRUE(whist.Known());
  for (int table = 1; table <= 7; ++table) EXPECT_EQ(whist.ns[table], "remain");
  EXPECT_EQ(whist.ew[1], "EW6");  // East-West down two tables
  EXPECT_EQ(whist.ew[3], "EW1");

  // The break changes the moves, so no single instruction holds.
  EXPECT_FALSE(SetMoveDetails(Standard(8, 32)).Known());

  // With a single round there is no round two to compare against, so no instruction can be
  // derived.
  Movement one_round = Standard(7, 28);
  one_round.rounds = 1;
  EXPECT_FALSE(SetMoveDetails(one_round).Known());
}

TEST(MoveCards, TextCardsSixAcross) {
  // Three tables and 24 boards give sets of 8 boards, shown as "1~ 8", "9~16" and "17~24".
  Movement movement = Standard(3, 24);
  EXPECT_EQ(MoveCardsText(movement),
            (std::vector<std::string>{
                "Table 1             Table 2             Table 3",
                " Rd  NS  EW   Set    Rd  NS  EW   Set    Rd  NS  EW   Set",
                "  1   1   3  1~ 8     1   2   1  9~16     1   3   2 17~24",
                "  2   1   2  9~16     2   2   3 17~24     2   3   1  1~ 8",
                "NS remain           NS remain           NS remain",
                "EW goto EW2         EW goto EW3         EW goto EW1",
            }));

  // An empty card shows blanks, and without a succession there are no instructions.
  for (int k = 1; k <= 3; ++k) movement.cards.MoveCard(k, 2, 3) = 0;
  const std::vector<std::string> lines = MoveCardsText(movement);
  // Only four lines remain: the round lines and no instruction rows, because the blanked table
  // breaks the succession.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], "  2   1   2  9~16     2   2   3 17~24     2");

  const std::vector<std::string> seven = MoveCardsText(Standard(7, 28));
  // Seven tables at six across give two blocks of 10 lines (heading, columns, six rounds, two
  // instruction rows) with a blank line between them: 10 + 1 + 10 = 21.
  ASSERT_EQ(seven.size(), 21u);
  EXPECT_EQ(seven[10], "");
  EXPECT_EQ(seven[11], "Table 7");
  EXPECT_EQ(seven[13], "  1   7   2 25~28");
}

TEST(MoveCards, GridCardsFiveAcrossWithMergedHeadingsAndInstructions) {
  const GridModel grid = MoveCardsGrid(Standard(7, 28));
  // 20 columns are five tables of four columns each (Rd, NS, EW, Set), so table 2 starts at column
  // 4.
  ASSERT_EQ(grid.Columns(), 20);
  // Block of tables 1-5: heading, columns, 6 rounds, two instruction rows; then 6-7.
  ASSERT_EQ(grid.Rows(), 2 * 10);
  EXPECT_TRUE(grid.rows[0].merged);
  EXPECT_TRUE(grid.Bold(0, 4));
  EXPECT_EQ(grid.Text(0, 4), "Table 2");
  EXPECT_EQ(grid.Text(1, 5), "NS");
  EXPECT_EQ(grid.Text(2, 0), "1");    // round
  EXPECT_EQ(grid.Text(2, 3), "1~4");  // set 1
  EXPECT_EQ(grid.Text(8, 0), "NS remain");
  EXPECT_EQ(grid.Text(9, 0), "EW goto EW6");
  EXPECT_EQ(grid.Text(10, 4), "Table 7");
  // Row 12 is round 1 of the second block (heading 10, columns 11). Table 7 sits in that block's
  // first slot, so its EW column is 4 + 2 = 6.
  EXPECT_EQ(grid.Text(12, 6), "2");  // table 7 round 1: team 7 v team 2
  EXPECT_EQ(MoveCardsTitle(Standard(7, 28), "American Whist"),
            "Move Cards 7 Tables:American Whist");
}

}  // namespace
}  // namespace pontaro
