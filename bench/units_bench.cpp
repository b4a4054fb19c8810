// Receiving from the scoring units on a 50-table event (8 rounds of 8 boards, 64 boards,
// 3200 result lines): one polling tick that reads, stores, saves and marks 50 new results
// and writes the live ranks text file; and "Read All Results" over 8000 received rows.
// Goals: the tick under 100 ms, the full read under 2 s.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/scripted_dialogs.h"
#include "store/boards_record.h"
#include "support/recording_shell.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_live_output.h"
#include "units/unit_poller.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// 50 tables, 8 rounds of 8 boards: 64 boards and 3200 result slots.
constexpr int kTables = 50;
constexpr int kRounds = 8;
constexpr int kBoardsPerRound = 8;

// Table t meets (t - 1 + round) mod 50 + 1: table 50 in round 1 meets table 1, table 3 in round 8
// meets table 11. Rounds 1 to 8 never give a table itself.
int Opponent(int table, int round) {
  return (table - 1 + round) % kTables + 1;
}

// The event, its files and an empty unit database in a folder of their own.
struct Bench {
  // Builds event 1 with its movement and every line waiting for a score, saves it to the three
  // files, and creates an empty unit database.
  Bench()
      : folder(fs::temp_directory_path() / ("pontaro-units-bench-" + std::to_string(getpid()))) {
    fs::remove_all(folder);
    fs::create_directories(folder / "Reports");
    program = std::make_unique<Program>(Seams{settings, dialogs, shell, clock}, folder);
    program->paths.reports_folder = folder / "Reports";
    EventStore& store = program->store;
    store.SetPaths({folder / "TSEvents.dat", folder / "TSBoards.dat", folder / "TSContracts.dat"});
    EventRecord& event = store.Events(1);
    event.SlotNumber = 1;
    event.EventName = "Bench Teams";
    event.EventDate = "14/12/2026";
    event.EventKind = 1;
    event.Components(1) = 1;
    event.ComponentCount = 1;
    event.Sessions = 1;
    event.Session = 1;
    event.SectionName = "A";
    event.Teams = kTables;
    event.Rounds = kRounds;
    event.BoardsPerRound = kBoardsPerRound;
    event.LowBoard = 1;
    event.HighBoard = kRounds * kBoardsPerRound;
    event.NoVPConversion = kTrue;
    for (int round = 1; round <= kRounds; ++round) {
      for (int table = 1; table <= kTables; ++table) {
        event.Movement(table, round, 1) = static_cast<uint8_t>(table);
        event.Movement(table, round, 2) = static_cast<uint8_t>(Opponent(table, round));
        event.Movement(table, round, 3) = static_cast<uint8_t>(round);
      }
      for (int board = (round - 1) * kBoardsPerRound + 1; board <= round * kBoardsPerRound;
           ++board) {
        event.ResultsPerBoard(board) = kTables;
        for (int table = 1; table <= kTables; ++table) {
          // Each line starts as kScoreNotEntered, so every row read from the units fills a line
          // with no score yet.
          store.Boards(1).Result(board, table) =
              ResultLine{static_cast<int16_t>(table), static_cast<int16_t>(Opponent(table, round)),
                         kScoreNotEntered};
        }
      }
    }
    store.SetCurrentEvent(1);
    // The event is on disk before any poller reads or saves it.
    store.BackupEvent(1);
    SqliteUnitDatabase creator;
    // The unit database file is created at file and then closed, so later connections open it
    // afresh.
    creator.Create(file);
    creator.Close();
  }
  ~Bench() { fs::remove_all(folder); }

  // Slot i (0 to 3199) of the movement: table, round and board.
  void AddRows(UnitDatabase& db, int first, int count) {
    static const char* const kContracts[] = {"4 S", "3 NT", "2 H", "PASS", "5 D x", "1 NT"};
    static const char* const kResults[] = {"=", "+1", "-1", "", "-2", "="};
    static const char* const kSeats[] = {"N", "E", "S", "W"};
    // All rows of one call go in one transaction, committed at the end.
    db.Begin();
    for (int i = first; i < first + count; ++i) {
      // Slots wrap at 3200: i = 3250 gives slot 50, table 1, board 2, round 1. Rows past 3200
      // repeat slots already sent.
      const int slot = i % (kTables * kRounds * kBoardsPerRound);
      const int table = slot % kTables + 1;
      const int board = slot / kTables + 1;
      const int round = (board - 1) / kBoardsPerRound + 1;
      // Six contract and result pairs cycle; pick 3 is the passed-out board, with no declarer seat
      // and no result.
      const int pick = i % 6;
      db.Execute(
          "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, [NS/EW], "
          "Contract, Result, LeadCard, Remarks, Processed, Erased) "
          "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 'SA', '', 0, 0)",
          {table, round, board, table, Opponent(table, round), pick == 3 ? "" : kSeats[i % 4],
           kContracts[pick], kResults[pick]});
    }
    db.Commit();
  }

  fs::path folder;
  // This relies on folder being declared above file, so folder is set when file is built.
  fs::path file = folder / "unit.bws";
  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  RecordingShell shell;
  FixedClock clock{{2026, 12, 14, 10, 30, 0}};
  std::unique_ptr<Program> program;
  SqliteUnitDatabase database;
};

void BM_PollingTick(benchmark::State& state) {
  Bench bench;
  UnitPoller poller(*bench.program, bench.database, bench.file, 0);
  // The ranks text is written through this callback on each tick, so writing it is part of the
  // timed tick.
  poller.SetLiveOutput([&] { BMPrintRanksText(*bench.program, poller.state(), RanksOptions{}); });
  int next = 0;
  for (auto _ : state) {
    // Adding the rows is not timed; the connection closes at the end of the block, before timing
    // resumes.
    state.PauseTiming();
    {
      UnitConnection db(bench.database, bench.file);
      bench.AddRows(*db, next, 50);
    }
    next += 50;
    state.ResumeTiming();
    // Each tick must store exactly the 50 rows just added. 40 iterations send slots 0 to 1999,
    // each new.
    if (poller.ResultsTick() != 50) state.SkipWithError("not every result was stored");
  }
}
BENCHMARK(BM_PollingTick)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_ReadAllResults(benchmark::State& state) {
  Bench bench;
  {
    UnitConnection db(bench.database, bench.file);
    // 8000 rows, two and a half times the 3200 slots, so most slots are received more than once.
    bench.AddRows(*db, 0, 8000);
  }
  UnitPoller poller(*bench.program, bench.database, bench.file, 0);
  for (auto _ : state) {
    // The same 8000 rows are read in full on each of the three iterations.
    if (poller.ReadAllResults() == 0) state.SkipWithError("nothing was stored");
  }
}
BENCHMARK(BM_ReadAllResults)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pontaro

BENCHMARK_MAIN();
