#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/program.h"

namespace pontaro {

// A handicap as plain decimal text, the shortest that reads back as the same value
// ("1.5", "-6", "0").
std::string HandicapText(float handicap);

// The player file as CSV text: a header line of column keywords ending in last_keyword,
// then one line of 17 quoted fields per live player in file order, each line ending in
// CR LF. Rank positions are written as the organisation's rank codes.
std::string MembersCsvText(const std::filesystem::path& members_file, const std::string& nbo,
                           const std::string& last_keyword);

// "Export PD to CSV File": after asking, writes "PlayerDB.csv" in the reports folder
// (the text with one more line break) and shows it. The file's path when written.
std::optional<std::filesystem::path> ExportPlayersToCsvFile(Program& program);

}  // namespace pontaro
