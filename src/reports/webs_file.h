#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/program.h"
#include "scoring/line_points.h"

namespace pontaro {

// The folder the club web service's results files go into: program folder + "BridgeWebs".
std::filesystem::path WebsFolder(const std::filesystem::path& program_folder);

// "TSJan05-2010-3.csv".
std::string WebsFileName(const EventRecord& event, int n);

// A whole number as the results file writes it: a blank before a value that is not
// negative and one after every value (" 12 ", "-30 ").
std::string WebsNumber(int value);

// One traveller line: teams, "60%;40%" / ";420" / "0;" scores, board points, contract,
// tricks, declarer, lead.
std::string WebsTravellerLine(int ns, int ew, int score, const LinePoints& points,
                              const ContractLine& contract);

// Writes the results file of event n into the web-service folder (made when missing),
// replacing one of the same name. None, with the message shown, when the event has no
// name or date.
std::optional<std::filesystem::path> BWWriteFile(Program& program, int n, bool no_master_points);

}  // namespace pontaro
