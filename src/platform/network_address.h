#pragma once

#include <string>

namespace pontaro {

// The computer's IPv4 address on its local network (the first interface up that is not
// the loopback), for the address others type or scan; empty when it has none.
std::string LocalNetworkAddress();

}  // namespace pontaro
