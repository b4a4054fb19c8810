#pragma once

#include "base/program.h"
#include "reports/ranks_report.h"
#include "reports/report_run.h"

namespace pontaro {

// Several reports in one file: the ranks with links to the parts that follow, then each
// part ticked, appended in turn. Parts whose writer is not available are left out.
// The ranks report of a run on its own: the run's choices, header on, no club-print parts.
RanksRequest RanksRequestOf(const ReportRun& run, const ReportTarget& target);

void ClubPrint(Program& program, const ReportRun& run, const ReportTarget& target,
               const ReportHooks& hooks);

}  // namespace pontaro
