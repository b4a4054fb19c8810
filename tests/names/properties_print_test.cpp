/*
 * Checks the printable properties grid for event 1: a title row, a block of teams with names,
 * strat level, category and carry, then a block of adjusted teams and a block of missing teams,
 * each under its own header row. The fixture gives team 1 a member typed as her number, a database
 * player and a visitor, and gives team 2 an adjustment and a missing value. PropertiesOptions
 * chooses what follows a database player's name.
 */
#include "names/properties_print.h"

#include "names/names_fixture.h"

namespace pontaro {
namespace {

// Team 1: Ann Able (a club member, typed as her number), Bob Baker (in the database, not
// a club member) and a visitor; team 2 adjusted and missing.
class PropertiesPrintTest : public testing::NamesTest {
 protected:
  PropertiesPrintTest() {
    // The rank names are looked up by the program's nbo; "Nil" is the text both database players
    // show in parentheses.
    program().nbo = "TAV";
    program().codes.mp_ranks["TAV"] = {"Nil", "Club"};
    event().Teams = 2;
    event().SectionName = "Red";
    event().PlayerNames(1, 1) = "12345";
    event().PlayerNames(1, 2) = "Bob Baker";
    event().PlayerNames(1, 3) = "Zoe Zed";
    event().TeamStratLevel(1) = "B";
    // The trailing space is trimmed when printed, giving "SEN".
    event().TeamCategory(1) = "SEN ";
    event().TeamCarry(1) = 4;
    event().TeamAdjust(2) = 2.5f;
    event().TeamMissing(2) = 99;
  }

  // Collects every column of one row so whole rows can be compared at once.
  static std::vector<std::string> Row(const GridModel& grid, int row) {
    std::vector<std::string> texts;
    for (int c = 0; c < grid.Columns(); ++c) texts.push_back(grid.Text(row, c));
    return texts;
  }
};

TEST_F(PropertiesPrintTest, TeamsThenAdjustedThenMissing) {
  const GridModel grid = PropertiesGrid(program(), 1, {});
  // Twelve rows: title, header and team rows, then the adjusted block from row 6 and the missing
  // block from row 10.
  ASSERT_EQ(grid.Rows(), 12);
  EXPECT_EQ(grid.Text(0, 0), "Properties");
  EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"Team", "Name1", "Name2", "Name3", "Name4",
                                                    "Strat Level", "Category", "Carry"}));
  EXPECT_EQ(Row(grid, 2),
            (std::vector<std::string>{"1", "Ann Able (Nil) [A]", "Bob Baker (Nil) [A]", "Zoe Zed",
                                      "", "B", "SEN", "4"}));
  EXPECT_EQ(Row(grid, 6), (std::vector<std::string>{"Team", "Name1", "Name2", "Name3", "Name4",
                                                    "Session", "Section", "Adjust "}));
  EXPECT_EQ(Row(grid, 7), (std::vector<std::string>{"2", "", "", "", "", "1", "Red", "2.5"}));
  EXPECT_EQ(Row(grid, 10).back(), "Missing");
  // Team 2 shows "Missing" in the last column instead of a number.
  EXPECT_EQ(Row(grid, 11), (std::vector<std::string>{"2", "", "", "", "", "1", "Red", "Missing"}));
}

TEST_F(PropertiesPrintTest, TheCheckBoxesChooseWhatFollowsAMembersName) {
  // The first flag adds the rank in parentheses and the second the bracketed letter; the empty
  // options used above show both, so the defaults are not both false.
  const std::pair<PropertiesOptions, const char*> cases[] = {{{true, false}, "Ann Able (Nil)"},
                                                             {{false, true}, "Ann Able [A]"},
                                                             {{false, false}, "Ann Able"}};
  for (const auto& [options, shown] : cases) {
    EXPECT_EQ(PropertiesGrid(program(), 1, options).Text(2, 1), shown);
  }
}

}  // namespace
}  // namespace pontaro
