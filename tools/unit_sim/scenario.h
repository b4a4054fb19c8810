#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace pontaro::sim {

// One result as a unit sends it.
struct SentResult {
  std::string declarer;  // "N", "E", "S", "W"; empty when passed out or not played
  std::string contract;  // display form: "4 S", "3 NT x", "PASS", or empty
  std::string result;    // "=", "+1", "-2", or empty
  std::string lead;      // "SA", "H4", or empty
  std::string remarks;
  int ns = 0;  // pairs; 0 = the movement's
  int ew = 0;
};

// Section, table, round, board.
using Slot = std::tuple<int, int, int, int>;

struct Scenario {
  std::map<Slot, SentResult> results;             // instead of the seeded result
  std::map<Slot, SentResult> corrections;         // sent after an erase
  std::map<Slot, bool> erased;                    // first sent, then erased, then corrected
  std::map<Slot, std::vector<SentResult>> extra;  // further rows after the slot's own
  // (section, table, direction) -> number, keyed in during round 1
  std::map<std::tuple<int, int, std::string>, std::string> players;
  // round -> milliseconds the whole file stays locked before that round is played
  std::map<int, int> holds;
  std::optional<unsigned> seed;
};

// Reads a scenario file; throws std::runtime_error naming the bad line.
Scenario ReadScenario(const std::filesystem::path& file);

// "4S" / "3NTx" / "6Hxx" / "PASS" as the units show it: "4 S", "3 NT x", "6 H xx", "PASS".
std::string DisplayContract(const std::string& compact);

// The seeded result of a slot: the same seed always gives the same results.
SentResult SeededResult(unsigned seed, const Slot& slot);

}  // namespace pontaro::sim
