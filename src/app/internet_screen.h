#pragma once

#include <string>

namespace pontaro {

// The Internet screen's captions for the organisation's code and the club's web-service code.
struct InternetCaptions {
  std::string nbo_frame;         // "TAV Submission"
  std::string web_site;          // "Go to TAV Website"
  std::string event_data;        // "Email TAV Event Data File"
  std::string bridgewebs_frame;  // "Bridgewebs: " + the club code in capitals
  bool mempad = false;           // the "Email MEMPAD File" button shows
};
InternetCaptions InternetCaptionsFor(const std::string& nbo, const std::string& club_code);

}  // namespace pontaro
