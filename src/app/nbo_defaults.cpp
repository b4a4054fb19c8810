#include "app/nbo_defaults.h"

namespace pontaro {
namespace {

std::string MemberListName(const std::string& nbo) {
  if (nbo == "TAV") return std::string(kTavListName) + ".csv";
  if (nbo == "SBU") return "SBUMembersList.csv";
  if (nbo == "CBF") return "CBFMembersList.csv";
  if (nbo == "FSB") return "FSB-Mitglieder.csv";
  // The Welsh list's name also serves the NBOs that have no download of their own.
  for (const char* shared : {"WBU", "ACBL", "FVB", "PBF", "SAF", "ABF", "CBAI"}) {
    if (nbo == shared) return "WBUMembersList.csv";
  }
  return {};
}

}  // namespace

std::filesystem::path MemberListDownloadPath(const std::filesystem::path& shared_data_folder,
                                             const std::string& nbo) {
  const std::string name = MemberListName(nbo);
  if (name.empty()) return {};
  return shared_data_folder / name;
}

}  // namespace pontaro
