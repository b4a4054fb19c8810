/*
 * Drives the masterpoint scale form through its free functions: the fixture builds a one-board
 * event, and Form loads that event's form and switches it to a scale code before each check. The
 * grid validators get one bad cell or row at a time and must return false with the expected last
 * dialog text. ApplyMPScale is checked for what it writes to the event and settings, and for what
 * LoadMPScale reads back after the store reloads the event. Dialog answers are queued before the
 * call that asks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterpoints/mp_scale_form.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

class MPScaleScreen : public ::testing::Test {
 protected:
  // Every test works on event 1, which MakeOneBoardEvent creates in the program's store; the
  // country can only be set once the event exists.
  void SetUp() override {
    testing::MakeOneBoardEvent(test_.program.store, 420);
    event().Country = "England";
  }
  EventRecord& event() { return test_.program.store.Events(1); }
  // Loads the stored form first so the grids hold the event's own values, then changes only the
  // scale position to the given code.
  MPScaleForm Form(const std::string& code) {
    MPScaleForm form = LoadMPScale(test_.program, 1);
    form.scale = MPScalePosition(code).value();
    return form;
  }

  testing::TestProgram test_;
};

struct GridCase {
  // Each row is low place, block top and decrement, the column order the grid's messages follow
  // for the cases below.
  std::vector<std::array<std::string, 3>> sp;
  std::string message;
};

TEST_F(MPScaleScreen, SpecialScaleBlocksAreCheckedInOrder) {
  // Each case breaks one rule so its message shows which check fires; an equal low place in the
  // next row counts as not ascending, and an empty grid has its own message.
  const std::vector<GridCase> cases = {
      {{{"3", "10", "2"}, {"3", "4", "1"}},
       "SP Scale - Low Place in Block must be in ascending order"},
      {{{"3", "10", "2"}, {"2", "4", "1"}},
       "SP Scale - Low Place in Block must be in ascending order"},
      {{{"3", "x", "2"}}, "SP Scale - Non-Numeric Entry - Row 1 Col 1"},
      {{{"2.5", "10", "2"}}, "SP Scale - NonInteger Low Place in Block on line 1"},
      {{{"0", "10", "2"}}, "SP Scale - Invalid Low Place in Block on line 1"},
      {{{"3", "51", "2"}}, "SP Scale - Block Tops must be in range 0.00 - 50 GPs"},
      {{{"3", "10", "-1"}}, "SP Scale - Decrements must be >= 0"},
      {{{"3", "10", "2"}, {"9", "4", "1"}},
       "SP Scale - Incompatible combination in Block Awards on row 2"},
      {{}, "SP Scale - No entries"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.message);
    MPScaleForm form = Form("SP");
    // Rows beyond the case's own keep whatever LoadMPScale put in them.
    for (std::size_t row = 0; row < c.sp.size(); ++row) form.sp[row] = c.sp[row];
    // Cleared so LastShown can only hold this case's message.
    test_.dialogs.ClearShown();
    EXPECT_FALSE(ValidSpGrid(test_.dialogs, form));
    EXPECT_EQ(test_.dialogs.LastShown(), c.message);
  }
}

TEST_F(MPScaleScreen, AwardAndGrandPrixGridsRefuseWhatTheyCannotUse) {
  // Each case sets a single award cell; a lone value in cell 5 fails because the local rank top,
  // places and minimum must be given together.
  const struct {
    int row;
    std::string cell;
    std::string message;
  } award_cases[] = {
      {0, "ten", "Non-Numeric MP Awards entry"},
      {1, "40000", "Invalid MP Awards entry 2"},
      {5, "30", "Top, No.Places, Minimum must all be specified for Local Rank Awards"},
      {2, "51", "Green Win/Draw Awards must be between 0.25 - 50 GPs"},
  };
  for (const auto& c : award_cases) {
    MPScaleForm form = Form("TA");
    form.awards[static_cast<std::size_t>(c.row)] = c.cell;
    EXPECT_FALSE(ValidAwardGrid(test_.dialogs, form)) << c.message;
    EXPECT_EQ(test_.dialogs.LastShown(), c.message);
  }
  // The first cell of the level row is the top award, so {2, 3, 10} has a top below the low award;
  // a percent of 101 is out of range.
  const struct {
    std::array<std::string, 3> level_a;
    std::string message;
  } ta_cases[] = {
      {{"5", "x", "10"}, "Nonnumeric entry in TAV Standard Rank Awards Table"},
      {{"2", "3", "10"}, "Error - Top Award less than Low Award?"},
      {{"5", "1", "101"}, "Percent must be between 0 and 100"},
  };
  for (const auto& c : ta_cases) {
    MPScaleForm form = Form("TA");
    form.ta[0] = c.level_a;
    EXPECT_FALSE(ValidTaGrid(test_.dialogs, form)) << c.message;
    EXPECT_EQ(test_.dialogs.LastShown(), c.message);
  }
}

TEST_F(MPScaleScreen, OkStoresTheScaleAndItsGridsThenReopensThem) {
  MPScaleForm form = Form("SP");
  form.sp[0] = {"3", "10", "2"};
  form.sp[1] = {"6", "4", ""};
  // Cells 5 to 7 are the local rank trio and cell 8 is a lower-case n, which must still store as
  // false.
  form.awards = {"", "", "", "", "", "30", "6", "4", "n"};
  form.tables = 12;
  form.stratified = true;
  ASSERT_TRUE(ApplyMPScale(test_.program, 1, form));
  EXPECT_EQ(event().MPScale, "SP");
  // A blank decrement is stored as 0, and the third block, never filled, keeps a zero low place.
  EXPECT_EQ(event().PlaceAwards(2), (PlaceAward{6, 4, 0}));
  EXPECT_EQ(event().PlaceAwards(3).LowPlace, 0);
  EXPECT_EQ(event().TopLocalAward, 30);
  EXPECT_EQ(event().DeductGreenAwards, kFalse);
  EXPECT_EQ(event().MPNumTablesIndex, 12);
  EXPECT_EQ(test_.settings.Get("TS", "MasterPoints", "Stratified"), "True");
  EXPECT_EQ(test_.settings.Get("TS", "Event Details", "MPScale"), "SP");

  // Saved: the stored event reopens as it was left.
  test_.program.store.LoadEvent(1);
  // Reloading the event first makes LoadMPScale read what was written rather than the form in
  // memory; the stored zero decrement reopens blank and the n reopens as N.
  const MPScaleForm reopened = LoadMPScale(test_.program, 1);
  EXPECT_EQ(reopened.Code(), "SP");
  EXPECT_EQ(reopened.sp[1], (std::array<std::string, 3>{"6", "4", ""}));
  EXPECT_EQ(reopened.sp[2][0], "");
  EXPECT_EQ(reopened.awards[5], "30");
  EXPECT_EQ(reopened.awards[8], "N");
}

TEST_F(MPScaleScreen, AFailedGridAsksWhetherToCorrectIt) {
  MPScaleForm form = Form("SP");
  form.sp[0] = {"3", "10", "2"};
  form.sp[1] = {"2", "4", "1"};
  test_.dialogs.QueueAnswer(Answer::Yes);
  // Yes to the correction prompt returns false and leaves the event's scale unchanged.
  EXPECT_FALSE(ApplyMPScale(test_.program, 1, form));
  EXPECT_EQ(test_.dialogs.LastShown(), "Do you want to correct the invalid Scale?");
  EXPECT_NE(event().MPScale, "SP");

  // No: the scale is stored, its grids are not.
  test_.dialogs.QueueAnswer(Answer::No);
  // No returns true and stores the code, but the refused grid is not written, so block 1 stays
  // empty.
  EXPECT_TRUE(ApplyMPScale(test_.program, 1, form));
  EXPECT_EQ(event().MPScale, "SP");
  EXPECT_EQ(event().PlaceAwards(1).LowPlace, 0);
}

TEST_F(MPScaleScreen, ClubDefaultsRoundTripAndClearingKeepsDeductGreen) {
  MPScaleForm form = Form("QB");
  form.event_type = 2;
  form.boards = 3;
  StoreMPClubDefaults(test_.settings, form);
  // Restored onto a form with another code, so matching values can only have come from the
  // settings.
  MPScaleForm restored = Form("A ");
  RestoreMPClubDefaults(test_.settings, restored);
  EXPECT_EQ(restored.Code(), "QB");
  EXPECT_EQ(restored.event_type, 2);
  EXPECT_EQ(restored.boards, 3);

  form.awards[0] = "5";
  form.sp[0] = {"1", "2", "3"};
  test_.dialogs.QueueAnswer(Answer::Yes);
  // The prompt opens with No preselected; Yes empties the grids, yet the ninth award cell is set
  // to Y rather than blank.
  ClearMPScaleGrids(test_.dialogs, form);
  EXPECT_EQ(test_.dialogs.LastPreselected(), Answer::No);
  EXPECT_EQ(form.awards[0], "");
  EXPECT_EQ(form.awards[8], "Y");
  EXPECT_EQ(form.sp[0][0], "");
}

}  // namespace
}  // namespace pontaro
