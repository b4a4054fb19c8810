#include "platform/network_state.h"

#ifdef _WIN32
#include <windows.h>
#include <wininet.h>
#else
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#endif

namespace pontaro {

#ifdef _WIN32

bool NetworkConnected() {
  DWORD flags = 0;
  return InternetGetConnectedState(&flags, 0) != FALSE;
}

#else

namespace {

// The blank-separated fields of each line of a kernel routing table.
std::vector<std::vector<std::string> > RouteLines(const char* table) {
  std::vector<std::vector<std::string> > lines;
  std::ifstream routes(table);
  for (std::string line; std::getline(routes, line);) {
    std::istringstream fields(line);
    std::vector<std::string>& words = lines.emplace_back();
    for (std::string word; fields >> word;) words.push_back(word);
  }
  return lines;
}

}  // namespace

// A default route, IPv4 or IPv6, through an interface other than loopback.
bool NetworkConnected() {
  for (const auto& fields : RouteLines("/proc/net/route")) {
    // Interface, destination, ...
    if (fields.size() > 1 && fields[0] != "lo" && fields[1] == "00000000") return true;
  }
  for (const auto& fields : RouteLines("/proc/net/ipv6_route")) {
    // Destination, prefix length, ..., interface last.
    if (fields.size() == 10 && fields[9] != "lo" && fields[0] == std::string(32, '0') &&
        fields[1] == "00") {
      return true;
    }
  }
  return false;
}

#endif

}  // namespace pontaro
