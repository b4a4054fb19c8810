#include "app/nbo_defaults.h"

namespace pontaro {

std::string MemberListDownloadPath(const std::string& nbo) {
  const std::string folder = "c:\\temp\\";
  if (nbo == "TAV") return folder + kTavListName + ".csv";
  if (nbo == "SBU") return folder + "SBUMembersList.csv";
  if (nbo == "CBF") return folder + "CBFMembersList.csv";
  if (nbo == "FSB") return folder + "FSB-Mitglieder.csv";
  // The Welsh list's name also serves the NBOs that have no download of their own.
  for (const char* shared : {"WBU", "ACBL", "FVB", "PBF", "SAF", "ABF", "CBAI"}) {
    if (nbo == shared) return folder + "WBUMembersList.csv";
  }
  return {};
}

}  // namespace pontaro
