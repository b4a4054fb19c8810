// email results N: the results e-mail to the players, straight to a mail server.
#include <cstdlib>
#include <iostream>

#include "app/email_messages.h"
#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "net/email_settings.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "reports/report_hooks.h"

namespace pontaro {
namespace {

// The password never travels on the command line, where other users could read it.
constexpr const char* kPasswordVariable = "PONTARO_SMTP_PASSWORD";

SmtpServer ServerArgument(const Arguments& args) {
  // rfind takes the last colon, so "mail:587" gives host "mail" and port 587; a missing colon or
  // an empty host is a usage error, and the port must be 1 to 65535.
  const std::string smtp = args.Required("smtp", 255);
  const std::size_t colon = smtp.rfind(':');
  if (colon == std::string::npos || colon == 0) throw UsageError{"--smtp must be HOST:PORT"};
  SmtpServer server;
  server.host = smtp.substr(0, colon);
  server.port = NumberIn(smtp.substr(colon + 1), 1, 65535, "the --smtp port");
  server.ssl = args.Flag("ssl");
  // --user turns on authentication; the password comes from the environment, converted to ANSI,
  // and is empty when the variable is unset.
  if (const std::optional<std::string> user = args.Optional("user")) {
    server.authenticate = true;
    server.user_name = *user;
    const char* password = std::getenv(kPasswordVariable);
    server.password = password != nullptr ? Utf8ToAnsi(password) : "";
  }
  return server;
}

}  // namespace

int RunEmailCommand(Program& program, const Arguments& args) {
  const auto& words = args.words;
  if (words.size() != 3 || words[1] != "results") {
    throw UsageError{"usage: email results N --smtp HOST:PORT"};
  }
  const int n = EventNumberArgument(words[2]);
  const SmtpServer server = ServerArgument(args);
  // Without --from, the stored settings' sender is used; either way it must pass
  // EmailAddressValid.
  std::string from = args.Optional("from").value_or("");
  if (from.empty()) from = ReadEmailSettings(program.settings, *program.secrets).from_address;
  if (!EmailAddressValid(from)) throw UsageError{"--from must be an e-mail address"};

  bool in_use = false;
  std::optional<MailMessage> message;
  const bool ok = ErrorTrap(program.dialogs, {"EmailResults", OwnerKind::Module, "pontaro"}, [&] {
    LoadNewEvent(program, n);
    in_use = program.store.Events(n).SlotNumber != 0;
    if (!in_use) return;
    // Any answer other than Yes leaves message empty, so the command fails after the trap.
    if (program.dialogs.Ask("Email the results of event " + std::to_string(n) +
                            " to the players?") != Answer::Yes) {
      return;
    }
    if (const std::optional<MailDraft> draft =
            ResultsMailDraft(program, ReportRun{}, StandardReportHooks())) {
      message = MessageOf(FormFor(*draft, from));
    }
  });
  // Checked in this order: a trapped error, an empty slot (reported with its own exit code), then
  // no message drafted.
  if (!ok) return kExitFailed;
  if (!in_use) return EventNotInUse(n);
  if (!message) return kExitFailed;
  // Sending happens after the trap, so an SMTP failure prints its text on standard error instead
  // of going to the dialogs.
  const MailOutcome outcome = SendSmtpMail(server, *message);
  if (!outcome.sent) {
    std::cerr << AnsiToUtf8(SendFailureText(outcome)) << "Error sending Email\n";
    return kExitFailed;
  }
  // On success every recipient is printed, the To list first, then Bcc.
  for (const auto* list : {&message->to, &message->bcc}) {
    for (const std::string& recipient : *list) std::cout << AnsiToUtf8(recipient) << '\n';
  }
  return kExitOk;
}

}  // namespace pontaro
