#pragma once

#include "base/program.h"
#include "output/report_writer.h"
#include "reports/match_report_options.h"

namespace pontaro {

// Match scores: for each match, board by board, both tables' scores and the board
// result. `expanded` is "Match Scores Expanded" (the contracts of both tables).
// Outside a club print the page head and "</BODY></HTML>" are written too (HTML).
void ReportMatchScores(Program& program, ReportWriter& writer, const MatchReportScope& scope,
                       bool expanded);

// The IMP scoreboard ("Total IMPs only", file stem Kf4MatchScores): one line per match.
void ReportIMPScoreboard(Program& program, ReportWriter& writer, const MatchReportScope& scope);

// The club-print anchor and links that open the match scores block (HTML only).
void MatchScoresAnchor(ReportWriter& writer);

}  // namespace pontaro
