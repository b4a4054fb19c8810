/*
 * Turns the link rows stored for each session of a multi-session event into a numbering of its
 * teams across sessions. SetLineMovement reads one session's rows from its first section record,
 * converts each section-relative range into overall positions and checks them, giving a move-to
 * and a move-from table. SetLinks chains those tables session by session, starting from session 1.
 * PairRef and UnlinkedTeams turn positions back into section names for the user.
 * SetMultiSessionNames carries session-1 names along the same movements and writes each later
 * section record.
 */
#include "setup/links.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/text.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

// Offset(k): the teams of the sections of the session before its k-th one.
std::vector<int> Offsets(EventStore& store, const std::vector<int>& sections) {
  // The table starts with two zeros so that entry k holds the teams before section k, with
  // sections counted from 1. For example, sections of 5 and 7 teams give {0, 0, 5, 12}.
  std::vector<int> offsets{0, 0};
  for (const int e : sections) offsets.push_back(offsets.back() + store.Events(e).Teams);
  return offsets;
}

int OffsetOf(const std::vector<int>& offsets, int k) {
  return k >= 1 && k < static_cast<int>(offsets.size()) ? offsets[static_cast<std::size_t>(k)] : 0;
}

void Grow(std::vector<int>& table, int i) {
  // Grow only ever enlarges the table, filling new cells with 0, so that index i becomes valid; a
  // table already long enough is left as it is.
  if (i >= static_cast<int>(table.size())) table.resize(static_cast<std::size_t>(i) + 1, 0);
}

// Team count of the event as the numbering sees it: half the tables in a team-of-8
// event.
int EventTeams(const EventRecord& event) {
  // lround rounds halves away from zero, so 9 tables count as 5 teams and 8 tables as 4.
  if (event.TeamOf8 != 0) return static_cast<int>(std::lround(event.Teams / 2.0));
  return event.Teams;
}

}  // namespace

int FirstSecRec(EventStore& store, int event, int session) {
  for (const int e : ComponentList(store, event)) {
    if (store.Events(e).Session == session) return e;
  }
  return 0;
}

bool Linked(EventStore& store, int event) {
  const int sessions = store.Events(event).Sessions;
  // The last session has no next session to link to, so only sessions 1 to Sessions - 1 are
  // checked. With one session or fewer the loop is empty and the event counts as linked.
  for (int s = 1; s < sessions; ++s) {
    const int g = FirstSecRec(store, event, s);
    if (g == 0 || store.Events(g).LinksSet != kTrue) return false;
  }
  return true;
}

LineMovement SetLineMovement(EventStore& store, int current, int s) {
  const int n = store.Events(current).Teams;
  const std::vector<int> offsets = Offsets(store, SessionComponents(store, current, s));
  const std::vector<int> next_offsets = Offsets(store, SessionComponents(store, current, s + 1));

  LineMovement movement;
  movement.move_to.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
  movement.move_from = movement.move_to;
  const int g = FirstSecRec(store, current, s);
  if (g == 0) return movement;
  const EventRecord& first = store.Events(g);

  for (int h = 1; h <= kMaxLinkEntries; ++h) {
    const LinkEntry& link = first.Links[static_cast<std::size_t>(h)];
    if (link.FromSection == 0 && link.ToSection == 0) continue;
    const int from = OffsetOf(offsets, link.FromSection);
    const int to = OffsetOf(next_offsets, link.ToSection);
    // Positions here are overall ones. With session-s offsets {0, 0, 5, 12}, FromSection 2 with
    // FromLow 1 and FromHigh 3 gives a = 6 and b = 8.
    const int a = from + link.FromLow;
    const int b = from + link.FromHigh;
    const int c = to + link.ToLow;
    const int d = to + link.ToHigh;
    const std::string line = std::to_string(h);
    const char* reason = nullptr;
    // The checks run in this order, and the first failure ends the call: a position below 1, then
    // a high below its low, then ranges of unequal length. Equal lengths matter because the loop
    // below pairs p and q one to one.
    if (a <= 0 || b <= 0 || c < 1 || d <= 0) {
      reason = "Pair <= 0";
    } else if (b < a || d < c) {
      reason = "Negative Range";
    } else if (b - a != d - c) {
      reason = "Different Range";
    }
    if (reason != nullptr) {
      movement.message = "Line " + line + ": Links have " + reason;
      return movement;
    }
    Grow(movement.move_to, b);
    Grow(movement.move_from, d);
    // Each position of the source range maps to the matching position of the target range. For
    // example, 6..8 onto 4..6 sets move_to[6] = 4, move_to[7] = 5 and move_to[8] = 6, and
    // move_from the reverse.
    for (int p = a, q = c; p <= b; ++p, ++q) {
      int& to_cell = movement.move_to[static_cast<std::size_t>(p)];
      int& from_cell = movement.move_from[static_cast<std::size_t>(q)];
      // A cell already set means an earlier row, or an earlier step of this one, claimed the same
      // source or target position. The call stops here, keeping what was filled so far, and the
      // message names the overall source position p.
      if (to_cell != 0 || from_cell != 0) {
        const char* kind = to_cell != 0 ? " Duplicated From Link for " : " Duplicated To Link for ";
        movement.message = "Error: Line " + line + kind + "Team " + std::to_string(p);
        return movement;
      }
      to_cell = q;
      from_cell = p;
    }
  }
  return movement;
}

