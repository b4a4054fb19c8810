// demo: a scored event to look at straight away.
#include <iostream>

#include "app/demo_event.h"
#include "cli/command_line.h"
#include "platform/error_trap.h"

namespace pontaro {

int RunDemoCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 1) throw UsageError{"demo takes no words"};
  std::optional<int> n;
  const bool ok = ErrorTrap(program.dialogs, {"CreateDemoEvent", OwnerKind::Module, "pontaro"},
                            [&] { n = CreateDemoEvent(program); });
  if (!ok || !n) return kExitFailed;
  std::cout << *n << '\n';
  return kExitOk;
}

}  // namespace pontaro
