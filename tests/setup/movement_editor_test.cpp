/*
 * Tests for MovementEditor, which edits move cards by hand one table at a time. SetupMoveCard
 * checks the tables, sets, set size and rounds, and StoreMoveCard refuses to work until setup has
 * succeeded. Sets display either as board ranges or as letters, and GetIndex reads either form
 * back to a set number. FillSets and FillTeams derive the later rounds from a round-one value.
 * StoreMoveCard validates one round after another and stops at the first bad row.
 */
#include "setup/movement_editor.h"

#include <gtest/gtest.h>

namespace pontaro {
namespace {

// The EXPECT fails the calling test if setup returns any message.
MovementEditor SetUpCards(int tables, int sets, int set_size, int rounds) {
  MovementEditor editor;
  EXPECT_EQ(editor.SetupMoveCard({tables, sets, set_size, rounds}), "");
  return editor;
}

TEST(MovementEditor, SetupRefusesUnchosenListsAndTooManyBoards) {
  MovementEditor editor;
  EXPECT_EQ(editor.StoreMoveCard({}), "Please set Movement Cards");
  EXPECT_EQ(editor.SetupMoveCard({4, 2, 0, 3}), "Tables/Boards/Sets/Rounds must be specified");
  // 5 sets of 13 boards need 65 boards, over the limit. 4 sets of 16 need exactly 64, which is
  // accepted just below.
  EXPECT_EQ(editor.SetupMoveCard({4, 5, 13, 3}), "Number of required Boards > 64");
  EXPECT_FALSE(editor.IsSetUp());
  EXPECT_EQ(editor.SetupMoveCard({4, 4, 16, 3}), "");
  EXPECT_EQ(editor.DisplayedTable(), 1);
  // Table navigation wraps: the table before 1 is 4, and the table after 4 is 1.
  EXPECT_EQ(editor.PreviousTable(), 4);
  editor.DisplayTable(4);
  EXPECT_EQ(editor.NextTable(), 1);
}

TEST(MovementEditor, SetsShowAndReadBackInEitherForm) {
  struct Case {
    int sets, set_size, set;
    bool letters;
    std::string display;
  };
  // Ranges come from the set size (set 2 of 4 boards is 5-8). Letters cover up to 26 sets, and
  // with 27 sets the number is shown instead. Set 0 shows as empty and reads back as 0.
  const Case cases[] = {
      {2, 4, 2, false, "5-8"},  {2, 3, 1, false, "1-3"},     {26, 2, 26, true, "Set Z"},
      {4, 3, 1, true, "Set A"}, {27, 1, 27, true, "Set 27"}, {27, 2, 3, true, "Set 3"},
      {2, 4, 0, true, ""},      {2, 4, 0, false, ""},
  };
  for (const Case& c : cases) {
    const MovementEditor editor = SetUpCards(4, c.sets, c.set_size, 3);
    const std::string display = editor.GetDisplay(c.set, c.letters);
    EXPECT_EQ(display, c.display) << c.sets << " sets, set " << c.set;
    EXPECT_EQ(editor.GetIndex(display), c.set) << display;
  }
  const MovementEditor editor = SetUpCards(4, 2, 4, 3);
  EXPECT_EQ(editor.GetIndex("8"), 0);  // no "-": no set
}

TEST(MovementEditor, RoundOneFillsTheLaterRounds) {
  // Four tables, two sets of 3 boards, three rounds: set 1 first gives 4-6 and 1-3 after.
  MovementEditor editor = SetUpCards(4, 2, 3, 3);
  // Sets step up by one each round and wrap: with two sets over three rounds, 1 gives 1, 2, 1.
  EXPECT_EQ(editor.FillSets(1), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(editor.DisplayMoveCard(false).size(), 3u);
  EXPECT_EQ(editor.GetDisplay(editor.FillSets(1)[1], false), "4-6");

  editor = SetUpCards(4, 4, 2, 5);
  // Over 4 tables and 5 rounds, Up from 3 wraps after 4, Down from 2 wraps after 1, and Copy
  // repeats the start.
  EXPECT_EQ(editor.FillTeams(3, AutoNumber::Up), (std::vector<int>{3, 4, 1, 2, 3}));
  EXPECT_EQ(editor.FillTeams(2, AutoNumber::Down), (std::vector<int>{2, 1, 4, 3, 2}));
  EXPECT_EQ(editor.FillTeams(2, AutoNumber::Copy), (std::vector<int>{2, 2, 2, 2, 2}));
  EXPECT_EQ(editor.FillSets(3), (std::vector<int>{3, 4, 1, 2, 3}));

  for (const char* bad : {"0", "5", "x", ""}) {
    // Out-of-range values, non-numbers and empty text all give the same message; the accepted
    // range runs from 1 to the table count.
    EXPECT_EQ(editor.CheckFirstTeam(bad), "Invalid Entry - must be between 1 and 4") << bad;
  }
  EXPECT_EQ(editor.CheckFirstTeam("4"), "");
}

TEST(MovementEditor, StoringACardStopsAtTheFirstBadRound) {
  struct Case {
    CardRow round2;
    std::string message;
  };
  const Case cases[] = {
      {{"", "3", "4-6"}, "Non-Numeric Team  at Table 2"},
      {{"3", "x", "4-6"}, "Non-Numeric Team x at Table 2"},
      {{"12345", "3", "4-6"}, "Invalid Team 12345 at Table 2 Round 2"},
      {{"0", "3", "4-6"}, "Negative/Zero Team 0 at Table 2 Round 2"},
      {{"5", "-1", "4-6"}, "Too Large Team 5 at Table 2 Round 2"},
      {{"3", "-1", "4-6"}, "Negative/Zero Team -1 at Table 2 Round 2"},
      {{"1", "3", "4-6"}, ""},
  };
  for (const Case& c : cases) {
    MovementEditor editor = SetUpCards(4, 2, 3, 3);
    editor.DisplayTable(2);
    // Each row is NS, EW and set for one round at the displayed table 2.
    const std::vector<CardRow> card = {{"2", "1", "1-3"}, c.round2, {"4", "2", "1-3"}};
    EXPECT_EQ(editor.StoreMoveCard(card), c.message);
    const MoveCards& cards = editor.Cards().cards;
    // Round 1 is stored even when round 2 fails, while round 2 and round 3 stay 0. Storing stops
    // at the first bad round instead of rolling back.
    EXPECT_EQ(cards.MoveCard(1, 1, 2), 2) << c.message;
    EXPECT_EQ(cards.MoveCard(3, 1, 2), 1) << c.message;
    EXPECT_EQ(cards.MoveCard(2, 2, 2), c.message.empty() ? 3 : 0) << c.message;
    EXPECT_EQ(cards.MoveCard(3, 2, 2), c.message.empty() ? 2 : 0) << c.message;
    EXPECT_EQ(cards.MoveCard(1, 3, 2), c.message.empty() ? 4 : 0) << c.message;
  }
}

TEST(MovementEditor, SwitchAndDisplayShowTheStoredCard) {
  // Two tables, 27 one-board sets and two rounds, so set labels use numbers, and "Set 27" reads
  // back as set 27.
  MovementEditor editor = SetUpCards(2, 27, 1, 2);
  std::vector<CardRow> card = {{"1", "2", "Set 27"}, {"2", "1", ""}};
  // SwitchTeams swaps NS and EW in each row, so round 1 becomes NS 2 and EW 1.
  MovementEditor::SwitchTeams(card);
  ASSERT_EQ(editor.StoreMoveCard(card), "");
  const std::vector<CardRow> shown = editor.DisplayMoveCard(false);
  EXPECT_EQ(shown[0].ns, "2");
  EXPECT_EQ(shown[0].ew, "1");
  // With one board to a set, set 27 shows as the range "27-27".
  EXPECT_EQ(shown[0].set, "27-27");
  EXPECT_EQ(shown[1].set, "");
}

}  // namespace
}  // namespace pontaro
