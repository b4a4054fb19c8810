#pragma once

#include <string>
#include <vector>

#include "store/event_store.h"

namespace pontaro {

inline constexpr int kMaxLinkEntries = 72;

// Event number of the first component of `event` whose Session is s; 0 when there is
// none.
int FirstSecRec(EventStore& store, int event, int session);

// True when every session of `event` but the last has its links validated (a
// one-session event always is).
bool Linked(EventStore& store, int event);

// The line movement from session s to s + 1 as the stored links give it. MoveTo(p)
// and MoveFrom(q) are 0 where nothing moves; message is empty when every link is
// valid, else the first failure (the tables then hold what was read before it).
struct LineMovement {
  std::vector<int> move_to;    // [p], 1-based
  std::vector<int> move_from;  // [q], 1-based
  std::string message;

  int MoveTo(int p) const { return At(move_to, p); }
  int MoveFrom(int q) const { return At(move_from, q); }

 private:
  static int At(const std::vector<int>& table, int i) {
    return i > 0 && i < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(i)] : 0;
  }
};

// Validates the links stored for session s of the current event and builds its
// movement. Leaves LinksSet alone: whoever saves the links records the outcome.
LineMovement SetLineMovement(EventStore& store, int event, int s);

// The team numbering of the current event across sections and sessions. Every lookup
// outside the tables reads 0.
class TeamLinks {
 public:
  int Teams() const { return teams_; }
  int Sessions() const { return sessions_; }
  // The event team (its session-1 position) at position q of session s; 0 = unlinked.
  int TeamLink(int s, int q) const;
  // Position of event team t in session s; 0 = unknown.
  int TeamPosition(int s, int t) const;
  // Overall position within its session of team `team` of section record `event`.
  int TeamIndex(int team, int event) const;
  // Section record and team within it of overall session-1 position n.
  int TeamSection(int n) const;
  int TeamInSection(int n) const;

 private:
  friend TeamLinks SetLinks(EventStore& store, int event);
  int Cell(int s, int i) const { return s * (width_ + 1) + i; }

  int teams_ = 0;
  int sessions_ = 1;
  int width_ = 0;                // positions per session held
  std::vector<int> link_;        // (s, q)
  std::vector<int> position_;    // (s, t)
  std::vector<int> index_;       // (event, team)
  std::vector<int> section_;     // [n]
  std::vector<int> in_section_;  // [n]
};

// Builds the numbering tables of the current event.
TeamLinks SetLinks(EventStore& store, int event);

// Where overall position `position` of session s sits: the trimmed name of its section
// and the team within it; team 0 when the position lies beyond the last section.
struct PairPlace {
  std::string section;
  int team = 0;
};
PairPlace PairRef(EventStore& store, int event, int session, int position);

// The teams the movement of session s leaves out, one finding a line: positions of
// session s with no 'Move To' link and positions of session s + 1 nobody moves to.
std::vector<std::string> UnlinkedTeams(EventStore& store, int event, int s,
                                       const LineMovement& movement);

// Copies the session-1 team and player names of the current multi-session event along
// the links to every later session, and writes each later section record.
void SetMultiSessionNames(EventStore& store, int event);

}  // namespace pontaro
