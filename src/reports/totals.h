#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "scoring/board_scoring.h"
#include "setup/links.h"

namespace pontaro {

struct CombinedNames;
class NameLookup;

inline constexpr int kMaxSessions = 30;

// One ordered pair (team, opponent) that met, as seen by the team.
struct MatchCell {
  float score = 0;        // board points won at the team's North-South tables
  float result = 0;       // VPs, method points or (capped) IMPs
  int boards = 0;         // scored lines at which the team sat North-South
  int32_t aggregate = 0;  // IMPs (Pachabo, Lederer) or points scored (Pachabo pre-2015)
  int split_slot = 0;     // weighted-score code 8001..8005 last seen on this match
  int split_section = 0;  // event number of the section holding that slot
  std::vector<float> session_results;  // [s]; grown when a session writes one

  // A match of a single event keeps no list (one allocation a match saved): its
  // result is session 1's.
  float SessionResult(int s) const {
    if (session_results.empty()) return s == 1 ? result : 0.0f;
    return s >= 0 && s < static_cast<int>(session_results.size())
               ? session_results[static_cast<std::size_t>(s)]
               : 0.0f;
  }
  void SetSessionResult(int s, float value);
};

// The matches of every team, held only for the pairs that were touched: a pair that
// did not meet reads as an empty cell. Rows keep their opponents in ascending order.
class MatchTable {
 public:
  struct Entry {
    int opponent = 0;
    MatchCell cell;
  };

  explicit MatchTable(int teams = 0)
      : rows_(static_cast<std::size_t>(teams) + 1), last_found_(rows_.size(), 0) {}

  int Teams() const { return static_cast<int>(rows_.size()) - 1; }
  // Nullptr when the pair was never touched.
  const MatchCell* Find(int team, int opponent) const;
  // The pair's cell, created empty on first use. A match's lines follow one another
  // board by board: the team's last cell is tried first, here in line.
  MatchCell& Cell(int team, int opponent) {
    const auto row = static_cast<std::size_t>(team);
    if (row < rows_.size()) {
      const std::size_t last = last_found_[row];
      if (last < rows_[row].size() && rows_[row][last].opponent == opponent) {
        return rows_[row][last].cell;
      }
    }
    return FindOrAddCell(team, opponent);
  }
  const std::vector<Entry>& Row(int team) const { return rows_.at(static_cast<std::size_t>(team)); }
  std::vector<Entry>& Row(int team) { return rows_.at(static_cast<std::size_t>(team)); }

  int Boards(int team, int opponent) const;
  float Score(int team, int opponent) const;
  float Result(int team, int opponent) const;

 private:
  MatchCell& FindOrAddCell(int team, int opponent);

  std::vector<std::vector<Entry>> rows_;
  // [team]: where Cell last found or made an entry of the row; checked before use.
  std::vector<std::size_t> last_found_;
};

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
  // The boards of session s (1 for a single event) by the event's method, scored the
  // first time from the store's current list, which must then be that session's.
  const std::vector<BoardScores>& Boards(EventStore& store, int s);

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

// Totals of the current event over sessions low..high (equal for one session).
// exclude_adjustments leaves the team adjustments out. Pairs views are not built here.
Totals GetTotals(Program& program, int low_session, int high_session, bool exclude_adjustments);
// The same, taking the scored sessions from `scoring` and adding those it lacks.
Totals GetTotals(Program& program, int low_session, int high_session, bool exclude_adjustments,
                 SessionScoring& scoring);

// Every board 1..64 of the current section list scored by the event's method.
std::vector<BoardScores> GetMatchPoints(EventStore& store);

// Match length given to the VP conversions; session 0 means all sessions.
int SetBoardsPerMatch(EventStore& store, const TeamLinks& links, int session);

// The highest session s such that sessions 1..s each have a scored result; at least 1.
int LastSessionStarted(EventStore& store);

// The match result of (t, o) from its score (and aggregates), by the event's method;
// caps the score first when results stay in IMPs.
void ConvertToVPs(Program& program, Totals& totals, int t, int o);

// The result that counts as a draw for the event's method and scale.
float DrawValue(const EventRecord& event, int boards_per_match);

// Wins and draws of every team from its match results.
void GetWinDraws(const EventRecord& event, Totals& totals);

// Scales IMP totals up to the most boards played when the event factors IMPs.
void FactorTotals(const EventRecord& event, Totals& totals);

// The team properties of the current event, numbered as the totals number teams.
// session 0 reads every session; linked maps later sessions through the links.
void SetArrayAdjust(EventStore& store, Totals& totals, int session, bool linked, bool exclude);
void SetArrayCarry(EventStore& store, Totals& totals);
void SetArrayMissing(EventStore& store, Totals& totals, int session, bool linked);
void SetArrayCategory(EventStore& store, Totals& totals);
void SetArrayStratLevel(EventStore& store, Totals& totals);
void SetArrayKPRExempt(EventStore& store, Totals& totals);

// The players' national membership codes and master-point rank codes, by overall
// team and player number. Lookups outside the tables read "" and 0.
struct PlayerCodes {
  std::vector<std::array<std::string, kMaxPlayers + 1>> nbo;  // [t][p]
  std::vector<std::array<int, kMaxPlayers + 1>> mp_rank;      // [t][p]

  std::string PlayerNBO(int p, int t) const;
  int PlayerMPRank(int p, int t) const;
};

// Codes of every named player of overall teams first..last from the player database:
// the code trimmed and upper-cased, a blank code held as a single blank.
PlayerCodes SetArrayNBO(const CombinedNames& names, NameLookup& lookup, int first, int last);

}  // namespace pontaro
