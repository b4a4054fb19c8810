#pragma once

#include <filesystem>
#include <string>

#include "base/program.h"

namespace pontaro {

// The table of each organisation's web site and master-points mail address, supplied
// with the program and kept in the program folder, where a club may correct it.
inline constexpr const char* kNboAddressesFile = "NBOAddresses.csv";

struct NboAddresses {
  std::string web_site;
  std::string masterpoints_email;
};

// The organisation's line of the table (its code compared without regard to case); empty
// texts when it has none.
NboAddresses NboAddressesOf(const Program& program, const std::string& nbo);

}  // namespace pontaro
