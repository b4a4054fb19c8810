#pragma once

#include <vector>

#include "store/event_store.h"

namespace pontaro {

// The sections a board is scored over, by position (1-based), with their records.
class ScoringSections {
 public:
  // These sections, in this order.
  ScoringSections(EventStore& store, const std::vector<int>& events);
  // All the sections of the given event (a single event is its own one).
  ScoringSections(EventStore& store, int event);

  int Count() const { return static_cast<int>(events_.size()); }
  int Event(int position) const { return events_.at(position - 1); }
  EventRecord& Section(int position) const { return *sections_.at(position - 1); }
  const BoardsRecord& Results(int position) const { return *results_.at(position - 1); }
  // Lines 1..this of the board are in use in the section at position.
  int Lines(int position, int board) const;

  // The mirror section where the same match is played with the seats exchanged: the
  // next position for an odd one and the previous for an even one when the section
  // scores across two parallel sections; else the position itself.
  int Partner(int position) const;

 private:
  std::vector<int> events_;
  std::vector<EventRecord*> sections_;
  std::vector<const BoardsRecord*> results_;
};

}  // namespace pontaro
