// Totals and ranking of whole events held in memory: a full 50-team section with 64
// boards in 8 matches of 8 boards, a 10-section event (500 teams) and events of 10 and
// 30 sessions of one such section a session, linked position for position. Beside
// them the honest floor: the same lines turned into IMPs, match sums, VPs from a
// table and a sort, with nothing else; and the reports' per-session loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/scripted_dialogs.h"
#include "reports/match_report_sessions.h"
#include "reports/pairs_totals.h"
#include "reports/ranking.h"
#include "reports/totals.h"
#include "scoring/imps.h"
#include "scoring/vp_convert.h"
#include "support/recording_shell.h"

namespace pontaro {
namespace {

constexpr int kTeams = 50;
constexpr int kBoardsPerMatch = 8;

// Opponent of team i (0-based) in round r of an all-play-all by the circle method:
// team 0 stays, the others rotate, and seat p plays seat 49 - p.
int Opponent(int i, int r) {
  std::array<int, kTeams> seats{};
  for (int p = 1; p < kTeams; ++p)
    seats[static_cast<std::size_t>(p)] = (p - 1 + r) % (kTeams - 1) + 1;
  int at = 0;
  for (int p = 0; p < kTeams; ++p) {
    if (seats[static_cast<std::size_t>(p)] == i) at = p;
  }
  return seats[static_cast<std::size_t>(kTeams - 1 - at)];
}

void FillSection(EventStore& store, int n, int session, std::mt19937& random) {
  static const int kScores[] = {420, -420, 450, -100, 620, -50, 140, -200, 1430, 0, -630, 110};
  EventRecord& event = store.Events(n);
  event.SlotNumber = static_cast<int16_t>(n);
  event.Components(1) = static_cast<uint8_t>(n);
  event.ComponentCount = 1;
  event.Sessions = 1;
  event.Session = static_cast<int16_t>(session);
  event.Teams = kTeams;
  event.HighBoard = kMaxBoards;
  std::uniform_int_distribution<int> pick(0, 11);
  for (int b = 1; b <= kMaxBoards; ++b) {
    const int round = (b - 1) / kBoardsPerMatch;
    int line = 0;
    for (int i = 0; i < kTeams; ++i) {
      const int o = Opponent(i, round);
      ResultLine& result = store.Boards(n).Result(b, ++line);
      result.NSTeam = static_cast<int16_t>(i + 1);
      result.EWTeam = static_cast<int16_t>(o + 1);
      result.Score = static_cast<int16_t>(kScores[pick(random)]);
      // Squad numbers for the pairs views: 1-2 North-South, 3-4 East-West.
      store.Contracts(n).Contract(b, line) = {1, 2, 3, 4, 0, ' ', 0, 0, {}};
    }
    event.ResultsPerBoard(b) = static_cast<int16_t>(line);
  }
}

// kind 0: event 1 alone; 9: event 40 over sections 1..10; 10: event 40 over
// `sessions` sessions of one section.
void BuildEvent(EventStore& store, int kind, int sessions = 10) {
  std::mt19937 random(7);
  if (kind == 0) {
    FillSection(store, 1, 1, random);
    store.SetCurrentEvent(1);
  } else {
    const bool multi_session = kind == kKindMultiSession;
    const int components = multi_session ? sessions : 10;
    for (int n = 1; n <= components; ++n) FillSection(store, n, multi_session ? n : 1, random);
    EventRecord& event = store.Events(40);
    event.SlotNumber = 40;
    event.EventKind = static_cast<uint8_t>(kind);
    event.ComponentCount = static_cast<uint8_t>(components);
    for (int n = 1; n <= components; ++n) event.Components(n) = static_cast<uint8_t>(n);
    event.Sessions = static_cast<int16_t>(multi_session ? sessions : 1);
    event.Teams = static_cast<int16_t>(multi_session ? kTeams : kTeams * 10);
    store.SetCurrentEvent(40);
    if (multi_session) {
      for (int n = 1; n <= components; ++n) {
        store.Events(n).Links[1] = {1, 1, kTeams, 1, 1, kTeams};
        store.Events(n).LinksSet = kTrue;
      }
    }
  }
  EventRecord& event = store.Events(store.CurrentEvent());
  event.ScoringMethod = MethodCode(ScoringMethod::Imps);
  event.VPScale = 7;
}

// A program with nothing on disk, holding one of the events above.
struct BenchProgram {
  explicit BenchProgram(int kind, int sessions = 10) { BuildEvent(program.store, kind, sessions); }
  ScoringScope Scope() { return ScopeOf(program.store, program.store.CurrentEvent()); }
  int Sessions() {
    return std::max<int>(program.store.Events(program.store.CurrentEvent()).Sessions, 1);
  }

  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  RecordingShell shell;
  FixedClock clock{{2026, 12, 14, 10, 30, 0}};
  Program program{{settings, dialogs, shell, clock}, "/nonexistent"};
};

// kind 0: 50 teams, 1 session; 9: 500 teams in 10 sections; 10: 50 teams over
// `sessions` sessions.
void TotalsAndRanks(benchmark::State& state) {
  BenchProgram bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const int sessions = bench.Sessions();
  const ScoringScope scope = bench.Scope();
  for (auto _ : state) {
    const Totals totals = GetTotals(bench.program, scope, 1, sessions, false);
    benchmark::DoNotOptimize(GetRanks(totals, 1, totals.teams));
  }
}
BENCHMARK(TotalsAndRanks)
    ->ArgNames({"kind", "sessions"})
    ->Args({0, 1})
    ->Args({kKindMultiSection, 1})
    ->Args({kKindMultiSession, 10})
    ->Args({kKindMultiSession, 30})
    ->Unit(benchmark::kMillisecond);

// What the reports over sessions do: totals and boards of each session in turn.
void PerSessionReportLoop(benchmark::State& state) {
  BenchProgram bench(kKindMultiSession, static_cast<int>(state.range(0)));
  MatchReportScope scope;
  scope.low_session = 1;
  scope.high_session = bench.Sessions();
  for (auto _ : state) {
    int teams = 0;
    ForEachSession(bench.program, scope, [&](const SessionPass& pass) {
      teams += GetRanks(*pass.totals, 1, pass.totals->teams).CompRanked(1);
    });
    benchmark::DoNotOptimize(teams);
  }
}
BENCHMARK(PerSessionReportLoop)
    ->ArgNames({"sessions"})
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond);

// The least any totals could cost over the 500-team event's lines: each line's IMPs
// against the same teams' other table, summed per match, turned into VPs by a table
// built beforehand, totalled and sorted.
void HonestFloor(benchmark::State& state) {
  BenchProgram bench(kKindMultiSection);
  EventStore& store = bench.program.store;
  std::vector<float> vps(400);
  for (std::size_t m = 0; m < vps.size(); ++m) {
    vps[m] = ImpsToWBFCVPs(static_cast<float>(m), kBoardsPerMatch);
  }
  constexpr int kRounds = kMaxBoards / kBoardsPerMatch;
  for (auto _ : state) {
    std::vector<double> totals;
    for (int n = 1; n <= 10; ++n) {
      const EventRecord& section = store.Events(n);
      const BoardsRecord& boards = store.Boards(n);
      std::vector<int> margins(static_cast<std::size_t>(kTeams * kRounds), 0);
      std::array<int, kTeams + 1> ns_score{};
      for (int b = 1; b <= kMaxBoards; ++b) {
        const int lines = section.ResultsPerBoard(b);
        for (int k = 1; k <= lines; ++k) {
          const ResultLine& line = boards.Result(b, k);
          ns_score[static_cast<std::size_t>(line.NSTeam)] = line.Score;
        }
        for (int k = 1; k <= lines; ++k) {
          const ResultLine& line = boards.Result(b, k);
          const int imps = Imps(line.Score - ns_score[static_cast<std::size_t>(line.EWTeam)]);
          margins[static_cast<std::size_t>((line.NSTeam - 1) * kRounds +
                                           (b - 1) / kBoardsPerMatch)] += imps;
        }
      }
      for (int t = 0; t < kTeams; ++t) {
        double total = 0;
        for (int r = 0; r < kRounds; ++r) {
          const int m = margins[static_cast<std::size_t>(t * kRounds + r)];
          const float won = vps[static_cast<std::size_t>(std::min(std::abs(m), 399))];
          total += m >= 0 ? won : 20.0f - won;
        }
        totals.push_back(total);
      }
    }
    std::sort(totals.begin(), totals.end(), std::greater<>());
    benchmark::DoNotOptimize(totals.data());
  }
}
BENCHMARK(HonestFloor)->Unit(benchmark::kMillisecond);

// The Butler pairs view: every board scored against its datum over all sections,
// then the players of every team totalled and ranked.
void PairsTotalsAndRanks(benchmark::State& state) {
  BenchProgram bench(static_cast<int>(state.range(0)));
  const int sessions = bench.Sessions();
  const ScoringScope scope = bench.Scope();
  for (auto _ : state) {
    const PairsTotals totals =
        GetPairsTotals(bench.program.store, scope, PairsView::kButler, 1, sessions);
    benchmark::DoNotOptimize(GetPairsRanks(totals, 1, totals.Players()));
  }
}
BENCHMARK(PairsTotalsAndRanks)
    ->ArgNames({"kind"})
    ->Arg(0)
    ->Arg(kKindMultiSection)
    ->Arg(kKindMultiSession)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pontaro

BENCHMARK_MAIN();
