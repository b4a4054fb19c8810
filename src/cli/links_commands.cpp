// links: the line movement between the sessions of a multi-session event, as the
// Links screen saves it.
#include <iostream>
#include <sstream>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "platform/error_trap.h"
#include "setup/links.h"
#include "setup/links_edit.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

// Shown for any mix of options other than --same-positions alone or --session with --add.
constexpr const char* kLinksUsage =
    "usage: links N --same-positions | links N --session S --add "
    "FROMSECT:LOW-HIGH=TOSECT:LOW-HIGH[,...]";

// Values outside 0 to 255, or non-numbers, are refused with the whole link text in the message.
uint8_t Byte(const std::string& text, const std::string& link_text) {
  const std::optional<int> value = ToInt(Trim(text));
  if (!value || *value < 0 || *value > 255) throw UsageError{"bad link: " + link_text};
  return static_cast<uint8_t>(*value);
}

// A section of session s by its place in the session (1, 2 ...) or by its name.
uint8_t SectionPlace(EventStore& store, int s, const std::string& text,
                     const std::string& link_text) {
  // Text that is wholly a number is taken as the place as it stands, with no check that such a
  // section exists. A name is compared trimmed and case-insensitively with session s's components,
  // giving a 1-based place. Example: "b" matching the third component gives 3.
  const std::string wanted = Trim(text);
  if (ToInt(wanted)) return Byte(wanted, link_text);
  const std::vector<int> list = SessionComponents(store, store.CurrentEvent(), s);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (ToLower(Trim(store.Events(list[i]).SectionName)) == ToLower(wanted)) {
      return static_cast<uint8_t>(i + 1);
    }
  }
  throw UsageError{"no section " + wanted + " in session " + std::to_string(s)};
}

// "SECT:LOW-HIGH" into its three parts.
void ReadSide(EventStore& store, int s, const std::string& side, const std::string& link_text,
              uint8_t& section, uint8_t& low, uint8_t& high) {
  const std::size_t colon = side.find(':');
  // The dash is searched from the colon on, so a dash in the section part is not taken as the
  // range dash.
  const std::size_t dash = side.find('-', colon == std::string::npos ? 0 : colon);
  if (colon == std::string::npos || dash == std::string::npos) {
    throw UsageError{"bad link: " + link_text};
  }
  // Example: "A:1-4" gives A's place, low 1 and high 4.
  section = SectionPlace(store, s, side.substr(0, colon), link_text);
  low = Byte(side.substr(colon + 1, dash - colon - 1), link_text);
  high = Byte(side.substr(dash + 1), link_text);
}

// Links are separated by commas and blank entries are skipped. The left side of each = names
// sections of session s, the right side sections of session s + 1. Between 1 and kMaxLinkEntries
// links must remain.
std::vector<LinkEntry> ReadLinks(EventStore& store, int s, const std::string& text) {
  std::vector<LinkEntry> rows;
  std::istringstream list(text);
  std::string link_text;
  while (std::getline(list, link_text, ',')) {
    if (Trim(link_text).empty()) continue;
    const std::size_t equals = link_text.find('=');
    if (equals == std::string::npos) throw UsageError{"bad link: " + link_text};
    LinkEntry entry;
    ReadSide(store, s, link_text.substr(0, equals), link_text, entry.FromSection, entry.FromLow,
             entry.FromHigh);
    ReadSide(store, s + 1, link_text.substr(equals + 1), link_text, entry.ToSection, entry.ToLow,
             entry.ToHigh);
    rows.push_back(entry);
  }
  if (rows.empty()) throw UsageError{"--add needs at least one link"};
  if (rows.size() > static_cast<std::size_t>(kMaxLinkEntries)) {
    throw UsageError{"at most " + std::to_string(kMaxLinkEntries) + " links"};
  }
  return rows;
}

// Every event team's position in each session, one team a line.
std::string Positions(EventStore& store, int n) {
  std::ostringstream out;
  const TeamLinks links = SetLinks(store, n);
  for (int t = 1; t <= links.Teams(); ++t) {
    out << t;
    for (int s = 1; s <= links.Sessions(); ++s) out << '\t' << links.TeamPosition(s, t);
    out << '\n';
  }
  return out.str();
}

int SetEventLinks(Program& program, const std::string& number, const Arguments& args) {
  const int n = EventNumberArgument(number);
  const bool same = args.Flag("same-positions");
  const std::optional<std::string> session = args.Optional("session");
  const std::optional<std::string> add = args.Optional("add");
  // Exactly one mode is allowed. --same-positions with --session or --add is refused, as is
  // neither, as is only one of --session and --add.
  if (same == (session.has_value() || add.has_value()) || (!same && (!session || !add))) {
    throw UsageError{kLinksUsage};
  }
  EventStore& store = program.store;
  bool in_use = false;
  bool multi = false;
  bool done = false;
  std::string out;
  // Usage mistakes found after the event is loaded are caught inside the trap, kept here, and
  // rethrown after it, so they reach the caller as usage errors.
  std::optional<UsageError> usage;
  const bool ok = ErrorTrap(program.dialogs, {"frmLink", OwnerKind::Form, "frmLink"}, [&] {
    LoadNewEvent(program, n);
    const EventRecord& event = store.Events(n);
    in_use = event.SlotNumber != 0;
    multi = event.EventKind == kKindMultiSession;
    if (!in_use || !multi) return;
    if (same) {
      // ReturnFromLinks runs only when keeping the same positions succeeded.
      done = KeepSameLinePositions(program, n) && ReturnFromLinks(program, n);
    } else {
      std::vector<LinkEntry> rows;
      try {
        const std::optional<int> s = ToInt(*session);
        // The session must have a next session to link to. Example: with 3 sessions, --session
        // accepts 1 or 2.
        if (!s || *s < 1 || *s >= event.Sessions) {
          throw UsageError{"--session must be 1 to " + std::to_string(event.Sessions - 1)};
        }
        rows = ReadLinks(store, *s, *add);
        done = SaveLineMovement(program, n, *s, rows);
      } catch (const UsageError& error) {
        usage = error;  // a usage mistake, not a failure of the links
        return;
      }
      // With every session linked, leaving the screen copies the names forward.
      if (done && Linked(store, n)) done = ReturnFromLinks(program, n);
    }
    // Positions are gathered only after a successful save, while still inside the trap.
    if (done) out = Positions(store, n);
  });
  // Reports run in this order: a usage mistake, a trapped error, an unused slot, a
  // non-multi-session event, then a save that did not complete.
  if (usage) throw *usage;
  if (!ok) return kExitFailed;
  if (!in_use) return EventNotInUse(n);
  if (!multi) {
    std::cerr << "Event " << n << " is not a multi-session event\n";
    return kExitFailed;
  }
  if (!done) return kExitFailed;
  std::cout << out;
  return kExitOk;
}

}  // namespace

int RunLinksCommand(Program& program, const Arguments& args) {
  const auto& words = args.words;
  if (words.size() == 2 && words[0] == "links") return SetEventLinks(program, words[1], args);
  throw UsageError{kLinksUsage};
}

}  // namespace pontaro
