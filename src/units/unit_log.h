#pragma once

#include <string>

#include "base/program.h"
#include "units/unit_process.h"

namespace pontaro {

// The unit log: reports folder / "BMLog" + yyyy-mm-dd + ".txt", one dated line a call.
void BMWriteLog(Program& program, const std::string& text);
// The same log for a run of lines (a polling tick's): the file of the day the run
// began, opened at its first line and closed when the last copy of the writer goes.
UnitLogWriter BMOpenLog(Program& program);

}  // namespace pontaro
