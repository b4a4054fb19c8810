#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/program.h"
#include "store/event_store.h"
#include "units/unit_process.h"

namespace pontaro {

// The potential-anomalies list of the sections the units play in the session: unusual over- and
// undertricks, a denomination declared at the two-level or higher by both sides, and boards where
// both sides scored over 600.
std::vector<std::string> BMShowAnomalies(EventStore& store, int session);

// The list the scoring-unit screen shows: BMShowAnomalies, then the received results that
// matched no line while receiving.
std::vector<std::string> ReceivingAnomalies(EventStore& store, const ReceiveState& state);

// "Print Potential Anomalies": writes the lines to "Temp.txt" in the reports folder
// (replacing it) and returns its path. Throws ProgramError when it cannot be written.
std::filesystem::path WriteAnomaliesFile(Program& program, const std::vector<std::string>& lines);

}  // namespace pontaro
