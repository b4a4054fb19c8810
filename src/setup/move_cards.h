#pragma once

#include <string>
#include <utility>
#include <vector>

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

}  // namespace pontaro
