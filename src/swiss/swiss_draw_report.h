#pragma once

#include <filesystem>

#include "base/program.h"
#include "output/report_writer.h"
#include "store/event_record.h"
#include "swiss/swiss_standing.h"

namespace pontaro {

// "Swiss Draw — Round r" (the dash in the file's own code page).
std::string SwissDrawTitle(int round);

// The round's draw as it was made: each match with both teams' places and VPs and why
// they meet, the bye, then the notes (withdrawn teams, the draw's cost).
void ReportSwissDraw(ReportWriter& writer, const EventRecord& event, int round,
                     const SwissDraw& draw);

// The report of round r of Swiss event n written to the file in the layout (text or HTML).
// False, with the reason shown, when the event is not Swiss or the round not drawn.
bool WriteSwissDrawReport(Program& program, int n, int round, ReportLayout layout,
                          const std::filesystem::path& file);

}  // namespace pontaro
