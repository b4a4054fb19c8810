// Double-dummy analysis and par of a 32-board set, as a session's hand records need
// it: one batch through the solver, which runs a thread per core (its own setting 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "deals/double_dummy.h"

namespace pontaro {
namespace {

// Boards 1 to 32, shuffled with a fixed seed so every run solves the same deals.
HandRecord ShuffledSet() {
  HandRecord record;
  std::mt19937 random(20261214);
  for (std::size_t board = 1; board <= 32; ++board) {
    std::array<int, 52> owner{};  // by card 1..52, less one
    for (std::size_t card = 0; card < 52; ++card) owner[card] = static_cast<int>(card / 13);
    std::shuffle(owner.begin(), owner.end(), random);
    for (int seat = kNorth; seat <= kWest; ++seat) {
      for (int suit = kSpades; suit <= kClubs; ++suit) {
        char letters[14] = {};
        std::size_t held = 0;
        for (int card = suit * 13 + 1; card <= suit * 13 + 13; ++card) {
          if (owner[static_cast<std::size_t>(card - 1)] == seat) letters[held++] = CardLetter(card);
        }
        record.deals[board][static_cast<std::size_t>(HoldingIndex(seat, suit))] =
            held == 0 ? std::string("-") : std::string(letters, held);
      }
    }
    record.present[board] = true;
  }
  record.first = 1;
  record.last = 32;
  return record;
}

void BM_AnalyseThirtyTwoBoards(benchmark::State& state) {
  const HandRecord record = ShuffledSet();
  for (auto _ : state) {
    const DoubleDummySet set = AnalyseDeals(record);
    if (set.size() != 32) state.SkipWithError("a board was not analysed");
    benchmark::DoNotOptimize(set);
  }
}
BENCHMARK(BM_AnalyseThirtyTwoBoards)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pontaro

BENCHMARK_MAIN();
