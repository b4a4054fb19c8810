/*
 * Tests the prize table. SetPrizeTable checks grid rows and stores them in an event, and
 * PrizeGridFromEvent turns the event's table back into grid rows. TypeIntoPrizeCell edits one cell
 * by key code, and SetPrizes gives each competitor a prize mark from the table, their rank and
 * their category text. Refusals show a message through the scripted dialogs and return false.
 */
#include <gtest/gtest.h>

#include "platform/scripted_dialogs.h"
#include "setup/prizes.h"

namespace pontaro {
namespace {

// Pads the given rows with empty ones up to kPrizeGridRows, the full grid height.
std::vector<PrizeGridRow> Grid(std::vector<PrizeGridRow> rows) {
  rows.resize(kPrizeGridRows);
  return rows;
}

// Fills a 1-based table from entry 1 onward; later entries keep their default value.
Array1<Prize, kMaxPrizes> Table(std::vector<Prize> rows) {
  Array1<Prize, kMaxPrizes> table;
  for (std::size_t i = 0; i < rows.size(); ++i) table(static_cast<int>(i + 1)) = rows[i];
  return table;
}

TEST(PrizeGrid, OkStoresPlacesFirstAndChecksNumbers) {
  ScriptedDialogs dialogs;
  EventRecord event;
  // Grid order 1, p, A is stored as p, 1, A: the "p" row moves to the front while the other rows
  // keep their order.
  ASSERT_TRUE(SetPrizeTable(dialogs, event,
                            Grid({{"1", "4"}, {"p", "3"}, {"A", "2"}, {"", ""}, {"B", "9"}})));
  EXPECT_EQ(event.Prizes(1), (Prize{"p", 3}));
  EXPECT_EQ(event.Prizes(2), (Prize{"1", 4}));
  EXPECT_EQ(event.Prizes(3), (Prize{"A", 2}));
  EXPECT_EQ(event.Prizes(4), Prize{});  // rows after the first blank are not read

  const std::vector<PrizeGridRow> shown = PrizeGridFromEvent(event);
  EXPECT_EQ(shown[2].category, "A");
  EXPECT_EQ(shown[3].category, "");

  // Each refused grid has a count that is non-numeric, zero or too large, and the message names
  // the first bad line, counted from 1.
  const struct {
    std::vector<PrizeGridRow> rows;
    const char* message;
  } kRefused[] = {
      {{{"P", "3"}, {"A", "two"}}, "NonNumeric Number of Prizes on line 2"},
      {{{"P", "0"}}, "Invalid Number of Prizes on line 1"},
      {{{"P", "32769"}}, "Invalid Number of Prizes on line 1"},
  };
  for (const auto& c : kRefused) {
    EXPECT_FALSE(SetPrizeTable(dialogs, event, Grid(c.rows)));
    EXPECT_EQ(dialogs.LastShown(), c.message);
  }
  EXPECT_EQ(event.Prizes(1), (Prize{"p", 3}));  // a refused grid changes nothing
}

TEST(PrizeGrid, CellTyping) {
  std::string cell;
  // Keys arrive as codes: 'b' is typed and then removed by 8, leaving A7. Code 10 is ignored and
  // 127 empties the whole cell.
  for (int key : {int{'A'}, int{'b'}, 8, int{'7'}}) TypeIntoPrizeCell(cell, key);
  EXPECT_EQ(cell, "A7");
  TypeIntoPrizeCell(cell, 10);  // not printable
  EXPECT_EQ(cell, "A7");
  TypeIntoPrizeCell(cell, 127);
  EXPECT_EQ(cell, "");
}

TEST(SetPrizes, PlacesQualifiersAndCategories) {
  ScriptedDialogs dialogs;
  // Ranks 1..8 with a tie at 5; categories in the team texts.
  const std::vector<PrizeCompetitor> teams = {{1, "A"},  {2, ""}, {3, "A"}, {4, "a"}, {5, "A"},
                                              {5, "AB"}, {7, ""}, {8, "B"}, {0, "A"}};
  // With P for 2 places and A for 2, ranks 1 and 2 take P. Then teams whose text holds A take A in
  // rank order, case ignored (team 4's "a"), until both places are used, so the rank 5 A teams get
  // nothing.
  auto marks = SetPrizes(dialogs, Table({{"P", 2}, {"A", 2}}), teams);
  ASSERT_TRUE(marks);
  EXPECT_EQ(*marks, (std::vector<std::string>{"P", "P", "A", "A", "", "", "", "", ""}));

  // A tie uses the places together; the walk stops after the position that uses them up.
  marks = SetPrizes(dialogs, Table({{"P", 3}, {"A", 2}, {"B", 1}}), teams);
  ASSERT_TRUE(marks);
  // Trace: P takes ranks 1 to 3, and A takes rank 4 and both rank 5 teams, three marks for 2
  // places. B then reaches the rank 8 team.
  EXPECT_EQ(*marks, (std::vector<std::string>{"P", "P", "P", "A", "A", "A", "", "B", ""}));

  // Qualifiers accumulate; categories start after the last qualifier.
  marks = SetPrizes(dialogs, Table({{"1", 2}, {"2", 2}, {"A", 1}}), teams);
  ASSERT_TRUE(marks);
  // Ranks 1 and 2 get qualifier 1 and ranks 3 and 4 get qualifier 2. A starts at rank 5, whose tie
  // gives both teams A.
  EXPECT_EQ(*marks, (std::vector<std::string>{"1", "1", "2", "2", "A", "A", "", "", ""}));
}

TEST(SetPrizes, InconsistentQualifiersStop) {
  const struct {
    std::vector<Prize> rows;
    const char* message;
  } kCases[] = {
      {{{"2", 3}}, "Full qualifiers for Q1,Q2,Q3 undefined"},
      {{{"1", 3}, {"3", 3}}, "Full qualifiers for Q1,Q2,Q3 undefined"},
      {{{"1", 3}, {"1", 2}}, "Q1 defined more than once"},
  };
  // Qualifier rows must run from 1 without a gap and name each number once. A fresh dialogs object
  // per case makes LastShown this case's message.
  for (const auto& c : kCases) {
    ScriptedDialogs dialogs;
    EXPECT_FALSE(SetPrizes(dialogs, Table(c.rows), {{1, ""}, {2, ""}}));
    EXPECT_EQ(dialogs.LastShown(), c.message);
  }
}

}  // namespace
}  // namespace pontaro
