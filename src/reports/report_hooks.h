#pragma once

#include "reports/report_run.h"

namespace pontaro {

// The hooks for the match scores, IMP scoreboard, score cards, travellers, start line-up,
// movement, history and VP scale writers.
ReportHooks StandardReportHooks();

}  // namespace pontaro
