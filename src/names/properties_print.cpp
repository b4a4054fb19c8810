/*
 * Builds the "Print Properties" grid. A title row and heading come first, then each team with four
 * players, strat level, category and carry, for the property sections whose session
 * AllPropertyColumns accepts. Two blocks follow over all property sections: teams with an
 * adjustment and teams marked missing. The first block names players through the player database,
 * with rank and strat letter as the options ask, while the later blocks show each stored entry in
 * its decoded form.
 */
#include "names/properties_print.h"

#include <algorithm>

#include "base/text.h"
#include "members/member_codes.h"
#include "members/mp_rank_codes.h"
#include "names/name_lookup.h"

namespace pontaro {
namespace {

constexpr int kColumns = 8;
constexpr int kPlayers = 4;

// A player as the player database names them; a member with the rank and strat letter
// the check boxes ask for.
std::string PlayerText(Program& program, NameLookup& lookup, const std::string& entry,
                       const PropertiesOptions& options) {
  const MemberRecord player = lookup.GetNameDetails(Trim(entry));
  // The outer Trim drops the joining space when a first name or surname is empty.
  std::string text = Trim(Trim(player.FirstName) + " " + Trim(player.Surname));
  // A record with PlayerID 0 gets neither the rank nor the strat suffix.
  if (player.PlayerID == 0) return text;
  if (options.rank)
    text += " (" + MasterPointLevel(program.codes, program.nbo, player.MPRank) + ")";
  if (options.strat) text += " [" + Trim(player.StratLevel) + "]";
  return text;
}

std::vector<std::string> TeamRow(NameLookup& lookup, const EventRecord& section, int team) {
  std::vector<std::string> row{std::to_string(team)};
  for (int p = 1; p <= kPlayers; ++p) {
    // Decodes the stored entry without a database lookup; the team number leads the row.
    row.push_back(lookup.DecodeNumber(Trim(section.PlayerNames(team, p))));
  }
  return row;
}

void AddBlockHeading(GridModel& grid, const std::string& last) {
  // Two empty rows separate each block from the one above.
  grid.AddRow({});
  grid.AddRow({});
  grid.AddRow({"Team", "Name1", "Name2", "Name3", "Name4", "Session", "Section", last});
}

}  // namespace

GridModel PropertiesGrid(Program& program, int event, const PropertiesOptions& options) {
  EventStore& store = program.store;
  NameLookup lookup(program);
  const std::vector<PropertySection> sections = PropertySections(store, event);
  const EventRecord& record = store.Events(event);

  GridModel grid = MakeGrid(kColumns);
  grid.AddRow(std::vector<std::string>(kColumns, "Properties"), true);
  grid.AddRow({"Team", "Name1", "Name2", "Name3", "Name4", "Strat Level", "Category", "Carry"});
  for (const PropertySection& at : sections) {
    // Skips the first block's teams for sessions that AllPropertyColumns rejects; the later blocks
    // do not apply this test.
    if (!AllPropertyColumns(record, at.session)) continue;
    const EventRecord& section = store.Events(at.event);
    for (int t = 1; t <= std::clamp<int>(section.Teams, 0, kMaxTeams); ++t) {
      std::vector<std::string> row{std::to_string(t)};
      for (int p = 1; p <= kPlayers; ++p) {
        row.push_back(PlayerText(program, lookup, section.PlayerNames(t, p), options));
      }
      row.insert(row.end(), {Trim(section.TeamStratLevel(t)), Trim(section.TeamCategory(t)),
                             SingleText(section.TeamCarry(t))});
      grid.AddRow(row);
    }
  }

  // Adds a heading ending in `last`, then every team of every section that `chosen` accepts, with
  // its decoded players, session, section name and the cell from `last_cell`.
  const auto add_rows = [&](const std::string& last, auto chosen, auto last_cell) {
    AddBlockHeading(grid, last);
    for (const PropertySection& at : sections) {
      const EventRecord& section = store.Events(at.event);
      for (int t = 1; t <= std::clamp<int>(section.Teams, 0, kMaxTeams); ++t) {
        if (!chosen(section, t)) continue;
        std::vector<std::string> row = TeamRow(lookup, section, t);
        row.insert(row.end(),
                   {std::to_string(at.session), Trim(section.SectionName), last_cell(section, t)});
        grid.AddRow(row);
      }
    }
  };
  add_rows(
      "Adjust ", [](const EventRecord& s, int t) { return s.TeamAdjust(t) != 0; },
      [](const EventRecord& s, int t) { return SingleText(s.TeamAdjust(t)); });
  add_rows(
      "Missing", [](const EventRecord& s, int t) { return s.TeamMissing(t) != 0; },
      [](const EventRecord&, int) { return std::string("Missing"); });
  return grid;
}

}  // namespace pontaro
