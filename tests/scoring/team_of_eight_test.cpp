/*
 * Tests four ways of scoring one line from its own and swapped results in two sections: IMP each
 * section then add, cross-IMP, add then IMP on the standard and modified scales, and a plain total
 * difference. Each case lists own1, swap1, own2 and swap2 and the expected points for both sides.
 * Missing scores, assigned percentages and the split score 8001, which refers to slot 1 of section
 * 1, each move the scoring to a fallback branch, and a line with only its own result scores
 * nothing.
 */
#include <gtest/gtest.h>

#include "scoring/team_of_eight.h"
#include "scoring_fixture.h"

namespace pontaro {
namespace {

using testing::Assigned;
using testing::kMissing;

// Slot 1 of section 1: half 420, half -50.
const EventRecord kSection1 = testing::SectionWithSplit(1, {{50, 420, "Both"}, {50, -50, "Both"}});
// Section 2 is an empty record with no weighted slots.
const EventRecord kSection2;

// Empty points mean the line gets no score.
constexpr LinePoints kNone{};

struct Case {
  const char* branch;
  int own1, swap1, own2, swap2;
  LinePoints points;
};

// Arguments go in the order own1, swap1, own2, swap2. The two sections are globals, so the
// pointers outlive each call.
MirrorResults Mirror(const Case& c) {
  return {c.own1, c.swap1, c.own2, c.swap2, &kSection1, &kSection2};
}

// For example, in "all real" 420 - -420 = 840 gives 13 IMPs and -50 - -100 = 50 gives 2, which
// makes 15.
TEST(Teamof8, ImpThenAdd) {
  const Case cases[] = {
      // 840 (13) in section 1 and 50 (2) in section 2.
      {"all real", 420, -420, -50, -100, {15, -15}},
      {"assigned own1", Assigned(60, 40), 420, 100, 100, {3, -3}},
      {"own1 and swap2 bad: own2 v swap1", kMissing, -100, 620, kMissing, {12, -12}},
      {"own2 and swap1 bad: own1 v swap2", 100, kMissing, kMissing, 200, {-3, 3}},
      {"section 1 bad", kMissing, kMissing, 450, 420, {1, -1}},
      // Section 1 split: 840 (13) and 370 (9) half each.
      {"split", 8001, -420, 0, 0, {11, -11}},
      {"only its own", 420, kMissing, kMissing, kMissing, kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(Teamof8ImpAdd(Mirror(c)), c.points) << c.branch;
}

// The four comparisons of "all real" are summed: 13 + 11 + 9 + 2 = 35.
TEST(Teamof8, CrossImps) {
  const Case cases[] = {
      // 840 (13), 520 (11), 370 (9), 50 (2).
      {"all real", 420, -420, -50, -100, {35, -35}},
      // Two comparisons stand for three: 13 and 12 each × 4/3 = 17.33 + 16.
      {"one bad", 420, -420, kMissing, -300, {33, -33}},
      {"one assigned at factor 4", 420, -420, Assigned(60, 40), -300, {37, -37}},
      // One comparison left, doubled: 30 (1 IMP).
      {"own1 and swap1 bad", kMissing, kMissing, 450, 420, {2, -2}},
      // 65/35 at factor 5 is 7.5, plus the doubled 1 IMP.
      {"assigned and missing", Assigned(65, 35), kMissing, 450, 420, {10, -10}},
      // 8001 v -100: 520 (11) and 50 (2) make 6.5, rounded away to 7.
      {"split", 8001, -420, -50, -100, {29, -29}},
      {"only its own", 420, kMissing, kMissing, kMissing, kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(Teamof8XImps(Mirror(c)), c.points) << c.branch;
}

// Each case is checked on the default scale and again on ImpScale::kModified.
TEST(Teamof8, AddThenImp) {
  const struct {
    Case c;
    LinePoints modified;
  } cases[] = {
      // 370 - -520 = 890: 13 IMPs, 12 on the modified scale.
      {{"all real", 420, -420, -50, -100, {13, -13}}, {12, -12}},
      // (Imps(370) + Imps(50) + Imps(420)) / 3 = (9 + 2 + 9) / 3.
      {{"own1 missing", kMissing, -420, -50, -100, {7, -7}}, {5, -5}},
      // The same plus 60/40 at weight 2.
      {{"own1 assigned", Assigned(60, 40), -420, -50, -100, {9, -9}}, {7, -7}},
      // 0.5 × Imps(420) + 0.25 × Imps(840) = 4.5 + 3.25.
      {{"own1 and swap1 missing", kMissing, kMissing, 420, 0, {8, -8}}, {7, -7}},
      {{"own1 assigned, swap1 missing", Assigned(60, 40), kMissing, 420, 0, {11, -11}}, {10, -10}},
      {{"both own bad", Assigned(60, 40), -420, kMissing, -100, {4, -4}}, {4, -4}},
      // Split own1 against 470: 890 (13) and 420 (9).
      {{"split", 8001, -420, -50, -100, {11, -11}}, {10, -10}},
      {{"split and bad", 8001, kMissing, -50, -100, kNone}, kNone},
      {{"only its own", 420, kMissing, kMissing, kMissing, kNone}, kNone},
  };
  for (const auto& [c, modified] : cases) {
    EXPECT_EQ(Teamof8AddImps(Mirror(c)), c.points) << c.branch;
    EXPECT_EQ(Teamof8AddImps(Mirror(c), ImpScale::kModified), modified) << c.branch;
  }
}

// The result is a points difference, not IMPs. In "all real" it is 840 + 50 = 890.
TEST(Teamof8, Add) {
  const Case cases[] = {
      {"all real", 420, -420, -50, -100, {890, -890}},
      // 2/3 × ((2 × -50 + 420) - -140) = 306.67, to the nearest 10.
      {"own1 missing", kMissing, -420, -50, -140, {310, -310}},
      {"own1 assigned", Assigned(60, 40), -420, -50, -140, {410, -410}},
      // swap2 missing: 2/3 × (370 - 2 × -420) = 806.67.
      {"swap2 missing", 420, -420, -50, kMissing, {810, -810}},
      {"own1 and swap1 missing", kMissing, kMissing, 420, -50, {470, -470}},
      {"own1 assigned, swap1 missing", Assigned(60, 40), kMissing, 420, -50, {670, -670}},
      {"both own bad", Assigned(60, 40), -420, kMissing, -140, {300, -300}},
      // Split own1 against 510: 930 and 460.
      {"split", 8001, -420, -50, -140, {695, -695}},
      {"only its own", 420, kMissing, kMissing, kMissing, kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(Teamof8Add(Mirror(c)), c.points) << c.branch;
}

}  // namespace
}  // namespace pontaro
