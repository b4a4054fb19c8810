/*
 * Tests the two award previews built from an MPScaleForm. SpecialAwardsPreview turns special place
 * blocks into a three-column grid of place, green and local points. TavAwardsPreview either
 * returns a grid or returns nothing after showing a refusal. Each test prints what the scripted
 * dialogs last showed, so a failed ASSERT reports the refusal that explains it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterpoints/award_preview.h"
#include "platform/scripted_dialogs.h"

namespace pontaro {
namespace {

// Copies the first three columns of every row, header included, so a whole grid can be compared in
// one EXPECT_EQ.
std::vector<std::vector<std::string>> Rows(const GridModel& grid) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < grid.Rows(); ++r) {
    rows.push_back({grid.Text(r, 0), grid.Text(r, 1), grid.Text(r, 2)});
  }
  return rows;
}

TEST(AwardPreview, SpecialAwardsWithLocalCurveAndGreenDeducted) {
  MPScaleForm form;
  form.sp[0] = {"3", "1", "0.25"};
  form.sp[1] = {"4", "0.25", ""};
  // With deduction on, place 1 shows 120 - 100 x 1.00 = 20 and place 2 shows 80 - 75 = 5. Place 3
  // keeps 40 because it is not above 50.
  form.awards = {"", "", "", "", "", "120", "20", "3", "Y"};
  ScriptedDialogs dialogs;
  const std::optional<GridModel> grid = SpecialAwardsPreview(dialogs, form);
  ASSERT_TRUE(grid) << dialogs.LastShown();
  // Local 120, 80, 40: those above 100 x their green award are shown less that much.
  EXPECT_EQ(Rows(*grid), (std::vector<std::vector<std::string>>{{"Place", "Green Pts", "Local Pts"},
                                                                {"1", "1.00", "20"},
                                                                {"2", "0.75", "5"},
                                                                {"3", "0.50", "40"},
                                                                {"4", "0.25", "0"}}));
}

// The third field of level A is a share of the ten full tables. At 0 it yields no place, 120 is
// out of range, and zero awards at 50% count as unset. Each refusal returns no grid.
TEST(AwardPreview, RefusalsOfTheGrandPrixPreview) {
  const struct {
    std::array<std::string, 3> level_a;
    std::string message;
  } cases[] = {
      {{"5", "1", "0"}, "Error - Number of Awards < 1"},
      {{"5", "1", "120"}, "Percent must be between 0 and 100"},
      {{"0", "0", "50"}, "No Awards have been set"},
  };
  for (const auto& c : cases) {
    MPScaleForm form;
    form.ta[0] = c.level_a;
    form.full_tables = 10;
    ScriptedDialogs dialogs;
    EXPECT_FALSE(TavAwardsPreview(dialogs, form, false)) << c.message;
    EXPECT_EQ(dialogs.LastShown(), c.message);
  }
}

TEST(AwardPreview, GrandPrixOverTheShareOfFullTables) {
  MPScaleForm form;
  form.ta[0] = {"4", "0.5", "25"};
  form.full_tables = 16;  // halved for team of 8: 8 tables, 2 places
  ScriptedDialogs dialogs;
  // A 25% share of the halved 8 tables gives two places, so the grid holds a header and two rows.
  // They run from the top award 4.00 down to the lowest, 0.50.
  const std::optional<GridModel> grid = TavAwardsPreview(dialogs, form, true);
  ASSERT_TRUE(grid) << dialogs.LastShown();
  ASSERT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->Text(1, 1), "4.00");
  EXPECT_EQ(grid->Text(2, 1), "0.50");
}

}  // namespace
}  // namespace pontaro
