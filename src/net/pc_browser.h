#pragma once

#include <string>

#include "base/program.h"

namespace pontaro {

// What the shell answers: below 32 a failure, with its reason.
enum PCBrowserCode {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kNoAssociation = 31,
  kOpened = 33,
};

// Asks the shell to open the file or web address with its program. A failure shows the
// file followed by " (" + the reason + ")" and gives its code.
int OpenPCBrowser(Program& program, const std::string& file_or_address);

}  // namespace pontaro
