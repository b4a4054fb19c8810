#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/program.h"
#include "units/unit_database.h"
#include "units/unit_process.h"
#include "units/unit_read.h"

namespace pontaro {

inline constexpr int kResultsIntervalMs = 3000;
inline constexpr int kPlayerNumbersIntervalMs = 10000;

// The receiving cycle without a screen: a screen's timers (or a command-line loop) call
// Advance with the time in milliseconds, and the ticks that fell due run.
class UnitPoller {
 public:
  struct Options {
    int round_limit = kEndOfPlayRound;   // the receive-round list: 30 = "End of Play"
    bool add_visitors = false;           // "Add Visitors to Player Database"
    PlayerNumberOptions player_numbers;  // "HomeTableEntry" as stored when made
  };

  // Receives the sections the units play in session (see ReceivingSections).
  UnitPoller(Program& program, UnitDatabase& database, std::filesystem::path file, int session);

  Options& options() { return options_; }
  ReceiveState& state() { return state_; }
  const std::filesystem::path& file() const { return file_; }
  bool receiving() const { return receiving_; }
  int results_interval() const { return results_interval_; }
  int player_numbers_interval() const { return player_numbers_interval_; }

  // Produces the live outputs after a batch stored something. Both timers are paused
  // while it runs, as they are during every tick and read (which may wait on a message):
  // one tick at a time.
  void SetLiveOutput(std::function<void()> live_output) { live_output_ = std::move(live_output); }
  // Called after each batch (for the screen's displays).
  void SetBatchDone(std::function<void(const ProcessOutcome&)> done) {
    batch_done_ = std::move(done);
  }

  // BMStartReceiving: logs "Start Receiving", reads new results once and sets the
  // timers to 3 s and 10 s from now_ms.
  void BMStartReceiving(std::int64_t now_ms);
  // Stops both timers and clears the receiving flag; logs the text when not empty.
  void Stop(const std::string& log_text);
  // Runs the ticks due at now_ms.
  void Advance(std::int64_t now_ms);

  // One results tick: read new rows, store them, save, then mark them processed.
  // The number of results stored; a busy database gives 0 and the next tick retries.
  int ResultsTick();
  // One player-numbers tick (unprocessed rows only): read, apply, save, then mark them
  // processed. The number of entries processed; 0 when the save failed.
  int PlayerNumbersTick();
  // "Read All Results" (after the question): every row again.
  int ReadAllResults();
  // "Read Player Numbers from BCS" (after the question): every row, none marked. The
  // number of entries processed, or -1 when the read or the save failed.
  int ReadAllPlayerNumbers();

  // Whether the last results read hit a locked file.
  bool last_read_busy() const { return last_read_busy_; }
  // Whether a tick, a read or the live output is running; a tick called meanwhile does
  // nothing and returns 0.
  bool busy() const { return busy_; }

 private:
  class Pause;

  int ProcessBatch(const std::vector<ReceivedRow>& rows);
  // False when the save failed (shown); the rows are then left unmarked.
  bool ProcessPlayerNumbers(const PlayerNumberRead& read);
  void RunLiveOutput();

  Program& program_;
  UnitDatabase& database_;
  std::filesystem::path file_;
  Options options_;
  ReceiveState state_;
  std::function<void()> live_output_;
  std::function<void(const ProcessOutcome&)> batch_done_;
  bool receiving_ = false;
  bool last_read_busy_ = false;
  bool busy_ = false;
  int results_interval_ = 0;
  int player_numbers_interval_ = 0;
  std::int64_t next_results_ms_ = 0;
  std::int64_t next_numbers_ms_ = 0;
};

}  // namespace pontaro
