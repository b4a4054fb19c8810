#pragma once

#include <filesystem>

#include "base/program.h"
#include "output/report_file.h"

namespace pontaro {

// What the "Start LineUp" report covers.
struct LineUpRequest {
  int event = 0;
  std::filesystem::path file;
  ReportLayout layout = ReportLayout::Text;
  int section = 0;  // position in the event's section list; 0 = all
  int low_session = 1;
  int high_session = 1;
  bool initial_list = false;  // first session only, without start positions
  bool printing = false;      // page breaks between sections
};

// Each section's teams with their squads and, unless an initial list is asked for,
// the tables they start at. A team-of-8 event prints its first section, named after
// both halves.
void ReportLineup(Program& program, const LineUpRequest& request);

}  // namespace pontaro
