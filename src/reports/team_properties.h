#pragma once

#include "reports/totals.h"

namespace pontaro {

// The team properties of the current event, numbered as the totals number teams.
// session 0 reads every session; linked maps later sessions through the links.
void SetArrayAdjust(EventStore& store, Totals& totals, int session, bool linked, bool exclude);
void SetArrayCarry(EventStore& store, Totals& totals);
void SetArrayMissing(EventStore& store, Totals& totals, int session, bool linked);
void SetArrayCategory(EventStore& store, Totals& totals);
void SetArrayStratLevel(EventStore& store, Totals& totals);
void SetArrayKPRExempt(EventStore& store, Totals& totals);

}  // namespace pontaro
