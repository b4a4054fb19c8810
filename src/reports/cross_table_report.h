#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/program.h"
#include "output/report_file.h"
#include "output/report_writer.h"
#include "reports/totals.h"

namespace pontaro {

// What ReportCrossTable is asked for.
struct CrossTableRequest {
  ScoringScope scope;  // the event and the method it is scored by
  std::filesystem::path file;
  ReportLayout layout = ReportLayout::Text;
  int section = 0;      // position in the event's section list; 0 = all
  int low_session = 0;  // 0: all sessions (one set of tables for a single match)
  int high_session = 1;
  bool team_order = false;
  bool masterpoints = false;
  bool club_print = false;  // appended to the club print's file
  bool line_print = false;
};

// Writes the cross tables of the scope's event.
void ReportCrossTable(Program& program, const CrossTableRequest& request);

// The tables of one section (event number; 0 = all the event's teams) for one session
// (0 = the range the totals cover).
void PrintCrossTable(Program& program, ReportWriter& writer, const ScoringScope& scope,
                     const Totals& totals, int section, int session, bool team_order,
                     bool masterpoints, bool line_print);

// One score matrix of the given teams: their IMPs against each other, or their results.
void PrintCrossTableSub(Program& program, ReportWriter& writer, const ScoringScope& scope,
                        const Totals& totals, const std::vector<int>& teams, int section,
                        int session, bool imps_table, bool team_order, const std::string& title,
                        bool masterpoints);

}  // namespace pontaro
