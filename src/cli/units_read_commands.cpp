// units receive N [--session S] [--seconds T | --until-complete]: the receiving cycle
// without a screen for the sections the units play in session S, writing the live ranks
// text file after each batch.
// units import FILE: a new event from a unit database; prints its number.
#include <chrono>
#include <iostream>
#include <thread>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_import.h"
#include "units/unit_live_output.h"
#include "units/unit_poller.h"
#include "units/unit_process.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

// Runs `units receive` and `units import`. Receive loads the event, finds the session's database
// file, and then drives a UnitPoller: BMStartReceiving once, then Advance about every 100 ms until
// the deadline passes or every expected result has arrived. A final PlayerNumbersTick and Stop
// follow, and a count is printed. Each batch may print how many results were stored, and the live
// output callback rewrites the ranks text. Import hands an existing database file to
// ImportUnitDatabase and prints the number of the new event.
constexpr const char* kReceiveUsage =
    "usage: units receive N [--session S] [--seconds T | --until-complete]";

// The clock is steady, so changes to the wall clock never move the deadline.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int RunUnitsReceive(Program& program, const Arguments& args) {
  if (args.words.size() < 3) throw UsageError{kReceiveUsage};
  const int n = EventNumberArgument(args.words[2]);
  const bool until_complete = args.Flag("until-complete");
  int seconds = 0;
  if (const auto text = args.Optional("seconds")) {
    const std::optional<int> value = ToInt(*text);
    if (!value || *value < 1) throw UsageError{"--seconds must be a number of seconds"};
    seconds = *value;
  }
  // Exactly one of the two modes must be given. With --until-complete and no --seconds the test is
  // true == false and passes; both given or neither given is a usage error.
  if (until_complete == (seconds > 0)) throw UsageError{kReceiveUsage};
  // Session 0 means none was given; a multi-session event refuses it below.
  int session = 0;
  if (const auto text = args.Optional("session")) session = NumberIn(*text, 1, 99, "--session");

  const ErrorSite site{"BMStartReceiving", OwnerKind::Form, "frmBridgeUnit"};
  if (!ErrorTrap(program.dialogs, site, [&] { LoadNewEvent(program, n); })) return kExitFailed;
  if (program.store.Events(n).SlotNumber == 0) return EventNotInUse(n);
  // Each session has its own database and its own section events.
  if (program.store.Events(n).EventKind == kKindMultiSession && session == 0) {
    std::cerr << "Please set Session Number\n";
    return kExitFailed;
  }
  // An event without a movement expects no results, so it could never be complete.
  if (until_complete &&
      CountReceivedScores(program.store, ReceivingSections(program.store, session)).expected == 0) {
    std::cerr << "Event " << n << " has no movement\n";
    return kExitFailed;
  }

  UnitDatabaseState state;
  state.session = session;
  // The path that the existence check reads next is set by this call.
  BMGetDBName(program, state, std::to_string(session));
  if (!std::filesystem::exists(state.database_path)) {
    std::cerr << AnsiToUtf8(state.database_path.string()) << " does not exist?\n";
    return kExitFailed;
  }
  SqliteUnitDatabase database;
  UnitPoller poller(program, database, state.database_path, session);
  // Both callbacks capture program and poller by reference; both are locals that outlive the
  // receiving loop.
  poller.SetLiveOutput([&] { BMPrintRanksText(program, poller.state(), RanksOptions{}); });
  poller.SetBatchDone([&](const ProcessOutcome& outcome) {
    if (outcome.stored > 0) std::cout << "Stored " << outcome.stored << " results\n";
  });

  const std::int64_t start = NowMs();
  // For example, --seconds 30 gives a stop time 30000 ms after start. In until-complete mode
  // seconds is 0, so stop equals start and is never read.
  const std::int64_t stop = start + static_cast<std::int64_t>(seconds) * 1000;
  bool ok = ErrorTrap(program.dialogs, site, [&] { poller.BMStartReceiving(start); });
  // Each pass tests the exit condition before it sleeps. A trapped error in Advance sets ok to
  // false and ends the loop.
  while (ok) {
    if (until_complete) {
      const ReceivedScores counts = SessionReceivedScores(program.store, poller.state());
      // The expected > 0 guard keeps a count of 0 of 0 from passing as complete.
      if (counts.expected > 0 && counts.received >= counts.expected) break;
    } else if (NowMs() >= stop) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ok = ErrorTrap(program.dialogs, site, [&] { poller.Advance(NowMs()); });
  }
  // The last player numbers may come after the last result.
  if (ok) ok = ErrorTrap(program.dialogs, site, [&] { poller.PlayerNumbersTick(); });
  // Stop runs even after a failure, so receiving always ends before the counts are printed.
  poller.Stop("Stop Receiving");
  const ReceivedScores counts = SessionReceivedScores(program.store, poller.state());
  std::cout << "Received " << counts.received << " of " << counts.expected << " results\n";
  return ok ? kExitOk : kExitFailed;
}

int RunUnitsImport(Program& program, const Arguments& args) {
  if (args.words.size() != 3) throw UsageError{"usage: units import FILE"};
  // u8path reads the argument as UTF-8.
  const std::filesystem::path file = std::filesystem::u8path(args.words[2]);
  if (!std::filesystem::is_regular_file(file)) {
    std::cerr << args.words[2] << " does not exist?\n";
    return kExitFailed;
  }
  SqliteUnitDatabase database;
  const std::optional<int> n = ImportUnitDatabase(program, database, file);
  // ImportUnitDatabase returns no number when the import fails.
  if (!n) return kExitFailed;
  std::cout << *n << '\n';
  return kExitOk;
}

}  // namespace

// Any other subcommand gets the receive usage text, including a wrongly formed import.
int RunUnitsReadCommand(Program& program, const Arguments& args) {
  if (args.words.size() >= 2 && args.words[1] == "receive") return RunUnitsReceive(program, args);
  if (args.words.size() >= 2 && args.words[1] == "import") return RunUnitsImport(program, args);
  throw UsageError{kReceiveUsage};
}

}  // namespace pontaro
