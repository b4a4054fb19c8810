#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace pontaro {

// The cost of pairing two vertices, compared first on first, then on second.
struct PairCost {
  long long first = 0;
  long long second = 0;
};

// Cost of pairing two of the vertices; none = they may not be paired.
using PairCostOf = std::function<std::optional<PairCost>(int, int)>;

// The perfect matching of vertices 0..count-1 with the least total first cost and, of
// those, the least total second cost. Returns each vertex's mate; empty when there is no
// perfect matching.
std::vector<int> MinimumCostPerfectMatching(int count, const PairCostOf& cost);

}  // namespace pontaro
