#pragma once

#include "setup/movement.h"

class QPrinter;
class QWidget;

namespace pontaro {

// Table cards on the printer: three cards across a page, each headed "TABLE t" and ruled
// into round, North-South, East-West and boards columns, with the move instructions below.
void MoveCardsPrint(QPrinter& printer, const Movement& movement);

struct Program;

// The table cards of a movement in the grid window, or (line_printer) on a printer the
// scorer chooses from `parent`; cancelling the choice prints nothing.
void ShowOrPrintMoveCards(Program& program, QWidget* parent, const Movement& movement,
                          const std::string& description, bool line_printer);

}  // namespace pontaro
