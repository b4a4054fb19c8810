#pragma once

#include "output/report_writer.h"
#include "store/event_store.h"

namespace pontaro {

// The links report of the current multi-session event: every session's stored line
// movement, then each event team's position in every session. Writes nothing for
// any other kind of event.
void DisplayLinks(EventStore& store, int event, ReportWriter& writer);

}  // namespace pontaro
