#pragma once

#include <optional>

#include "masterpoints/mp_field.h"
#include "masterpoints/tav_rules.h"

namespace pontaro {

// The event's size for its scale, after the entry checks; nullopt (with the message)
// when the event is too small for awards.
std::optional<ScaleSize> SetMasterPointVals(UserDialogs& dialogs, const EventRecord& event,
                                            const MPField& field);

// The awards of teams first..last by the rules of the event's country. The awards stay
// 0 when a check or a scale refuses (with its message).
MPAwards GetMasterpoints(UserDialogs& dialogs, const EventRecord& event, const MPField& field,
                         int first, int last);

// A team's award from its place and its matches, by the TAV rules.
TeamAwards TavTeamAward(const RankAwards& awards, int rank, int wins, int draws, bool deduct_green);

}  // namespace pontaro
