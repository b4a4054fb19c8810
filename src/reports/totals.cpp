/*
 * Builds the Totals that the results reports read: match cells for each pair of teams, team
 * totals, wins and draws, IMP quotient and team properties. GetTotals builds the links and team
 * count and picks the match length. It then either scores one session directly through TeamTotals,
 * or, in MultiSessionTotals, scores each session into its own Totals and folds that into event
 * team numbers through the links. Scored boards and the IMPs won and lost over all sessions are
 * kept in a SessionScoring, so repeated calls in one run reuse them. Last come the quotient and
 * the SetArray property fills.
 */
#include "reports/totals.h"

#include <algorithm>
#include <cmath>

#include "base/scoring_methods.h"
#include "base/text.h"
#include "reports/section_places.h"
#include "reports/team_properties.h"
#include "scoring/match_result.h"
#include "scoring/rounding.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

bool IsMultiSession(const EventRecord& event) {
  return event.EventKind == kKindMultiSession;
}

// Lines a team sat North-South against one opponent, kept in rows by the team.
struct PairLines {
  int team = 0;
  int opponent = 0;
  int lines = 0;
};

// Returns the counter for the pair (t, o), adding it at zero when it is new. Rows are indexed by
// |t| and grow on demand. The caller uses the reference at once, because a later insertion into
// the same row can move it.
int& LinesOfPair(std::vector<std::vector<PairLines>>& rows, int t, int o) {
  const auto r = static_cast<std::size_t>(std::abs(t));
  if (r >= rows.size()) rows.resize(r + 1);
  // The pair met last is the likeliest: a match's boards come one after another.
  for (auto pair = rows[r].rbegin(); pair != rows[r].rend(); ++pair) {
    if (pair->team == t && pair->opponent == o) return pair->lines;
  }
  if (rows[r].empty()) rows[r].reserve(kRowMatches);
  return rows[r].emplace_back(PairLines{t, o, 0}).lines;
}

int Lines(const EventRecord& section, int board) {
  return std::clamp<int>(section.ResultsPerBoard(board), 0, kMaxLinesPerBoard);
}

