// The event store's hot paths: the event-list scan over a full store, opening the
// event list on it, opening and saving one event, a save alone, and the record codec
// on its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "events/event_list.h"
#include "platform/scripted_dialogs.h"
#include "store/event_store.h"
#include "store/record_codec.h"

namespace pontaro {
namespace {

// A store of 250 events in use, in a folder removed at exit. Event 250 is a
// multi-section control event over events 1..8.
class FullStore {
 public:
  FullStore() {
    std::random_device random;
    do {
      folder_ =
          std::filesystem::temp_directory_path() / ("pontaro-bench-" + std::to_string(random()));
    } while (std::filesystem::exists(folder_));
    std::filesystem::create_directories(folder_);
    paths_ = {folder_ / "TSEvents.dat", folder_ / "TSBoards.dat", folder_ / "TSContracts.dat"};

    EventStore store(paths_);
    for (int n = 1; n <= kMaxEvents; ++n) {
      EventRecord& event = store.Events(n);
      event.Components(1) = static_cast<uint8_t>(n);
      event.ComponentCount = 1;
      event.EventKind = kKindNoMovement;
      event.EventDate = "05/03/2016";
      event.EventName = "Event " + std::to_string(n);
      for (int team = 1; team <= kMaxTeams; ++team) {
        event.TeamNames(team) = "Team " + std::to_string(team);
        for (int player = 1; player <= kMaxPlayers; ++player) {
          event.PlayerNames(team, player) = "Player " + std::to_string(player);
        }
      }
      store.Boards(n).Result(1, 1).Score = 420;
    }
    EventRecord& control = store.Events(kMaxEvents);
    control.EventKind = kKindMultiSection;
    for (int i = 1; i <= 8; ++i) control.Components(i) = static_cast<uint8_t>(i);
    control.ComponentCount = 8;
    for (int n = 1; n <= kMaxEvents; ++n) store.BackupEvent(n);
  }
  ~FullStore() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const StorePaths& Paths() const { return paths_; }

 private:
  std::filesystem::path folder_;
  StorePaths paths_;
};

const FullStore& Store() {
  static const FullStore store;
  return store;
}

void BM_ScanEvents(benchmark::State& state) {
  const EventStore store(Store().Paths());
  for (auto _ : state) {
    int in_use = 0;
    store.ScanEvents([&](int, const EventRecord& record) {
      in_use += record.SlotNumber != 0;
      return true;
    });
    benchmark::DoNotOptimize(in_use);
  }
  state.SetItemsProcessed(state.iterations() * kMaxEvents);
}
BENCHMARK(BM_ScanEvents)->Unit(benchmark::kMillisecond);

// The list's rows of all 250 events, as the event list screen opens them.
void BM_OpenEventList(benchmark::State& state) {
  const EventStore store(Store().Paths());
  ScriptedDialogs dialogs;
  EventList list;
  for (auto _ : state) {
    list.Open(store, dialogs, true);
    benchmark::DoNotOptimize(list.Rows().data());
  }
}
BENCHMARK(BM_OpenEventList)->Unit(benchmark::kMillisecond);

// Arg: the event opened and saved; 250 brings its 8 sections along.
void BM_LoadAndBackupEvent(benchmark::State& state) {
  EventStore store(Store().Paths());
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    store.LoadEvent(n);
    store.BackupEvent(n);
  }
}
BENCHMARK(BM_LoadAndBackupEvent)->Arg(1)->Arg(kMaxEvents)->Unit(benchmark::kMicrosecond);

// A score entry's save: one event's three records, on the disk before it returns. Wall
// time, as the wait for the disk is most of it.
void BM_SaveEvent(benchmark::State& state) {
  EventStore store(Store().Paths());
  store.LoadEvent(1);
  int16_t score = 0;
  for (auto _ : state) {
    store.Boards(1).Result(1, 2).Score = ++score;
    store.BackupEvent(1);
  }
}
BENCHMARK(BM_SaveEvent)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DecodeEventRecord(benchmark::State& state) {
  EventStore store(Store().Paths());
  store.LoadEvent(1);
  const std::vector<uint8_t> bytes = EncodeEventRecord(store.Events(1));
  EventRecord record;
  for (auto _ : state) {
    DecodeEventRecord(bytes, record);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_DecodeEventRecord)->Unit(benchmark::kMicrosecond);

void BM_EncodeEventRecord(benchmark::State& state) {
  EventStore store(Store().Paths());
  store.LoadEvent(1);
  std::vector<uint8_t> bytes(kEventRecordLength);
  for (auto _ : state) {
    EncodeEventRecord(store.Events(1), bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_EncodeEventRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pontaro

BENCHMARK_MAIN();
