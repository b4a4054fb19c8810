#pragma once

#include "base/program.h"
#include "output/report_writer.h"
#include "reports/match_report_options.h"

namespace pontaro {

struct ScoreCardOptions {
  bool expanded = false;         // "Scorecards / Expanded"
  bool condensed = false;        // "Scorecards / Condensed"
  bool partner_names = false;    // "Scorecards + Partner Names"
  bool exclude_adjusts = false;  // "Scorecards / Exclude Adjusts"
};

// Score cards: for each team (or scope.team) the boards its NS and EW pairs played.
void ReportScoreCards(Program& program, ReportWriter& writer, const MatchReportScope& scope,
                      const ScoreCardOptions& options);

// The club-print anchor and links that open the score cards (HTML only).
void ScoreCardsAnchor(ReportWriter& writer);

}  // namespace pontaro
