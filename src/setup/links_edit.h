#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/program.h"
#include "store/event_record.h"

namespace pontaro {

// The used links stored for session s of `event`, as the Links screen lists them; none until that
// session's links were saved once.
std::vector<LinkEntry> StoredLinks(EventStore& store, int event, int s);

// Stores rows as the links of session s (the rest cleared), validates them and lists
// the teams they leave out in "TempLinks"; with some left out the user is asked
// whether to keep the linkage. Valid and kept: the session is marked linked, its first
// section written, and "Session s to s+1 Line Movement saved" shown. Returns whether
// it was saved; a validation message is shown, a declined linkage shows nothing.
bool SaveLineMovement(Program& program, int event, int s, const std::vector<LinkEntry>& rows);

// "Keep same Line Positions": after the user confirms, links every section of every
// session to the same section and positions of the next one and marks each session
// linked. The records are written on leaving the screen. False when declined.
bool KeepSameLinePositions(Program& program, int event);

// Leaving the Links screen: a fully linked event is marked so and its session-1 names
// copied forward; otherwise the user may stay (false). On leaving the control event
// and its components are written.
bool ReturnFromLinks(Program& program, int event);

// Writes the links report to "Links.txt" in the reports folder and returns the path.
std::filesystem::path PrintSavedLineMovements(Program& program, int event);

}  // namespace pontaro
