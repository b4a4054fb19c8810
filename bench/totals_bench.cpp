// Totals and ranking of whole events held in memory: a full 50-team section with 64
// boards in 8 matches of 8 boards, a 10-section event (500 teams) and a 10-session
// event of one such section a session, linked position for position.
#include <benchmark/benchmark.h>

#include <array>
#include <random>

#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/scripted_dialogs.h"
#include "reports/pairs_totals.h"
#include "reports/ranking.h"
#include "reports/totals.h"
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

// kind 0: event 1 alone; 9: event 20 over sections 1..10; 10: event 20 over ten
// sessions of one section.
void BuildEvent(EventStore& store, int kind) {
  std::mt19937 random(7);
  if (kind == 0) {
    FillSection(store, 1, 1, random);
    store.SetCurrentEvent(1);
  } else {
    const bool sessions = kind == kKindMultiSession;
    for (int n = 1; n <= 10; ++n) FillSection(store, n, sessions ? n : 1, random);
    EventRecord& event = store.Events(20);
    event.SlotNumber = 20;
    event.EventKind = static_cast<uint8_t>(kind);
    event.ComponentCount = 10;
    for (int n = 1; n <= 10; ++n) event.Components(n) = static_cast<uint8_t>(n);
    event.Sessions = sessions ? 10 : 1;
    event.Teams = static_cast<int16_t>(sessions ? kTeams : kTeams * 10);
    store.SetCurrentEvent(20);
    if (sessions) {
      for (int n = 1; n <= 10; ++n) {
        store.session_components[static_cast<std::size_t>(n - 1)] = static_cast<uint8_t>(n);
        store.Events(n).Links[1] = {1, 1, kTeams, 1, 1, kTeams};
        store.Events(n).LinksSet = kTrue;
      }
      store.session_component_count = 10;
    }
  }
  EventRecord& event = store.Events(store.CurrentEvent());
  event.ScoringMethod = kMethodImps;
  event.VPScale = 7;
}

void TotalsAndRanks(benchmark::State& state) {
  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  RecordingShell shell;
  FixedClock clock({2026, 12, 14, 10, 30, 0});
  Program program({settings, dialogs, shell, clock}, "/nonexistent");
  BuildEvent(program.store, static_cast<int>(state.range(0)));
  const int sessions = program.store.Events(program.store.CurrentEvent()).Sessions;
  for (auto _ : state) {
    const Totals totals = GetTotals(program, 1, std::max(sessions, 1), false);
    benchmark::DoNotOptimize(GetRanks(totals, 1, totals.teams));
  }
}
BENCHMARK(TotalsAndRanks)
    ->ArgNames({"kind"})
    ->Arg(0)
    ->Arg(kKindMultiSection)
    ->Arg(kKindMultiSession)
    ->Unit(benchmark::kMillisecond);

// The Butler pairs view: every board scored against its datum over all sections,
// then the players of every team totalled and ranked.
void PairsTotalsAndRanks(benchmark::State& state) {
  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  RecordingShell shell;
  FixedClock clock({2026, 12, 14, 10, 30, 0});
  Program program({settings, dialogs, shell, clock}, "/nonexistent");
  BuildEvent(program.store, static_cast<int>(state.range(0)));
  const int sessions = program.store.Events(program.store.CurrentEvent()).Sessions;
  for (auto _ : state) {
    const PairsTotals totals =
        GetPairsTotals(program, PairsView::kButler, 1, std::max(sessions, 1));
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
