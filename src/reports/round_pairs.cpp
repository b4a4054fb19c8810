/*
 * Builds RoundTables, which records per team, session and round where the team sat, whom it faced
 * and which boards it played, from an event's components and their movements. SetArrayPair fills
 * two maps keyed by team, session and round, one for North-South seats and one for East-West, plus
 * each session's round count and their total. Find, Opponent and RoundsInSession answer lookups
 * and return an empty seat or zero when nothing is recorded.
 */
#include "reports/round_pairs.h"

#include <algorithm>

#include "base/text.h"
#include "reports/totals.h"
#include "setup/links.h"
#include "store/component_list.h"
#include "store/event_record.h"

namespace pontaro {

const RoundSeat& RoundTables::Find(const std::map<Key, RoundSeat>& table, int team, int s, int r) {
  // A shared default seat lets a miss return a reference without inserting into the map.
  static const RoundSeat kEmpty;
  const auto it = table.find({team, s, r});
  return it != table.end() ? it->second : kEmpty;
}

int RoundTables::Opponent(int team, int s, int r) const {
  const RoundSeat& ns = NS(team, s, r);
  // The North-South seat is checked first, and the East-West seat is the fallback.
  if (ns.table > 0 && ns.opponent > 0) return ns.opponent;
  const RoundSeat& ew = EW(team, s, r);
  return ew.table > 0 ? ew.opponent : 0;
}

int RoundTables::RoundsInSession(int s) const {
  // Session 0 and sessions past the end report zero rounds.
  return s > 0 && s < static_cast<int>(rounds_in_session_.size())
             ? rounds_in_session_[static_cast<std::size_t>(s)]
             : 0;
}

RoundTables SetArrayPair(EventStore& store, int current) {
  RoundTables tables;
  const EventRecord& event = store.Events(current);
  const bool multi = event.EventKind == kKindMultiSession;
  const bool team_of_8 = event.TeamOf8 != kFalse;
  const int sessions = multi ? std::clamp<int>(event.Sessions, 1, kMaxSessions) : 1;
  // Later sessions are numbered through the links, so without them only session 1 is known.
  const bool linked = !multi || Linked(store, current);
  const TeamLinks links = multi ? SetLinks(store, current) : TeamLinks();
  tables.rounds_in_session_.assign(static_cast<std::size_t>(sessions) + 1, 0);

  for (int s = 1; s <= sessions; ++s) {
    if (s > 1 && !linked) break;
    int offset = 0;
    int rounds_in_session = 0;
    int position = 0;  // place of the component in the session's list, from 1
    for (const int c : SessionComponents(store, current, s)) {
      ++position;
      const EventRecord& component = store.Events(c);
      const int rounds = std::min<int>(component.Rounds, kMaxRounds);
      const int teams = std::min<int>(component.Teams, kMaxTeams);
      const int per_round = component.BoardsPerRound;
      const std::string section_name = Trim(component.SectionName);
      for (int r = 1; r <= rounds; ++r) {
        for (int t = 1; t <= teams; ++t) {
          const int set = component.Movement(t, r, 3);
          if (set == 0) continue;
          int ns = component.Movement(t, r, 1) + offset;
          int ew = component.Movement(t, r, 2) + offset;
          // Across two sections the East-West pairs come from the partner section.
          if (component.AcrossSectionsScoring != 0) ew += position % 2 == 1 ? teams : -teams;
          if (multi) {
            // In a multi-session event, seats are stored under the event team numbers that the
            // links give.
            ns = links.TeamLink(s, ns);
            ew = links.TeamLink(s, ew);
          }
          // With LowBoard 1, 3 boards per round and set 2, last is 6 and first is 4.
          const int last = component.LowBoard + set * per_round - 1;
          const int first = last - per_round + 1;
          if (ns > 0) tables.ns_[{ns, s, r}] = {section_name, "NS", t, ew, first, last};
          if (ew > 0) tables.ew_[{ew, s, r}] = {section_name, "EW", t, ns, first, last};
        }
      }
      // Team-of-eight components share team numbers, so their offset stays 0.
      if (!team_of_8) offset += component.Teams;
      rounds_in_session = std::max(rounds_in_session, rounds);
    }
    tables.rounds_in_session_[static_cast<std::size_t>(s)] = rounds_in_session;
    // A session's rounds are those of its longest component.
    tables.total_rounds_ += rounds_in_session;
  }
  return tables;
}

}  // namespace pontaro