int TeamLinks::TeamLink(int s, int q) const {
  if (s < 1 || s > sessions_ || q < 1 || q > width_) return 0;
  return link_[static_cast<std::size_t>(Cell(s, q))];
}

int TeamLinks::TeamPosition(int s, int t) const {
  if (s < 1 || s > sessions_ || t < 1 || t > width_) return 0;
  return position_[static_cast<std::size_t>(Cell(s, t))];
}

int TeamLinks::TeamIndex(int team, int event) const {
  if (team < 1 || team > kMaxTeams || event < 1 || event > kMaxEvents) return 0;
  return index_[static_cast<std::size_t>(event * (kMaxTeams + 1) + team)];
}

int TeamLinks::TeamSection(int n) const {
  return n > 0 && n < static_cast<int>(section_.size()) ? section_[static_cast<std::size_t>(n)] : 0;
}

int TeamLinks::TeamInSection(int n) const {
  return n > 0 && n < static_cast<int>(in_section_.size())
             ? in_section_[static_cast<std::size_t>(n)]
             : 0;
}

TeamLinks SetLinks(EventStore& store, int current) {
  const EventRecord& event = store.Events(current);
  const bool team_of_8 = event.TeamOf8 != 0;
  const bool multi_session = event.EventKind == kKindMultiSession;

  TeamLinks links;
  links.teams_ = EventTeams(event);
  links.sessions_ = multi_session ? std::max<int>(event.Sessions, 1) : 1;
  std::vector<std::vector<int>> sessions(static_cast<std::size_t>(links.sessions_) + 1);
  int width = links.teams_;
  for (int s = 1; s <= links.sessions_; ++s) {
    auto& list = sessions[static_cast<std::size_t>(s)];
    list = multi_session ? SessionComponents(store, current, s) : ComponentList(store, current);
    int count = 0;
    for (const int e : list) count += store.Events(e).Teams;
    // width_ is the largest of the team count and each session's total of section teams, so every
    // overall position of any session has a cell.
    width = std::max(width, count);
  }
  links.width_ = width;
  const std::size_t cells = static_cast<std::size_t>((links.sessions_ + 1) * (width + 1));
  links.link_.assign(cells, 0);
  links.position_.assign(cells, 0);
  for (int t = 1; t <= links.teams_; ++t) {
    links.link_[static_cast<std::size_t>(links.Cell(1, t))] = t;
    links.position_[static_cast<std::size_t>(links.Cell(1, t))] = t;
  }

  // Unless the event is multi-session and linked, every session after the first stays 0.
  if (multi_session && Linked(store, current)) {
    for (int s = 1; s < links.sessions_; ++s) {
      const LineMovement movement = SetLineMovement(store, current, s);
      // Team t's position in session s + 1 is MoveTo of its position in s, and the team at
      // position t is whoever stood at MoveFrom(t). For example, move_to[3] = 7 and move_from[7] =
      // 3 put team 3 at position 7. Here t also serves as a position, so positions above teams_
      // stay 0.
      for (int t = 1; t <= links.teams_; ++t) {
        const int at = links.TeamPosition(s, t);
        if (at > 0) {
          links.position_[static_cast<std::size_t>(links.Cell(s + 1, t))] = movement.MoveTo(at);
        }
        const int from = movement.MoveFrom(t);
        if (from > 0) {
          links.link_[static_cast<std::size_t>(links.Cell(s + 1, t))] = links.TeamLink(s, from);
        }
      }
    }
  }

  links.index_.assign(static_cast<std::size_t>((kMaxEvents + 1) * (kMaxTeams + 1)), 0);
  links.section_.assign(static_cast<std::size_t>(width) + 1, 0);
  links.in_section_ = links.section_;
  for (int s = 1; s <= links.sessions_; ++s) {
    int counter = 0;
    for (const int e : sessions[static_cast<std::size_t>(s)]) {
      const int teams = std::clamp<int>(store.Events(e).Teams, 0, kMaxTeams);
      for (int l = 1; l <= teams; ++l) {
        ++counter;
        links.index_[static_cast<std::size_t>(e * (kMaxTeams + 1) + l)] = counter;
        if (s == 1 && counter <= width) {
          links.section_[static_cast<std::size_t>(counter)] = e;
          links.in_section_[static_cast<std::size_t>(counter)] = l;
        }
      }
      // In a team-of-8 event the count restarts in each section, so index_ gives a team's place
      // within its section. Otherwise the count runs across the whole session.
      if (team_of_8) counter = 0;
    }
  }
  return links;
}

