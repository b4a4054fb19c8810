#include <gtest/gtest.h>

#include "scoring/adjusted_scores.h"
#include "scoring/imps.h"
#include "scoring_fixture.h"

namespace pontaro {
namespace {

using testing::Assigned;

TEST(Imps, InternationalScaleAtEveryBandEdge) {
  // The last difference of each band of 0..23 IMPs; the next multiple of 10 is one more.
  const int band_ends[] = {10,  40,  80,   120,  160,  210,  260,  310,  360,  420,  490,  590,
                           740, 890, 1090, 1290, 1490, 1740, 1990, 2240, 2490, 2990, 3490, 3990};
  for (int imps = 0; imps < 24; ++imps) {
    const int end = band_ends[imps];
    EXPECT_EQ(Imps(end), imps) << end;
    EXPECT_EQ(Imps(end + 10), imps + 1) << end + 10;
    EXPECT_EQ(Imps(-end), -imps) << -end;
  }
  const struct {
    int difference;
    int imps;
  } cases[] = {{0, 0},     {10, 0},    {20, 1},     {40, 1},    {50, 2},
               {4000, 24}, {7600, 24}, {-630, -12}, {15200, 24}};
  for (const auto& c : cases) EXPECT_EQ(Imps(c.difference), c.imps) << c.difference;
}

TEST(Imps, ModifiedScaleForSumsOfTwoTables) {
  const struct {
    int difference;
    int imps;
  } cases[] = {{10, 0},    {60, 1},    {70, 2},    {110, 2},   {170, 3},    {230, 4},
               {300, 5},   {370, 6},   {440, 7},   {510, 8},   {590, 9},    {690, 10},
               {830, 11},  {890, 12},  {1050, 12}, {1260, 13}, {1540, 14},  {1820, 15},
               {2110, 16}, {2460, 17}, {2810, 18}, {3170, 19}, {3520, 20},  {4230, 21},
               {4940, 22}, {5640, 23}, {5650, 24}, {-70, -2},  {-5650, -24}};
  for (const auto& c : cases) {
    EXPECT_EQ(Imps(c.difference, ImpScale::kModified), c.imps) << c.difference;
  }
}

TEST(AdjustedScores, AssignedPercentagesAtEitherTable) {
  const struct {
    float factor;
    int own;
    int other;
    LinePoints imps;
    LinePoints agg;
  } cases[] = {
      // 60/40 at this table: the side given 60 % gains.
      {3, Assigned(60, 40), 420, {3, -3}, {3, -3}},
      // 60/40 at the other table, where this line's NS team sat EW and got 40 %.
      {3, 420, Assigned(60, 40), {-3, 3}, {-3, 3}},
      // Each table's NS team given 60: (3 - 3) / 2 for both sides.
      {3, Assigned(60, 40), Assigned(60, 40), {0, 0}, {0, 0}},
      // Both tables favour this line's NS team: the average of +3 and +3.
      {3, Assigned(60, 40), Assigned(40, 60), {3, -3}, {3, -3}},
      // Halves round away from zero for IMPs and stay for aggregate.
      {5, Assigned(65, 35), 1, {8, -8}, {7.5f, -7.5f}},
      {3, Assigned(55, 50), 100, {2, 0}, {1.5f, 0}},
      {100, Assigned(60, 40), 420, {100, -100}, {100, -100}},
      {3, 420, -100, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AdjImps(c.factor, c.own, c.other), c.imps) << c.own << " " << c.other;
    EXPECT_EQ(AdjAgg(c.factor, c.own, c.other), c.agg) << c.own << " " << c.other;
  }
}

}  // namespace
}  // namespace pontaro
