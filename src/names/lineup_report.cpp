/*
 * Builds a report grid of line-ups for one team or every team. Each row covers a session and round
 * and gives the table and pair names at North-South in the chosen section and at East-West in its
 * partner section. The sessions run over all of them only for a multi-session event with
 * all_sessions; otherwise only choice.session is shown. The section is picked by its 1-based
 * position among each session's seating sections, and PartnerSection supplies the East-West
 * section.
 */
#include "names/lineup_report.h"

#include <algorithm>

#include "base/text.h"
#include "names/lineups.h"
#include "store/component_list.h"

namespace pontaro {

namespace {

std::string RightAligned(const std::string& text, std::size_t width) {
  // Text already at or past the width is returned as it is, never cut.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string PlayerName(NameLookup& lookup, const EventRecord& section, int team, int position) {
  // A position outside 1..kMaxPlayers gives an empty name, not a read out of range.
  if (position < 1 || position > kMaxPlayers) return {};
  return lookup.DecodeNumber(Trim(section.PlayerNames(team, position)));
}

std::string PairNames(NameLookup& lookup, const EventRecord& section, int team,
                      const PairPlayers& pair) {
  const std::string first = PlayerName(lookup, section, team, pair.first);
  const std::string second = PlayerName(lookup, section, team, pair.second);
  // Only when both names are empty is the cell blank; one missing name still gives its partner
  // followed by " & ".
  if (first.empty() && second.empty()) return {};
  return first + " & " + second;
}

std::string TableText(const TeamSeat& seat, const EventRecord& section) {
  // An unfound seat gives a blank cell; otherwise the table number and the trimmed section name.
  if (!seat.Found()) return {};
  return std::to_string(seat.table) + " " + Trim(section.SectionName);
}

}  // namespace

GridModel ShowLineUp(EventStore& store, NameLookup& lookup, int event, const LineUpChoice& choice) {
  GridModel grid;
  grid.alignments = {GridAlign::Centre, GridAlign::Centre, GridAlign::Left,
                     GridAlign::Left,   GridAlign::Left,   GridAlign::Left};
  const std::vector<std::string> headings = {"Sess",        "Rd",    "Table",
                                             "North-South", "Table", "East-West"};
  grid.AddRow(headings);
  const EventRecord& control = store.Events(event);
  const bool multi_session = control.EventKind == kKindMultiSession;
  // Example: a multi-session event with Sessions 3 and all_sessions runs sessions 1 to 3; Sessions
  // 0 is lifted to 1 by the max below.
  const int low_session = multi_session && choice.all_sessions ? 1 : choice.session;
  const int high_session =
      multi_session && choice.all_sessions ? std::max<int>(control.Sessions, 1) : choice.session;

  const std::vector<int> first = SeatingSections(store, event, low_session);
  // A position outside the low session's sections returns the grid with only the heading row.
  if (choice.section_position < 1 || choice.section_position > static_cast<int>(first.size()))
    return grid;
  const EventRecord& shown =
      store.Events(first[static_cast<std::size_t>(choice.section_position - 1)]);
  const int low_team = choice.all_teams ? 1 : choice.team;
  // The team range and team names come from the section in the low session.
  const int high_team = choice.all_teams ? std::clamp<int>(shown.Teams, 0, kMaxTeams) : choice.team;
  for (int team = low_team; team <= high_team; ++team) {
    GridRow& heading = grid.AddRow({"Team " + std::to_string(team) + " " +
                                    RightAligned(ToUpper(Trim(shown.TeamNames(team))), 16)});
    heading.cells[0].bold = true;
    GridRow& columns = grid.AddRow(headings);
    for (GridCell& cell : columns.cells) cell.bold = true;
    for (int s = low_session; s <= high_session; ++s) {
      const std::vector<int> sections = SeatingSections(store, event, s);
      // Sessions with fewer sections than the chosen position add no rows for that team.
      if (choice.section_position > static_cast<int>(sections.size())) continue;
      const int section = sections[static_cast<std::size_t>(choice.section_position - 1)];
      const int partner = PartnerSection(store, sections, choice.section_position);
      const EventRecord& record = store.Events(section);
      const EventRecord& partner_record = store.Events(partner);
      // Rounds are clamped to 0..kMaxRounds before seats are looked up.
      const int rounds = std::clamp<int>(record.Rounds, 0, kMaxRounds);
      for (int round = 1; round <= rounds; ++round) {
        const TeamSeat ns = SetValuesNS(store, section, team, round);
        // North-South seats come from the chosen section and East-West seats from its partner, and
        // pair names are read only for found seats.
        const TeamSeat ew = SetValuesEW(store, partner, team, round);
        grid.AddRow({std::to_string(s), std::to_string(round), TableText(ns, record),
                     ns.Found() ? PairNames(lookup, record, team,
                                            ReadNSPlayers(store, section, team, round))
                                : std::string(),
                     TableText(ew, partner_record),
                     ew.Found() ? PairNames(lookup, partner_record, team,
                                            ReadEWPlayers(store, partner, team, round))
                                : std::string()});
      }
    }
  }
  return grid;
}

}  // namespace pontaro
