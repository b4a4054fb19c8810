/*
 * Builds the address people open; a bind to every interface becomes this computer's network
 * address, or the loopback when none is found.
 */
#include "publish/publish_settings.h"

#include "platform/network_address.h"

namespace pontaro {

std::string ResultsAddress(const std::string& bind, int port) {
  std::string host = bind;
  if (host == "0.0.0.0") {
    host = LocalNetworkAddress();
    if (host.empty()) host = kThisComputerOnly;
  }
  return "http://" + host + ":" + std::to_string(port) + "/";
}

}  // namespace pontaro
