#pragma once

#include <vector>

#include "store/event_store.h"

namespace pontaro {

// The sections of event n in list order: a control event's Components up to its
// ComponentCount (a 0 ends the list), any other event itself.
std::vector<int> ComponentList(EventStore& store, int n);

// Those playing session s: a multi-session event's components of that session, any
// other event's whole list.
std::vector<int> SessionComponents(EventStore& store, int n, int s);

}  // namespace pontaro
