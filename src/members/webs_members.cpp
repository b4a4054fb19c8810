#include "members/webs_members.h"

#include <cstdio>
#include <vector>

#include "base/text.h"
#include "members/member_file.h"
#include "members/mp_rank_codes.h"
#include "net/webs_settings.h"
#include "platform/computer_name.h"

namespace pontaro {
namespace {

constexpr const char* kMembersFileName = "Members.csv";
constexpr const char* kDataKey = "data = ";
constexpr const char* kMessageKey = "message = ";

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string WithoutNuls(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '\0') out += c;
  }
  return Trim(out);
}

std::string PlainNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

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
  if (account.club.empty() || account.password.empty()) {
    program.dialogs.Message(blank_message);
    return false;
  }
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

std::string PlayerDatabaseCsv(const std::filesystem::path& file, const std::string& nbo,
                              const std::string& last_key) {
  std::string text =
      "TAV,FIRSTNAME,SURNAME,TAG,HOUSE,PC,PHONE,MOBILE,EMAIL,STATUS,OPTOUT_E,HCAP,STRAT,MPRANK,"
      "PARTNER,NOTES," +
      last_key + "\r\n";
  for (const MemberRecord& m : LiveMembers(file)) {
    const std::vector<std::string> fields = {Trim(m.NBONumber),
                                             Trim(m.FirstName),
                                             Trim(m.Surname),
                                             Trim(m.Tag),
                                             Trim(m.House),
                                             Trim(m.PostCode),
                                             Trim(m.TelHome),
                                             Trim(m.TelMobile),
                                             Trim(m.Email),
                                             m.ClubMember.substr(0, 1),
                                             std::to_string(m.EmailResults),
                                             PlainNumber(m.Handicap),
                                             Trim(m.StratLevel),
                                             Trim(MPCode(nbo, m.MPRank)),
                                             WithoutNuls(m.Partner),
                                             WithoutNuls(m.Notes),
                                             std::to_string(m.PlayerID)};
    for (std::size_t k = 0; k < fields.size(); ++k) {
      text += (k == 0 ? "" : ",") + Quoted(fields[k]);
    }
    text += "\r\n";
  }
  return text;
}

bool BWUploadCSV(Program& program, const WebsAccount& account) {
  if (!Ready(program, account, "Pls set Bridgewebs Club & Password above",
             "Upload Player Database to " + account.club + " Bridgewebs site (in CSV file)?")) {
    return false;
  }
  const std::string text = PlayerDatabaseCsv(program.paths.members_file, program.nbo, "CID");
  if (LiveMembers(program.paths.members_file).empty()) {
    program.dialogs.Message("Player Database Empty!");
    return false;
  }
  WebsFields fields = ExchangeFields(program, account, "upload");
  fields.emplace_back("data", text);
  const WebsReply reply = PostWebsRequest(account, fields);
  if (!reply.opened) {
    program.dialogs.Message("Open HTTP Failed");
    return false;
  }
  if (!reply.text) {
    program.dialogs.Message("Upload Failed. " + reply.error);
    return false;
  }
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
  if (message_at != std::string::npos && message_at >= 6) {
    const std::size_t data_at = text.find(kDataKey);
    if (data_at != std::string::npos && data_at < message_at) {
      const std::size_t start = data_at + std::string(kDataKey).size();
      data = text.substr(start, message_at - start);
    }
    message = WebsMessage(text);
  }
  if (message != "Download Successful") {
    program.dialogs.Message(message);
    return false;
  }
  for (char& c : data) {
    if (c == '~') c = '\n';
  }
  if (data.size() < 2) {
    program.dialogs.Message("No Member Data returned?");
    return false;
  }
  const std::filesystem::path backup = MembersBackupPath(program);
  const bool backed_up = BackUpAndRemoveMembers(program, backup);
  bool done = false;
  ImportCSV(program, data, progress, done, false);
  if (!done && backed_up) RestoreMembers(program, backup);
  return done;
}

}  // namespace pontaro
