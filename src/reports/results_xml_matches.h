#pragma once

#include <pugixml.hpp>
#include <vector>

#include "reports/match_report_sessions.h"

namespace pontaro {

struct XmlMatchOptions {
  bool version_12 = true;
  bool board_imps = true;  // the board method is IMPs: IMPS rather than team points
  bool pairing_available = false;
};

// One MATCH per match the movement of the pass's session seats, from the lower team's
// side, with its boards and traveller lines. cross_imps: the session's boards scored
// by cross-IMPs, read when pairing is available.
void WriteMatches(pugi::xml_node session, EventStore& store, const SessionPass& pass,
                  const XmlMatchOptions& options, const std::vector<BoardScores>& cross_imps);

}  // namespace pontaro
