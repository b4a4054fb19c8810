#pragma once

#include <string>
#include <vector>

#include "base/program.h"
#include "names/names_grid.h"

namespace pontaro {

// Team names carried into a knock-out round from the matches of earlier events: the
// winners of one event and the losers of another.

// Where the button is offered: the event's scorer is the one named by the setting
// "TS" "KestrelFours" "Scorer" (no name, no button).
bool ShowsKestrelFours(SettingsStore& settings, const EventRecord& event);

// For every pair of teams j < i of event `source` that met, the name of the winner (or,
// with winners false, the loser) goes into slots[j]. A team number above the first
// section's Teams names a team of the second section. The store must hold the event.
void MatchResultSlots(EventStore& store, int source, bool winners, std::vector<std::string>& slots);

// The non-empty slots become the names of the grid's teams.
void ApplySlots(const std::vector<std::string>& slots, NamesGrid& grid);

// "Kestrel Fours": asks for the event of the winners, then of the losers, each read
// from the files; the grid's team names follow each answer. An answer of 0 or nothing
// stops. True when the grid changed.
bool KestrelFours(Program& program, NamesGrid& grid);

}  // namespace pontaro
