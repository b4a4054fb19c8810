#pragma once

#include <vector>

#include "store/event_store.h"

namespace pontaro {

struct ReceivedScores {
  int expected = 0;  // results the movement asks for
  int received = 0;  // results entered so far
};

// Counts over the given section events.
ReceivedScores CountReceivedScores(EventStore& store, const std::vector<int>& sections);

// Counts over every section of event n, session by session, so a results file or
// ranking can tell whether the event is complete; none for event 0.
ReceivedScores SetReceivedScores(EventStore& store, int n);

}  // namespace pontaro
