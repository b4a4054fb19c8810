/*
 * Finds, fetches and checks the national member lists. NboListAddress joins an organisation's
 * stored server with its list path. DownloadNBOList asks the user and checks the connection, then
 * hands that address and LooksLikeMemberList to DownloadFile. AppendWbuList does the same for the
 * Welsh list and merges it into the TAV list. RecordTavListTime and TavListWarning both read the
 * TAV server's time-stamp page: the first stores the stamp, and the second compares it with the
 * stored one.
 */
#include "members/nbo_list_download.h"

#include <algorithm>

#include "base/file_helpers.h"
#include "base/text.h"
#include "net/internet_connected.h"
#include "net/text_download.h"
#include "platform/error_trap.h"

namespace pontaro {

namespace {

const ErrorSite kDownloadSite{"DownloadNBOList", OwnerKind::Module, "Members"};
constexpr std::size_t kListColumns = 6;

std::string ServerPath(const std::string& server, const std::string& path) {
  std::string address = Trim(server);
  if (address.empty()) return {};
  if (address.back() != '/') address += '/';
  return address + path;
}

std::optional<std::string> TavTime(const std::string& server) {
  const std::string address = ServerPath(server, "mpsysfiles/time.php");
  if (address.empty()) return std::nullopt;
  // A failed download stays nullopt and is passed on. Text without a line end is kept whole, since
  // find_first_of then gives npos and substr takes everything.
  std::optional<std::string> text = DownloadText(address);
  // The page's one line, without its line end.
  if (text) *text = Trim(text->substr(0, text->find_first_of("\r\n")));
  return text;
}

}  // namespace

std::string NboListAddress(const std::string& nbo, const std::string& server,
                           const std::string& list_file_name) {
  if (nbo == "TAV") return ServerPath(server, "mpsysfiles/" + list_file_name);
  if (nbo == "WBU") return ServerPath(server, "MembershipCurrent/WBUMembersList.csv");
  if (nbo == "CBF") return ServerPath(server, "Active_Members.csv");
  // The SBU setting already holds the whole address, so it is only trimmed.
  if (nbo == "SBU") return Trim(server);
  return {};
}

std::string StoredNboServer(Program& program, const std::string& nbo) {
  if (nbo == "TAV") return ReadSetting(program.settings, kTavServer);
  if (nbo == "WBU") return ReadSetting(program.settings, kWbuServer);
  if (nbo == "CBF") return ReadSetting(program.settings, kCbfServer);
  if (nbo == "SBU") return ReadSetting(program.settings, kSbuListAddress);
  return {};
}

bool LooksLikeMemberList(const std::string& text) {
  const std::size_t first_end = text.find('\n');
  // The find check comes first, so empty text returns false before back() is read.
  if (first_end == std::string::npos || text.back() != '\n') return false;
  const std::string first_line = text.substr(0, first_end);
  // Only the first line is counted: five commas mean six columns, which is enough.
  return static_cast<std::size_t>(std::count(first_line.begin(), first_line.end(), ',')) + 1 >=
         kListColumns;
}

bool DownloadNBOList(Program& program, const std::string& server, bool check_connection) {
  const std::string& nbo = program.nbo;
  UserDialogs& dialogs = program.dialogs;
  if (dialogs.Ask("Download the latest " + nbo + " Members file?", true) != Answer::Yes) {
    return false;
  }
  if (check_connection && !InternetConnected(program, false)) {
    dialogs.Message("Sorry - You need an Internet Connection for the Download");
    return false;
  }
  const auto& list_file = program.paths.member_list_download;
  // With no list file path there is no address, so the download below is never attempted.
  const std::string address = list_file.empty()
                                  ? std::string()
                                  : NboListAddress(nbo, server, list_file.filename().string());
  bool downloaded = false;
  // An exception inside ErrorTrap leaves downloaded false, so it ends in the same failure message
  // as a refused download.
  ErrorTrap(dialogs, kDownloadSite, [&] {
    downloaded = !address.empty() && DownloadFile(address, list_file, LooksLikeMemberList);
  });
  if (!downloaded) {
    dialogs.Message(nbo + " Members File failed to download?");
    return false;
  }
  dialogs.Message(nbo + " Members File downloaded. Converting for Bridgemate use...");
  return true;
}

bool AppendWbuList(Program& program, const std::string& wbu_server) {
  const std::filesystem::path& tav_list = program.paths.member_list_download;
  // The Welsh list gets its own file beside the TAV list, and FileMerge runs only when that
  // download succeeded and passed LooksLikeMemberList.
  const std::filesystem::path wbu_list = tav_list.parent_path() / "WBUMembersList.csv";
  const std::string address = NboListAddress("WBU", wbu_server, wbu_list.filename().string());
  bool appended = false;
  ErrorTrap(program.dialogs, kDownloadSite, [&] {
    appended = !address.empty() && DownloadFile(address, wbu_list, LooksLikeMemberList);
    if (appended) FileMerge(wbu_list, tav_list);
  });
  if (appended) program.dialogs.Message("WBU Database Appended");
  return appended;
}

bool RecordTavListTime(Program& program, const std::string& server) {
  const std::optional<std::string> time = TavTime(server);
  // An empty stamp is not stored, so the setting keeps its previous value.
  if (!time || time->empty()) return false;
  WriteSetting(program.settings, kTavTime, *time);
  return true;
}

std::string TavListWarning(Program& program, const std::string& server) {
  const std::optional<std::string> time = TavTime(server);
  const std::string stored = ReadSetting(program.settings, kTavTime);
  // The stamps are compared as text, character by character. There is no warning when the server
  // gives nothing or its stamp is not greater than the stored one.
  if (!time || time->empty() || *time <= stored) return {};
  return "Warning:\nTAV Member List out of date \nDownloaded " + stored + "\n Updated " + *time;
}

}  // namespace pontaro
