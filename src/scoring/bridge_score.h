#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace pontaro {

// The vulnerability names and the four sets of scores that can occur at all, built
// once from the scoring rules and read-only afterwards.
struct ScoreTables {
  std::array<std::string, 16> vul_short_names;  // by board position 1..16, at [position - 1]
  std::array<std::string, 16> vul_names;
  std::set<int> non_vul_making;  // with 0, for a passed-out board
  std::set<int> vul_making;      // with 0
  std::set<int> non_vul_penalties;
  std::set<int> vul_penalties;
};

// Builds the score tables and the contract, result and lead code tables on the
// first call; later calls return the same tables.
const ScoreTables& InitialiseScores();

// ((board - 1) mod 16) + 1: boards 17, 33 .. repeat the vulnerability of board 1.
int BoardPosition(int board);
bool NSVulnerable(int board);
bool EWVulnerable(int board);
// "-", "NS", "EW", "All" and "Love All", "NS Game", "EW Game", "Game All".
const std::string& VulShortName(int board);
const std::string& VulName(int board);

struct ScoreOutcome {
  std::int16_t score = 1;   // 1 (no result) when the input is not a valid result
  std::int16_t tricks = 0;  // over- (+) or undertricks (-), 0 for "="
  std::string strain;       // "C", "D", "H", "S", "NT"
};

// The duplicate score from North-South's side of a result given in display form:
// contract "4 S", "3 NT x", "6 H xx" or "PASS"; declarer "N", "S", "NS", "E", "W"
// or "EW"; result "=", "+1", "-2" ...
ScoreOutcome CalculateScore(int board, const std::string& contract, const std::string& declarer,
                            const std::string& result);

// Whether the absolute value of the score can occur on this board; with any_vul,
// whether it can occur on any board at all.
bool Legal(int score, int board, bool any_vul);

}  // namespace pontaro
