#pragma once

#include <string>

#include "base/program.h"

namespace pontaro {

// Reads event n (and its components) from the files, makes it current and rebuilds
// the header texts.
void LoadNewEvent(Program& program, int n);

// The window title and report header of event n, as held in memory:
// "Event n   club name date" and "club name date", each followed by the kind of event
// and the scoring method.
void SetEventHeaders(Program& program, int n);

// The caption of a scoring method in the headers, with the VP-scale suffix when
// IMPs are converted; "???" for a code without one.
std::string MethodCaption(int method, bool convert_to_vps, int vp_scale);

}  // namespace pontaro
