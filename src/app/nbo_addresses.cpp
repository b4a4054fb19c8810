/*
 * Finds an organisation's web site and master-points address in a CSV file in the program folder.
 * Codes are compared trimmed and without regard to case. An empty pair comes back when the file is
 * missing or no line matches.
 */
#include "app/nbo_addresses.h"

#include "base/file_helpers.h"
#include "base/text.h"

namespace pontaro {

NboAddresses NboAddressesOf(const Program& program, const std::string& nbo) {
  const auto file = program.paths.program_folder / kNboAddressesFile;
  if (!FileExists(file)) return {};
  // Lines "code,web site,master-points address"; the first names the columns.
  const std::vector<std::string> lines = SetFileLines(file, true);
  // The header line is skipped, and the first matching line wins.
  for (std::size_t at = 1; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    const std::size_t first = line.find(',');
    if (first == std::string::npos || ToUpper(Trim(line.substr(0, first))) != ToUpper(Trim(nbo))) {
      continue;
    }
    const std::size_t second = line.find(',', first + 1);
    // With only one comma, second is npos and the site runs to the end of the line: "SBU,site"
    // gives site "site" and an empty address.
    const std::string site = line.substr(first + 1, second - first - 1);
    const std::string email = second == std::string::npos ? "" : line.substr(second + 1);
    return {Trim(site), Trim(email)};
  }
  return {};
}

}  // namespace pontaro
