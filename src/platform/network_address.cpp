/*
 * Finds one IPv4 address of this computer. On Windows it resolves the host's own name and takes
 * the first result other than 127.0.0.1. Elsewhere it walks the interface list and takes the first
 * IPv4 interface that is up and not loopback. A failed system call or no match gives an empty
 * string.
 */
#include "platform/network_address.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#endif

namespace pontaro {

#ifdef _WIN32

// The host name's first IPv4 address other than the loopback.
std::string LocalNetworkAddress() {
  // One zeroed byte is kept back from gethostname, so the name stays terminated even when cut
  // short.
  char host[256] = {};
  if (gethostname(host, sizeof(host) - 1) != 0) return {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &found) != 0) return {};
  std::string address;
  for (const addrinfo* one = found; one && address.empty(); one = one->ai_next) {
    char text[INET_ADDRSTRLEN] = {};
    const auto* ip = reinterpret_cast<const sockaddr_in*>(one->ai_addr);
    if (inet_ntop(AF_INET, &ip->sin_addr, text, sizeof text) && std::string(text) != "127.0.0.1") {
      address = text;
    }
  }
  freeaddrinfo(found);
  return address;
}

#else

std::string LocalNetworkAddress() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return {};
  std::string address;
  for (const ifaddrs* one = interfaces; one && address.empty(); one = one->ifa_next) {
    if (!one->ifa_addr || one->ifa_addr->sa_family != AF_INET) continue;
    // Interfaces that are down are skipped, so an address that is set but unusable is never
    // returned.
    if (!(one->ifa_flags & IFF_UP) || (one->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* ip = reinterpret_cast<const sockaddr_in*>(one->ifa_addr);
    if (inet_ntop(AF_INET, &ip->sin_addr, text, sizeof text)) address = text;
  }
  freeifaddrs(interfaces);
  return address;
}

#endif

}  // namespace pontaro
