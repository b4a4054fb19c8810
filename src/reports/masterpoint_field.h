#pragma once

#include "masterpoints/mp_field.h"
#include "reports/ranking.h"
#include "reports/totals.h"

namespace pontaro {

// The field the awards are computed from: the totals and the ranking the results
// reports show; the strat levels are ranked again from the same totals.
MPField MasterpointField(const Totals& totals, const Ranking& ranking);

}  // namespace pontaro
