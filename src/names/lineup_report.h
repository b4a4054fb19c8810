#pragma once

#include <vector>

#include "base/program.h"
#include "names/name_lookup.h"
#include "output/grid_model.h"

namespace pontaro {

// What the line-up report covers: one team or all of the section at position
// `section_position`, in one session or all.
struct LineUpChoice {
  int section_position = 1;
  int team = 1;
  bool all_teams = false;
  int session = 1;
  bool all_sessions = false;
};

// "Print LineUps": per team a heading, the column headings and one row per round
// (session, round, North-South table and section, its players joined by " & ",
// East-West table and section, its players). Empty cells where a team has no seat
// or a seat no player.
GridModel ShowLineUp(EventStore& store, NameLookup& lookup, int event, const LineUpChoice& choice);

}  // namespace pontaro
