// The printed list of the player database: optional column groups and who is listed.
#include <gtest/gtest.h>

#include "names/member_list_print.h"
#include "names/names_fixture.h"

namespace pontaro {
namespace {

// Checks the printed list of the player database. Option flags add column groups after the fixed
// columns, while the list kind and the no-non-members flag choose which players get rows. Row
// collects one grid row's texts for comparison.
class MemberListPrintTest : public testing::NamesTest {};

std::vector<std::string> Row(const GridModel& grid, int row) {
  std::vector<std::string> texts;
  for (int c = 0; c < grid.Columns(); ++c) texts.push_back(grid.Text(row, c));
  return texts;
}

TEST_F(MemberListPrintTest, BoxesAddColumnsAndListsChooseThePlayers) {
  MemberListOptions options;
  options.email = true;
  options.notes = true;
  // Email and notes add the EMAIL, EMAIL LIST and NOTES headings. Row 0 holds the title, row 1 the
  // headings, and player rows start at row 2.
  GridModel grid = MemberListGrid(program(), options, MemberListKind::kAll);
  EXPECT_EQ(grid.Text(0, 0), "Player List 14/12/2026");
  EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"PID", "FIRSTNAME", "SURNAME", "TAG", "TAVNo",
                                                    "M", "EMAIL", "EMAIL LIST", "NOTES"}));
  EXPECT_EQ(Row(grid, 2), (std::vector<std::string>{"1", "Ann", "Able", "AA", "12345", "Y", "",
                                                    "If Played", ""}));
  // The four rows are the title, the headings and one row for each fixture player.
  EXPECT_EQ(grid.Rows(), 4);

  const struct {
    MemberListKind kind;
    bool no_non_members;
    std::vector<std::string> surnames;
  } cases[] = {
      {MemberListKind::kAll, false, {"Able", "Baker"}},
      {MemberListKind::kAll, true, {"Able"}},
      {MemberListKind::kMembers, false, {"Able"}},
      {MemberListKind::kNonMembers, false, {"Baker"}},
  };
  for (const auto& c : cases) {
    MemberListOptions chosen;
    chosen.rank = true;
    // The no-non-members flag drops Bob Baker, who is not a club member, even from the full list.
    chosen.no_non_members = c.no_non_members;
    const GridModel list = MemberListGrid(program(), chosen, c.kind);
    ASSERT_EQ(list.Columns(), 10);
    std::vector<std::string> surnames;
    for (int r = 2; r < list.Rows(); ++r) surnames.push_back(list.Text(r, 2));
    EXPECT_EQ(surnames, c.surnames) << static_cast<int>(c.kind) << c.no_non_members;
  }
}

}  // namespace
}  // namespace pontaro