PairPlace PairRef(EventStore& store, int event, int session, int position) {
  int first = 1;
  for (const int e : SessionComponents(store, event, session)) {
    const EventRecord& section = store.Events(e);
    // first is the overall position of the section's first team. With sections of 5 and 7 teams,
    // position 8 lies in the second section as its team 3, while position 13 falls past both and
    // gives team 0.
    if (position >= first && position < first + section.Teams) {
      return {Trim(section.SectionName), position - first + 1};
    }
    first += section.Teams;
  }
  return {};
}

std::vector<std::string> UnlinkedTeams(EventStore& store, int event, int s,
                                       const LineMovement& movement) {
  std::vector<std::string> lines;
  const int n = store.Events(event).Teams;
  for (int i = 1; i <= n; ++i) {
    if (movement.MoveTo(i) == 0) {
      const PairPlace place = PairRef(store, event, s, i);
      // Team 0 means the position lies past the session's sections, which happens when the session
      // has fewer teams than the event, so such a position is not reported.
      if (place.team > 0) {
        lines.push_back("Session " + std::to_string(s) + " " + place.section + " " +
                        std::to_string(place.team) + " has no 'Move To' link");
      }
    }
    if (movement.MoveFrom(i) == 0) {
      const PairPlace place = PairRef(store, event, s + 1, i);
      if (place.team > 0) {
        lines.push_back(place.section + " " + std::to_string(place.team) +
                        " has no 'Move From' entry");
      }
    }
  }
  return lines;
}

namespace {

struct TeamNamesEntry {
  std::string team;
  std::array<std::string, kMaxPlayers> players;
};

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

void SetMultiSessionNames(EventStore& store, int current) {
  const EventRecord& event = store.Events(current);
  if (event.EventKind != kKindMultiSession) return;
  const int n = std::max<int>(event.Teams, 0);
  const int sessions = event.Sessions;

  // Session 1's names by overall position.
  std::vector<TeamNamesEntry> combined(1);
  for (const int e : SessionComponents(store, current, 1)) {
    const EventRecord& section = store.Events(e);
    for (int t = 1; t <= std::clamp<int>(section.Teams, 0, kMaxTeams); ++t) {
      TeamNamesEntry& entry = combined.emplace_back();
      entry.team = Trim(section.TeamNames(t));
      for (int p = 1; p <= kMaxPlayers; ++p) {
        std::string player = section.PlayerNames(t, p);
        std::erase(player, '\0');
        entry.players[static_cast<std::size_t>(p - 1)] = Trim(player);
      }
    }
  }
  // Index 0 stays a blank entry so that positions are 1-based. The list covers at least n
  // positions, so later lookups by position stay in range.
  combined.resize(std::max<std::size_t>(combined.size(), static_cast<std::size_t>(n) + 1));

  // A position nobody moves to keeps what it held the session before.
  std::vector<TeamNamesEntry> working(static_cast<std::size_t>(n) + 1);
  // working is made once and reused: each session overwrites only the positions some link reaches.
  // All reads in the loop come from combined, which still holds the previous session's layout and
  // is replaced only afterwards, so a move into a position never overwrites a source still to be
  // read.
  for (int s = 2; s <= sessions; ++s) {
    const LineMovement movement = SetLineMovement(store, current, s - 1);
    for (int j = 1; j <= n; ++j) {
      const int from = movement.MoveFrom(j);
      if (from > 0 && from < static_cast<int>(combined.size())) {
        working[static_cast<std::size_t>(j)] = combined[static_cast<std::size_t>(from)];
      }
    }
    std::copy(working.begin(), working.end(), combined.begin());

    int position = 1;
    for (const int e : SessionComponents(store, current, s)) {
      EventRecord& section = store.Events(e);
      for (int k = 1; k <= std::clamp<int>(section.Teams, 0, kMaxTeams); ++k, ++position) {
        const TeamNamesEntry empty;
        const TeamNamesEntry& entry = position < static_cast<int>(combined.size())
                                          ? combined[static_cast<std::size_t>(position)]
                                          : empty;
        // Padded cuts or space-fills each name to the record's fixed width: 22 for the team and 31
        // for each player.
        section.TeamNames(k) = Padded(entry.team, 22);
        for (int p = 1; p <= kMaxPlayers; ++p) {
          section.PlayerNames(k, p) = Padded(entry.players[static_cast<std::size_t>(p - 1)], 31);
        }
      }
      store.BackupEvent(e);
    }
  }
}

}  // namespace pontaro
