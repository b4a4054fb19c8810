/*
 * Checks the member code tables and settings: grade names and codes map both ways, strat letters
 * come from rank or grade thresholds held in MemberSettings, handicaps follow from grade, and
 * settings survive a save and load through an in-memory store. LoadMemberSettings takes the length
 * of the list the thresholds point into, and a threshold past it loads as 0.
 */
#include "members/member_codes.h"

#include <gtest/gtest.h>

#include "platform/memory_settings_store.h"

namespace pontaro {
namespace {

TEST(MemberCodes, GradeNamesAndCodes) {
  EXPECT_EQ(GradeBand(1), "Ace-S");
  EXPECT_EQ(GradeBand(4), "Ace-C");
  EXPECT_EQ(GradeBand(8), "Ten");
  EXPECT_EQ(GradeBand(16), "Two");
  EXPECT_EQ(GradeBand(0), "");
  EXPECT_EQ(GradeBand(17), "");
  // Each code from 1 to kMaxGrade must name a band that GradeCode maps back to the same code.
  for (int code = 1; code <= kMaxGrade; ++code) EXPECT_EQ(GradeCode(GradeBand(code)), code);
  EXPECT_EQ(GradeCode("None"), 0);
  EXPECT_EQ(GradeCode("AceS"), 0);  // the grid's short names are not grade names
  // The list has 17 entries, and index 4 holds the short form of grade code 4.
  EXPECT_EQ(GradeListNames().size(), 17u);
  EXPECT_EQ(GradeListNames()[4], "AceC");
}

TEST(MemberCodes, StratLetters) {
  const MemberSettings values;  // ranks 48/31/13, grade bands 4/7/10
  const struct {
    int rank;
    const char* letter;
  } ranks[] = {{0, "D"}, {12, "D"}, {13, "C"}, {30, "C"}, {31, "B"}, {47, "B"}, {48, "A"}};
  for (const auto& c : ranks) EXPECT_EQ(StratFromRank(c.rank, values), c.letter) << c.rank;

  // g = code - 1 against the bands: above 10 "D", above 7 "C", above 4 "B".
  const struct {
    int grade;
    const char* letter;
  } grades[] = {{0, "A"}, {5, "A"}, {6, "B"}, {8, "B"}, {9, "C"}, {11, "C"}, {12, "D"}, {16, "D"}};
  for (const auto& c : grades) EXPECT_EQ(StratFromGrade(c.grade, values), c.letter) << c.grade;
}

TEST(MemberCodes, HandicapsByGrade) {
  const struct {
    int grade;
    float handicap;
  } cases[] = {{0, -6}, {1, -6}, {3, -6}, {4, -6}, {5, -5}, {10, 0}, {16, 6}};
  for (const auto& c : cases) EXPECT_EQ(HandicapFromGrade(c.grade), c.handicap) << c.grade;
}

TEST(MemberCodes, SettingsDefaultsAndThresholdsBeyondTheList) {
  MemorySettingsStore settings;
  MemberSettings values = LoadMemberSettings(settings, 49);
  EXPECT_EQ(values.nbo, "TAV");
  EXPECT_EQ(values.strat, (std::array<int, 3>{48, 31, 13}));
  EXPECT_EQ(values.grade_band, (std::array<int, 3>{4, 7, 10}));
  EXPECT_TRUE(values.strat_by_rank);
  EXPECT_TRUE(values.handicaps_by_grade);
  EXPECT_FALSE(values.exclude_non_members);
  EXPECT_TRUE(values.report_only);

  settings.Set("KVR", "Members", "NBO", "SBU");
  // With another NBO the default thresholds are all zero.
  EXPECT_EQ(LoadMemberSettings(settings, 49).strat, (std::array<int, 3>{0, 0, 0}));

  // A threshold past the end of a shorter list reads as position 0.
  settings.Set("KVR", "Members", "NBO", "TAV");
  values.strat = {40, 20, 5};
  values.strat_by_rank = false;
  values.handicaps_by_grade = false;
  SaveMemberSettings(settings, values);
  const MemberSettings back = LoadMemberSettings(settings, 30);
  // 40 lies past a list of 30 entries so it loads as 0, while 20 and 5 are kept.
  EXPECT_EQ(back.strat, (std::array<int, 3>{0, 20, 5}));
  EXPECT_FALSE(back.strat_by_rank);
  EXPECT_FALSE(back.handicaps_by_grade);
  // Rank and grade are stored as an option pair, so turning strat by rank off writes True under
  // the grade key.
  EXPECT_EQ(settings.Get("KVR", "Members", "optGradeBand"), "True");
}

TEST(MemberCodes, EachCheckBoxComesBackAlone) {
  const struct {
    bool MemberSettings::*member;
    const char* key;
  } boxes[] = {
      {&MemberSettings::handicaps_by_grade, "chkSetHandicaps"},
      {&MemberSettings::exclude_non_members, "chkExcNonMembers"},
      {&MemberSettings::report_only, "chkReportOnly"},
  };
  // One box at a time is flipped from its default, and every box is compared after the load, so
  // each key must be saved and read on its own; check boxes are stored as 1 or 0.
  for (const auto& box : boxes) {
    MemorySettingsStore settings;
    MemberSettings values;
    values.*box.member = !(values.*box.member);
    SaveMemberSettings(settings, values);
    EXPECT_EQ(settings.Get("KVR", "Members", box.key), values.*box.member ? "1" : "0");
    const MemberSettings back = LoadMemberSettings(settings, 49);
    for (const auto& other : boxes) {
      EXPECT_EQ(back.*other.member, values.*other.member) << box.key << " " << other.key;
    }
  }
}

TEST(MemberCodes, NboTableOrder) {
  // The NBO table has a fixed order: TAV first, ACBL at position 3, and an unknown code gives -1.
  ASSERT_EQ(NboTable().size(), 11u);
  EXPECT_EQ(std::string(NboTable()[0].code), "TAV");
  EXPECT_EQ(std::string(NboTable()[10].name), "Contract Bridge Assoc of Ireland");
  EXPECT_EQ(NboPosition("ACBL"), 3);
  EXPECT_EQ(NboPosition("XYZ"), -1);
}

}  // namespace
}  // namespace pontaro
