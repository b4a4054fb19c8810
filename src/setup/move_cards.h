#pragma once

#include <string>
#include <utility>
#include <vector>

#include "output/grid_model.h"
#include "setup/movement.h"

namespace pontaro {

// Where each pair goes after round 1, seat by seat: ns[t] and ew[t] for table t
// (index 0 unused) hold a destination such as "EW5", or "remain" for a pair that
// stays. Empty when the rounds do not all follow the same succession.
struct MoveInstructions {
  std::vector<std::string> ns;
  std::vector<std::string> ew;
  bool Known() const { return !ns.empty(); }
};

MoveInstructions SetMoveDetails(const Movement& movement);

// The boards of a set, first and last, for the cards: 0 and 0 for set 0.
std::pair<int, int> SetBoards(const Movement& movement, int set);

// Table cards for a report file: six tables across, one line per text line.
std::vector<std::string> MoveCardsText(const Movement& movement);

// Table cards for the grid window: five tables side by side, each under a "Table t"
// heading over the columns "Rd", "NS", "EW", "Set", then the move instructions.
GridModel MoveCardsGrid(const Movement& movement);

// The title of the table cards: "Move Cards " + tables + " Tables:" + description.
std::string MoveCardsTitle(const Movement& movement, const std::string& description);

}  // namespace pontaro
