#pragma once

#include <string>

#include "base/program.h"
#include "base/settings_table.h"

namespace pontaro {

// The web servers the national member lists come from, "http://host" or "https://host",
// each a setting with nothing built in. The Scottish list's setting is its whole address.
inline constexpr StoredSetting kTavServer{"TS", "Downloads", "ServerTAV", ""};
inline constexpr StoredSetting kWbuServer{"TS", "Downloads", "ServerWBU", ""};
inline constexpr StoredSetting kCbfServer{"TS", "Downloads", "ServerCBF", ""};
inline constexpr StoredSetting kSbuListAddress{"TS", "Downloads", "ListSBU", ""};

// The address of the organisation's member list on `server` (for SBU the whole address);
// the TAV publishes its list under the list file's own name. Empty for an organisation
// without a download.
std::string NboListAddress(const std::string& nbo, const std::string& server,
                           const std::string& list_file_name);
// The stored server (or address) of the organisation's list.
std::string StoredNboServer(Program& program, const std::string& nbo);

// A downloaded text that can be a member list: it starts with a line of at least the six
// columns (number, first name, surname, county, town, rank) and ends with a whole line,
// so an error page or a transfer cut short is not taken.
bool LooksLikeMemberList(const std::string& text);

// "Download <NBO> Database": after asking (and, with check_connection, finding a
// connection), fetches the organisation's list from server into a temporary file and,
// when it is a member list, puts it in place of program.paths.member_list_download. A
// failed, cut-short or refused download keeps the old list. Nothing downloaded is ever
// run. True when a new list is in place.
bool DownloadNBOList(Program& program, const std::string& server, bool check_connection = true);

// The TAV download's tick box: fetches the Welsh list from wbu_server into its own file
// beside the TAV list (kept only when whole) and appends it to the TAV list. True when
// appended.
bool AppendWbuList(Program& program, const std::string& wbu_server);

// When the TAV list was last downloaded, as its server's time-stamp page gave it.
inline constexpr StoredSetting kTavTime{"KVR", "Members", "TAVTime", "2012-01-01"};

// After a TAV download: stores the server's time stamp as the list's time and says
// whether there was one.
bool RecordTavListTime(Program& program, const std::string& server);

// The warning for a stored TAV list older than the server's time stamp; empty when it is
// current or the server does not say.
std::string TavListWarning(Program& program, const std::string& server);

}  // namespace pontaro
