#pragma once

#include "output/report_writer.h"
#include "store/boards_record.h"
#include "store/event_record.h"

namespace pontaro {

// The weighted scores of boards low..high of one section, in slot order: "Assigned
// Scores: " then one line (HTML: one table row) per slot in use. Nothing is written
// when no slot of the range is in use.
void PrintAssignedScores(ReportWriter& writer, const EventRecord& section,
                         const BoardsRecord& results, int low_board, int high_board);

}  // namespace pontaro
