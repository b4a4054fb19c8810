/*
 * Delivers mail drafts and chooses who receives results. EmailSend sends a draft to the caller's
 * Send Email screen or to the desktop mail program, depending on the kUseDesktopMail setting.
 * EmailSetRecips reads the player database once. For each member, it weighs their results choice
 * against the ids PlayingIds collected from event n's teams.
 */
#include "app/email_send.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "members/member_file.h"
#include "names/combined_names.h"
#include "names/name_lookup.h"
#include "net/email_settings.h"
#include "platform/desktop_mail.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

constexpr const char* kDesktopMailNote =
    "Note If you have set MAPI on the Administration screen, you must have a MAPI compliant "
    "EMail program installed and set as your default Email";

bool Choice(const MemberRecord& member, EmailResultsChoice choice) {
  // The stored byte must equal the enum's value exactly.
  return member.EmailResults == static_cast<uint8_t>(choice);
}

// The player-database ids of the event's players who want results only when they play.
std::set<int> PlayingIds(Program& program, int n) {
  NameLookup lookup(program);
  const CombinedNames names = CombineNames(program.store, n, lookup);
  std::set<int> ids;
  for (int t = 1; t <= names.Count(); ++t) {
    for (const CombinedPlayer& player : names.Team(t).players) {
      if (Trim(player.entry).empty()) continue;
      const MemberRecord member = lookup.GetNameDetails(player.entry);
      // Members with id 0, another choice or a blank address are left out; "Always" members
      // qualify whether or not they play.
      if (member.PlayerID != 0 && Choice(member, EmailResultsChoice::kOnlyIfPlayer) &&
          !Trim(member.Email).empty()) {
        ids.insert(member.PlayerID);
      }
    }
  }
  return ids;
}

}  // namespace

void EmailSend(Program& program, const MailDraft& draft, const SendMailScreen& screen) {
  // The screen is used only when the setting is not "1" and a screen was supplied; an empty screen
  // falls back to the desktop mail program.
  if (ReadSetting(program.settings, kUseDesktopMail) != "1" && screen) {
    screen(draft);
    return;
  }
  if (!OpenDesktopMail(program.shell, {draft.recipients, draft.subject, draft.attachments})) {
    program.dialogs.Message(std::string(kDesktopMailNote) + "\n" +
                            CommonErrorText(kErrorFileNotFound, "The mail program did not start",
                                            {"EmailSend", OwnerKind::Module, "modInternet"}));
  }
}

std::optional<std::vector<std::string>> EmailSetRecips(Program& program, int n) {
  const std::set<int> playing = PlayingIds(program, n);
  std::vector<std::string> recipients;
  bool stopped = false;
  // Once stopped, each later member is skipped by the early return, since the walk itself carries
  // on to the end.
  ForEachMember(program.paths.members_file, [&](const MemberRecord& member) {
    const std::string address = Trim(member.Email);
    // Members who are not live, and blank addresses, are passed over before the choice is looked
    // at.
    if (stopped || !member.IsLive() || address.empty()) return;
    const bool wanted =
        Choice(member, EmailResultsChoice::kAlways) ||
        (Choice(member, EmailResultsChoice::kOnlyIfPlayer) && playing.contains(member.PlayerID));
    if (!wanted) return;
    if (EmailAddressValid(address)) {
      // Addresses are kept once, in database order: two members sharing one address give a single
      // recipient.
      if (std::find(recipients.begin(), recipients.end(), address) == recipients.end()) {
        recipients.push_back(address);
      }
      return;
    }
    // Any answer but Yes stops the walk, and the result is nullopt even if valid addresses were
    // already collected.
    stopped = program.dialogs.Ask("Invalid Email Address '" + address + "' for " +
                                  Trim(member.FirstName) + " " + Trim(member.Surname) +
                                  ". Continue?") != Answer::Yes;
  });
  if (stopped) return std::nullopt;
  // An empty list is reported here, so callers only need to test for nullopt.
  if (recipients.empty()) {
    program.dialogs.Message("No valid Recipient Email Address found?");
    return std::nullopt;
  }
  return recipients;
}

}  // namespace pontaro
