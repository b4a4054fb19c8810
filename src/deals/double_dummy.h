#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "deals/deal_table.h"

namespace pontaro {

// Strains in the order the tables show them.
inline constexpr std::array<const char*, 5> kStrainNames = {"NT", "S", "H", "D", "C"};

// What a board makes double dummy, and its par for the board's dealer and vulnerability.
struct BoardAnalysis {
  std::array<std::array<int, 5>, 4> tricks{};  // [seat N, E, S, W][strain as kStrainNames]
  int par_score = 0;                           // North-South's view
  std::vector<std::string> par_contracts;      // "4S-NS", "5DX-EW-2", or "pass"
};

// By board number; boards without four whole hands have no entry.
using DoubleDummySet = std::map<int, BoardAnalysis>;

// Every whole board of the record, analysed in batches by the solver's own threads.
// Throws ProgramError with the solver's message when it refuses a batch.
DoubleDummySet AnalyseDeals(const HandRecord& record);

// "Par 620: 4S-NS 4H-NS"
std::string ParText(const BoardAnalysis& analysis);

// The analysis of a board, or nothing when the set has none for it (or there is no set).
const BoardAnalysis* AnalysisOf(const DoubleDummySet* set, int board);

}  // namespace pontaro
