#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "scoring/board_scoring.h"
#include "scoring/match_result.h"
#include "scoring/match_table.h"
#include "setup/links.h"

namespace pontaro {

inline constexpr int kMaxSessions = 30;

struct TeamTotal {
  float total_score = 0;
  float total = 0;  // ranking figure before carry-forward
  int boards_played = 0;
  int wins = 0;
  int draws = 0;
  float imp_quotient = 0;
  float adjustment = 0;
  float carry_forward = 0;
  bool missing = false;
  std::string category = "    ";
  std::string strat_level = "A";
  bool grading_exempt = false;
  std::vector<float> session_totals;  // [s], 1..Sessions

  float SessionTotal(int s) const {
    return s >= 0 && s < static_cast<int>(session_totals.size())
               ? session_totals[static_cast<std::size_t>(s)]
               : 0.0f;
  }
};

// Everything the results reports read, rebuilt by every GetTotals.
struct Totals {
  explicit Totals(int team_count = 0)
      : teams(team_count), matches(team_count), team(static_cast<std::size_t>(team_count) + 1) {}

  int teams = 0;
  MatchTable matches;
  std::vector<TeamTotal> team;  // [t], 1-based
  bool results_are_vps = false;
  bool adjustments_present = false;
  bool carry_forward_present = false;
  int boards_per_match = 0;
  int max_boards_played = 0;
  TeamLinks links;

  TeamTotal& Team(int t) { return team.at(static_cast<std::size_t>(t)); }
  const TeamTotal& Team(int t) const { return team.at(static_cast<std::size_t>(t)); }
};

// The boards of each session scored once, and the IMPs won and lost over all of them,
// shared by the totals of one session after another in a report run. Holds figures of
// the event as it was when first asked: keep it no longer than the run.
class SessionScoring {
 public:
  // The boards of session s (1 for a single event), scored the first time over the
  // sections of `session`, which must then be that session's.
  const std::vector<BoardScores>& Boards(EventStore& store, const ScoringScope& session, int s);

  // IMPs won and lost by each event team over every session; none until set.
  struct Quotient {
    std::vector<double> won;
    std::vector<double> lost;
  };
  const std::optional<Quotient>& AllSessions() const { return quotient_; }
  void SetAllSessions(Quotient quotient) { quotient_ = std::move(quotient); }

 private:
  std::map<int, std::vector<BoardScores>> boards_;
  std::optional<Quotient> quotient_;
};

// Totals of the scope's event over sessions low..high (equal for one session), by the
// scope's method. exclude_adjustments leaves the team adjustments out. Pairs views are
// not built here. Changes nothing in the store.
Totals GetTotals(Program& program, const ScoringScope& scope, int low_session, int high_session,
                 bool exclude_adjustments);
// The same, taking the scored sessions from `scoring` and adding those it lacks.
Totals GetTotals(Program& program, const ScoringScope& scope, int low_session, int high_session,
                 bool exclude_adjustments, SessionScoring& scoring);

// Every board 1..64 of the scope's sections scored by its method.
std::vector<BoardScores> GetMatchPoints(EventStore& store, const ScoringScope& scope);

// Match length given to the VP conversions of `event`; session 0 means all sessions.
int SetBoardsPerMatch(EventStore& store, int event, const TeamLinks& links, int session);

// The highest session s of `event` such that sessions 1..s each have a scored result;
// at least 1.
int LastSessionStarted(EventStore& store, int event);

// Wins and draws of every team from its match results.
void GetWinDraws(const ScoringScope& scope, Totals& totals);

// Scales IMP totals up to the most boards played when the event factors IMPs.
void FactorTotals(const ScoringScope& scope, Totals& totals);

}  // namespace pontaro
