#pragma once

#include <string>

namespace pontaro {

// Why a North-South score cannot stand on a board, for the scorer to see beside the
// plain refusal: "7610 is over 7600", "625 is not a bridge score", or what the board's
// vulnerability would have to be ("620 needs NS vulnerable"). Empty when it is legal.
std::string IllegalScoreReason(long score, int board, bool any_vul);

}  // namespace pontaro
