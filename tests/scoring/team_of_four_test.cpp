#include <gtest/gtest.h>

#include "scoring/team_of_four.h"
#include "scoring_fixture.h"

namespace pontaro {
namespace {

using testing::Assigned;
using testing::kMissing;

// Slot 1: half 420 and half 170 for both sides; slot 2: 420 for NS, 170 for EW.
const EventRecord kSection =
    testing::SectionWithSplit(2, {{100, 420, "NS"}, {100, 170, "EW"}},
                              testing::SectionWithSplit(1, {{50, 420, "Both"}, {50, 170, "Both"}}));

TableComparison Tables(int own, int other) {
  return {own, other, &kSection, &kSection};
}

constexpr LinePoints kNone{};

TEST(Teamof4, ImpsAndAggregate) {
  const struct {
    int own;
    int other;
    LinePoints imps;
    LinePoints agg;
  } cases[] = {
      {620, -100, {12, -12}, {720, -720}},
      {-100, 620, {-12, 12}, {-720, 720}},
      {0, 0, {0, 0}, {0, 0}},
      {kMissing, 420, kNone, kNone},
      {420, kMissing, kNone, kNone},
      {Assigned(60, 40), 420, {3, -3}, {100, -100}},
      {420, Assigned(60, 40), {-3, 3}, {-100, 100}},
      {Assigned(60, 40), Assigned(60, 40), {0, 0}, {0, 0}},
      {Assigned(65, 45), 8001, {5, -2}, {150, -50}},
      // Own split against -420: 840 (13 IMPs) and 590 (11), half each.
      {8001, -420, {12, -12}, {715, -715}},
      // The split at the other table, where this line's NS team sat East-West.
      {-420, 8001, {-12, 12}, {-715, 715}},
      // Components for one side only: NS had 420, EW had 170.
      {8002, -420, {13, -11}, {840, -590}},
      {-420, 8002, {-11, 13}, {-590, 840}},
      {8001, 8002, kNone, kNone},
      {8000, 420, kNone, kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Teamof4Imps(Tables(c.own, c.other)), c.imps) << c.own << " v " << c.other;
    EXPECT_EQ(Teamof4Agg(Tables(c.own, c.other)), c.agg) << c.own << " v " << c.other;
  }
}

TEST(Teamof4, PointABoardWithAndWithoutTheMargin) {
  const struct {
    int own;
    int other;
    int margin;
    LinePoints points;
  } cases[] = {
      {420, -400, 0, {2, 0}},
      {420, -400, 10, {2, 0}},
      {420, 410, 10, {1, 1}},
      {420, 410, 0, {2, 0}},
      {410, 420, 0, {0, 2}},
      {420, 420, 0, {1, 1}},
      {kMissing, 420, 0, kNone},
      {Assigned(60, 40), 420, 0, {1.5f, 0.5f}},
      {420, Assigned(60, 40), 0, {0.5f, 1.5f}},
      {Assigned(80, 20), 420, 0, {2, 0}},  // beyond 70/30 counts as 70/30
      {Assigned(60, 40), Assigned(60, 40), 0, {1, 1}},
      // A weighted score always uses a margin of 10: 420 v 410 is a tie, 170 a loss.
      {8001, 410, 0, {0.5f, 1.5f}},
      {410, 8001, 0, {1.5f, 0.5f}},
      {8001, 8001, 0, kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Teamof4Pab(Tables(c.own, c.other), c.margin), c.points)
        << c.own << " v " << c.other << " margin " << c.margin;
  }
}

TEST(Teamof4, ModifiedScaleReachesTheSplitScorer) {
  // 8002 v -50: NS 470 (8 IMPs on the modified scale, 10 on the international).
  EXPECT_EQ(Teamof4Imps(Tables(8002, -50), ImpScale::kModified).ns, 8);
  EXPECT_EQ(Teamof4Imps(Tables(8002, -50)).ns, 10);
}

}  // namespace
}  // namespace pontaro
