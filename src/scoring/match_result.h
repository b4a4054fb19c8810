#pragma once

#include "platform/user_dialogs.h"
#include "scoring/match_table.h"
#include "scoring/scoring_scope.h"

namespace pontaro {

// How the board points of one match become the result that ranks, by method.

// Whether the results of the scope's method are victory points.
bool ResultsAreVPs(const ScoringScope& scope);

// The result that counts as a draw for the scope's method and the event's scale.
float DrawValue(const ScoringScope& scope, int boards_per_match);

// Sets the match result of (t, o) in `matches` from its score (and aggregates) by the
// scope's method; caps the score first when results stay in IMPs. Returns whether the
// result is in victory points.
bool ConvertToVPs(UserDialogs& dialogs, EventStore& store, const ScoringScope& scope,
                  MatchTable& matches, int boards_per_match, int t, int o);

}  // namespace pontaro
