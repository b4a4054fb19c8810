#pragma once

#include "names/name_lookup.h"
#include "output/report_writer.h"
#include "store/event_store.h"

namespace pontaro {

// The "ADJUSTMENTS" block: every team of the event's sections with an adjustment, with
// its section's session and name and its first four players.
void DisplayAdjusts(EventStore& store, int event, NameLookup& lookup, ReportWriter& writer);

}  // namespace pontaro
