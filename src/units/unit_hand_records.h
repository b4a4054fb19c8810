#pragma once

#include "units/unit_setup.h"

namespace pontaro {

// The HandRecord table from the hand-record file of the session's first section: a
// row per section and board of the file's range, a void as an empty text. Without a
// file, or when it is missing from the Deals folder, the table stays empty.
void BMSetHandRecordsTable(UnitContext& context);

}  // namespace pontaro
