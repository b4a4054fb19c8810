#include "scoring/board_scoring_sections.h"

#include <algorithm>

namespace pontaro {

ScoringSections::ScoringSections(EventStore& store)
    : ScoringSections(store, store.CurrentEvent()) {}

ScoringSections::ScoringSections(EventStore& store, int current) {
  const EventRecord& event = store.Events(current);
  const int count = std::clamp<int>(event.ComponentCount, 1, kMaxComponents);
  for (int position = 1; position <= count; ++position) {
    int n = event.Components(position);
    if (n == 0 && position == 1) n = current;  // a single event before its list was set
    if (n < 1 || n > kMaxEvents) break;
    events_.push_back(n);
    sections_.push_back(&store.Events(n));
    results_.push_back(&store.Boards(n));
  }
}

int ScoringSections::Lines(int position, int board) const {
  return std::clamp<int>(Section(position).ResultsPerBoard(board), 0, kMaxLinesPerBoard);
}

int ScoringSections::Partner(int position) const {
  if (Section(position).AcrossSectionsScoring == 0) return position;
  const int partner = position % 2 == 1 ? position + 1 : position - 1;
  return partner <= Count() ? partner : position;
}

}  // namespace pontaro
