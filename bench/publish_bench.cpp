// The results server under load: 200 phones polling the ranks page of the demo event
// while results are stored at the pace of 50 tables (a result every 20 ms) and the pages
// follow them. Reports pages served per second and the memory the server holds.
// Goals: 500 pages/s, under 50 MB extra.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "app/demo_event.h"
#include "app/start_up.h"
#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/scripted_dialogs.h"
#include "publish/live_results.h"
#include "publish/results_server.h"
#include "support/recording_shell.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// 200 client threads poll at once.
constexpr int kClients = 200;
// Each iteration runs 3 seconds, so the results thread stores about 150 scores and the main thread
// takes about 12 memory samples.
constexpr auto kRun = std::chrono::seconds(3);
constexpr auto kResultEvery = std::chrono::milliseconds(20);
constexpr auto kLookEvery = std::chrono::milliseconds(250);

// The resident memory of this process, in bytes.
double ResidentBytes() {
  // Linux only: the first field is the program size in pages, the second the resident pages. If
  // the file cannot be read, both stay 0 and the result is 0.
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  // Pages times page size: for example 25 600 resident pages of 4096 bytes give 104 857 600 bytes,
  // 100 MB.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

struct Bench {
  Bench()
      : folder(fs::temp_directory_path() / ("pontaro-publish-bench-" + std::to_string(getpid()))) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Any question raised during start-up or while the demo event is made is answered Yes.
    dialogs.SetDefaultAnswer(Answer::Yes);
    program = std::make_unique<Program>(Seams{settings, dialogs, shell, clock}, folder);
    program->store.SetPaths(
        {folder / "TSEvents.dat", folder / "TSBoards.dat", folder / "TSContracts.dat"});
    // The event stays 0 when CommonInitialise returns false or CreateDemoEvent gives no value, and
    // the benchmark then skips.
    if (CommonInitialise(*program)) event = CreateDemoEvent(*program).value_or(0);
  }
  ~Bench() { fs::remove_all(folder); }

  fs::path folder;
  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  RecordingShell shell;
  SystemClock clock;
  std::unique_ptr<Program> program;
  int event = 0;
};

void BM_RanksPagePolledWhileResultsArrive(benchmark::State& state) {
  Bench bench;
  if (bench.event == 0) {
    state.SkipWithError("no demo event");
    return;
  }
  // The baseline is read before the server and LiveResults exist, so extra_MB counts what they
  // add.
  const double memory_before = ResidentBytes();
  ResultsServer server;
  LiveResults live(*bench.program, bench.event, server);
  live.Refresh();
  // Port 0 lets the system pick a free port; the returned port is the one every client connects
  // to.
  const int port = server.Start("127.0.0.1", 0);
  double memory_peak = memory_before;
  long long pages = 0;
  long long failures = 0;

  for (auto _ : state) {
    // These are fresh each iteration and shared by reference with all 201 threads.
    std::atomic<bool> running{true};
    std::atomic<long long> served{0};
    std::atomic<long long> failed{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&] {
        httplib::Client client("127.0.0.1", port);
        // Clients send requests back to back with no pause, so the 200 threads together set the
        // load.
        while (running) {
          const httplib::Result reply = client.Get("/");
          if (reply && reply->status == 200) {
            ++served;
          } else if (running) {
            ++failed;
          }
        }
      });
    }
    // Another process's saves, as the units or the entry screen make them.
    std::thread results([&] {
      // A second store over the same files saves as another process would, so the pages see the
      // scores only through the files.
      EventStore other(bench.program->store.Paths());
      other.LoadEvent(bench.event);
      for (int k = 0; running; ++k) {
        ResultLine& line = other.Boards(bench.event).Result(1 + k % 32, 1 + k % 4);
        line.Score = static_cast<int16_t>(k % 2 == 0 ? 420 : -50);
        other.BackupEvent(bench.event);
        std::this_thread::sleep_for(kResultEvery);
      }
    });
    const auto end = std::chrono::steady_clock::now() + kRun;
    while (std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(kLookEvery);
      live.Refresh();
      memory_peak = std::max(memory_peak, ResidentBytes());
    }
    // Clearing the flag ends every loop, and all threads are joined before their counts are added.
    running = false;
    for (std::thread& client : clients) client.join();
    results.join();
    pages += served;
    failures += failed;
  }
  server.Stop();
  // With kIsRate the page count over both iterations is divided by the total time, giving pages
  // per second.
  state.counters["pages_per_s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
  state.counters["failed"] = static_cast<double>(failures);
  // Peak over both runs less the baseline: a peak of 180 MB over a 140 MB start gives 40.
  state.counters["extra_MB"] = (memory_peak - memory_before) / (1024.0 * 1024.0);
}
// Real time, because the work is done in other threads and in sleeps, not on the benchmark thread.
BENCHMARK(BM_RanksPagePolledWhileResultsArrive)
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace
}  // namespace pontaro

BENCHMARK_MAIN();
