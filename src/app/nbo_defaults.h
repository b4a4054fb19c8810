#pragma once

#include <filesystem>
#include <string>

namespace pontaro {

// The name under which the TAV publishes its national member list (13 characters).
inline constexpr const char* kTavListName = "TAVMemberList";

// The NBO's national member list in the shared-data folder, where its download
// leaves it; empty for an NBO without one.
std::filesystem::path MemberListDownloadPath(const std::filesystem::path& shared_data_folder,
                                             const std::string& nbo);

}  // namespace pontaro
