#pragma once

#include <string>
#include <vector>

#include "store/event_store.h"

namespace pontaro {

// The potential-anomalies list of the sections of the current event that play in the
// first section's session: unusual over- and undertricks, a denomination declared at
// the two-level or higher by both sides, and boards where both sides scored over 600.
std::vector<std::string> BMShowAnomalies(EventStore& store);

}  // namespace pontaro
