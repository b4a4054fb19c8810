// totals: the ranking and match results of an event, as every results report reads them.
#include <iostream>
#include <sstream>

#include "base/text.h"
#include "cli/command_line.h"
#include "platform/error_trap.h"
#include "reports/pairs_totals.h"
#include "reports/ranking.h"
#include "reports/totals.h"

namespace pontaro {
namespace {

std::string Number(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// "LOW-HIGH" or a single session number.
std::pair<int, int> ParseSessions(const std::string& text, int sessions) {
  // Works like the report command's session range, but the bound is the event's session count:
  // with 3 sessions, "2-5" is refused and "2" gives (2,2).
  const std::size_t dash = text.find('-');
  const std::optional<int> low = ToInt(text.substr(0, dash));
  const std::optional<int> high = dash == std::string::npos ? low : ToInt(text.substr(dash + 1));
  if (!low || !high || *low < 1 || *high < *low || *high > sessions) {
    throw UsageError{"--sessions must be LOW-HIGH within 1-" + std::to_string(sessions)};
  }
  return {*low, *high};
}

// "butler" or "ximp"; none when the option is absent.
std::optional<PairsView> ParsePairs(const Arguments& args) {
  const std::optional<std::string> text = args.Optional("pairs");
  if (!text) return std::nullopt;
  // Surrounding spaces and case are ignored, so " XIMP " selects cross-IMPs.
  const std::string view = ToLower(Trim(*text));
  if (view == "butler") return PairsView::kButler;
  if (view == "ximp") return PairsView::kCrossImps;
  throw UsageError{"--pairs must be butler or ximp"};
}

// One line per rank position of the players who played: rank as shown, team, player,
// score (Butler IMPs or cross-IMPs), boards and score per board.
void PrintPairs(Program& program, int n, PairsView view, std::pair<int, int> range,
                std::ostream& out) {
  // Totals cover the chosen session range and are ranked across every player.
  const PairsTotals totals =
      GetPairsTotals(program.store, ScopeOf(program.store, n), view, range.first, range.second);
  const Ranking ranking = GetPairsRanks(totals, 1, totals.Players());
  for (int p = 1; p <= totals.Players(); ++p) {
    // CompRanked turns a rank position into the player at it.
    const int k = ranking.CompRanked(p);
    const std::optional<double> average = totals.Average(k);
    // Players with no average are skipped.
    if (!average) continue;
    out << Trim(ranking.RankShown(k)) << '\t' << PairsTotals::TeamOf(k) << '\t'
        << PairsTotals::PlayerOf(k) << '\t' << Number(totals.Score(k)) << '\t'
        << totals.Player(k).boards << '\t' << Number(static_cast<float>(*average)) << '\n';
  }
}

// Loads the event inside the error trap and settles the session range. It then writes either the
// pairs lines or a team line per rank position followed by a match line per played match. The text
// is buffered and printed only once nothing has failed.
int ShowTotals(Program& program, const std::string& number, const Arguments& args) {
  const int n = EventNumberArgument(number);
  const std::optional<PairsView> pairs = ParsePairs(args);
  EventStore& store = program.store;
  bool in_use = false;
  std::ostringstream out;
  std::optional<std::pair<int, int>> range;
  // A bad --sessions is kept here rather than thrown inside the trap, so it surfaces as a usage
  // error after the trap, not as a failed computation.
  std::optional<UsageError> usage;
  const bool ok = ErrorTrap(program.dialogs, {"GetTotals", OwnerKind::Module, "pontaro"}, [&] {
    store.LoadEvent(n);
    const EventRecord& event = store.Events(n);
    in_use = event.SlotNumber != 0;
    if (!in_use) return;
    const bool multi = event.EventKind == kKindMultiSession;
    // Events that are not multi-session count as one session.
    const int sessions = multi ? std::max<int>(event.Sessions, 1) : 1;
    if (const std::optional<std::string> text = args.Optional("sessions")) {
      try {
        range = ParseSessions(*text, sessions);
      } catch (const UsageError& error) {
        usage = error;  // a usage mistake, not a failure of the computation
        return;
      }
    } else if (multi && Linked(store, n)) {
      range = std::pair{1, LastSessionStarted(store, n)};
    } else {
      range = std::pair{1, 1};  // without links only session 1 can be totalled
    }
    // A pairs view replaces the team and match lines.
    if (pairs) {
      PrintPairs(program, n, *pairs, *range, out);
      return;
    }
    const Totals totals = GetTotals(program, ScopeOf(store, n), range->first, range->second,
                                    args.Flag("exclude-adjustments"));
    const Ranking ranking = GetRanks(totals, 1, totals.teams);
    for (int p = 1; p <= totals.teams; ++p) {
      const int t = ranking.CompRanked(p);
      const TeamTotal& team = totals.Team(t);
      // Columns: rank as shown, team, total score, total, boards played, wins, draws and IMP
      // quotient.
      out << Trim(ranking.RankShown(t)) << '\t' << t << '\t' << Number(team.total_score) << '\t'
          << Number(team.total) << '\t' << team.boards_played << '\t' << team.wins << '\t'
          << team.draws << '\t' << Number(team.imp_quotient) << '\n';
    }
    for (int t = 1; t <= totals.teams; ++t) {
      for (const MatchTable::Entry& entry : totals.matches.Row(t)) {
        // Opponents with no boards played are skipped.
        if (entry.cell.boards <= 0) continue;
        out << t << '\t' << entry.opponent << '\t' << entry.cell.boards << '\t'
            << Number(entry.cell.score) << '\t' << Number(entry.cell.result) << '\n';
      }
    }
  });
  // A usage error outranks a failure, which outranks an unused event.
  if (usage) throw *usage;
  if (!ok) return kExitFailed;
  if (!in_use) return EventNotInUse(n);
  std::cout << out.str();
  return kExitOk;
}

}  // namespace

int RunTotalsCommand(Program& program, const Arguments& args) {
  const auto& words = args.words;
  // Exactly "totals N" is accepted; anything else gets the usage text.
  if (words.size() == 2 && words[0] == "totals") return ShowTotals(program, words[1], args);
  throw UsageError{
      "usage: totals N [--sessions LOW-HIGH] [--exclude-adjustments] [--pairs butler|ximp]"};
}

}  // namespace pontaro
