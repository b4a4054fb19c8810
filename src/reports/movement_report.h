#pragma once

#include <filesystem>

#include "base/program.h"
#include "output/report_file.h"
#include "scoring/scoring_scope.h"

namespace pontaro {

// The "Movement" report: the table cards of each section of sessions low..high (every
// section when the event is not multi-session). Printing puts a forced page break
// between two sections.
void ReportMovement(Program& program, int event, const std::filesystem::path& file,
                    ReportLayout layout, int low_session, int high_session, bool printing);

// The "VP Scale" report: the event's VP scale for the scope's method and match length,
// as the grid window's exports write it. Returns false, writing nothing, when the scale
// cannot be shown (the reason has been given through the dialogs).
bool ReportVPScale(Program& program, const ScoringScope& scope, const std::filesystem::path& file,
                   ReportLayout layout);

}  // namespace pontaro
