/*
 * Tests the board-by-board scoring of team events that are built by hand in an in-memory
 * EventStore. The fixture works in a fixed order. Section and TwoSections shape the event slots.
 * Results writes one board's result lines. Score runs SetBoardImps over the sections that the
 * chosen event covers. Each test then reads per-line points from the returned BoardScores, and the
 * store must be fully set up before Score because scoring reads it as it stands. The tests cover
 * IMPs against the other table, each scoring method, parallel sections, Team-of-8 variants, Butler
 * and cross-IMP pairs, contract text, and match IMPs between two teams.
 */
#include <gtest/gtest.h>

#include "scoring/board_scoring.h"
#include "scoring/match_imps.h"
#include "scoring_fixture.h"

namespace pontaro {
namespace {

using testing::Assigned;
using testing::kMissing;

// One typed result line: the NS team, the EW team and the score for NS. In these tests the score
// may also be kMissing or an Assigned(...) value.
struct Cell {
  int ns;
  int ew;
  int score;
};

// A value-initialised LinePoints, which the tests expect for any line that earns no points.
constexpr LinePoints kNone{};

// Events held in memory only: sections with result lines typed in by hand.
class BoardScoring : public ::testing::Test {
 protected:
  // Makes slot n a single-component event whose only component is itself, with one session and the
  // given team count, scored by IMPs unless told otherwise. Calling it again on the same slot
  // overwrites these fields, so a loop can re-score one board under another method.
  EventRecord& Section(int n, int teams, ScoringMethod method = ScoringMethod::Imps) {
    EventRecord& event = store_.Events(n);
    event.SlotNumber = static_cast<int16_t>(n);
    event.Components(1) = static_cast<uint8_t>(n);
    event.ComponentCount = 1;
    event.Sessions = 1;
    event.Teams = static_cast<int16_t>(teams);
    event.ScoringMethod = MethodCode(method);
    return event;
  }

  void Results(int n, int board, std::initializer_list<Cell> cells) {
    EventRecord& event = store_.Events(n);
    int line = 0;
    for (const Cell& cell : cells) {
      ResultLine& result = store_.Boards(n).Result(board, ++line);
      result.NSTeam = static_cast<int16_t>(cell.ns);
      result.EWTeam = static_cast<int16_t>(cell.ew);
      result.Score = static_cast<int16_t>(cell.score);
    }
    event.ResultsPerBoard(board) = static_cast<int16_t>(line);
    event.HighBoard = std::max<int16_t>(event.HighBoard, static_cast<int16_t>(board));
  }

  // A multi-section event over two sections of the same number of teams.
  EventRecord& TwoSections(int n, ScoringMethod method, bool across = false) {
    // Section(n, 4) gives the parent event four teams, the sum of its two 2-team sections, before
    // its component fields are overwritten. Sections 1 and 2 are rebuilt with the default IMP
    // method every time, so a second call also resets the across flag.
    EventRecord& event = Section(n, 4, method);
    event.EventKind = kKindMultiSection;
    event.Components(1) = 1;
    event.Components(2) = 2;
    event.ComponentCount = 2;
    Section(1, 2).AcrossSectionsScoring = across ? kTrue : kFalse;
    Section(2, 2).AcrossSectionsScoring = across ? kTrue : kFalse;
    return event;
  }

  BoardScores Score(int current, int board) {
    // ScopeOf decides which sections event `current` spans, and that scope is scored for a single
    // board.
    return SetBoardImps(store_, ScopeOf(store_, current), board);
  }

