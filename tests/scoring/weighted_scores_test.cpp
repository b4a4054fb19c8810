/*
 * Tests the store of weighted scores. SplitScoreSet checks up to five rows of percentage, score
 * and side, stores them in a free numbered slot of the event, and returns 8000 plus the slot
 * number as the score text. SplitScoreShow reads a slot back into rows, and SplitScoreDelete frees
 * it. The scorer functions then look up the components of such a code in a section built by
 * testing::SectionWithSplit, and weigh each component's result by its percentage.
 */
#include <gtest/gtest.h>

#include "scoring/weighted_scores.h"
#include "scoring_fixture.h"

namespace pontaro {
namespace {

// Copies the given rows into the front of a WeightedRows in order, leaving later entries as
// default-constructed.
WeightedRows Rows(std::initializer_list<WeightedRow> rows) {
  WeightedRows result;
  std::size_t i = 0;
  for (const WeightedRow& row : rows) result[i++] = row;
  return result;
}

// Two halves of 50 for both sides. Every set in the slot test below uses this pair, so those sets
// are never refused for their rows.
const WeightedRows kHalfAndHalf = Rows({{"50", "420", "Both"}, {"50", "450", "Both"}});

TEST(WeightedScores, SetTakesTheFirstFreeSlotUntilAllFiveAreUsed) {
  EventRecord event;
  // The returned text is 8000 plus the slot number, so the first slot gives 8001.
  EXPECT_EQ(SplitScoreSet(event, 1, 3, kHalfAndHalf).score_text, "8001");
  const WeightedScore& slot = event.WeightedScores(1);
  EXPECT_EQ(slot.InUse, kTrue);
  EXPECT_EQ(slot.Board, 1);
  EXPECT_EQ(slot.Line, 3);
  EXPECT_EQ(slot.Parts[0], (WeightedPart{50, 420, "Both"}));
  EXPECT_EQ(slot.Parts[1], (WeightedPart{50, 450, "Both"}));
  // The third part, not given by Rows, is stored as an empty WeightedPart.
  EXPECT_EQ(slot.Parts[2], WeightedPart{});

  // A new weighted score for the same line replaces the old one in its slot.
  EXPECT_EQ(SplitScoreSet(event, 1, 3, kHalfAndHalf).score_text, "8001");
  for (int line = 4; line <= 7; ++line) {
    EXPECT_EQ(SplitScoreSet(event, 1, line, kHalfAndHalf).score_text,
              std::to_string(8000 + line - 2));
  }
  // A copy of the full event is kept to show that the refused sixth set changes nothing.
  const EventRecord full = event;
  const SplitScoreSetResult sixth = SplitScoreSet(event, 1, 8, kHalfAndHalf);
  EXPECT_EQ(sixth.message, "Maximum of 5 artificial scores");
  EXPECT_EQ(sixth.score_text, "");
  EXPECT_EQ(event, full);

  SplitScoreDelete(event, 1, 5);
  EXPECT_EQ(event.WeightedScores(3).InUse, kFalse);
  EXPECT_EQ(SplitScoreSet(event, 1, 8, kHalfAndHalf).score_text, "8003");
}

TEST(WeightedScores, SetRefusesIllegalScoresAndPercentagesNotMakingHundred) {
  const struct {
    WeightedRows rows;
    std::string message;
  } cases[] = {
      // 620 cannot be scored on a Love All board.
      {Rows({{"50", "420", "Both"}, {"50", "620", "Both"}}), "Illegal Score"},
      {Rows({{"50", "420", "Both"}, {"40", "450", "Both"}}),
       "Please assign NS/EW Percents to 100% in the Weighted Scores box"},
      {Rows({{"100", "420", "NS"}}),
       "Please assign NS/EW Percents to 100% in the Weighted Scores box"},
      // A row without a side or with a score that is not a number does not count.
      {Rows({{"50", "420", "Both"}, {"50", "450", ""}}),
       "Please assign NS/EW Percents to 100% in the Weighted Scores box"},
      {Rows({{"50", "420", "Both"}, {"50", "4x0", "Both"}, {"", "620", "Both"}}),
       "Please assign NS/EW Percents to 100% in the Weighted Scores box"},
  };
  // Every refusal returns its message with empty score text and leaves the event equal to a fresh
  // one.
  for (const auto& c : cases) {
    EventRecord event;
    const SplitScoreSetResult result = SplitScoreSet(event, 1, 1, c.rows);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.score_text, "");
    EXPECT_EQ(event, EventRecord{});
  }

