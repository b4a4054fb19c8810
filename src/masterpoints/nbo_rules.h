#pragma once

#include "masterpoints/tav_rules.h"

namespace pontaro {

// Australia: green awards by place, from the award scale of the event's code.
RankAwards SetMPsABF(const EventRecord& event, int tables, const TieGroups& ties);
// Ireland: local awards by place, from the club factor.
RankAwards SetMPsSABF(const EventRecord& event, int tables, const TieGroups& ties);
// Cyprus: local awards by place from the table of the event's size, green awards and the
// local multiplier from its event code.
RankAwards SetMPsCBF(const EventRecord& event, int tables, const TieGroups& ties);

}  // namespace pontaro
