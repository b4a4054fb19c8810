/*
 * Copies per-team properties from an event's section records into a Totals: adjustment,
 * carry-forward, missing flag, category, strat level and grading exemption. Each setter first
 * resets its field for teams 1..totals.teams, then lets ForEachTeam visit every team of the chosen
 * sessions. ForEachTeam turns a section-local team number into the totals' numbering with a
 * running offset and, for linked multi-session events, through totals.links. Later visits
 * overwrite earlier ones, except that adjustments add up and the missing flag is only ever set.
 */
#include "reports/team_properties.h"

#include <algorithm>

#include "store/component_list.h"

namespace pontaro {
namespace {

// Calls visit(section, team within it, event team) for every team of the sections
// of `session` (0: every session) of the event, numbered as the totals number them.
template <class Visit>
void ForEachTeam(EventStore& store, int current, const Totals& totals, int session, bool linked,
                 Visit&& visit) {
  const EventRecord& event = store.Events(current);
  const bool multi = event.EventKind == kKindMultiSession;
  // A non-multi-session event counts as one session, and the `session` filter on the next line
  // then has no effect.
  const int sessions = multi ? std::clamp<int>(event.Sessions, 1, kMaxSessions) : 1;
  for (int s = 1; s <= sessions; ++s) {
    if (multi && session != 0 && s != session) continue;
    const std::vector<int> list =
        multi ? SessionComponents(store, current, s) : ComponentList(store, current);
    int offset = 0;
    for (const int e : list) {
      const EventRecord& section = store.Events(e);
      const int teams = std::clamp<int>(section.Teams, 0, kMaxTeams);
      for (int l = 1; l <= teams; ++l) {
        // Teams are numbered across the session's sections in list order. With sections of 8 and 6
        // teams, team 3 of the second section becomes position 11.
        const int position = offset + l;
        const int t = multi && linked ? totals.links.TeamLink(s, position) : position;
        // Positions the links map to nothing, or past the totals' team count, are dropped without
        // a visit.
        if (t >= 1 && t <= totals.teams) visit(section, l, t);
      }
      offset += section.Teams;
      // A team-of-8 event visits only the first section of each session.
      if (event.TeamOf8 != 0) break;
    }
  }
}

}  // namespace

void SetArrayAdjust(EventStore& store, int event, Totals& totals, int session, bool linked,
                    bool exclude) {
  totals.adjustments_present = false;
  for (int t = 1; t <= totals.teams; ++t) totals.Team(t).adjustment = 0;
  // With exclude every adjustment stays 0 and adjustments_present stays false.
  if (exclude) return;
  ForEachTeam(store, event, totals, session, linked, [&](const EventRecord& section, int l, int t) {
    const float adjust = section.TeamAdjust(l);
    if (adjust == 0) return;
    // Summed rather than set, so with session 0 a team's adjustment covers every session it was
    // linked into.
    totals.Team(t).adjustment += adjust;
    totals.adjustments_present = true;
  });
}

void SetArrayCarry(EventStore& store, int event, Totals& totals) {
  totals.carry_forward_present = false;
  for (int t = 1; t <= totals.teams; ++t) totals.Team(t).carry_forward = 0;
  // Carry-forward, category, strat level and exemption are read from session 1 only, by unlinked
  // position.
  ForEachTeam(store, event, totals, 1, false, [&](const EventRecord& section, int l, int t) {
    // Only a credit is carried: a deficit from an earlier event is not held against a team.
    if (section.TeamCarry(l) <= 0) return;
    totals.Team(t).carry_forward = section.TeamCarry(l);
    totals.carry_forward_present = true;
  });
}

void SetArrayMissing(EventStore& store, int event, Totals& totals, int session, bool linked) {
  for (int t = 1; t <= totals.teams; ++t) totals.Team(t).missing = false;
  // Session 0 is read as session 1. A team is missing if any visit marks it.
  ForEachTeam(store, event, totals, session == 0 ? 1 : session, linked,
              [&](const EventRecord& section, int l, int t) {
                if (section.TeamMissing(l) != 0) totals.Team(t).missing = true;
              });
}

void SetArrayCategory(EventStore& store, int event, Totals& totals) {
  for (int t = 1; t <= totals.teams; ++t) totals.Team(t).category = "    ";
  ForEachTeam(store, event, totals, 1, false, [&](const EventRecord& section, int l, int t) {
    std::string category = section.TeamCategory(l);
    // Padded with spaces or cut so the category is always exactly 4 characters.
    category.resize(4, ' ');
    totals.Team(t).category = category;
  });
}

void SetArrayStratLevel(EventStore& store, int event, Totals& totals) {
  for (int t = 1; t <= totals.teams; ++t) totals.Team(t).strat_level = "A";
  ForEachTeam(store, event, totals, 1, false, [&](const EventRecord& section, int l, int t) {
    totals.Team(t).strat_level = section.TeamStratLevel(l);
  });
}

void SetArrayKPRExempt(EventStore& store, int event, Totals& totals) {
  for (int t = 1; t <= totals.teams; ++t) totals.Team(t).grading_exempt = false;
  ForEachTeam(store, event, totals, 1, false, [&](const EventRecord& section, int l, int t) {
    totals.Team(t).grading_exempt = section.TeamGradingExempt(l) != 0;
  });
}

}  // namespace pontaro
