#pragma once

#include "base/program.h"
#include "output/grid_model.h"

namespace pontaro {

// The printed list of the player database: which column groups the boxes add, and whom
// it lists.
struct MemberListOptions {
  bool rank = false;            // "+Rank": rank, strat, grade, handicap
  bool house = false;           // "+House/Tel"
  bool email = false;           // "+Email"
  bool partner = false;         // "+Partner"
  bool notes = false;           // "+Notes"
  bool no_non_members = false;  // "-NonMembers"
};
enum class MemberListKind { kAll, kMembers, kNonMembers };

// The "Player List" grid: a title row with the date, the headings, one row per live
// player in file order.
GridModel MemberListGrid(Program& program, const MemberListOptions& options, MemberListKind kind);

}  // namespace pontaro
