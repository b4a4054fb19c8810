/*
 * Runs the receiving cycle from the scoring units on a clock the caller supplies. BMStartReceiving
 * arms a results interval and a player-numbers interval, and Advance runs whichever tick is due.
 * Every tick, full read and live output holds a Pause, which zeroes both intervals and sets busy_,
 * so only one runs at a time. Received rows are processed under ErrorTrap and then marked
 * processed in the unit database according to whether that succeeded. Live output and the batch
 * callback run only after a successful batch.
 */
#include "units/unit_poller.h"

#include "platform/error_trap.h"
#include "units/unit_log.h"
#include "units/unit_setup.h"

namespace pontaro {

// Both timers off and the poller busy for the while, then the timers back as they were,
// unless receiving stopped meanwhile.
class UnitPoller::Pause {
 public:
  // outermost_ records whether this Pause was the one that set busy_. A nested Pause, as in
  // RunLiveOutput inside a tick, leaves busy_ for the outer Pause to clear. A nested Pause also
  // captures intervals that are already zero, so only the outer one restores the real values.
  explicit Pause(UnitPoller& poller)
      : poller_(poller),
        outermost_(!poller.busy_),
        results_(poller.results_interval_),
        numbers_(poller.player_numbers_interval_) {
    poller_.busy_ = true;
    poller_.results_interval_ = 0;
    poller_.player_numbers_interval_ = 0;
  }
  // The intervals come back only while receiving_ is still true, so a Stop made during a tick
  // keeps both timers off.
  ~Pause() {
    if (outermost_) poller_.busy_ = false;
    if (!poller_.receiving_) return;
    poller_.results_interval_ = results_;
    poller_.player_numbers_interval_ = numbers_;
  }
  Pause(const Pause&) = delete;
  Pause& operator=(const Pause&) = delete;

