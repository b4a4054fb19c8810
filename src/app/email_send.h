#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "base/settings_table.h"
#include "net/send_mail_form.h"

namespace pontaro {

// 1: messages go to the desktop's own mail program; else to the "Send Email" screen.
inline constexpr StoredSetting kUseDesktopMail{"KVR", "Admin", "chkMAPI", "1"};

// The "Send Email" screen, filled from the draft and shown; the screens provide it.
using SendMailScreen = std::function<void(const MailDraft&)>;

// Hands the draft to the desktop's mail program, or to the screen when the settings say
// so. A mail program that cannot be started is reported with the note on the setting.
void EmailSend(Program& program, const MailDraft& draft, const SendMailScreen& screen);

// "Email Results to Players": the players to send to (below), each once. Nothing when
// there is none, or the scorer stopped at an invalid address (the reason shown).
// Players are those of every team of event n whose choice is "Only if Player"; anyone
// in the player database whose choice is "Always" receives it too, playing or not.
std::optional<std::vector<std::string>> EmailSetRecips(Program& program, int n);

}  // namespace pontaro
