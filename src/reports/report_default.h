#pragma once

#include <filesystem>
#include <string>

#include "base/program.h"
#include "reports/report_run.h"

namespace pontaro {

// "Results12-Mar-07-2024.htm" for event 12 dated "07/03/2024".
std::string DefaultResultsName(int event_number, const std::string& event_date);

// The default results page of the current event, for e-mail and the club's web site:
// the ranks with the run's Ranks options, then the travellers of all boards and the
// score cards of all teams when their writers are available. Returns the file written.
std::filesystem::path ReportDefault(Program& program, const ReportRun& run,
                                    const ReportHooks& hooks = {});

}  // namespace pontaro
