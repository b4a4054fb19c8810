#pragma once

#include <string>

#include "names/combined_names.h"

namespace pontaro {

// A team's default strat level from its first four players' own strat letters: "A"
// unless all four are in the player database with a letter; then "B" with fewer than
// two A players, "C" with no A and fewer than two B, "D" with no A or B and fewer than
// two C.
std::string SetStratLevel(NameLookup& lookup, const CombinedTeam& team);

// The categories a strat level may also win in: "A" none, "B" "B", "C" "BC", "D" "BCD".
std::string StratEligibility(const std::string& level);

// Sets the strat level of every team of the event's session-1 sections (every section
// of any other event) from its players, and with copy_to_category its category to the
// level's eligibility; marks the event's strat levels as set. Saving is the caller's.
void SetDefaultStrats(Program& program, int event, bool copy_to_category);

// "Set Default Strat Levels": after its two questions (OK to go on, Yes to copy to the
// categories too) sets the levels and says so. False when the scorer cancels.
bool SetDefaultStratsAsked(Program& program, int event);

}  // namespace pontaro
