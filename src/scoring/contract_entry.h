#pragma once

#include <string>

namespace pontaro {

// A compact typed result split into the display-form parts CalculateScore reads.
struct DecodedContract {
  std::string contract;  // "4 S", "3 NT x", "6 C xx"
  std::string declarer;  // one character as typed, or empty
  std::string result;    // "=", "+1", "-2"; "?" for a US-style count below book
  std::string lead;      // empty when none was typed
};

// Reads entries such as "4S=N", "3NTX-2E", "4H10SHK" or "2D9N": contract, optional
// doubling ("X" or "*"), a result ("=", a signed count, or the tricks taken; none
// means made exactly), the declarer and an optional lead. In US style a bare trick
// count is the tricks over book rather than the tricks taken. Nothing is validated.
DecodedContract DecodeContract(const std::string& typed, bool us_style);

}  // namespace pontaro
