#pragma once

#include "reports/totals.h"

namespace pontaro {

// The team properties of an event, numbered as the totals number teams.
// session 0 reads every session; linked maps later sessions through the links.
void SetArrayAdjust(EventStore& store, int event, Totals& totals, int session, bool linked,
                    bool exclude);
void SetArrayCarry(EventStore& store, int event, Totals& totals);
void SetArrayMissing(EventStore& store, int event, Totals& totals, int session, bool linked);
void SetArrayCategory(EventStore& store, int event, Totals& totals);
void SetArrayStratLevel(EventStore& store, int event, Totals& totals);
void SetArrayKPRExempt(EventStore& store, int event, Totals& totals);

}  // namespace pontaro
