/*
 * Uploads and downloads the player database as CSV text through a web exchange. Ready gates both
 * transfers: the club and password must be set, the user must answer Yes, and WebsServiceReady
 * must pass. ExchangeFields builds the shared form fields, marked "upload" or "download", and an
 * upload adds the CSV as "data". A download cuts the member data out of the reply and turns '~'
 * into line breaks. It then backs up and removes the members file, imports, and puts the backup
 * back when the import did not finish.
 */
#include "members/webs_members.h"

#include <vector>

#include "base/text.h"
#include "members/member_csv_export.h"
#include "members/member_file.h"
#include "net/webs_settings.h"
#include "platform/computer_name.h"

namespace pontaro {
namespace {

constexpr const char* kMembersFileName = "Members.csv";
constexpr const char* kDataKey = "data = ";
constexpr const char* kMessageKey = "message = ";

// The username sent is the computer's network name, and the version is the program version
// prefixed with "TS".
WebsFields ExchangeFields(Program& program, const WebsAccount& account, const char* type) {
  return {{"club", account.club},
          {"type", type},
          {"username", ComputerNetworkName()},
          {"version", "TS" + program.version},
          {"transfer", "pdb"},
          {"password", account.password},
          {"filename", kMembersFileName}};
}

bool Ready(Program& program, const WebsAccount& account, const std::string& blank_message,
           const std::string& question) {
  // A blank club or password shows blank_message, and the user is not asked.
  if (account.club.empty() || account.password.empty()) {
    program.dialogs.Message(blank_message);
    return false;
  }
  // The question defaults to No; any answer other than Yes stops.
  if (program.dialogs.Ask(question, false) != Answer::Yes) return false;
  if (!WebsServiceReady(program, account)) return false;
  return true;
}

}  // namespace

WebsAccount MembersWebsAccount(Program& program) {
  return {Trim(ReadSetting(program.settings, kWebsHostSetting)),
          Trim(ReadSetting(program.settings, kWebsClubSetting)),
          Trim(ReadStoredPassword(program.settings, *program.secrets, kWebsPassword))};
}

void SaveMembersWebsAccount(Program& program, const WebsAccount& typed) {
  WriteSetting(program.settings, kWebsHostSetting, Trim(typed.host));
  WriteSetting(program.settings, kWebsClubSetting, Trim(typed.club));
  SaveStoredPassword(program.settings, *program.secrets, kWebsPassword, Trim(typed.password));
}

bool BWUploadCSV(Program& program, const WebsAccount& account) {
  if (!Ready(program, account, "Pls set Bridgewebs Club & Password above",
             "Upload Player Database to " + account.club + " Bridgewebs site (in CSV file)?")) {
    return false;
  }
  // The CSV text is built before the emptiness check, so an empty database still reads the file
  // once.
  const std::string text = MembersCsvText(program.paths.members_file, program.nbo, "CID");
  if (LiveMembers(program.paths.members_file).empty()) {
    program.dialogs.Message("Player Database Empty!");
    return false;
  }
  WebsFields fields = ExchangeFields(program, account, "upload");
  fields.emplace_back("data", text);
  const WebsReply reply = PostWebsRequest(account, fields);
  // A reply that did not open and a reply with no text are reported separately.
  if (!reply.opened) {
    program.dialogs.Message("Open HTTP Failed");
    return false;
  }
  if (!reply.text) {
    program.dialogs.Message("Upload Failed. " + reply.error);
    return false;
  }
  // When the reply holds "message = ", only the text after it is shown, prefixed. True is returned
  // for any reply text, including one that reports a failure.
  const std::size_t at = reply.text->find(kMessageKey);
  program.dialogs.Message(at == std::string::npos
                              ? *reply.text
                              : "Bridgewebs File " +
                                    reply.text->substr(at + std::string(kMessageKey).size()));
  return true;
}

bool BWDownloadCSV(Program& program, const WebsAccount& account, ImportProgress& progress) {
  if (!Ready(program, account, "Pls set Bridgewebs Club & Password on the Administration screen",
             "Download Player Database from " + account.club + " Bridgwebs site (in CSV file)?")) {
    return false;
  }
  const WebsReply reply = PostWebsRequest(account, ExchangeFields(program, account, "download"));
  if (!reply.opened) {
    program.dialogs.Message("OpenHTTP failed");
    return false;
  }
  if (!reply.text) {
    program.dialogs.Message(reply.error);
    return false;
  }
  const std::string& text = *reply.text;
  const std::size_t message_at = text.find(kMessageKey);
  std::string data;
  std::string message = text;
  // The data is only looked for when "message = " appears at offset 6 or later. Example: "data =
  // a,b~c,d~message = Download Successful" gives data "a,b~c,d~".
  if (message_at != std::string::npos && message_at >= 6) {
    const std::size_t data_at = text.find(kDataKey);
    // The data key must come before the message key; otherwise data stays empty and the size check
    // below stops.
    if (data_at != std::string::npos && data_at < message_at) {
      const std::size_t start = data_at + std::string(kDataKey).size();
      data = text.substr(start, message_at - start);
    }
    message = WebsMessage(text);
  }
  // Without a message key, the whole reply is treated as the message and shown.
  if (message != "Download Successful") {
    program.dialogs.Message(message);
    return false;
  }
  // Continuing the example, "a,b~c,d~" becomes "a,b\nc,d\n" for ImportCSV.
  for (char& c : data) {
    if (c == '~') c = '\n';
  }
  if (data.size() < 2) {
    program.dialogs.Message("No Member Data returned?");
    return false;
  }
  // BackUpAndRemoveMembers reports whether a backup was made, and the restore below depends on
  // that.
  const std::filesystem::path backup = MembersBackupPath(program);
  const bool backed_up = BackUpAndRemoveMembers(program, backup);
  bool done = false;
  ImportCSV(program, data, progress, done, false);
  // ImportCSV sets done; a failed import with a backup puts the old file back, and without a
  // backup nothing is restored.
  if (!done && backed_up) RestoreMembers(program, backup);
  return done;
}

}  // namespace pontaro
