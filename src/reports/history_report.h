#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/program.h"
#include "output/report_file.h"
#include "scoring/scoring_scope.h"

namespace pontaro {

// The "History" report: the rank history, the move history, the adjustments and the
// session links; in HTML also a chart of every team's rank after each round.
void ReportHistory(Program& program, const ScoringScope& scope, const std::filesystem::path& file,
                   ReportLayout layout);

// "Find Player": the move and rank history of every team one of whose players' names
// holds `text` (letter case ignored), in team order, written as "Player.txt" in the
// reports folder. Says why through the dialogs and returns nothing when there is no
// text or no team matches.
std::optional<std::filesystem::path> FindPlayer(Program& program, const ScoringScope& scope,
                                                const std::string& text);

}  // namespace pontaro
