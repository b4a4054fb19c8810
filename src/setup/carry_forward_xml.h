#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/program.h"

namespace pontaro {

// A team's total score read from a results XML file.
struct ImportedScore {
  int team = 0;
  std::string value;  // as the grid shows a single

  bool operator==(const ImportedScore&) const = default;
};

// "Set Carry-Forward (from XML File)": the question, then the file, its folder
// remembered. Empty when the scorer says No or cancels the choice.
std::filesystem::path ChooseCarryForwardFile(Program& program);

// Each TEAM of the file's PARTICIPANTS with the sum of its TOTAL_SCOREs, in file order.
// A file that cannot be read or has no participants gives its message and nothing; a
// team number above `teams` gives its message and ends the list there.
std::vector<ImportedScore> ReadCarryForwardFile(const std::filesystem::path& file, int teams,
                                                UserDialogs& dialogs);

}  // namespace pontaro
