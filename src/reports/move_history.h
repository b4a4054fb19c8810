#pragma once

#include "names/combined_names.h"
#include "output/report_writer.h"
#include "reports/round_pairs.h"

namespace pontaro {

// The "MOVE HISTORY" of one team, or of teams 1..team_count when team is 0: session by
// session, the round, opponent, table and board set of its North-South and of its
// East-West pair. A round a pair sat out shows blanks.
void PrintHistoryMove(const EventRecord& event, const RoundTables& rounds,
                      const CombinedNames& names, ReportWriter& writer, int team, int team_count);

}  // namespace pontaro
