// combine sections, combine sessions, event delete, and the events list.
#include <iostream>

#include "base/text.h"
#include "cli/command_line.h"
#include "events/event_list.h"
#include "events/event_list_actions.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

constexpr const char* kModule = "pontaro";

int Combine(Program& program, const std::vector<std::string>& numbers, int kind) {
  std::vector<int> selected;
  for (const std::string& word : numbers) selected.push_back(EventNumberArgument(word));
  std::optional<int> combined;
  const bool ok = ErrorTrap(program.dialogs, {"MultiValid", OwnerKind::Module, kModule}, [&] {
    EventList list;
    OpenEventList(program, list);
    // The list walks its selection from the top, whatever order the numbers came in.
    combined = CombineSelectedEvents(program, list, list.InListOrder(selected), kind);
  });
  if (!ok || !combined) return kExitFailed;
  std::cout << *combined << '\n';
  return kExitOk;
}

int Delete(Program& program, const std::string& number) {
  const int n = EventNumberArgument(number);
  int deleted = 0;
  bool listed = true;
  const bool ok = ErrorTrap(program.dialogs, {"DeleteEvent", OwnerKind::Module, kModule}, [&] {
    EventList list;
    OpenEventList(program, list);
    listed = list.RowOf(n).has_value();
    if (listed) deleted = DeleteSelectedEvents(program, list, {n});
  });
  if (!ok) return kExitFailed;
  if (!listed) return EventNotInUse(n);
  return deleted == 1 ? kExitOk : kExitFailed;
}

}  // namespace

int ListEventsAsShown(Program& program) {
  EventList list;
  // A damaged record still lets the events before it be listed.
  const bool ok = ErrorTrap(program.dialogs, {"ListEvents", OwnerKind::Module, kModule},
                            [&] { OpenEventList(program, list); });
  for (const EventListRow& row : list.Rows()) {
    for (int c = 0; c < kEventListShownColumns; ++c) {
      if (c > 0) std::cout << '\t';
      // Scripts want the values; the padding only serves the list's own text sort.
      std::cout << AnsiToUtf8(Trim(row.cells[static_cast<std::size_t>(c)]));
    }
    std::cout << '\n';
  }
  return ok ? kExitOk : kExitFailed;
}

int RunEventListCommand(Program& program, const Arguments& args) {
  const auto& words = args.words;
  if (words[0] == "combine" && words.size() >= 2) {
    const std::vector<std::string> numbers(words.begin() + 2, words.end());
    if (words[1] == "sections") return Combine(program, numbers, kKindMultiSection);
    if (words[1] == "sessions") return Combine(program, numbers, kKindMultiSession);
  }
  if (words[0] == "event" && words.size() == 3 && words[1] == "delete") {
    return Delete(program, words[2]);
  }
  throw UsageError{"unknown command: " + words[0]};
}

}  // namespace pontaro
