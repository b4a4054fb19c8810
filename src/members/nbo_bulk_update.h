#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "base/program.h"
#include "members/member_record.h"

namespace pontaro {

// Called for a player the national list lacks when the run is interactive: the
// national-details screen for the player. False ("Cancel All Updates") ends the run.
using UpdateMissingPlayer = std::function<bool(const MemberRecord& player)>;

// "Set All Player <NBO> Details": after checking the strat thresholds and asking, sets
// every live player's county, rank, grade (from the grading service at grade_server, when
// strat levels or handicaps go by grade), strat level and handicap from the national
// list, matched on surname and national number. A grade that cannot be read is left as it
// was and reported. A player the list lacks is listed in the report, or (when interactive
// and update_missing is given) handed to update_missing. The report, "Temp.tmp" in the
// reports folder, is shown when it has lines. The report's path when the run went
// through.
std::optional<std::filesystem::path> UpdateAllPlayers(Program& program,
                                                      const std::string& grade_server,
                                                      const UpdateMissingPlayer& update_missing);

}  // namespace pontaro
