/*
 * Opens the organisation's web site, the club's own site or the club's page on the web service in
 * the PC browser. Each checks that an address is known first and shows a message instead of
 * opening a blank page.
 */
#include "app/web_sites.h"

#include "app/nbo_addresses.h"
#include "base/text.h"
#include "members/member_codes.h"
#include "net/internet_connected.h"
#include "net/pc_browser.h"

namespace pontaro {

void WebSiteNBO(Program& program) {
  // The connection is checked before the address is looked up, so an offline scorer is never told
  // that no address is known.
  if (!InternetConnected(program, false)) {
    program.dialogs.Message("Sorry - You need to connect to the Internet.");
    return;
  }
  const std::string nbo = StoredNbo(program.settings);
  // The address comes from the organisations' table, matched on the stored NBO code.
  const std::string site = NboAddressesOf(program, nbo).web_site;
  if (site.empty()) {
    program.dialogs.Message("No Website address is known for " + nbo);
    return;
  }
  OpenPCBrowser(program, site);
}

void WebSiteClub(Program& program) {
  const std::string site = Trim(ReadSetting(program.settings, kClubWebSite));
  if (site.empty()) {
    program.dialogs.Message("Please put your Web Upload Address in the Event Details");
    return;
  }
  // Here the scorer confirms first and the connection is checked only after a Yes.
  if (program.dialogs.Ask("Go to the Club Website at " + site + "?") != Answer::Yes) return;
  if (!InternetConnected(program, false)) {
    program.dialogs.Message("Sorry - You are currently not connected to the Internet.");
    return;
  }
  OpenPCBrowser(program, site);
}

void WebSiteBridgeWebs(Program& program, int n) {
  const std::string club = ToLower(Trim(program.store.Events(n).BridgeWebsClub));
  if (club.empty()) {
    program.dialogs.Message("Please set BridgeWebs ClubName in the Event Details");
    return;
  }
  // The page is the stored service address with the club's lowercased code appended, with no
  // connection check first.
  OpenPCBrowser(program, Trim(ReadSetting(program.settings, kBridgeWebsAddress)) + club);
}

}  // namespace pontaro
