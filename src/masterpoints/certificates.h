#pragma once

#include <string>
#include <vector>

#include "masterpoints/dc_file.h"

namespace pontaro {

struct CertificateRun {
  std::string prefix = "PS";
  int first_number = 0;
  bool non_tav = true;         // "Non TAV ": only players without a membership number
  bool printer = false;        // the printer's layout, else the screen's
  std::string office_address;  // the master-point office's postal address (printer)
};

struct Certificates {
  std::vector<std::string> lines;
  int count = 0;
  int next_number = 0;  // the first number not used
};

// The certificates of the awarded players, two side by side, numbered on from the run's
// first number.
Certificates WriteMasterPoints(const EventRecord& event, const DCAwards& awards,
                               const CertificateRun& run);

}  // namespace pontaro
