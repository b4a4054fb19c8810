// The Swiss draw of round 10 of a 50-team event: the standing after nine rounds of
// random results, each drawn by the same function.
#include <benchmark/benchmark.h>

#include <random>

#include "swiss/swiss_draw.h"

namespace pontaro {
namespace {

constexpr int kTeams = 50;
constexpr int kRoundsPlayed = 9;

std::vector<SwissTeam> StandingAfterNineRounds() {
  std::vector<SwissTeam> teams(kTeams);
  for (int t = 0; t < kTeams; ++t) teams[static_cast<std::size_t>(t)].number = t + 1;
  std::mt19937 random(10);
  for (int round = 1; round <= kRoundsPlayed; ++round) {
    for (const SwissMatch& m : DrawSwissRound(teams).matches) {
      SwissTeam& home = teams[static_cast<std::size_t>(m.home - 1)];
      SwissTeam& away = teams[static_cast<std::size_t>(m.away - 1)];
      const int home_vps = static_cast<int>(random() % 21);
      home.vps += home_vps;
      away.vps += 20 - home_vps;
      home.met[away.number] = away.met[home.number] = round;
      ++home.homes;
      ++away.aways;
      home.last_home = true;
      away.last_home = false;
    }
  }
  return teams;
}

void BM_SwissDrawRoundTen(benchmark::State& state) {
  const std::vector<SwissTeam> teams = StandingAfterNineRounds();
  for (auto _ : state) benchmark::DoNotOptimize(DrawSwissRound(teams));
}
BENCHMARK(BM_SwissDrawRoundTen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pontaro

BENCHMARK_MAIN();
