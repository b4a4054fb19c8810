/*
 * Downloads the grading service's XML list for a club, maps each national number to a grade name,
 * and rewrites the player file with those grades set on live players. SetClubMemberGrades builds
 * the request address, parses the reply with pugixml and lets ReplyGrades collect the grades or
 * stop on a failure node. Only once the reply is accepted does it read every record, change grades
 * in memory and write the whole list back under an error trap. The club number is kept in the
 * settings under the program folder's "Admin" "ClubId".
 */
#include "members/club_grades.h"

#include <pugixml.hpp>
#include <unordered_map>

#include "base/file_helpers.h"
#include "base/text.h"
#include "members/member_codes.h"
#include "members/member_file.h"
#include "net/http_client.h"
#include "net/text_download.h"
#include "platform/error_trap.h"

namespace pontaro {

namespace {

const ErrorSite kSite{"cmdSetKPGs_Click", OwnerKind::Form, "frmMembers"};

// Used both for the club number sent in the request and for each player's number looked up in the
// reply. Numbers shorter than eight characters are left-padded with zeros ("1234" becomes
// "00001234"); longer ones are kept as they are.
std::string EightDigits(const std::string& number) {
  std::string digits = Trim(number);
  if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
  return digits;
}

// The grade name of each national number in the reply; a reply the run must stop on
// is shown and gives none.
std::optional<std::unordered_map<std::string, std::string>> ReplyGrades(
    UserDialogs& dialogs, const pugi::xml_node response) {
  std::unordered_map<std::string, std::string> grades;
  for (pugi::xml_node child : response.children()) {
    const std::string_view name = child.name();
    // A failure node ends the parse at once, even if Member nodes came before it, and its text is
    // shown.
    if (name == "failure") {
      dialogs.Message(child.text().get());
      return std::nullopt;
    }
    if (name != "Member") continue;
    if (!child.first_child()) {
      dialogs.Message("Unexpected XML format - Member has no child nodes");
      return std::nullopt;
    }
    const pugi::xml_node grade = child.child("GradeBand");
    // A Member without a GradeBand child is skipped. When a number appears twice, emplace keeps
    // the first grade seen.
    if (grade) grades.emplace(Trim(child.child("TAV").text().get()), grade.text().get());
  }
  return grades;
}

}  // namespace

std::string StoredClubId(Program& program) {
  return program.settings.Get(program.FolderApp(), "Admin", "ClubId", "");
}

void StoreClubId(Program& program, const std::string& club) {
  program.settings.Set(program.FolderApp(), "Admin", "ClubId", club);
}

bool SetClubMemberGrades(Program& program, const std::string& server, const std::string& club,
                         const std::string& password) {
  UserDialogs& dialogs = program.dialogs;
  if (Trim(club).empty() || password.empty()) {
    dialogs.Message("Please set Club Number & Password above");
    return false;
  }
  std::string address = Trim(server);
  if (!address.empty() && address.back() != '/') address += '/';
  address += "members/api/api.php?uid=" + HTTPClass::URLEncode(EightDigits(club)) +
             "&pw=" + HTTPClass::URLEncode(password) + "&cm=all";
  // A blank server skips the download and is reported the same way as a reply that did not load.
  const std::optional<std::string> reply =
      Trim(server).empty() ? std::nullopt : DownloadText(address, 16 * 1024 * 1024);
  pugi::xml_document document;
  if (!reply || !document.load_string(reply->c_str())) {
    dialogs.Message("KPR Load failed - No Internet Connection?");
    return false;
  }
  const pugi::xml_node response = document.child("response");
  if (!response.first_child()) {
    dialogs.Message("Unexpected XML format");
    return false;
  }
  const auto grades = ReplyGrades(dialogs, response);
  if (!grades) return false;
  // The whole file is read into memory first and written back as one list, so deleted records are
  // carried over unchanged. A throw inside is shown by ErrorTrap and makes ok false.
  const bool ok = ErrorTrap(dialogs, kSite, [&] {
    std::vector<MemberRecord> players;
    ForEachMember(program.paths.members_file,
                  [&](const MemberRecord& record) { players.push_back(record); });
    for (MemberRecord& player : players) {
      if (!player.IsLive()) continue;
      const auto found = grades->find(EightDigits(player.NBONumber));
      // GradeCode gives 0 for a name it does not know, so an unrecognised grade name clears the
      // player's grade.
      if (found != grades->end()) player.Grade = static_cast<uint8_t>(GradeCode(found->second));
    }
    WriteMemberFile(program.paths.members_file, std::move(players));
  });
  if (!ok) return false;
  dialogs.Message("Update Complete");
  return true;
}

}  // namespace pontaro
