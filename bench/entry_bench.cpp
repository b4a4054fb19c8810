// Score entry at the keyboard: rescoring the board after each entry must stay well
// under a frame, on the largest section (50 tables) by the event's method.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/scripted_dialogs.h"
#include "scoring/score_entry.h"
#include "support/recording_shell.h"

namespace pontaro {
namespace {

constexpr int kTables = 50;
constexpr int kBoards = 32;

// Event 1: one section, 32 boards each played at all 50 tables as 25 matches of two
// tables with the seats exchanged, every result in.
void BuildSection(EventStore& store, ScoringMethod method) {
  static const int kScores[] = {420, -420, 450, -100, 620, -50, 140, -200, 1430, 0, -630, 110};
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(0, 11);
  EventRecord& event = store.Events(1);
  event.SectionName = "A";
  event.Teams = kTables;
  event.LowBoard = 1;
  event.HighBoard = kBoards;
  event.ScoringMethod = MethodCode(method);
  for (int b = 1; b <= kBoards; ++b) {
    event.ResultsPerBoard(b) = kTables;
    for (int k = 1; k <= kTables; ++k) {
      ResultLine& line = store.Boards(1).Result(b, k);
      const int a = (k - 1) / 2 * 2 + 1;
      line.NSTeam = static_cast<int16_t>(k % 2 == 1 ? a : a + 1);
      line.EWTeam = static_cast<int16_t>(k % 2 == 1 ? a + 1 : a);
      line.Score = static_cast<int16_t>(kScores[pick(random)]);
    }
  }
  store.SetCurrentEvent(1);
}

void RescoreBoard(benchmark::State& state) {
  EventStore store;
  BuildSection(store, static_cast<ScoringMethod>(state.range(0)));
  const ScoringScope scope = ScopeOf(store, 1);
  for (auto _ : state) benchmark::DoNotOptimize(UpdateBoard(store, scope, 1, 5));
}
// IMPs, Butler pairs and cross-IMP pairs (every line against every other: the slowest).
BENCHMARK(RescoreBoard)
    ->ArgName("method")
    ->Arg(MethodCode(ScoringMethod::Imps))
    ->Arg(MethodCode(ScoringMethod::ButlerPairs))
    ->Arg(MethodCode(ScoringMethod::CrossImpPairs))
    ->Unit(benchmark::kMicrosecond);

// One Enter as the scorer types it: checks, store, rescore and the event written to
// its three files.
void EnterOneResult(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("pontaro-entry-bench-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(folder);
  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  RecordingShell shell;
  FixedClock clock{{2026, 12, 14, 10, 30, 0}};
  Program program({settings, dialogs, shell, clock}, folder);
  program.store.SetPaths(
      {folder / "TSEvents.dat", folder / "TSBoards.dat", folder / "TSContracts.dat"});
  BuildSection(program.store, ScoringMethod::Imps);
  program.store.BackupEvent(1);
  LastEntry last;
  const ScoringScope scope = ScopeOf(program.store, 1);
  int line = 0;
  for (auto _ : state) {
    line = line % kTables + 1;
    // Board 5: North-South vulnerable.
    const ScoreEntryOutcome outcome = ApplyScoreEntry(
        program, scope, {1, 5, line}, line % 2 ? "620" : "-100", ScoreEntryOptions{}, last);
    if (!outcome.stored) state.SkipWithError("the entry was refused");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(EnterOneResult)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pontaro

BENCHMARK_MAIN();
