#pragma once

#include "base/program.h"
#include "base/settings_table.h"

namespace pontaro {

// The club's web address, typed on the event details.
inline constexpr StoredSetting kClubWebSite{"KVR", "Event Details", "WebSite", ""};
// The web service's club pages, each followed by the club's code.
inline constexpr StoredSetting kBridgeWebsAddress{"KVR", "Internet", "BridgeWebsAddress",
                                                  "https://www.bridgewebs.example.org/"};

// The organisation's web site, when connected.
void WebSiteNBO(Program& program);
// The club's web site, after the scorer's Yes.
void WebSiteClub(Program& program);
// The web service's page of event n's club.
void WebSiteBridgeWebs(Program& program, int n);

}  // namespace pontaro
