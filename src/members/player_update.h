#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "members/member_codes.h"
#include "members/nbo_match.h"

namespace pontaro {

// The rank name of a code, from the organisation's rank list; empty when the code is not
// a number or the list is unknown.
std::string RankNameOfCode(const CodeTables& codes, const std::string& nbo,
                           const std::string& code);

// The lines of the national member list (double quotes and control characters removed);
// empty when the file is missing.
std::vector<std::string> ReadNboList(const std::filesystem::path& file);

// True when the national member list is there to search; otherwise says that it cannot be
// had, and the player update stops before anything changes.
bool NboListAvailable(Program& program);

// The heading of the "Update Player Details" screen for a player.
std::string UpdatePlayerHeading(const MemberRecord& player, const std::string& nbo);

// The strat letter (by rank only when the rank came as a code, else by grade) and, when
// handicaps go by grade, the handicap, from the player's rank and grade.
void SetStratAndHandicap(MemberRecord& player, bool rank_known, const MemberSettings& settings);

// The number of ranks in the organisation's rank list.
int RankListSize(const Program& program);

// "Save NBO Member in Player Database": puts the chosen list line into player id: names
// and number; county and post code for SBU and WBU; for TAV the rank, county, strat
// letter and handicap. A clash of number or tag saves nothing; new names are used only
// when the scorer agrees (No keeps the old ones, Cancel saves nothing). Returns the
// record as saved.
std::optional<MemberRecord> SaveNboMember(Program& program, int id, const NboCandidate& chosen);

}  // namespace pontaro
