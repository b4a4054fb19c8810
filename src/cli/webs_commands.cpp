// webs: the club web service's results files.
#include <cstdlib>
#include <iostream>

#include "cli/command_line.h"
#include "events/webs_read.h"
#include "members/webs_members.h"
#include "platform/error_trap.h"
#include "reports/webs_file.h"
#include "reports/webs_upload.h"

namespace pontaro {
namespace {

// Runs the `webs` subcommands: write the event's results file, read one into a new event, upload
// results, and upload or download the members list. Each runs its work inside ErrorTrap with an
// error site that names the procedure. The event-based ones load the event and record whether its
// slot is in use inside the trap, then decide outside it. A trapped error and a not-in-use event
// therefore exit differently. Upload and the members commands take the host and club from options
// and the password from the environment through AccountArgument.
int WriteWebs(Program& program, const Arguments& args) {
  if (args.words.size() != 3) throw UsageError{"usage: webs write N"};
  const int n = EventNumberArgument(args.words[2]);
  bool in_use = false;
  std::optional<std::filesystem::path> path;
  const bool ok =
      ErrorTrap(program.dialogs, {"BWWriteFile", OwnerKind::Module, "modBridgeWebs"}, [&] {
        program.store.LoadEvent(n);
        // This flag is only set here; it is tested after the trap, so an unused event reports
        // through EventNotInUse rather than as a trapped error.
        in_use = program.store.Events(n).SlotNumber != 0;
        if (in_use) path = BWWriteFile(program, n, false);
      });
  // The checks run in this order: a trapped error first, then an unused event, then a write that
  // produced no path.
  if (!ok) return kExitFailed;
  if (!in_use) return EventNotInUse(n);
  if (!path) return kExitFailed;
  std::cout << path->string() << '\n';
  return kExitOk;
}

int ReadWebs(Program& program, const Arguments& args) {
  if (args.words.size() != 3) throw UsageError{"usage: webs read FILE --yes"};
  const std::filesystem::path file = std::filesystem::absolute(args.words[2]);
  std::optional<int> n;
  const bool ok = ErrorTrap(program.dialogs, {"BWReadFile", OwnerKind::Module, "modBridgeWebs"},
                            [&] { n = ImportWebsFile(program, file); });
  // A trapped error and an import that yields no event number both fail.
  if (!ok || !n) return kExitFailed;
  std::cout << *n << '\n';
  return kExitOk;
}

// The service named on the command line; the password comes from the environment so
// that it never shows in a process list.
WebsAccount AccountArgument(const Arguments& args) {
  const char* password = std::getenv("PONTARO_WEBS_PASSWORD");
  // With the variable unset, an empty password is passed on.
  return {args.Required("host", 200), args.Required("club", 30), password ? password : ""};
}

int UploadWebs(Program& program, const Arguments& args) {
  if (args.words.size() != 3) {
    throw UsageError{"usage: webs upload N --host URL --club CODE --yes"};
  }
  const int n = EventNumberArgument(args.words[2]);
  const WebsAccount account = AccountArgument(args);
  bool in_use = false;
  bool uploaded = false;
  const bool ok =
      ErrorTrap(program.dialogs, {"BWUploadResults", OwnerKind::Module, "modBridgeWebs"}, [&] {
        program.store.LoadEvent(n);
        in_use = program.store.Events(n).SlotNumber != 0;
        if (!in_use) return;
        const std::optional<std::filesystem::path> path = BWWriteFile(program, n, false);
        // The upload runs only when the write produced a path.
        uploaded = path && BWUploadResults(program, n, *path, account);
      });
  // An unused event is reported only when the trap did not fail first.
  if (ok && !in_use) return EventNotInUse(n);
  return ok && uploaded ? kExitOk : kExitFailed;
}

int MembersWebs(Program& program, const Arguments& args) {
  // Any word count other than three gives an empty way, which falls into the usage error.
  const std::string way = args.words.size() == 3 ? args.words[2] : "";
  if (way != "upload" && way != "download") {
    throw UsageError{"usage: webs members upload|download --host URL --club CODE --yes"};
  }
  const WebsAccount account = AccountArgument(args);
  bool done = false;
  // The error site names the direction that was asked for.
  const char* procedure = way == "upload" ? "BWUploadCSV" : "BWDownloadCSV";
  const bool ok = ErrorTrap(program.dialogs, {procedure, OwnerKind::Module, "modBridgeWebs"}, [&] {
    NoProgress progress;
    // Only the download takes the progress object, here one that shows nothing.
    done =
        way == "upload" ? BWUploadCSV(program, account) : BWDownloadCSV(program, account, progress);
  });
  return ok && done ? kExitOk : kExitFailed;
}

}  // namespace

int RunWebsCommand(Program& program, const Arguments& args) {
  const std::string action = args.words.size() > 1 ? args.words[1] : "";
  if (action == "write") return WriteWebs(program, args);
  if (action == "read") return ReadWebs(program, args);
  if (action == "upload") return UploadWebs(program, args);
  if (action == "members") return MembersWebs(program, args);
  // Missing or unknown actions both end here.
  throw UsageError{"usage: webs write N | webs read FILE --yes | webs upload N ..."};
}

}  // namespace pontaro