  EventStore store_;
};

TEST_F(BoardScoring, ImpsAgainstTheOtherTableAndScoresEntered) {
  Section(1, 4);
  Results(1, 3,
          {{1, 2, 620}, {2, 1, -100}, {3, 4, kMissing}, {4, 3, 420}, {0, 0, 50}, {2, 2, 100}});
  // ScoresEntered is preset to a value the board cannot produce, so the following check shows that
  // Score left it alone. RecountScoresEntered then sets 5 for the six lines typed.
  store_.Events(1).ScoresEntered(3) = 9;
  const BoardScores scores = Score(1, 3);
  EXPECT_EQ(scores.Points(1, 1), (LinePoints{12, -12}));
  EXPECT_EQ(scores.Points(1, 2), (LinePoints{-12, 12}));
  EXPECT_EQ(scores.Points(1, 3), kNone);
  EXPECT_EQ(scores.Points(1, 4), kNone);
  EXPECT_EQ(scores.Points(1, 5), kNone);  // no teams on the line
  // A line of a team against itself is left out of the grid.
  EXPECT_EQ(scores.scores(2, 2, 3, 1), kMissing);
  EXPECT_EQ(store_.Events(1).ScoresEntered(3), 9);  // scoring reads, it never writes
  RecountScoresEntered(store_, {1}, 3);
  EXPECT_EQ(store_.Events(1).ScoresEntered(3), 5);
}

TEST_F(BoardScoring, EachMethodOnTheSameBoard) {
  const struct {
    ScoringMethod method;
    LinePoints line1;
    LinePoints imps1;
  } cases[] = {
      {ScoringMethod::PointABoard, {2, 0}, kNone},
      {ScoringMethod::Pachabo, {2, 0}, {13, -13}},
      {ScoringMethod::Lederer, {2, 0}, {13, -13}},
      {ScoringMethod::Aggregate, {820, -820}, kNone},
      {ScoringMethod::PachaboPre2015, {2, 0}, kNone},
      {static_cast<ScoringMethod>(13), kNone, kNone},
  };
  for (const auto& c : cases) {
    Section(1, 2, c.method);
    // Same two tables under each method. PointABoard compares 420 with 400 and gives 2 to the
    // winner. Aggregate takes 420 - (-400) = 820. Pachabo and Lederer also report Imps(820) = 13.
    // The unknown method code 13 yields nothing.
    Results(1, 1, {{1, 2, 420}, {2, 1, -400}});
    const BoardScores scores = Score(1, 1);
    EXPECT_EQ(scores.Points(1, 1), c.line1) << int{MethodCode(c.method)};
    EXPECT_EQ(scores.BoardImps(1, 1), c.imps1) << int{MethodCode(c.method)};
  }
}

TEST_F(BoardScoring, AcrossParallelSectionsTheOtherTableIsInTheMirrorSection) {
  // Team 1 of each section meets team 1 of the other: the same numbers on one line.
  TwoSections(3, ScoringMethod::Imps, true);
  // Team 1 of section 1 scores 420 and its mirror in section 2 scores 100: 420 - 100 = 320, which
  // is 8 IMPs.
  Results(1, 1, {{1, 1, 420}, {2, 2, 8001}});
  Results(2, 1, {{1, 1, 100}, {2, 2, -420}});
  store_.Events(1).WeightedScores(1) = {kTrue, 1, 2, {WeightedPart{100, 450, "Both"}}};
  const BoardScores across = Score(3, 1);
  EXPECT_EQ(across.Points(1, 1), (LinePoints{8, -8}));
  EXPECT_EQ(across.Points(2, 1), (LinePoints{-8, 8}));
  // The weighted score is read from section 1's slots from either side.
  EXPECT_EQ(across.Points(1, 2), (LinePoints{13, -13}));
  EXPECT_EQ(across.Points(2, 2), (LinePoints{-13, 13}));

  // Without the across flag the mirror lookup is off, so the same line earns nothing.
  TwoSections(3, ScoringMethod::Imps, false);
  EXPECT_EQ(Score(3, 1).Points(1, 1), kNone);
}

TEST_F(BoardScoring, TeamOf8ReadsTheFourResultsOfBothSections) {
  // Section 1: 1 v 2 420, 2 v 1 -420; section 2: 1 v 2 -50, 2 v 1 -100.
  const struct {
    ScoringMethod method;
    LinePoints line1;
  } cases[] = {
      {ScoringMethod::Teamof8ImpAdd, {15, -15}},
      {ScoringMethod::Teamof8XImps, {35, -35}},
      {ScoringMethod::Teamof8AddImps, {13, -13}},
      {ScoringMethod::Teamof8AddModifiedImps, {12, -12}},
      {ScoringMethod::Teamof8Add, {890, -890}},
  };
  for (const auto& c : cases) {
    TwoSections(3, c.method);
    // Team 1's four tables, counted from its own side, are 420, 420, -50 and 100, totalling 890
    // for Teamof8Add. AddImps takes Imps(890) = 13. ImpAdd adds 13 for 840 in section 1 to 2 for
    // 50 in section 2, giving 15. The modified scale gives 890 as 12.
    Results(1, 1, {{1, 2, 420}, {2, 1, -420}});
    Results(2, 1, {{1, 2, -50}, {2, 1, -100}});
    const BoardScores scores = Score(3, 1);
    EXPECT_EQ(scores.Points(1, 1), c.line1) << int{MethodCode(c.method)};
    // The same match seen from team 1's line in section 2.
    EXPECT_EQ(scores.Points(2, 1), c.line1) << int{MethodCode(c.method)};
    EXPECT_EQ(scores.Points(1, 2), (LinePoints{-c.line1.ns, -c.line1.ew}))
        << int{MethodCode(c.method)};
  }
}

TEST_F(BoardScoring, ButlerPairsAgainstTheDatumOfAllSections) {
  TwoSections(3, ScoringMethod::ButlerPairs).ButlerDrops = 1;  // "No drops"
  Results(1, 1, {{1, 2, 400}, {2, 1, Assigned(60, 40)}});
  Results(2, 1, {{1, 2, 450}, {2, 1, kMissing}});
  const BoardScores scores = Score(3, 1);
  EXPECT_EQ(scores.butler_datum, 430);
  EXPECT_EQ(scores.Points(1, 1), (LinePoints{-1, 1}));
  EXPECT_EQ(scores.Points(1, 2), (LinePoints{2, -2}));
  EXPECT_EQ(scores.Points(2, 1), (LinePoints{1, -1}));
  EXPECT_EQ(scores.Points(2, 2), kNone);
}

TEST_F(BoardScoring, CrossImpPairsAverageOverTheOtherLines) {
  Section(1, 8, ScoringMethod::CrossImpPairs);
  Results(1, 1, {{1, 2, 420}, {3, 4, 450}, {5, 6, -100}, {7, 8, Assigned(60, 40)}});
  BoardScores scores = Score(1, 1);
  // 450: -1 IMP, -100: +11; one assigned line: 10 × 4 / 9.
  EXPECT_EQ(scores.Points(1, 1), (LinePoints{4.44f, -4.44f}));
  EXPECT_EQ(scores.Points(1, 4), (LinePoints{2, -2}));

  Results(1, 1, {{1, 2, 420}, {3, 4, 450}, {5, 6, -100}, {7, 8, kMissing}});
  scores = Score(1, 1);
  EXPECT_EQ(scores.Points(1, 1), (LinePoints{5, -5}));
  EXPECT_EQ(scores.Points(1, 4), kNone);
}

TEST_F(BoardScoring, ContractsPerBoardShowsTheTableBehindAnEntry) {
  Section(1, 2);
  Results(1, 5, {{1, 2, 450}, {2, 1, kMissing}});
  ContractLine& contract = store_.Contracts(1).Contract(5, 1);
  contract.ContractCode = 20;  // 4S
  contract.ResultCode = 15;    // +1
  contract.Declarer = 'N';
  const ScoringSections sections(store_, 1);
  // The grid holds 450 at index (2, 1) and kMissing at (1, 2). ContractsPerBoard gives the
  // declarer and contract text at the index holding the score, blanks at the other pairing, and an
  // empty string for a team against itself.
  const ScoresPerBoard all = SetScoresPerBoard(sections, 0);
  EXPECT_EQ(all(2, 1, 5, 1), 450);
  EXPECT_EQ(all(1, 2, 5, 1), kMissing);
  EXPECT_EQ(ContractsPerBoard(store_, sections, all, 2, 1, 5, 1), "N    4S+1 ");
  EXPECT_EQ(ContractsPerBoard(store_, sections, all, 1, 2, 5, 1), "          ");
  EXPECT_EQ(ContractsPerBoard(store_, sections, all, 1, 1, 5, 1), "");
}

TEST_F(BoardScoring, MatchImpsWonByOneTeamAgainstAnother) {
  Section(1, 2);
  Results(1, 1, {{1, 2, 620}, {2, 1, -100}});  // team 1 wins 12
  Results(1, 2, {{1, 2, -100}, {2, 1, 420}});  // team 2 wins 11
  Results(1, 3, {{1, 2, 420}, {2, 1, kMissing}});
  // Returns the IMPs the first team won from the second, not a net figure. Board 3 has a missing
  // table, so it adds nothing.
  EXPECT_EQ(kf4GetMatchIMPs(store_, 1, 1, 2), 12);
  EXPECT_EQ(kf4GetMatchIMPs(store_, 1, 2, 1), 11);

  // Across two parallel sections team 3 is team 1 of the second section.
  TwoSections(3, ScoringMethod::Imps, true);
  Results(1, 1, {{1, 1, 620}});
  Results(2, 1, {{1, 1, -100}});
  // Across the two 2-team sections, team 3 is team 1 of section 2. The 620 and -100 give team 1
  // all 12 IMPs and team 3 none.
  EXPECT_EQ(kf4GetMatchIMPs(store_, 3, 1, 3), 12);
  EXPECT_EQ(kf4GetMatchIMPs(store_, 3, 3, 1), 0);
  EXPECT_EQ(kf4GetMatchIMPs(store_, 3, 1, 2), 0);  // same section: not a match here
}

}  // namespace
}  // namespace pontaro
