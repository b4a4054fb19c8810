#pragma once

#include <string>

#include "base/code_tables.h"

namespace pontaro {

// A player's master-point rank is a position in the rank list of the organisation
// (`nbo`) the program works for; these convert it.

// The title shown on screens and reports. Unknown positions read "Unranked" for TAV,
// WBU, CBF and SBU, and nothing for the others.
std::string MasterPointLevel(const CodeTables& codes, const std::string& nbo, int position);

// The national rank code of a position: for TAV and WBU the organisation's code table
// (0 for a position it lacks), for the others the position itself (empty from 500 on).
std::string MPCode(const std::string& nbo, int position);

// The position of a national rank code: for TAV and WBU the code table (codes between
// two listed ones fall to the star ranges), for the others the code itself below 500.
// Anything else is position 0.
int MPLIndex(const std::string& nbo, const std::string& code);

// A TAV or WBU code named directly, star ranges as a count and the star text; empty for
// other codes and organisations.
std::string MPLevel(const CodeTables& codes, const std::string& nbo, const std::string& code);

}  // namespace pontaro
