// properties N: the teams' adjustments, missing marks, categories, strat levels,
// exemptions and carry-forwards, as the properties screen shows and stores them.
#include <algorithm>
#include <iostream>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "names/strat_levels.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "setup/properties.h"

namespace pontaro {
namespace {

// The site that ErrorTrap reports against for every load, save and strat step in this file, named
// as the properties screen's OK handler.
const ErrorSite kPropertiesSite{"cmdOK_Click", OwnerKind::Form, "frmProperties"};

// Thrown for a wrong word count and when none of --default-strats, --list or --team is given.
constexpr const char* kPropertiesUsage =
    "usage: properties N --list | --team T [--adjust X] [--carry X] [--missing|--present] "
    "[--category TEXT] [--strat A|B|C|D] [--exempt|--not-exempt] | --default-strats "
    "[--copy-to-category] (--section S, --session S)";

// team, adjust, carry-forward, missing, category, strat level, exempt; a later session
// has only the adjustment and the missing mark.
void PrintTeam(const EventRecord& section, int team, bool all_columns) {
  // Always seven tab-separated columns. For a later session the carry, category, strat and exempt
  // cells are empty but their tabs remain: team 3 with adjust 1.5 prints "3", "1.5", "", "0", "",
  // "", "".
  std::cout << team << '\t' << SingleText(section.TeamAdjust(team)) << '\t';
  if (all_columns) std::cout << SingleText(section.TeamCarry(team));
  // Any non-zero missing value prints as 1; exempt is printed the same way.
  std::cout << '\t' << (section.TeamMissing(team) != 0 ? 1 : 0) << '\t';
  if (all_columns) {
    std::cout << AnsiToUtf8(Trim(section.TeamCategory(team))) << '\t'
              << AnsiToUtf8(Trim(section.TeamStratLevel(team))) << '\t'
              << (section.TeamGradingExempt(team) != 0 ? 1 : 0);
  } else {
    std::cout << "\t\t";
  }
  std::cout << '\n';
}

// The section chosen by --session and --section (its place in that session).
PropertySection ChosenSection(EventStore& store, int n, const Arguments& args) {
  // The session defaults to the first one PropertySessions lists, and --session is checked against
  // the first and last listed as an inclusive range.
  const std::vector<int> sessions = PropertySessions(store.Events(n));
  int session = sessions.front();
  if (const auto chosen = args.Optional("session")) {
    session = NumberIn(*chosen, sessions.front(), sessions.back(), "--session");
  }
  // --section is a 1-based place among this session's sections, in the order PropertySections
  // gives them: --section 2 picks the second section of the session, whatever its event number.
  std::vector<PropertySection> in_session;
  for (const PropertySection& section : PropertySections(store, n)) {
    if (section.session == session) in_session.push_back(section);
  }
  // A session number inside the range that has no sections of its own is refused here, before
  // --section is read.
  if (in_session.empty())
    throw UsageError{"session " + std::to_string(session) + " has no sections"};
  int place = 1;
  if (const auto chosen = args.Optional("section")) {
    place = NumberIn(*chosen, 1, static_cast<int>(in_session.size()), "--section");
  }
  return in_session[static_cast<std::size_t>(place - 1)];
}

// The changes asked for, applied to the team's row as typing into the grid would; false
// (after the screen's message) when a number is refused.
bool EditRow(UserDialogs& dialogs, const Arguments& args, bool all_columns, PropertyRow& row) {
  // In a later session the options that belong to session 1 are refused before any cell changes;
  // --not-exempt gets the same message as --exempt.
  if (!all_columns) {
    for (const char* name : {"carry", "category", "strat"}) {
      if (args.Optional(name)) {
        throw UsageError{"--" + std::string(name) + " belongs to session 1"};
      }
    }
    if (args.Flag("exempt") || args.Flag("not-exempt")) {
      throw UsageError{"--exempt belongs to session 1"};
    }
  }
  // Adjust is checked and applied before carry. If carry is then refused, the row already holds
  // the new adjust, but the caller returns without storing, so nothing is saved.
  for (const auto& [name, cell] : {std::pair{"adjust", &row.adjust}, {"carry", &row.carry}}) {
    const std::optional<std::string> typed = args.Optional(name);
    if (!typed) continue;
    if (const std::optional<std::string> problem = AdjustProblem(*typed)) {
      dialogs.Message(*problem);
      return false;
    }
    *cell = *typed;
  }
  // When both --missing and --present are given, --present wins because it is applied second;
  // likewise --not-exempt wins over --exempt.
  if (args.Flag("missing")) row.missing = true;
  if (args.Flag("present")) row.missing = false;
  if (args.Flag("exempt")) row.exempt = true;
  if (args.Flag("not-exempt")) row.exempt = false;
  if (const auto category = args.Optional("category")) row.category = *category;
  if (const auto strat = args.Optional("strat")) {
    // The level is upper-cased first, so "b" is stored as "B"; "AB" fails the length test and "E"
    // fails the range test.
    const std::string level = ToUpper(*strat);
    if (level.size() != 1 || level < "A" || level > "D") {
      throw UsageError{"--strat must be A, B, C or D"};
    }
    row.strat = level;
  }
  return true;
}

// Edits one team of the chosen section by loading all its rows, changing that team's row, storing
// all rows back and backing up the event, then prints the team as stored.
int SetTeam(Program& program, int n, const Arguments& args) {
  EventStore& store = program.store;
  const PropertySection chosen = ChosenSection(store, n, args);
  EventRecord& section = store.Events(chosen.event);
  if (section.Teams < 1) throw UsageError{"the section has no teams"};
  const int team =
      NumberIn(args.Required("team", 10), 1, std::min<int>(section.Teams, kMaxTeams), "--team");
  // Whether the full column set applies depends on the whole event n and the chosen session, not
  // on the section's own record.
  const bool all_columns = AllPropertyColumns(store.Events(n), chosen.session);
  // All rows are loaded and stored back together, so the rows of teams not named are rewritten
  // with the values they were loaded with.
  std::vector<PropertyRow> rows = LoadPropertyRows(section, all_columns);
  if (!EditRow(program.dialogs, args, all_columns, rows[static_cast<std::size_t>(team - 1)])) {
    return kExitFailed;
  }
  // Storing and the event's backup run inside the error trap; if either throws, the trap handles
  // it, nothing is printed and the command fails.
  const bool saved = ErrorTrap(program.dialogs, kPropertiesSite, [&] {
    StorePropertyRows(section, rows, all_columns);
    store.BackupEvent(n);
  });
  if (!saved) return kExitFailed;
  // Prints from the section after storing, so the line shows the stored values, such as numbers
  // rounded to 2 decimals.
  PrintTeam(section, team, all_columns);
  return kExitOk;
}

int ListTeams(Program& program, int n, const Arguments& args) {
  EventStore& store = program.store;
  const PropertySection chosen = ChosenSection(store, n, args);
  const EventRecord& section = store.Events(chosen.event);
  const bool all_columns = AllPropertyColumns(store.Events(n), chosen.session);
  // The count is clamped to 0..kMaxTeams, so a section with no teams (or a negative count) prints
  // no lines and still succeeds.
  for (int t = 1; t <= std::clamp<int>(section.Teams, 0, kMaxTeams); ++t) {
    PrintTeam(section, t, all_columns);
  }
  return kExitOk;
}

int DefaultStrats(Program& program, int n, const Arguments& args) {
  // The screen's first question; its second is --copy-to-category.
  if (program.dialogs.AskOkCancel(
          "Set default combined Strat Levels based on individual Player Strat Levels?") !=
      Answer::Ok) {
    return kExitFailed;
  }
  const bool done = ErrorTrap(program.dialogs, kPropertiesSite, [&] {
    // --copy-to-category is passed through as the answer to the screen's second question.
    SetDefaultStrats(program, n, args.Flag("copy-to-category"));
    program.store.BackupEvent(n);
  });
  if (!done) return kExitFailed;
  std::cout << "Strat Levels have been set\n";
  return kExitOk;
}

}  // namespace

// Takes exactly two words, "properties" and the event number. The event is loaded under the error
// trap before any option is read. When several actions are given, --default-strats comes before
// --list, and --list before --team, so only the first one found runs.
int RunPropertiesCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 2) throw UsageError{kPropertiesUsage};
  const int n = EventNumberArgument(args.words[1]);
  if (!ErrorTrap(program.dialogs, kPropertiesSite, [&] { LoadNewEvent(program, n); })) {
    return kExitFailed;
  }
  // A slot number of 0 marks an event not in use, which is checked only after the load has
  // succeeded.
  if (program.store.Events(n).SlotNumber == 0) return EventNotInUse(n);
  if (args.Flag("default-strats")) return DefaultStrats(program, n, args);
  if (args.Flag("list")) return ListTeams(program, n, args);
  if (args.Optional("team")) return SetTeam(program, n, args);
  throw UsageError{kPropertiesUsage};
}

}  // namespace pontaro
