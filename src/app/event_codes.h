#pragma once

#include <filesystem>

#include "base/code_tables.h"
#include "base/settings_table.h"

namespace pontaro {

// Name of the Scottish event-code list in the shared-data folder; fetching it is
// the caller's business, a failed fetch leaving any earlier copy in place.
inline constexpr const char* kScottishEventCodesFile = "EventsSBU.csv";
// Where the start fetches it from; empty: no fetch.
inline constexpr StoredSetting kScottishEventCodesAddress{"TS", "Downloads", "EventsSBU", ""};

// Builds the event-code lists of "England", "Australia", "Cyprus" and "Scotland".
// The Scottish list comes from the shared-data folder; without a usable file it
// holds one empty entry. Throws ProgramError when the file exists but cannot be read.
void InitialiseEventCodes(CodeTables& codes, const std::filesystem::path& shared_data_folder);

}  // namespace pontaro
