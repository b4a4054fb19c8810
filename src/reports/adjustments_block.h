#pragma once

#include "base/program.h"
#include "output/report_writer.h"

namespace pontaro {

// The "ADJUSTMENTS" block of the history report: one row per team of the event's
// sections with an adjustment, with its session, section and players.
void DisplayAdjusts(Program& program, int event, ReportWriter& writer);

}  // namespace pontaro
