#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/test_support.h"

namespace pontaro::testing {

struct ProcessOutcome {
  int exit_code = -1;  // -1 when the program could not start or did not exit normally
  std::string out;
  std::string err;
};

// Runs a program (argv[0] is its path) with no input and the given environment,
// capturing its output through files in scratch_folder.
ProcessOutcome RunProcess(std::vector<std::string> argv, std::vector<std::string> environment,
                          const std::filesystem::path& scratch_folder);

// Tests that run the command-line program as a real process over a throwaway program
// folder (home()) and settings folder.
class CliFixture : public ::testing::Test {
 protected:
  ProcessOutcome Run(std::vector<std::string> words);
  std::string home() const { return (folder_.path() / "home").string(); }
  // The command line with these words over home(), and the environment it runs in.
  std::vector<std::string> Command(std::vector<std::string> words) const;
  std::vector<std::string> Environment() const;
  // Event 1, "Hilltop BC" "Teams" on 05/03/2016, section "Red": four teams on the
  // standard movement of 24 boards.
  void CreateFourTeamEvent();
  // Event 1 as above with one board and IMPs kept as IMPs: Larks beat Owls by 12 IMPs,
  // Wrens and Kites halve it.
  void CreateOneBoardImpEvent();

  TempFolder folder_;
};

}  // namespace pontaro::testing
