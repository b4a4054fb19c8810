#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "store/store_paths.h"
#include "swiss/swiss_standing.h"

namespace pontaro {

// What a Swiss event needs beyond its records, kept beside the event files.
struct SwissSetup {
  int rounds = 0;
  int boards_per_round = 0;
  std::optional<std::uint32_t> seed;  // round 1 shuffled by it; none = the team order
  double bye_vps = 12;                // a bye's score, unless...
  bool bye_average = false;           // ...the team's average over its matches
  std::map<int, int> withdrawn;       // team -> the round after which it withdrew
  std::map<int, double> bye_awards;   // round -> VPs the bye of that round was given
  std::map<int, int> joined;          // late team -> the first round it plays
  std::map<int, double> late_awards;  // late team -> VPs given for the rounds it missed
  std::map<int, SwissDraw> draws;     // round -> its draw as made, for its report

  bool operator==(const SwissSetup&) const = default;
};

// "TSEvents.dat" -> "TSSwiss12.json" for event 12.
std::filesystem::path SwissSetupFile(const StorePaths& paths, int event);

// None when the event is not a Swiss event. Throws ProgramError on a damaged file.
std::optional<SwissSetup> ReadSwissSetup(const StorePaths& paths, int event);

// Written whole: a crash leaves the old file or the new one.
void WriteSwissSetup(const StorePaths& paths, int event, const SwissSetup& setup);

}  // namespace pontaro
