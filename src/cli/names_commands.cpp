// names N: a team's name and players entered as the names screen enters them.
#include <iostream>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "names/names_grid.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "setup/links.h"

namespace pontaro {
namespace {

const ErrorSite kNamesSite{"StoreNames", OwnerKind::Form, "frmNames"};

// position is 1-based, counted up to MaxPlayersOf the section's record.
struct PlayerEntry {
  int position = 0;
  std::string text;  // ANSI
};

// "K=ENTRY": from every --player and from the words after N, so several can follow one
// --player.
std::vector<PlayerEntry> PlayerEntries(const Arguments& args, int max_players) {
  // --player values are used as they arrive, while the words after N are passed through
  // Utf8ToAnsi, so all items end up in one list.
  std::vector<std::string> items;
  if (const auto players = args.all_options.find("player"); players != args.all_options.end()) {
    items = players->second;
  }
  for (std::size_t i = 2; i < args.words.size(); ++i) items.push_back(Utf8ToAnsi(args.words[i]));
  std::vector<PlayerEntry> entries;
  for (const std::string& item : items) {
    // Splits at the first '=', so "2=A=B" gives position 2 and the text "A=B". The position must
    // be from 1 to max_players.
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos) throw UsageError{"a player is given as K=ENTRY: " + item};
    PlayerEntry entry;
    entry.position = NumberIn(item.substr(0, equals), 1, max_players, "the player position");
    entry.text = item.substr(equals + 1);
    // The limit applies to the trimmed text, so surrounding blanks do not count, but the untrimmed
    // text is what is stored.
    if (Trim(entry.text).size() > static_cast<std::size_t>(kPlayerNameWidth)) {
      throw UsageError{"a player entry is longer than " + std::to_string(kPlayerNameWidth) +
                       " characters"};
    }
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace

int RunNamesCommand(Program& program, const Arguments& args) {
  if (args.words.size() < 2) {
    throw UsageError{"usage: names N --team T [--section S] [--name TEXT] [--player K=ENTRY ...]"};
  }
  const int n = NumberIn(args.words[1], 1, kMaxEvents, "the event number");
  if (!ErrorTrap(program.dialogs, kNamesSite, [&] { LoadNewEvent(program, n); })) {
    return kExitFailed;
  }
  EventStore& store = program.store;
  if (store.Events(n).SlotNumber == 0) return EventNotInUse(n);
  const std::vector<int> sections = NameSections(store, n);
  if (sections.empty()) {
    std::cerr << "Event " << n << " has no sections\n";
    return kExitFailed;
  }
  // --section picks by 1-based position in NameSections, with the first as default. For example,
  // sections {5, 6} with --section 2 gives event 6.
  const int section_position =
      args.Optional("section")
          ? NumberIn(*args.Optional("section"), 1, static_cast<int>(sections.size()), "--section")
          : 1;
  const int section = sections[static_cast<std::size_t>(section_position - 1)];
  // A reference into the store, so the names that StoreSectionNames saves can be read back from it
  // below.
  EventRecord& record = store.Events(section);
  if (record.Teams < 1) {
    std::cerr << "Event " << n << " has no teams\n";
    return kExitFailed;
  }
  // The team range is that section's own team count.
  const int team = NumberIn(args.Required("team", 10), 1, record.Teams, "--team");
  const std::optional<std::string> name =
      args.Optional("name") ? std::optional(args.Required("name", kTeamNameWidth)) : std::nullopt;
  const std::vector<PlayerEntry> entries = PlayerEntries(args, MaxPlayersOf(record));

  bool saved = false;
  // The same lookup fills the grid, enters each player and decodes the entries printed at the end.
  NameLookup lookup(program);
  const bool ok = ErrorTrap(program.dialogs, kNamesSite, [&] {
    NamesGrid grid = FillNamesGrid(lookup, record);
    if (name) grid.Team(team).name = *name;
    for (const PlayerEntry& entry : entries) {
      EnterPlayer(lookup, grid, team, entry.position, entry.text);
    }
    // If either check fails, it stops before storing. saved stays false, and "Names not saved"
    // follows.
    if (ControlCharacterInNames(grid, program.dialogs) || DuplicateName(grid, program.dialogs)) {
      return;
    }
    StoreSectionNames(program, lookup, grid, section);
    // As on the names screen, a linked event carries session 1's names forward.
    if (store.Events(n).EventKind == kKindMultiSession && Linked(store, n)) {
      SetMultiSessionNames(store, n);
    }
    // The backup is taken only after the names are stored and any multi-session copy is done.
    store.BackupEvent(n);
    saved = true;
  });
  if (!ok) return kExitFailed;
  if (!saved) {
    std::cerr << "Names not saved\n";
    return kExitFailed;
  }
  // Prints the trimmed team name, then one line per position: number, entry and the number that
  // lookup decodes from the entry.
  std::cout << AnsiToUtf8(Trim(record.TeamNames(team))) << '\n';
  for (int p = 1; p <= MaxPlayersOf(record); ++p) {
    const std::string& entry = record.PlayerNames(team, p);
    std::cout << p << '\t' << AnsiToUtf8(entry) << '\t' << AnsiToUtf8(lookup.DecodeNumber(entry))
              << '\n';
  }
  return kExitOk;
}

}  // namespace pontaro
