/*
 * Scores a single board over the sections of a scope. It first builds the ScoresPerBoard grid of
 * every section's results and, for Butler pairs only, a datum. It then walks each section's lines
 * and hands each one to the team-of-4, team-of-8 or pairs routine chosen by the scope's method.
 * The LinePoints are stored by section position. RecountScoresEntered works on its own and only
 * reads the stored results.
 */
#include "scoring/board_scoring.h"

#include <algorithm>

#include "scoring/pair_methods.h"
#include "scoring/team_of_eight.h"
#include "scoring/team_of_four.h"

namespace pontaro {
namespace {

// Collects every real score of the board from all sections and passes them, with butler_drops, to
// ButlerDatum.
int BoardButlerDatum(const ScoringSections& sections, int board, int butler_drops) {
  std::vector<int> real;
  for (int p = 1; p <= sections.Count(); ++p) {
    for (int k = 1; k <= sections.Lines(p, board); ++k) {
      const int score = sections.Results(p).Result(board, k).Score;
      if (IsReal(score)) real.push_back(score);
    }
  }
  return ButlerDatum(std::move(real), butler_drops);
}

}  // namespace

BoardScores SetBoardImps(EventStore& store, const ScoringScope& scope, int board) {
  const ScoringSections sections(store, scope.sections);
  const ScoringMethod method = scope.method;

  BoardScores result;
  result.board = board;
  result.scores = SetScoresPerBoard(sections, board);
  const ScoresPerBoard& grid = result.scores;
  // Only Butler pairs needs the datum; every other method leaves it 0.
  if (method == ScoringMethod::ButlerPairs) {
    result.butler_datum = BoardButlerDatum(sections, board, scope.Event().ButlerDrops);
  }

  // Team-of-8 methods always compare the first two sections.
  const EventRecord* section1 = sections.Count() >= 1 ? &sections.Section(1) : nullptr;
  // With one section, section2 falls back to section1, so the mirror lookups never get a null
  // second section unless there are no sections at all.
  const EventRecord* section2 = sections.Count() >= 2 ? &sections.Section(2) : section1;
  result.sections.reserve(static_cast<std::size_t>(sections.Count()));

  for (int j = 1; j <= sections.Count(); ++j) {
    const EventRecord& section = sections.Section(j);
    const int lines = sections.Lines(j, board);
    SectionBoardPoints points;
    points.event = sections.Event(j);
    // Both vectors are sized to the line count, although only Pachabo and Lederer fill imps; any
    // line that is skipped keeps the LinePoints it started with.
    points.points.resize(static_cast<std::size_t>(lines));
    points.imps.resize(static_cast<std::size_t>(lines));
    const int partner = sections.Partner(j);

    for (int k = 1; k <= lines; ++k) {
      const ResultLine& cell = sections.Results(j).Result(board, k);
      // A line without both team numbers set is not scored.
      if (cell.NSTeam <= 0 || cell.EWTeam <= 0) continue;
      const int ns = cell.NSTeam;
      const int ew = cell.EWTeam;
      // The grid is indexed (EW, NS), so grid(ns, ew, ...) finds the result where this line's
      // East-West team sat North-South against its North-South team in the partner section; for a
      // section without across scoring, the partner is the section itself.
      const TableComparison tables{cell.Score, grid(ns, ew, board, partner), &section,
                                   &sections.Section(partner)};
      // Only the team-of-8 methods read the mirror tables: four lookups a line.
      const auto mirror = [&] {
        // Both seatings of the pair in sections 1 and 2: (ew, ns) keeps this line's seating and
        // (ns, ew) reverses it.
        return MirrorResults{grid(ew, ns, board, 1),
                             grid(ns, ew, board, 1),
                             grid(ew, ns, board, 2),
                             grid(ns, ew, board, 2),
                             section1,
                             section2};
      };
      LinePoints& line = points.points[static_cast<std::size_t>(k - 1)];
      switch (method) {
        case ScoringMethod::Imps:
          line = Teamof4Imps(tables);
          break;
        case ScoringMethod::PointABoard:
          line = Teamof4Pab(tables, 0);
          break;
        // Pachabo and Lederer keep both the point-a-board result and the IMPs of the same
        // comparison.
        case ScoringMethod::Pachabo:
        case ScoringMethod::Lederer:
          line = Teamof4Pab(tables, 0);
          points.imps[static_cast<std::size_t>(k - 1)] = Teamof4Imps(tables);
          break;
        case ScoringMethod::Aggregate:
          line = Teamof4Agg(tables);
          break;
        case ScoringMethod::Teamof8ImpAdd:
          line = Teamof8ImpAdd(mirror());
          break;
        case ScoringMethod::Teamof8XImps:
          line = Teamof8XImps(mirror());
          break;
        case ScoringMethod::Teamof8AddImps:
          line = Teamof8AddImps(mirror());
          break;
        case ScoringMethod::Teamof8AddModifiedImps:
          line = Teamof8AddImps(mirror(), ImpScale::kModified);
          break;
        case ScoringMethod::Teamof8Add:
          line = Teamof8Add(mirror());
          break;
        // The pre-2015 Pachabo passes 10 where the other point-a-board methods pass 0.
        case ScoringMethod::PachaboPre2015:
          line = Teamof4Pab(tables, 10);
          break;
        case ScoringMethod::ButlerPairs:
          line = PairButlerImps(section, cell.Score, result.butler_datum);
          break;
        case ScoringMethod::CrossImpPairs:
          line = PairCrossImps(sections, grid, board, j, k);
          break;
        // Any other method leaves the line's points as they were.
        default:
          break;  // no scoring method
      }
    }
    result.sections.push_back(std::move(points));
  }
  return result;
}

// Counts the board's lines whose score is not kScoreNotEntered, within the clamped range
// 0..kMaxLinesPerBoard, and stores that count for the board in each listed section.
void RecountScoresEntered(EventStore& store, const std::vector<int>& sections, int board) {
  for (const int n : sections) {
    EventRecord& section = store.Events(n);
    const int lines = std::clamp<int>(section.ResultsPerBoard(board), 0, kMaxLinesPerBoard);
    int entered = 0;
    for (int k = 1; k <= lines; ++k) {
      if (store.Boards(n).Result(board, k).Score != kScoreNotEntered) ++entered;
    }
    section.ScoresEntered(board) = static_cast<int16_t>(entered);
  }
}

}  // namespace pontaro