// Team totals of the sections of the scope, numbered within its list.
void TeamTotals(Program& program, const ScoringScope& scope, const std::vector<BoardScores>& scored,
                Totals& totals) {
  EventStore& store = program.store;
  const ScoringMethod method = scope.method;
  const int n = totals.teams;
  const std::vector<SectionPlace> places = ReadSections(store, scope);

  // For each board, each scored section of the scope, and each line in it, credits North-South's
  // points to the cell of the NS team against the EW team.
  for (const BoardScores& board : scored) {
    for (const SectionPlace& place : places) {
      if (place.position > static_cast<int>(board.sections.size())) break;
      const BoardsRecord& results = store.Boards(place.event);
      const SectionBoardPoints& points =
          board.sections[static_cast<std::size_t>(place.position - 1)];
      const int lines = static_cast<int>(points.points.size());
      for (int k = 1; k <= lines; ++k) {
        const ResultLine& line = results.Result(board.board, k);
        if (line.NSTeam <= 0 || line.EWTeam <= 0) continue;
        // NS team and EW team become scope positions through the section's offset; the EW team
        // also takes the across-sections shift.
        const int t = line.NSTeam + place.offset;
        const int o = line.EWTeam + place.offset + place.shift;
        if (t > n || o < 1 || o > n) continue;
        // Boards played counts every entered score, even one that got no points.
        if (line.Score != kScoreNotEntered) ++totals.Team(t).boards_played;
        const LinePoints& p = points.points[static_cast<std::size_t>(k - 1)];
        if (p.ns == kNoPoints) continue;
        MatchCell& cell = totals.matches.Cell(t, o);
        cell.score += p.ns;
        ++cell.boards;
        if (method == ScoringMethod::Pachabo || method == ScoringMethod::Lederer) {
          // For Pachabo and Lederer the aggregate is the NS IMPs rounded to the nearest whole
          // number.
          cell.aggregate +=
              static_cast<int32_t>(std::nearbyint(points.imps[static_cast<std::size_t>(k - 1)].ns));
        } else if (method == ScoringMethod::PachaboPre2015 && line.Score != kScoreNotEntered) {
          int s = line.Score;
          // A score at or below -12400 is moved up by 20000, so -12500 becomes 7500 and is then
          // credited as a positive score.
          if (s <= -12400) s += 20000;
          if (std::abs(s) <= 7600) {
            if (s > 0) {
              // A positive score is credited to the NS team; a negative one is credited, negated,
              // to the EW team's cell against the NS team.
              cell.aggregate += s;
            } else {
              totals.matches.Cell(o, t).aggregate -= s;
            }
          } else if (IsSplit(s)) {
            totals.matches.Cell(t, o).split_slot = s;
            totals.matches.Cell(t, o).split_section = place.event;
          }
        }
      }
    }
  }

  // Second pass: each match with boards is converted. The cell is read again after ConvertToVPs,
  // because the call is given the whole table. results_are_vps keeps the value from the last match
  // converted.
  for (int t = 1; t <= n; ++t) {
    for (std::size_t i = 0; i < totals.matches.Row(t).size(); ++i) {
      const int o = totals.matches.Row(t)[i].opponent;
      if (totals.matches.Row(t)[i].cell.boards <= 0) continue;
      totals.results_are_vps = ConvertToVPs(program.dialogs, store, scope, totals.matches,
                                            totals.boards_per_match, t, o);
      const MatchCell& cell = totals.matches.Row(t)[i].cell;
      TeamTotal& team = totals.Team(t);
      // Rounded as each match is added, not once at the end.
      team.total_score = RoundAway(team.total_score + cell.score, 2);
      team.total = RoundAway(team.total + cell.result, 2);
    }
  }
  // Wins and draws are counted from the converted results.
  GetWinDraws(scope, totals);
}

// IMPs won and lost by each event team, attributed through the links so that a team
// that changes position between sessions keeps its own figures.
void CollectQuotient(EventStore& store, const ScoringScope& scope,
                     const std::vector<BoardScores>& scored, const TeamLinks& links, int session,
                     std::vector<double>& won, std::vector<double>& lost) {
  const ScoringSections sections(store, scope.sections);
  const bool team_of_8 = scope.Event().TeamOf8 != 0;
  const bool multi_session = scope.MultiSession();
  // Team offset of each scoring section. Sections of 10 and 12 teams give offsets 0 and 10; with
  // team-of-8, every offset is 0.
  std::vector<int> offsets(static_cast<std::size_t>(sections.Count()) + 1, 0);
  for (int j = 1, counter = 0; j <= sections.Count(); ++j) {
    offsets[static_cast<std::size_t>(j)] = counter;
    counter = team_of_8 ? 0 : counter + sections.Section(j).Teams;
  }
  const int n = static_cast<int>(won.size()) - 1;
  for (const BoardScores& board : scored) {
    for (int j = 1; j <= static_cast<int>(board.sections.size()) && j <= sections.Count(); ++j) {
      const auto& points = board.sections[static_cast<std::size_t>(j - 1)].points;
      const BoardsRecord& results = sections.Results(j);
      for (int k = 1; k <= static_cast<int>(points.size()); ++k) {
        const int ns = results.Result(board.board, k).NSTeam;
        const float p = points[static_cast<std::size_t>(k - 1)].ns;
        if (ns <= 0 || p == kNoPoints) continue;
        const int position = ns + offsets[static_cast<std::size_t>(j)];
        // In a multi-session event, positions are mapped through that session's links, so a team
        // keeps its IMPs when it moves.
        const int t = multi_session ? links.TeamLink(session, position) : position;
        if (t < 1 || t > n) continue;
        // Only North-South's points are read. Positive points add to won; negative ones add their
        // size to lost.
        if (p >= 0) {
          won[static_cast<std::size_t>(t)] += p;
        } else {
          lost[static_cast<std::size_t>(t)] -= p;
        }
      }
    }
  }
}

