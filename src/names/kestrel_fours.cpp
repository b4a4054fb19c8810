/*
 * Fills a knock-out round's team names from earlier match results. KestrelFours asks for the
 * winners' event and then the losers' event, and loads each into its own EventStore.
 * MatchResultSlots puts the winner's or loser's name into a slot indexed by the lower team number,
 * and ApplySlots copies the non-empty slots into the grid. The slots persist across both answers,
 * so the second event can overwrite names from the first. TeamsOf and TeamName map an event's team
 * numbers across at most two sections.
 */
#include "names/kestrel_fours.h"

#include <algorithm>

#include "base/text.h"
#include "scoring/match_imps.h"

namespace pontaro {
namespace {

// The sections whose teams the event's team numbers count through, and how many.
struct SourceTeams {
  std::vector<int> sections;
  int teams = 0;
};

SourceTeams TeamsOf(EventStore& store, int source) {
  SourceTeams found;
  found.sections = NameSections(store, source);
  if (found.sections.empty()) return found;
  const EventRecord& record = store.Events(source);
  found.teams = store.Events(found.sections[0]).Teams;
  // The second section's teams count only when ComponentCount differs from Sessions. Example: 8
  // and 6 teams give 14, and team 10 is the second section's team 2.
  if (record.ComponentCount != record.Sessions && found.sections.size() >= 2) {
    found.teams += store.Events(found.sections[1]).Teams;
  } else {
    found.sections.resize(1);
  }
  return found;
}

std::string TeamName(EventStore& store, const SourceTeams& source, int team) {
  const EventRecord& first = store.Events(source.sections[0]);
  if (team <= first.Teams) return Trim(first.TeamNames(team));
  // A number past the first section with only one section kept gives an empty name.
  if (source.sections.size() < 2) return {};
  return Trim(store.Events(source.sections[1]).TeamNames(team - first.Teams));
}

}  // namespace

bool ShowsKestrelFours(SettingsStore& settings, const EventRecord& event) {
  const std::string scorer = Trim(settings.Get("TS", "KestrelFours", "Scorer", ""));
  // An empty setting never matches, and the scorers are compared case-insensitively after
  // trimming.
  return !scorer.empty() && ToLower(scorer) == ToLower(Trim(event.Scorer));
}

void MatchResultSlots(EventStore& store, int source, bool winners,
                      std::vector<std::string>& slots) {
  const SourceTeams teams = TeamsOf(store, source);
  const int last = std::min(teams.teams, kMaxTeams);
  // Index 0 stays unused, so slots are indexed by team number.
  if (static_cast<int>(slots.size()) <= last) slots.resize(static_cast<std::size_t>(last) + 1);
  for (int i = 2; i <= last; ++i) {
    for (int j = 1; j < i; ++j) {
      const float j_won = kf4GetMatchIMPs(store, source, j, i);
      const float i_won = kf4GetMatchIMPs(store, source, i, j);
      if (j_won + i_won <= 0) continue;  // they did not meet
      // Equal IMPs count as a win for j, the lower number.
      const bool j_wins = j_won >= i_won;
      const int team = winners == j_wins ? j : i;
      // Each later i that met j overwrites slots[j]. Example: if team 1 met teams 2 and 3, slot 1
      // ends up from the pair 1 and 3.
      slots[static_cast<std::size_t>(j)] = TeamName(store, teams, team);
    }
  }
}

void ApplySlots(const std::vector<std::string>& slots, NamesGrid& grid) {
  for (int t = 1; t <= static_cast<int>(grid.teams.size()); ++t) {
    // Slots past the grid's teams are ignored, and teams without a filled slot keep their names.
    if (t < static_cast<int>(slots.size()) && !slots[static_cast<std::size_t>(t)].empty()) {
      grid.Team(t).name = slots[static_cast<std::size_t>(t)];
    }
  }
}

bool KestrelFours(Program& program, NamesGrid& grid) {
  std::vector<std::string> slots;
  bool changed = false;
  const char* const questions[] = {"Import Winning Team from event number:",
                                   "Import LosingTeam from event number:"};
  for (int q = 0; q < 2; ++q) {
    const std::optional<std::string> answer = program.dialogs.Input(questions[q]);
    const std::optional<int> source = answer ? ToInt(Trim(*answer)) : std::nullopt;
    // A cancelled box, a non-number or a value of 0 or less stops at once, so cancelling the
    // winners' question skips the losers'.
    if (!source || *source <= 0) break;
    // Read into a store of its own, so the event being named stays as it is.
    EventStore other(program.store.Paths());
    other.LoadEvent(*source);
    MatchResultSlots(other, *source, q == 0, slots);
    ApplySlots(slots, grid);
    changed = true;
  }
  // True once any event was read, even if no slot got a name.
  return changed;
}

}  // namespace pontaro
