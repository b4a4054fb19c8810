#pragma once

#include <filesystem>
#include <string>

#include "base/program.h"
#include "members/member_csv_import.h"
#include "net/webs_request.h"

namespace pontaro {

// The player-database exchange's account: the host setting and the club code and
// password kept for the player database.
WebsAccount MembersWebsAccount(Program& program);
// Keeps the address, club code and password the Player Database screen's boxes hold,
// each trimmed.
void SaveMembersWebsAccount(Program& program, const WebsAccount& typed);

// "Export PD to BridgeWebs": uploads the player database. True when the service replied.
bool BWUploadCSV(Program& program, const WebsAccount& account);

// "Import PD from BridgeWebs": the club's member list replaces the player database, the
// old file backed up first and put back when the import did not run. True when imported.
bool BWDownloadCSV(Program& program, const WebsAccount& account, ImportProgress& progress);

}  // namespace pontaro
