#pragma once

#include "base/settings_table.h"
#include "net/stored_password.h"

namespace pontaro {

// The club web service's address ("https://host"); empty until the scorer sets it, so
// nothing is sent anywhere by default.
inline constexpr StoredSetting kWebsHostSetting{"TS", "Event Details", "BridgeWebsHost", ""};

// The club code and password new events and the player-database exchange start from.
inline constexpr StoredSetting kWebsClubSetting{"TS", "Event Details", "BridgeWebsClub", ""};
inline constexpr StoredPassword kWebsPassword{{"TS", "Event Details", "BridgeWebsCode", ""},
                                              "bridgewebs-password"};

}  // namespace pontaro
