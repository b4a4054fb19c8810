#pragma once

#include "base/code_tables.h"

namespace pontaro {

// Builds the master-point rank titles of every NBO whose ranks the program knows,
// keyed by NBO code, position 0 first. "TAV" and "WBU" share one list.
void InitialiseMPRanks(CodeTables& codes);

}  // namespace pontaro