void SingleSessionTotals(Program& program, const ScoringScope& scope, Totals& totals,
                         const std::vector<BoardScores>& scored, bool exclude_adjustments) {
  EventStore& store = program.store;
  TeamTotals(program, scope, scored, totals);
  for (int t = 1; t <= totals.teams; ++t) {
    float session_total = 0;
    // A team's session total is its raw sum of match results, unrounded and before factoring or
    // adjustments. Index 0 stays 0 and index 1 holds the only session.
    for (const MatchTable::Entry& entry : totals.matches.Row(t)) {
      session_total += entry.cell.result;
    }
    totals.Team(t).session_totals = {0.0f, session_total};
  }
  // Factoring comes before adjustments, so adjustments are never scaled.
  FactorTotals(scope, totals);
  SetArrayAdjust(store, scope.event, totals, 0, false, exclude_adjustments);
  if (totals.adjustments_present) {
    for (int t = 1; t <= totals.teams; ++t) {
      TeamTotal& team = totals.Team(t);
      team.total = RoundAway(team.total + team.adjustment, 2);
    }
  }
}

// Scores each session into a Totals numbered by that session's positions. It then folds that
// Totals into `sums`, which is numbered by event team, summing score, result and aggregate and
// keeping each session's result apart.
void MultiSessionTotals(Program& program, const ScoringScope& scope, Totals& totals, int low,
                        int high, bool exclude_adjustments, SessionScoring& scoring,
                        std::vector<double>& won, std::vector<double>& lost) {
  EventStore& store = program.store;
  const EventRecord& event = scope.Event();
  const int n = totals.teams;
  const int sessions = std::clamp<int>(event.Sessions, 1, kMaxSessions);
  const TeamLinks& links = totals.links;
  const bool single_match = event.SingleMatch != 0;

  MatchTable sums(n);
  std::vector<int> played(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> wins = played;
  std::vector<int> draws = played;

  // Every session is scored for the IMP quotient, unless an earlier call of the same
  // run did; only low..high count for the totals.
  const bool quotient_known = scoring.AllSessions().has_value();
  for (int s = 1; s <= sessions; ++s) {
    if (quotient_known && (s < low || s > high)) continue;
    const ScoringScope session = SessionOf(store, scope, s);
    if (session.sections.empty()) continue;
    const std::vector<BoardScores>& scored = scoring.Boards(store, session, s);
    // When the quotient is not yet cached, every session is scored and counted for it, but only
    // sessions low..high reach the totals below.
    if (!quotient_known) CollectQuotient(store, session, scored, links, s, won, lost);
    if (s < low || s > high) continue;

    Totals local(PositionsRead(ReadSections(store, session), store));
    local.boards_per_match = totals.boards_per_match;
    TeamTotals(program, session, scored, local);
    for (int i = 1; i <= local.teams; ++i) {
      const int d = links.TeamLink(s, i);
      // A session position with no linked event team is left out of all sums.
      if (d < 1 || d > n) continue;
      const TeamTotal& from = local.Team(i);
      played[static_cast<std::size_t>(d)] += from.boards_played;
      wins[static_cast<std::size_t>(d)] += from.wins;
      draws[static_cast<std::size_t>(d)] += from.draws;
      for (const MatchTable::Entry& entry : local.matches.Row(i)) {
        const int m = links.TeamLink(s, entry.opponent);
        if (m < 1 || m > n) continue;
        MatchCell& sum = sums.Cell(d, m);
        sum.score += entry.cell.score;
        sum.result += entry.cell.result;
        sum.aggregate += entry.cell.aggregate;
        if (entry.cell.split_slot != 0) {
          sum.split_slot = entry.cell.split_slot;
          sum.split_section = entry.cell.split_section;
        }
        if (entry.cell.boards > 0) sum.boards = entry.cell.boards;
        // The result of each session is kept in the cell. Both the low..high sum and the
        // per-session totals below are built from it.
        sum.SetSessionResult(s, entry.cell.result);
      }
    }
  }

  if (quotient_known) {
    // The cached quotient replaces whatever the caller's vectors held. On a first call, the
    // quotient just collected is stored for later calls.
    won = scoring.AllSessions()->won;
    lost = scoring.AllSessions()->lost;
  } else {
    scoring.SetAllSessions({won, lost});
  }
  totals.matches = std::move(sums);
  for (int d = 1; d <= n; ++d) {
    TeamTotal& team = totals.Team(d);
    team.total = 0;
    team.total_score = 0;
    for (std::size_t i = 0; i < totals.matches.Row(d).size(); ++i) {
      MatchCell& cell = totals.matches.Row(d)[i].cell;
      const int m = totals.matches.Row(d)[i].opponent;
      // The result is rebuilt from zero. A single match is converted once from its summed IMPs;
      // otherwise the result is the sum of the session results in low..high.
      cell.result = 0;
      if (cell.boards <= 0) continue;
      if (single_match) {
        // The whole match is converted once, from the IMPs of all its sessions.
        totals.results_are_vps = ConvertToVPs(program.dialogs, store, scope, totals.matches,
                                              totals.boards_per_match, d, m);
      } else {
        for (int s = low; s <= high; ++s) cell.result += cell.SessionResult(s);
      }
      const MatchCell& done = totals.matches.Row(d)[i].cell;
      team.total_score += done.score;
      team.total += done.result;
    }
    // Session totals cover every session 1..Sessions, whatever low..high is.
    team.session_totals.assign(static_cast<std::size_t>(sessions) + 1, 0.0f);
    for (const MatchTable::Entry& entry : totals.matches.Row(d)) {
      for (int s = 1; s <= sessions; ++s) {
        team.session_totals[static_cast<std::size_t>(s)] += entry.cell.SessionResult(s);
      }
    }
    team.total = RoundAway(team.total, 2);
    team.total_score = RoundAway(team.total_score, 2);
    team.boards_played = played[static_cast<std::size_t>(d)];
    team.wins = wins[static_cast<std::size_t>(d)];
    team.draws = draws[static_cast<std::size_t>(d)];
  }
  // The final flag comes from the scope alone and replaces any value ConvertToVPs returned.
  totals.results_are_vps = ResultsAreVPs(scope);
  // Without a single match, wins and draws stay as summed from the sessions.
  if (single_match) GetWinDraws(scope, totals);
  FactorTotals(scope, totals);
  // Adjustments are for the one session when low equals high, otherwise for all sessions, mapped
  // through the links.
  SetArrayAdjust(store, scope.event, totals, low == high ? low : 0, true, exclude_adjustments);
  if (totals.adjustments_present) {
    for (int d = 1; d <= n; ++d) totals.Team(d).total += totals.Team(d).adjustment;
  }
}

}  // namespace

