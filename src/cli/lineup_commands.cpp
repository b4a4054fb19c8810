// lineup N: one team's seating in one round, set as the seating screen sets it.
#include <iostream>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "names/lineups.h"
#include "names/names_grid.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

// One error site covers both loading the event and saving the seating.
const ErrorSite kLineupSite{"SaveNSPlayers", OwnerKind::Form, "frmSeating"};

// "K,L": two squad positions, 0 for an empty seat.
std::optional<PairPlayers> PairOption(const Arguments& args, const std::string& name) {
  // An absent option gives nothing, so that pair's seating is left as it is. The text is split at
  // the first comma and each half must be 0 to kMaxPlayers. Example: "3,0" seats position 3 and
  // leaves the second seat empty; "3" is refused.
  const std::optional<std::string> value = args.Optional(name);
  if (!value) return std::nullopt;
  const std::size_t comma = value->find(',');
  if (comma == std::string::npos) throw UsageError{"--" + name + " is given as K,L"};
  const std::string what = "a squad position of --" + name;
  return PairPlayers{NumberIn(Trim(value->substr(0, comma)), 0, kMaxPlayers, what),
                     NumberIn(Trim(value->substr(comma + 1)), 0, kMaxPlayers, what)};
}

void PrintPair(const char* side, const TeamSeat& seat, const PairPlayers& pair) {
  // A side with no seat prints nothing. Otherwise the line is side, table, first-last board range,
  // then the two squad positions.
  if (!seat.Found()) return;
  std::cout << side << '\t' << seat.table << '\t' << seat.first_board << '-' << seat.LastBoard()
            << '\t' << pair.first << '\t' << pair.second << '\n';
}

}  // namespace

int RunLineupCommand(Program& program, const Arguments& args) {
  if (args.words.size() < 2) {
    throw UsageError{"usage: lineup N --team T --round R [--section S] [--ns K,L] [--ew K,L]"};
  }
  // The event is loaded before its slot and sections are examined.
  const int n = EventNumberArgument(args.words[1]);
  if (!ErrorTrap(program.dialogs, kLineupSite, [&] { LoadNewEvent(program, n); })) {
    return kExitFailed;
  }
  EventStore& store = program.store;
  if (store.Events(n).SlotNumber == 0) return EventNotInUse(n);
  const std::vector<int> sections = NameSections(store, n);
  // No name sections, or a first section with no teams, leaves nothing to seat.
  if (sections.empty() || store.Events(sections.front()).Teams < 1) {
    std::cerr << "Event " << n << " has no teams\n";
    return kExitFailed;
  }
  // --section is a 1-based place in the list of name sections, not an event number; without it the
  // first section is used.
  const int position =
      args.Optional("section")
          ? NumberIn(*args.Optional("section"), 1, static_cast<int>(sections.size()), "--section")
          : 1;
  const int section = sections[static_cast<std::size_t>(position - 1)];
  // East-West seats come from the partner section, so the EW reads and writes below use partner,
  // not section.
  const int partner = PartnerSection(store, sections, position);
  const EventRecord& record = store.Events(section);
  const int team = NumberIn(args.Required("team", 10), 1, record.Teams, "--team");
  // The max with 1 keeps the range valid when the record has 0 rounds, so round 1 is still
  // accepted.
  const int round =
      NumberIn(args.Required("round", 10), 1, std::max<int>(record.Rounds, 1), "--round");
  const std::optional<PairPlayers> ns = PairOption(args, "ns");
  const std::optional<PairPlayers> ew = PairOption(args, "ew");

  // Seats are looked up before anything is written, so the check below can refuse the whole
  // request.
  const TeamSeat ns_seat = SetValuesNS(store, section, team, round);
  const TeamSeat ew_seat = SetValuesEW(store, partner, team, round);
  // Nothing is saved when either pair asked for has no seat.
  for (const auto& [pair, seat, side] :
       {std::tuple{ns, ns_seat, "North-South"}, std::tuple{ew, ew_seat, "East-West"}}) {
    if (pair && !seat.Found()) {
      std::cerr << "Team " << team << " has no " << side << " seat in round " << round << '\n';
      return kExitFailed;
    }
  }
  const bool ok = ErrorTrap(program.dialogs, kLineupSite, [&] {
    if (ns) WriteNSPlayers(store, section, team, round, *ns);
    if (ew) WriteEWPlayers(store, partner, team, round, *ew);
    // The event is backed up once, and only when at least one pair was written.
    if (ns || ew) store.BackupEvent(n);
  });
  if (!ok) return kExitFailed;
  // The pairs are read back from the store, so the output shows what is stored even when no --ns
  // or --ew was given.
  PrintPair("NS", ns_seat, ReadNSPlayers(store, section, team, round));
  PrintPair("EW", ew_seat, ReadEWPlayers(store, partner, team, round));
  return kExitOk;
}

}  // namespace pontaro
