#include "platform/network_state.h"

#ifdef _WIN32
#include <windows.h>
#include <wininet.h>
#else
#include <fstream>
#include <sstream>
#include <string>
#endif

namespace pontaro {

#ifdef _WIN32

bool NetworkConnected() {
  DWORD flags = 0;
  return InternetGetConnectedState(&flags, 0) != FALSE;
}

#else

// A default route (destination 0.0.0.0) in the kernel's IPv4 routing table.
bool NetworkConnected() {
  std::ifstream routes("/proc/net/route");
  std::string line;
  std::getline(routes, line);  // the column names
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string interface_name, destination;
    if (fields >> interface_name >> destination && destination == "00000000" &&
        interface_name != "lo") {
      return true;
    }
  }
  return false;
}

#endif

}  // namespace pontaro