std::vector<BoardScores> GetMatchPoints(EventStore& store, const ScoringScope& scope) {
  std::vector<BoardScores> scored;
  scored.reserve(kMaxBoards);
  // Entry b-1 holds board b, so boards with no results still take a place.
  for (int b = 1; b <= kMaxBoards; ++b) scored.push_back(SetBoardImps(store, scope, b));
  return scored;
}

int SetBoardsPerMatch(EventStore& store, int current, const TeamLinks& links, int session) {
  const EventRecord& event = store.Events(current);
  // A match length set on the event takes precedence over counting.
  if (event.VPBoardsPerMatch != 0) return event.VPBoardsPerMatch;
  const bool multi = IsMultiSession(event);
  const bool single_match = event.SingleMatch != 0;
  const int sessions = multi ? std::clamp<int>(event.Sessions, 1, kMaxSessions) : 1;
  const bool linked = multi && Linked(store, current);

  // Counts the result lines of each directed pair (NS team, EW team) and returns the largest
  // count, or 0 when there are none.
  std::vector<std::vector<PairLines>> counts;
  int most = 0;
  for (int s = 1; s <= sessions; ++s) {
    // With a single match every session is counted, so counts add up across sessions through the
    // links. Otherwise only the requested session counts, or the first one when session is 0.
    if (!(single_match || session == 0 || s == session)) continue;
    const std::vector<int> list =
        multi ? SessionComponents(store, current, s) : ComponentList(store, current);
    int offset = 0;
    for (std::size_t j = 0; j < list.size(); ++j) {
      const EventRecord& section = store.Events(list[j]);
      // Across-sections scoring is only followed for exactly two sections; with any other number
      // the session stops here.
      if (section.AcrossSectionsScoring != 0 && list.size() != 2) break;
      int shift = 0;
      // With two sections of 8, an EW 3 in the first section counts as team 11 (3+0+8), and an EW
      // 3 in the second section counts as team 3 (3+8-8).
      if (section.AcrossSectionsScoring != 0) shift = j % 2 == 0 ? section.Teams : -section.Teams;
      const BoardsRecord& results = store.Boards(list[j]);
      for (int b = 1; b <= kMaxBoards; ++b) {
        const int lines = Lines(section, b);
        for (int k = 1; k <= lines; ++k) {
          const ResultLine& line = results.Result(b, k);
          if (line.NSTeam <= 0 || line.EWTeam <= 0) continue;
          int t = line.NSTeam + offset;
          int o = line.EWTeam + offset + shift;
          if (multi) {
            t = links.TeamLink(s, t);
            o = links.TeamLink(s, o);
            if (t <= 0 || o <= 0) continue;
          }
          most = std::max(most, ++LinesOfPair(counts, t, o));
        }
      }
      offset += section.Teams;
      if (event.TeamOf8 != 0) break;
    }
    if (!single_match) break;
    if (multi && !linked) break;  // later positions mean nothing without links
  }
  return most;
}

