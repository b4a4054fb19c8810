// units create N [--session S]: the scoring-unit database of an event, as "Create
// Database" makes it; prints the database's path.
#include <iostream>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

// Runs `units create N [--session S]`: it checks the event number and an optional session of 1 to
// 99, loads the event, then builds the unit database through CreateUnitDatabase with an SQLite
// database and a fresh state that carries the session. Loading and creation each run inside
// ErrorTrap under this one error site, and a trapped error fails the command. A non-empty result
// message goes to standard error; otherwise the path that creation left in the state is printed.
const ErrorSite kUnitsSite{"CreateDatabase", OwnerKind::Form, "frmBridgemate"};

int RunUnitsCreate(Program& program, const Arguments& args) {
  if (args.words.size() < 3) throw UsageError{"usage: units create N [--session S] --yes"};
  const int n = EventNumberArgument(args.words[2]);
  int session = 0;
  if (const auto text = args.Optional("session")) {
    const std::optional<int> value = ToInt(*text);
    if (!value || *value < 1 || *value > 99) throw UsageError{"--session must be 1 to 99"};
    session = *value;
  }
  // The load must come first, because the in-use check below reads the loaded event record.
  if (!ErrorTrap(program.dialogs, kUnitsSite, [&] { LoadNewEvent(program, n); })) {
    return kExitFailed;
  }
  // A SlotNumber of 0 marks an event number that is not in use.
  if (program.store.Events(n).SlotNumber == 0) return EventNotInUse(n);
  SqliteUnitDatabase database;
  UnitDatabaseState state;
  state.session = session;
  UnitContext context{program, database, state};
  CreateDatabaseResult result;
  if (!ErrorTrap(program.dialogs, kUnitsSite, [&] { result = CreateUnitDatabase(context, 1); })) {
    return kExitFailed;
  }
  if (!result.message.empty()) {
    std::cerr << AnsiToUtf8(result.message) << '\n';
    return kExitFailed;
  }
  std::cout << AnsiToUtf8(state.database_path.string()) << '\n';
  return kExitOk;
}

}  // namespace

int RunUnitsCommand(Program& program, const Arguments& args) {
  if (args.words.size() >= 2 && args.words[1] == "create") return RunUnitsCreate(program, args);
  throw UsageError{"usage: units create N [--session S] --yes"};
}

}  // namespace pontaro
