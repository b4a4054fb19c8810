#pragma once

#include <filesystem>
#include <string>

#include "deals/deal_table.h"
#include "platform/user_dialogs.h"

namespace pontaro {

// Where imported hand-record files are kept: program folder + "Deals".
std::filesystem::path DealsFolder(const std::filesystem::path& program_folder);

// Whether the name ends in ".pbn", ".dlm", ".dup" or ".bri" (exactly, in lower case).
bool HasDealEnding(const std::string& name);

// Reads the hand-record file at path with the reader its ending names ("pbn", "dlm",
// "dup", "bri", exactly); any other ending reads nothing. A reader's fault is shown once
// through the dialogs, as are skipped boards; the boards read before a fault stay.
// Returns false when a reader stopped on a fault.
bool ReadHandRecord(const std::filesystem::path& path, HandRecord& record, UserDialogs& dialogs);

// Reads the hand-record file `name` of the Deals folder with the reader its ending
// names, in lower case as the import stores it (see ReadHandRecord). When low and high
// are both non-zero they replace the file's range after a good read.
bool SetDeal(const std::filesystem::path& program_folder, const std::string& name, int low,
             int high, HandRecord& record, UserDialogs& dialogs);

}  // namespace pontaro
