#pragma once

#include "base/program.h"
#include "output/grid_model.h"
#include "setup/properties.h"

namespace pontaro {

// "Print Properties": the session-1 teams with their players, strat level, category and
// carry-forward; then the adjusted teams of every session; then the missing ones.
GridModel PropertiesGrid(Program& program, int event, const PropertiesOptions& options);

}  // namespace pontaro
