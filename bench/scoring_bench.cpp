// Board scoring over whole events held in memory: every board of a full 50-table
// section, and of a 10-section multi-section event, by the event's method.
#include <benchmark/benchmark.h>

#include <random>

#include "scoring/board_scoring.h"

namespace pontaro {
namespace {

constexpr int kTables = 50;

// Fills section n: every board played at all 50 tables, as 25 matches of two tables
// with the seats exchanged, with common scores and a few assigned and missing results.
void FillSection(EventStore& store, int n, std::mt19937& random) {
  static const int kScores[] = {420, -420, 450, -100, 620, -50, 140, -200, 1430, 0, -630, 110};
  EventRecord& event = store.Events(n);
  event.SlotNumber = static_cast<int16_t>(n);
  event.Components(1) = static_cast<uint8_t>(n);
  event.ComponentCount = 1;
  event.Sessions = 1;
  event.Teams = kTables;
  event.HighBoard = kMaxBoards;
  std::uniform_int_distribution<int> pick(0, 99);
  for (int b = 1; b <= kMaxBoards; ++b) {
    event.ResultsPerBoard(b) = kTables;
    for (int k = 1; k <= kTables; ++k) {
      ResultLine& line = store.Boards(n).Result(b, k);
      // Tables alternate seats so that every match has both of its tables.
      const int a = (k - 1) / 2 * 2 + 1;
      line.NSTeam = static_cast<int16_t>(k % 2 == 1 ? a : a + 1);
      line.EWTeam = static_cast<int16_t>(k % 2 == 1 ? a + 1 : a);
      const int roll = pick(random);
      line.Score = static_cast<int16_t>(roll < 2 ? 1 : roll < 4 ? 16040 : kScores[roll % 12]);
    }
  }
}

// Event 1 alone, or event 20 over sections 1..10.
void BuildEvent(EventStore& store, int sections, ScoringMethod method) {
  std::mt19937 random(7);
  for (int n = 1; n <= sections; ++n) FillSection(store, n, random);
  int current = 1;
  if (sections > 1) {
    current = 20;
    EventRecord& event = store.Events(current);
    event.SlotNumber = static_cast<int16_t>(current);
    event.EventKind = kKindMultiSection;
    event.ComponentCount = static_cast<uint8_t>(sections);
    for (int n = 1; n <= sections; ++n) event.Components(n) = static_cast<uint8_t>(n);
    event.Teams = static_cast<int16_t>(kTables * sections);
  }
  store.Events(current).ScoringMethod = MethodCode(method);
  store.SetCurrentEvent(current);
}

void ScoreAllBoards(benchmark::State& state) {
  EventStore store;
  BuildEvent(store, static_cast<int>(state.range(0)), static_cast<ScoringMethod>(state.range(1)));
  const ScoringScope scope = ScopeOf(store, store.CurrentEvent());
  for (auto _ : state) {
    for (int b = 1; b <= kMaxBoards; ++b) benchmark::DoNotOptimize(SetBoardImps(store, scope, b));
  }
  state.counters["lines"] =
      benchmark::Counter(static_cast<double>(state.range(0) * kTables * kMaxBoards) *
                             static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
// (sections, method): IMPs, team-of-8 cross-IMPs, Butler pairs; cross-IMP pairs
// compares every line with every other, so it is measured on its own.
BENCHMARK(ScoreAllBoards)
    ->ArgNames({"sections", "method"})
    ->Args({1, MethodCode(ScoringMethod::Imps)})
    ->Args({10, MethodCode(ScoringMethod::Imps)})
    ->Args({10, MethodCode(ScoringMethod::Teamof8XImps)})
    ->Args({10, MethodCode(ScoringMethod::ButlerPairs)})
    ->Args({1, MethodCode(ScoringMethod::CrossImpPairs)})
    ->Args({10, MethodCode(ScoringMethod::CrossImpPairs)})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pontaro

BENCHMARK_MAIN();
