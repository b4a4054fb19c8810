// masterpoints: set an event's master-point scale as the "MP Scale" screen's OK does, or
// list the awards of its ranking.
#include <array>
#include <cstdio>
#include <iostream>
#include <span>
#include <sstream>

#include "base/text.h"
#include "cli/command_line.h"
#include "masterpoints/mp_scale_form.h"
#include "names/combined_names.h"
#include "platform/error_trap.h"
#include "reports/ranks_awards.h"
#include "reports/ranks_report.h"
#include "setup/links.h"

namespace pontaro {
namespace {

// The options that set the scale rather than list the awards.
constexpr const char* kScaleOptions[] = {
    "scale",           "event-type", "tables",       "boards-index",     "win-award",
    "club-factor",     "won-local",  "drawn-local",  "won-green",        "drawn-green",
    "change-to-green", "top-local",  "lowest-local", "number-of-awards", "full-tables"};
// Each on/off pair sets one form field. Any of these flags, or any option in kScaleOptions, makes
// the command set the scale instead of listing awards.
constexpr const char* kScaleFlags[] = {"deduct-green",     "no-deduct-green",    "blue-pointed",
                                       "not-blue-pointed", "stratified",         "not-stratified",
                                       "round-up-quarter", "no-round-up-quarter"};

bool SetsScale(const Arguments& args) {
  for (const char* name : kScaleOptions) {
    if (args.Optional(name)) return true;
  }
  for (const char* name : kScaleFlags) {
    if (args.Flag(name)) return true;
  }
  // sp and ta are looked up in all_options because GridRows reads every occurrence of them.
  return args.all_options.contains("sp") || args.all_options.contains("ta");
}

void ListOption(const Arguments& args, const std::string& name, int low, int high, int& field) {
  // An absent option leaves the screen's value in the field.
  if (const auto text = args.Optional(name)) field = NumberIn(*text, low, high, "--" + name);
}

void FlagPair(const Arguments& args, const std::string& on, const std::string& off, bool& field) {
  // Giving both flags of a pair is refused; giving neither leaves the field unchanged.
  if (args.Flag(on) && args.Flag(off)) throw UsageError{"choose one of --" + on + " and --" + off};
  if (args.Flag(on)) field = true;
  if (args.Flag(off)) field = false;
}

// "A,B,C" into the cells of one grid row.
template <std::size_t N>
void GridRows(const Arguments& args, const std::string& name, std::size_t rows,
              std::span<std::array<std::string, N>> grid) {
  // When the option is given at all, the whole grid is cleared and then row r is filled from its
  // r-th occurrence. Rows not given stay blank. Example: --sp "1, 2 ,3" fills the first row's
  // cells with "1", "2" and "3".
  const auto given = args.all_options.find(name);
  if (given == args.all_options.end()) return;
  if (given->second.size() > rows) {
    throw UsageError{"--" + name + " is given more than " + std::to_string(rows) + " times"};
  }
  for (auto& row : grid) row = {};
  for (std::size_t r = 0; r < given->second.size(); ++r) {
    const std::vector<std::string> cells = SplitFields(given->second[r], N);
    for (std::size_t c = 0; c < cells.size(); ++c) grid[r][c] = Trim(cells[c]);
  }
}

// The options given, over what the screen would show.
void ApplyOptions(const Arguments& args, MPScaleForm& form) {
  if (const auto code = args.Optional("scale")) {
    // The code is upper-cased, NONE becomes "No", and it is padded to two characters, so "a" is
    // looked up as "A ".
    std::string padded = ToUpper(*code) == "NONE" ? "No" : ToUpper(*code);
    padded.resize(2, ' ');
    const std::optional<int> position = MPScalePosition(padded);
    if (!position) throw UsageError{"unknown --scale " + *code};
    form.scale = *position;
  }
  ListOption(args, "event-type", 0, 4, form.event_type);
  ListOption(args, "tables", 0, 500, form.tables);
  ListOption(args, "boards-index", 0, 4, form.boards);
  ListOption(args, "win-award", 0, 4, form.win_award);
  ListOption(args, "club-factor", 4, 6, form.club_factor);
  ListOption(args, "full-tables", 1, 300, form.full_tables);
  FlagPair(args, "blue-pointed", "not-blue-pointed", form.blue_pointed);
  FlagPair(args, "stratified", "not-stratified", form.stratified);
  FlagPair(args, "round-up-quarter", "no-round-up-quarter", form.round_up_quarter);
  // Deduct-green is kept as Y or N in the last award row. It is read first so that an absent flag
  // keeps the current setting.
  bool deduct = ToUpper(Trim(form.awards[kAwardGridRows - 1])) == "Y";
  FlagPair(args, "deduct-green", "no-deduct-green", deduct);
  form.awards[kAwardGridRows - 1] = deduct ? "Y" : "N";
  const char* const cells[] = {"won-local",    "drawn-local",     "won-green",
                               "drawn-green",  "change-to-green", "top-local",
                               "lowest-local", "number-of-awards"};
  // These options map in order to award rows 0 to 7, and their text is stored as given.
  for (std::size_t row = 0; row < std::size(cells); ++row) {
    if (const auto text = args.Optional(cells[row])) form.awards[row] = *text;
  }
  GridRows<3>(args, "sp", kSpGridRows, form.sp);
  GridRows<3>(args, "ta", kTaGridRows, form.ta);
}

int SetScale(Program& program, int n, const Arguments& args) {
  MPScaleForm given;
  // The options are applied a second time to the loaded form, so fields not given keep the
  // screen's values.
  ApplyOptions(args, given);  // a wrong option is a usage error before anything is read
  bool done = false;
  bool in_use = false;
  const bool trapped =
      ErrorTrap(program.dialogs, {"cmdOK_Click", OwnerKind::Form, "frmMPScale"}, [&] {
        program.store.LoadEvent(n);
        in_use = program.store.Events(n).SlotNumber != 0;
        if (!in_use) return;
        MPScaleForm form = LoadMPScale(program, n);
        ApplyOptions(args, form);
        done = ApplyMPScale(program, n, form);
      });
  // An unused slot is reported only when the trap succeeded; a trapped error has already been
  // reported.
  if (!in_use && trapped) return EventNotInUse(n);
  // The stored scale is printed, read back from the event record after ApplyMPScale.
  if (done) std::cout << Trim(program.store.Events(n).MPScale) << '\n';
  return trapped && done ? kExitOk : kExitFailed;
}

std::string Green(float value) {
  char text[32];
  // Two decimals, for example 1.5 prints as "1.50".
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

// The awards are worked out over sessions 1 to the last session started for a linked multi-session
// event, and session 1 otherwise. If the award columns are refused or not produced, nothing is
// printed and the exit is a failure. Two blocks follow: one line per printed team in rank order,
// then one line per named player carrying that team's awards.
int ShowAwards(Program& program, int n, const Arguments& args) {
  EventStore& store = program.store;
  bool in_use = false;
  bool refused = false;
  std::ostringstream out;
  const bool ok =
      ErrorTrap(program.dialogs, {"GetMasterpoints", OwnerKind::Module, "pontaro"}, [&] {
        store.LoadEvent(n);
        const EventRecord& event = store.Events(n);
        in_use = event.SlotNumber != 0;
        if (!in_use) return;
        RanksTable table;
        table.scope = ScopeOf(store, n);
        if (const auto section = args.Optional("section")) {
          // --section must be 1 to kMaxComponents and narrows the table to that section.
          table.section = NumberIn(*section, 1, kMaxComponents, "--section");
        }
        const bool multi = event.EventKind == kKindMultiSession;
        table.high_session = multi && Linked(store, n) ? LastSessionStarted(store, n) : 1;
        Totals totals =
            GetTotals(program, table.scope, table.low_session, table.high_session, false);
        const std::vector<bool> printed = PrintedTeams(store, table, totals);
        const Ranking ranking = GetRanks(totals, 1, totals.teams);
        const std::optional<AwardColumns> columns =
            RanksAwardColumns(program.dialogs, event, totals, ranking, printed, true);
        refused = !columns || columns->awards.refused;
        if (refused) return;
        const MPAwards& awards = columns->awards;
        for (int p = 1; p <= totals.teams; ++p) {
          // CompRanked(p) is the team at place p, so walking p from 1 lists teams in rank order.
          const int t = ranking.CompRanked(p);
          if (!printed[static_cast<std::size_t>(t)]) continue;
          const TeamAwards& team = awards.Team(t);
          out << Trim(ranking.RankShown(t)) << '\t' << t << '\t' << Green(team.green) << '\t'
              << team.local << '\t' << static_cast<int>(team.gold) << '\n';
        }
        NameLookup lookup(program);
        const CombinedNames names = CombineNames(store, n, lookup);
        // Capped at the smaller of the team count and the combined names count, so teams without
        // names are skipped.
        for (int t = 1; t <= std::min(totals.teams, names.Count()); ++t) {
          if (!printed[static_cast<std::size_t>(t)]) continue;
          const TeamAwards& team = awards.Team(t);
          for (const CombinedPlayer& player : names.Team(t).players) {
            // Players with an empty entry are skipped; each other player is printed with their NBO
            // number from the name lookup.
            if (Trim(player.entry).empty()) continue;
            out << t << '\t' << Trim(player.name) << '\t'
                << Trim(lookup.GetNameDetails(player.entry).NBONumber) << '\t' << Green(team.green)
                << '\t' << team.local << '\t' << static_cast<int>(team.gold) << '\n';
          }
        }
      });
  if (!ok || refused) return kExitFailed;
  if (!in_use) return EventNotInUse(n);
  std::cout << out.str();
  return kExitOk;
}

}  // namespace

int RunMasterpointsCommand(Program& program, const Arguments& args) {
  // Exactly "masterpoints N" is required, with everything else given as options.
  if (args.words.size() != 2) throw UsageError{"masterpoints needs an event number"};
  const int n = EventNumberArgument(args.words[1]);
  if (SetsScale(args)) {
    // --section applies only to listing awards, so it is refused when any scale option is present.
    if (args.Optional("section")) throw UsageError{"--section lists awards; it sets no scale"};
    return SetScale(program, n, args);
  }
  return ShowAwards(program, n, args);
}

}  // namespace pontaro
