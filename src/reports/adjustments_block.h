#pragma once

#include "names/name_lookup.h"
#include "output/report_writer.h"
#include "store/event_store.h"

namespace pontaro {

// The "ADJUSTMENTS" block of the history report: one row per team of the event's
// sections with an adjustment, with its session, section and players.
void DisplayAdjusts(EventStore& store, int event, NameLookup& lookup, ReportWriter& writer);

}  // namespace pontaro