// Checks sessions in order and stops at the first one where no section has a line with an NS team
// and an entered score. If sessions 1 and 2 have started, 3 has not and 4 has, the result is 2.
int LastSessionStarted(EventStore& store, int current) {
  const EventRecord& event = store.Events(current);
  if (!IsMultiSession(event)) return 1;
  const int sessions = std::clamp<int>(event.Sessions, 1, kMaxSessions);
  int last = 0;
  for (int s = 1; s <= sessions; ++s) {
    bool started = false;
    for (const int e : SessionComponents(store, current, s)) {
      const EventRecord& section = store.Events(e);
      const BoardsRecord& results = store.Boards(e);
      for (int b = 1; b <= kMaxBoards && !started; ++b) {
        for (int k = 1; k <= Lines(section, b) && !started; ++k) {
          const ResultLine& line = results.Result(b, k);
          started = line.NSTeam > 0 && line.Score != kScoreNotEntered;
        }
      }
      if (started) break;
    }
    if (!started) break;
    last = s;
  }
  return std::max(last, 1);
}

void GetWinDraws(const ScoringScope& scope, Totals& totals) {
  const float draw = DrawValue(scope, totals.boards_per_match);
  for (int t = 1; t <= totals.teams; ++t) {
    TeamTotal& team = totals.Team(t);
    team.wins = 0;
    team.draws = 0;
    for (const MatchTable::Entry& entry : totals.matches.Row(t)) {
      if (entry.cell.boards <= 0) continue;
      // Exact comparisons with the draw value; matches without boards count neither as a win nor
      // as a draw.
      if (entry.cell.result > draw) ++team.wins;
      if (entry.cell.result == draw) ++team.draws;
    }
  }
}

