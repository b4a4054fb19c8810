#pragma once

#include "setup/movement.h"

class QPrinter;

namespace pontaro {

// Table cards on the printer: three cards across a page, each headed "TABLE t" and ruled
// into round, North-South, East-West and boards columns, with the move instructions below.
void MoveCardsPrint(QPrinter& printer, const Movement& movement);

}  // namespace pontaro
