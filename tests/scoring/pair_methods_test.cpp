/*
 * Checks ButlerDatum against tables of score lists and drop settings, covering which extreme
 * scores are dropped and how the mean is rounded to a multiple of ten. It also checks
 * PairButlerImps, which scores one line against a fixed datum of 430 in a section whose weighted
 * slot 1 splits half 420 and half 170.
 */
#include <gtest/gtest.h>

#include "scoring/pair_methods.h"
#include "scoring_fixture.h"

namespace pontaro {
namespace {

using testing::Assigned;

// Puts the edge scores first and then count copies of middle, so Repeat({0, 2000}, 420, 8) gives
// the ten scores 0, 2000 and eight 420s.
std::vector<int> Repeat(std::initializer_list<int> edges, int middle, int count) {
  std::vector<int> scores(edges);
  scores.insert(scores.end(), static_cast<std::size_t>(count), middle);
  return scores;
}

TEST(Butler, DatumDropsAndRounding) {
  const struct {
    const char* what;
    std::vector<int> scores;
    int drops;
    int datum;
  } cases[] = {
      // Ten scores, "1/8 drops": k = Int(13 / 8) = 1, so 0 and 2000 go.
      {"425 goes up", {0, 400, 400, 400, 400, 450, 450, 450, 450, 2000}, 0, 430},
      {"-425 goes down", {0, -400, -400, -400, -400, -450, -450, -450, -450, -2000}, 0, -430},
      {"420 stays", Repeat({0, 2000}, 420, 8), 0, 420},
      {"423 to 420", Repeat({0, 2000}, 423, 8), 0, 420},
      {"426 to 430", Repeat({0, 2000}, 426, 8), 0, 430},
      // Mean 424.5: CInt gives the even 424, which then rounds down.
      {"halves to even first", {424, 425}, 0, 420},
      {"425.5 to 426", {425, 426}, 0, 430},
      // n <= 4: k = 1 unless that drops everything.
      {"four scores drop one each end", {0, 100, 110, 1000}, 0, 110},
      {"two scores keep both", {400, 450}, 0, 430},
      {"no drops", {0, 400, 2000}, 1, 800},
      {"2 drops", {100, 420, 5000}, 2, 420},
      {"4 drops on too few", {100, 420, 5000}, 3, 1840},
      {"zero stays", {-10, 10}, 0, 0},
      {"-5 goes away from zero", {-10, 0}, 0, -10},
      {"no scores", {}, 0, 0},
  };
  // The what label names the failing row, since several rows share a datum.
  for (const auto& c : cases) EXPECT_EQ(ButlerDatum(c.scores, c.drops), c.datum) << c.what;
}

TEST(Butler, PointsOfALine) {
  const EventRecord section = testing::SectionWithSplit(1, {{50, 420, "Both"}, {50, 170, "Both"}});
  const struct {
    int own;
    LinePoints points;
  } cases[] = {
      {450, {1, -1}},
      {-100, {-11, 11}},
      {testing::kMissing, {}},
      {Assigned(60, 40), {2, -2}},
      {Assigned(55, 45), {1, -1}},
      // 420 (-10 from the datum, 0 IMPs) and 170 (-260, -6).
      {8001, {-3, 3}},
  };
  // With the datum at 430, 450 is +20 (1 IMP) and -100 is -530 (11 IMPs). A missing score gives
  // empty LinePoints, and an assigned score is passed in its stored 10000 + 100 × NS + EW form.
  for (const auto& c : cases) EXPECT_EQ(PairButlerImps(section, c.own, 430), c.points) << c.own;
}

}  // namespace
}  // namespace pontaro