void FactorTotals(const ScoringScope& scope, Totals& totals) {
  int most = 0;
  bool all_same = true;
  for (int t = 1; t <= totals.teams; ++t) {
    const int played = totals.Team(t).boards_played;
    most = std::max(most, played);
    // Each team is compared with team 1. The loop does not run when there are no teams, so Team(1)
    // is never read then.
    if (played != totals.Team(1).boards_played) all_same = false;
  }
  totals.max_boards_played = most;
  // max_boards_played is always set. Scaling needs an event that factors IMPs, an IMP method, no
  // VP conversion, and teams with different board counts.
  if (scope.Event().FactorImps == 0 || !IsImpMethod(scope.method) || scope.convert_vps ||
      all_same) {
    return;
  }
  for (int t = 1; t <= totals.teams; ++t) {
    TeamTotal& team = totals.Team(t);
    if (team.boards_played <= 0) continue;
    // Rounded to a whole number. With a most of 32, a team with 14 over 28 boards gets 16.
    team.total = RoundAway(
        team.total * static_cast<float>(most) / static_cast<float>(team.boards_played), 0);
  }
}

const std::vector<BoardScores>& SessionScoring::Boards(EventStore& store,
                                                       const ScoringScope& session, int s) {
  // Only the first scope given for s is scored. References stay valid as more sessions are added,
  // because std::map does not move its elements.
  const auto found = boards_.find(s);
  if (found != boards_.end()) return found->second;
  return boards_.emplace(s, GetMatchPoints(store, session)).first->second;
}

Totals GetTotals(Program& program, const ScoringScope& scope, int low_session, int high_session,
                 bool exclude_adjustments) {
  // A fresh cache for each call, so nothing is shared with other calls.
  SessionScoring scoring;
  return GetTotals(program, scope, low_session, high_session, exclude_adjustments, scoring);
}

Totals GetTotals(Program& program, const ScoringScope& scope, int low_session, int high_session,
                 bool exclude_adjustments, SessionScoring& scoring) {
  EventStore& store = program.store;
  const bool multi = scope.MultiSession();
  TeamLinks links = SetLinks(store, scope.event);

  const int n = CountedPositions(store, scope, links.Teams());
  Totals totals(n);
  totals.links = std::move(links);
  totals.results_are_vps = ResultsAreVPs(scope);
  // Won and lost IMPs are indexed by event team, 1..n; index 0 is unused.
  std::vector<double> won(static_cast<std::size_t>(n) + 1, 0.0);
  std::vector<double> lost = won;

  if (multi) {
    totals.boards_per_match = SetBoardsPerMatch(store, scope.event, totals.links,
                                                low_session == high_session ? low_session : 0);
    MultiSessionTotals(program, scope, totals, low_session, high_session, exclude_adjustments,
                       scoring, won, lost);
  } else {
    totals.boards_per_match = SetBoardsPerMatch(store, scope.event, totals.links, 0);
    const std::vector<BoardScores>& scored = scoring.Boards(store, scope, 1);
    CollectQuotient(store, scope, scored, totals.links, 1, won, lost);
    SingleSessionTotals(program, scope, totals, scored, exclude_adjustments);
  }
  totals.results_are_vps = ResultsAreVPs(scope);

  for (int t = 1; t <= n; ++t) {
    const double lost_imps = lost[static_cast<std::size_t>(t)];
    totals.Team(t).imp_quotient =
        lost_imps == 0
            ? 0.0f
            : RoundAway(static_cast<float>(won[static_cast<std::size_t>(t)] / lost_imps), 2);
  }
  SetArrayCarry(store, scope.event, totals);
  // The missing flags follow the links only in a multi-session event.
  SetArrayMissing(store, scope.event, totals, low_session == high_session ? low_session : 0, multi);
  SetArrayCategory(store, scope.event, totals);
  SetArrayStratLevel(store, scope.event, totals);
  SetArrayKPRExempt(store, scope.event, totals);
  return totals;
}

}  // namespace pontaro
