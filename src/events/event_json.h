#pragma once

#include <string>

#include "store/event_store.h"

namespace pontaro {

// Event n of the tables as JSON text (UTF-8): an object "EventRecord" with every
// field by its name (texts trimmed, arrays nested in index order) and an array
// "results" with every used result line and its contract as text.
std::string EventJson(EventStore& store, int n);

}  // namespace pontaro
