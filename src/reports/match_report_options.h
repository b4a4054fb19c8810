#pragma once

#include "scoring/scoring_scope.h"

namespace pontaro {

// Which part of the event a board-level report covers, and how it is written. The
// report writes into an open ReportWriter; in a club print the caller has already
// written the page head and keeps appending the next report to the same file.
struct MatchReportScope {
  ScoringScope scoring;  // the event reported and the method it is scored by
  int section = 0;       // position in the section list; 0 = every section
  int low_session = 0;   // 0 = the event's own session (a single event)
  int high_session = 0;  // 0 = low_session
  int team = 0;          // 0 = every team
  int low_board = 0;     // 0 = the event's first board
  int high_board = 0;    // 0 = the event's last board
  bool club_print = false;
  bool line_print = false;  // printed or previewed: page-break lines are written
};

}  // namespace pontaro
