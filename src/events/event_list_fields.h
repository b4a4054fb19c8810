#pragma once

#include <functional>

#include "store/event_store.h"

namespace pontaro {

// Reads the event file as EventStore::ScanEvents does, under the files' lock and with
// the same checks, but decodes only the fields the event list shows (number, kind,
// session, teams, rounds, boards, components, name, date, section, method and the
// written and uploaded marks); every other field of the record passed is left as is.
void ScanListedFields(const EventStore& store,
                      const std::function<bool(int, const EventRecord&)>& visit);

}  // namespace pontaro
