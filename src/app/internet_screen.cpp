/*
 * Builds the Internet screen's captions from the organisation code. The club code is trimmed and
 * capitalised. The MEMPAD button shows only for "SBU", matched in exactly that case.
 */
#include "app/internet_screen.h"

#include "base/text.h"

namespace pontaro {

InternetCaptions InternetCaptionsFor(const std::string& nbo, const std::string& club_code) {
  InternetCaptions captions;
  captions.nbo_frame = nbo + " Submission";
  captions.web_site = "Go to " + nbo + " Website";
  captions.event_data = "Email " + nbo + " Event Data File";
  captions.bridgewebs_frame = "Bridgewebs: " + ToUpper(Trim(club_code));
  captions.mempad = nbo == "SBU";
  return captions;
}

}  // namespace pontaro
