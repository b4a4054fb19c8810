/*
 * Keeps the scoring sections' event numbers together with pointers to their event and board
 * records, taken from the store when the object is built. The pointers are only as good as those
 * records. From the event records it derives each position's usable line count and its
 * across-sections partner.
 */
#include "scoring/board_scoring_sections.h"

#include <algorithm>

#include "store/component_list.h"

namespace pontaro {

ScoringSections::ScoringSections(EventStore& store, const std::vector<int>& events)
    : events_(events) {
  for (const int n : events_) {
    sections_.push_back(&store.Events(n));
    results_.push_back(&store.Boards(n));
  }
}

ScoringSections::ScoringSections(EventStore& store, int event)
    : ScoringSections(store, ComponentList(store, event)) {}

int ScoringSections::Lines(int position, int board) const {
  return std::clamp<int>(Section(position).ResultsPerBoard(board), 0, kMaxLinesPerBoard);
}

int ScoringSections::Partner(int position) const {
  if (Section(position).AcrossSectionsScoring == 0) return position;
  // For example, with 3 positions, 1 pairs with 2, but 3's partner 4 does not exist, so 3 scores
  // against itself.
  const int partner = position % 2 == 1 ? position + 1 : position - 1;
  return partner <= Count() ? partner : position;
}

}  // namespace pontaro
