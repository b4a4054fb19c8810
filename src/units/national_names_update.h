#pragma once

#include "base/program.h"

namespace pontaro {

// Copies the organisation's national member list into the units' national names file
// (table PlayerNameDatabase: Id, Name of at most 18 characters, and StrId when the table
// has it), replacing every row, in one transaction. Says where the names went, or why
// nothing was done. True when the names were written.
bool SetAccessDatabase(Program& program);

}  // namespace pontaro