  EventRecord event;
  // NS and EW each reach 100 on their own rows. The empty row between them is skipped, but the
  // third row keeps its position as Parts[2].
  const WeightedRows sides = Rows({{"100", "420", "NS"}, {"", "", ""}, {"100", "-50", "EW"}});
  EXPECT_EQ(SplitScoreSet(event, 1, 1, sides).score_text, "8001");
  EXPECT_EQ(event.WeightedScores(1).Parts[2], (WeightedPart{100, -50, "EW"}));
}

TEST(WeightedScores, ShowFillsTheBoxOrSaysThereIsNone) {
  EventRecord event;
  SplitScoreSet(event, 1, 2, Rows({{"30", "420", "Both"}, {"", "", ""}, {"70", "-50", "Both"}}));
  const SplitScoreShowResult shown = SplitScoreShow(event, 1, 2);
  EXPECT_EQ(shown.message, "");
  // Show returns all five rows. An empty part comes back as percentage "0", no score and side
  // "Both".
  EXPECT_EQ(shown.rows, Rows({{"30", "420", "Both"},
                              {"0", "", "Both"},
                              {"70", "-50", "Both"},
                              {"0", "", "Both"},
                              {"0", "", "Both"}}));
  EXPECT_EQ(SplitScoreShow(event, 1, 3).message, "This is not an Assigned Score");
  SplitScoreDelete(event, 1, 2);
  EXPECT_EQ(SplitScoreShow(event, 1, 2).message, "This is not an Assigned Score");
}

TEST(WeightedScores, ScorersWeighEachComponent) {
  const EventRecord section = testing::SectionWithSplit(
      3, {{25, 430, "Both"}, {75, 420, "Both"}},
      testing::SectionWithSplit(
          2, {{50, 420, "Both"}, {50, 430, "Both"}},
          testing::SectionWithSplit(1, {{30, 420, "Both"}, {70, -50, "Both"}})));
  // Own 8001 against an other table of -400: 820 (13 IMPs) and 350 (8) make 9.5 IMPs,
  // rounded away from zero.
  EXPECT_EQ(SplitScoreImps(section, 8001, 400, SplitSide::kOwn), (LinePoints{10, -10}));
  // The aggregate weighs the raw differences: 0.3 × 820 + 0.7 × 350 = 246 + 245 = 491.
  EXPECT_EQ(SplitScoreAgg(section, 8001, 400, SplitSide::kOwn), (LinePoints{491, -491}));
  // 0.25 x 10 + 0.75 x 0 = 2.5: aggregate halves go to the even neighbour.
  EXPECT_EQ(SplitScoreAgg(section, 8003, -420, SplitSide::kOwn), (LinePoints{2, -2}));
  // Butler against a datum of 300: 120 (3 IMPs) and -350 (-8) make -4.7.
  EXPECT_EQ(SplitScoreButler(section, 8001, 300), (LinePoints{-5, 5}));
  // Point-a-board has a margin of 10: 420 and 430 against 425 are ties.
  EXPECT_EQ(SplitScorePab(section, 8002, 425), (LinePoints{1, 1}));
  // Both 420 and 430 beat 400 by more than the margin of 10, so NS takes both points.
  EXPECT_EQ(SplitScorePab(section, 8002, 400), (LinePoints{2, 0}));
  // 450 beats 430 by 20 and 420 by 30, so EW takes both points.
  EXPECT_EQ(SplitScorePab(section, 8002, 450), (LinePoints{0, 2}));
}

}  // namespace
}  // namespace pontaro
