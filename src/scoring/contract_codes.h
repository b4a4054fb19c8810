#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pontaro {

// The code tables in which a table result's contract, result and opening lead are
// stored: a code is the position of its text. Built on first use, read-only after.

// 107 entries: " ", "PASS", "1C" .. "7NT", "1Cx" .. "7NTx", "1Cxx" .. "7NTxx".
const std::vector<std::string>& ContractCodes();
// 21 entries: "", "-1" .. "-13", "=", "+1" .. "+6".
const std::vector<std::string>& ResultCodes();
// 117 entries: " ", "C2" .. "SA", "2C" .. "AS", "C" .. "S", "CT" .. "ST", "TC" .. "TS".
const std::vector<std::string>& LeadCodes();

// Text to code; 0 when the text is not in the table. Blanks are ignored and the
// lookup is case-sensitive. A contract with a lone "N" strain reads as "NT".
std::uint8_t EncodeContract(const std::string& text);
std::uint8_t EncodeResult(const std::string& text);
std::uint8_t EncodeLead(const std::string& text);

}  // namespace pontaro
