#pragma once

#include "names/combined_names.h"
#include "output/line_chart_svg.h"
#include "reports/rank_history.h"
#include "reports/round_pairs.h"

namespace pontaro {

// Each present team's rank after every round of every session, from its running total
// (carry-forward from the start, adjustments at the end); the leader is the team
// ranked first overall. No lines when no round was played.
LineChart RankProgressionChart(const RankHistory& history, const RoundTables& rounds,
                               const CombinedNames& names);

}  // namespace pontaro
