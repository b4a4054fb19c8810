#pragma once

#include <string>
#include <vector>

#include "base/program.h"
#include "base/settings_table.h"

namespace pontaro {

// Where the results files go; the program folder's "VQX" folder when none is chosen.
inline constexpr StoredSetting kXmlFolderSetting{"TS", "XMLFolder", "InitDirX", ""};

// The Internet screen's captions for the organisation's code and the club's web-service code.
struct InternetCaptions {
  std::string nbo_frame;         // "TAV Submission"
  std::string results_file;      // "Create TAV DRF File"
  std::string web_site;          // "Go to TAV Website"
  std::string event_data;        // "Email TAV Event Data File"
  std::string bridgewebs_frame;  // "Bridgewebs: " + the club code in capitals
  bool mempad = false;           // the "Email MEMPAD File" button shows
};
InternetCaptions InternetCaptionsFor(const std::string& nbo, const std::string& club_code);

// The session box of a multi-session event; empty for any other.
std::vector<std::string> XmlSessionChoices(const EventRecord& event);

// "Change XML Folder": the chosen folder is kept and used from now on; false when the
// scorer cancelled.
bool ChangeXmlFolder(Program& program);

}  // namespace pontaro
