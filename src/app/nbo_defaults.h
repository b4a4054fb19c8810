#pragma once

#include <string>

namespace pontaro {

// The name under which the TAV publishes its national member list (13 characters).
inline constexpr const char* kTavListName = "TAVMemberList";

// The default file of the NBO's national member list, as the download leaves it;
// empty for an NBO without one.
std::string MemberListDownloadPath(const std::string& nbo);

}  // namespace pontaro
