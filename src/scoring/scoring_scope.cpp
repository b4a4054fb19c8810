/*
 * Gathers what scoring an event needs, its record, components, method and VP choice, into one
 * ScoringScope; SessionOf narrows the sections to one session.
 */
#include "scoring/scoring_scope.h"

#include "store/component_list.h"

namespace pontaro {

ScoringScope ScopeOf(EventStore& store, int n) {
  ScoringScope scope;
  scope.event = n;
  scope.record = &store.Events(n);
  scope.sections = ComponentList(store, n);
  scope.method = MethodOf(*scope.record);
  scope.convert_vps = scope.record->NoVPConversion == kFalse;
  return scope;
}

ScoringScope SessionOf(EventStore& store, const ScoringScope& scope, int s) {
  ScoringScope session = scope;
  // A single-session scope keeps all of its sections.
  if (scope.MultiSession()) session.sections = SessionComponents(store, scope.event, s);
  return session;
}

}  // namespace pontaro
