#pragma once

#include <string>
#include <vector>

#include "masterpoints/dc_file.h"
#include "masterpoints/mp_offices.h"
#include "output/pagination.h"

namespace pontaro {

struct CertificateRun {
  std::string prefix = "PS";
  int first_number = 0;
  bool non_tav = true;   // "Non TAV ": only players without a membership number
  bool printer = false;  // the printer's layout, else the screen's
  MPOffices offices;     // named on the printer's certificates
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

// How the printer's certificates are printed: bold 12-point Courier New, portrait, with the
// five lines of small print of each 12-line row at 6 points so six rows fill a sheet.
PrintFont CertificatePrintFont();

}  // namespace pontaro
