// events, event create, event show, compress.
#include <iostream>

#include "base/daily_log.h"
#include "base/dates.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "events/compress_event_data.h"
#include "events/event_create.h"
#include "events/event_json.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

int CreateEventCommand(Program& program, const Arguments& args) {
  const std::string club = args.Required("club", 30);
  const std::string name = args.Required("name", 40);
  const std::string date = args.Required("date", 10);
  const std::string section = args.Required("section", 30);
  const std::optional<int> session = ToInt(args.Required("session", 10));
  // DateToDays yields nothing for text it cannot read as a date, so a malformed --date is refused
  // as a usage error before any event slot is taken.
  if (!DateToDays(date)) throw UsageError{"--date must be a date as DD/MM/YYYY"};
  // ToInt gives nothing for non-numeric text, so "abc", "0" and "31" all get the same usage error.
  if (!session || *session < 1 || *session > 30) {
    throw UsageError{"--session must be a number from 1 to 30"};
  }
  if (const auto problem = ControlCharacterProblem(
          {{"club name", club}, {"event name", name}, {"section", section}})) {
    program.dialogs.Message(*problem);
    return kExitFailed;
  }

  // Stays empty when CreateEvent finds no free slot. A full list (trap succeeded, no number) is
  // then told apart from a trapped error (ok is false).
  std::optional<int> created;
  const bool ok = ErrorTrap(program.dialogs, {"CreateEvent", OwnerKind::Module, "pontaro"}, [&] {
    created = CreateEvent(program);
    if (!created) return;
    // The new record is filled and backed up only after CreateEvent returned a number, and the log
    // line carries that same number.
    EventRecord& event = program.store.Events(*created);
    event.ClubName = club;
    event.EventName = name;
    event.EventDate = date;
    // The 1 to 30 check above keeps the session within int16_t.
    event.Session = static_cast<int16_t>(*session);
    event.SectionName = section;
    program.store.BackupEvent(*created);
    AppendLog(program.paths.log_file, program.clock, "Created Event " + std::to_string(*created));
  });
  // A trapped error is reported by the trap itself, so it is checked before the full-list message.
  if (!ok) return kExitFailed;
  if (!created) {
    program.dialogs.Message("Error - Event List is Full!");
    return kExitFailed;
  }
  // Only the new event number goes to stdout, one per line.
  std::cout << *created << '\n';
  return kExitOk;
}

// The event is loaded first, and a SlotNumber of 0 marks an unused slot. JSON is built only for a
// slot in use, and a trapped error takes precedence over the not-in-use report.
int ShowEvent(Program& program, const std::string& number) {
  const int n = EventNumberArgument(number);
  bool in_use = false;
  std::string json;
  const bool ok = ErrorTrap(program.dialogs, {"ShowEvent", OwnerKind::Module, "pontaro"}, [&] {
    program.store.LoadEvent(n);
    in_use = program.store.Events(n).SlotNumber != 0;
    if (in_use) json = EventJson(program.store, n);
  });
  if (!ok) return kExitFailed;
  if (!in_use) return EventNotInUse(n);
  std::cout << json << '\n';
  return kExitOk;
}

}  // namespace

// Commands are chosen by the first word and an exact word count. Any other shape, such as "event
// show" without a number, throws a usage error naming the first word.
int RunEventCommand(Program& program, const Arguments& args) {
  const auto& words = args.words;
  if (words[0] == "events" && words.size() == 1) return ListEventsAsShown(program);
  if (words[0] == "event" && words.size() == 2 && words[1] == "create") {
    return CreateEventCommand(program, args);
  }
  if (words[0] == "event" && words.size() == 3 && words[1] == "show") {
    return ShowEvent(program, words[2]);
  }
  if (words[0] == "compress" && words.size() == 1) {
    return CompressEventData(program) ? kExitOk : kExitFailed;
  }
  throw UsageError{"unknown command: " + words[0]};
}

}  // namespace pontaro
