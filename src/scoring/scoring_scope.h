#pragma once

#include <vector>

#include "base/scoring_methods.h"
#include "store/event_store.h"

namespace pontaro {

// What one scoring run reads: the event chosen, the sections scored together in list
// order, and the method and VP conversion they are scored by. Built where a screen, a
// command or a report run starts and passed down; the stored records are only read.
struct ScoringScope {
  int event = 0;                        // the event chosen: a control event or a single one
  const EventRecord* record = nullptr;  // its record in the store
  std::vector<int> sections;            // the sections scored together
  ScoringMethod method = ScoringMethod::Imps;
  bool convert_vps = false;  // IMPs are converted to victory points

  const EventRecord& Event() const { return *record; }
  bool MultiSession() const { return record->EventKind == kKindMultiSession; }
  bool ConvertsImpsToVPs() const { return IsImpMethod(method) && convert_vps; }
};

// Event n as stored: its sections (of every session), its own method and conversion.
ScoringScope ScopeOf(EventStore& store, int n);

// The same run over the sections of session s only (a multi-session event); any other
// event's scope as it is.
ScoringScope SessionOf(EventStore& store, const ScoringScope& scope, int s);

}  // namespace pontaro