 private:
  UnitPoller& poller_;
  bool outermost_;
  int results_;
  int numbers_;
};

UnitPoller::UnitPoller(Program& program, UnitDatabase& database, std::filesystem::path file,
                       int session)
    : program_(program), database_(database), file_(std::move(file)) {
  state_.session = session;
  // Any stored value other than "0", including an empty one, turns home table entry on.
  options_.player_numbers.home_table_entry = StoredUnitOption(program_, "HomeTableEntry") != "0";
}

// The first ResultsTick runs while both intervals are still 0, so its Pause restores 0 and the
// intervals are set only afterwards. With now_ms 1000, the next ticks fall due at 4000 and 11000.
void UnitPoller::BMStartReceiving(std::int64_t now_ms) {
  receiving_ = true;
  BMWriteLog(program_, "Start Receiving");
  state_.results_list = BuildResultsList(program_.store, state_.session);
  ResultsTick();
  results_interval_ = kResultsIntervalMs;
  player_numbers_interval_ = kPlayerNumbersIntervalMs;
  next_results_ms_ = now_ms + results_interval_;
  next_numbers_ms_ = now_ms + player_numbers_interval_;
}

void UnitPoller::Stop(const std::string& log_text) {
  results_interval_ = 0;
  player_numbers_interval_ = 0;
  receiving_ = false;
  if (!log_text.empty()) BMWriteLog(program_, log_text);
}

// Each timer runs at most once per call, and its next due time counts from now_ms rather than from
// the missed time, so a late call never runs catch-up ticks back to back. While a Pause holds the
// intervals at 0, nothing runs.
void UnitPoller::Advance(std::int64_t now_ms) {
  if (results_interval_ > 0 && now_ms >= next_results_ms_) {
    ResultsTick();
    next_results_ms_ = now_ms + results_interval_;
  }
  if (player_numbers_interval_ > 0 && receiving_ && now_ms >= next_numbers_ms_) {
    PlayerNumbersTick();
    next_numbers_ms_ = now_ms + player_numbers_interval_;
  }
}

int UnitPoller::ProcessBatch(const std::vector<ReceivedRow>& rows) {
  if (rows.empty()) return 0;
  // An empty list is rebuilt first, because ApplyReceivedResults updates the list rows by index.
  if (state_.results_list.empty())
    state_.results_list = BuildResultsList(program_.store, state_.session);
  // A line for every result: the log is opened once for the batch.
  const UnitLogWriter log = BMOpenLog(program_);
  // Saved first, marked after: a failure in between leaves the rows to be read again,
  // except those the scorer was shown as matching no line.
  ProcessOutcome outcome;
  // saved is false when ErrorTrap caught a failure. In that case only the rows already shown to
  // the scorer as unmatched are marked, so they are not asked about again.
  const bool saved =
      ErrorTrap(program_.dialogs, {"BMProcessResults", OwnerKind::Form, "frmBridgeUnit"},
                [&] { BMProcessResults(program_, rows, state_, log, outcome); });
  MarkResultsProcessed(program_, database_, file_,
                       saved ? outcome.handled_ids : outcome.not_matched_ids);
  // After a failed batch there is neither live output nor a batch callback.
  if (!saved) return 0;
  if (outcome.stored > 0) RunLiveOutput();
  if (batch_done_) batch_done_(outcome);
  return outcome.stored;
}

int UnitPoller::ResultsTick() {
  if (busy_) return 0;
  const Pause pause(*this);
  // The false flag reads only new rows, limited to the round chosen in the options.
  const ReceivedRead read = BMReadResults(program_, database_, file_, false, options_.round_limit);
  last_read_busy_ = read.status.busy;
  return ProcessBatch(read.rows);
}

int UnitPoller::ReadAllResults() {
  if (busy_) return 0;
  const Pause pause(*this);
  BMWriteLog(program_, "Read All Results");
  // Reads every row up to the end of play, whatever round_limit says.
  const ReceivedRead read = BMReadResults(program_, database_, file_, true, kEndOfPlayRound);
  // The message appears only when a successful read returned nothing. A failed read goes on to
  // ProcessBatch, which returns 0 for no rows.
  if (read.status.Ok() && read.rows.empty()) {
    program_.dialogs.Message("No results yet available");
    return 0;
  }
  return ProcessBatch(read.rows);
}

bool UnitPoller::ProcessPlayerNumbers(const PlayerNumberRead& read) {
  const UnitLogWriter log = [this](const std::string& text) { BMWriteLog(program_, text); };
  // Saved first, marked after, as the results.
  const bool saved = ErrorTrap(
      program_.dialogs, {"BMProcessPlayerNumbers", OwnerKind::Form, "frmBridgeUnit"}, [&] {
        BMProcessPlayerNumbers(program_, state_.session, read.rows, options_.player_numbers, log);
      });
  // Unlike results, nothing is marked after a failed save, so every row is offered again.
  if (saved) MarkPlayerNumbersProcessed(program_, database_, file_, read.to_mark);
  return saved;
}

int UnitPoller::PlayerNumbersTick() {
  if (busy_) return 0;
  const Pause pause(*this);
  const PlayerNumberRead read =
      BMReadPlayerNumbers(program_, database_, file_, true, options_.add_visitors);
  // An empty read and a failed save both give 0, and a failed read with no rows looks the same.
  if (read.rows.empty() || !ProcessPlayerNumbers(read)) return 0;
  return static_cast<int>(read.rows.size());
}

int UnitPoller::ReadAllPlayerNumbers() {
  if (busy_) return 0;
  const Pause pause(*this);
  BMWriteLog(program_, "Read Player Names");
  const PlayerNumberRead read =
      BMReadPlayerNumbers(program_, database_, file_, false, options_.add_visitors);
  // A failed read returns -1 before the empty check, so it is told apart from "no entries".
  if (!read.status.Ok()) return -1;
  if (read.rows.empty()) {
    program_.dialogs.Message("No Player Number Entries available");
    return 0;
  }
  if (!ProcessPlayerNumbers(read)) return -1;
  program_.dialogs.Message(std::to_string(read.rows.size()) + " Player Number Entry(s) processed");
  return static_cast<int>(read.rows.size());
}

void UnitPoller::RunLiveOutput() {
  if (!live_output_) return;
  // This Pause nests inside the tick's Pause and keeps both timers at 0 while the output runs,
  // even if it waits on a message.
  const Pause pause(*this);
  live_output_();
}

}  // namespace pontaro
