/*
 * Turns a DesktopMail into a platform-specific command and starts it. On Windows that is a
 * "mailto:" address with an empty program; elsewhere it is xdg-email with its arguments.
 * OpenDesktopMail refuses recipients that begin with "-", then either opens the address through
 * the shell or starts the program.
 */
#include "platform/desktop_mail.h"

#include <cctype>
#include <cstdio>

namespace pontaro {
namespace {

#ifdef _WIN32

// Percent-encodes every byte except letters, digits, "@", ".", "-" and "_"; a space becomes "%20".
std::string MailtoEncode(const std::string& text) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || byte == '@' || byte == '.' || byte == '-' || byte == '_') {
      encoded += c;
    } else {
      char hex[4];
      // Four chars hold "%", two hex digits and the terminator.
      std::snprintf(hex, sizeof hex, "%%%02X", byte);
      encoded += hex;
    }
  }
  return encoded;
}

DesktopMailCommand CommandFor(const DesktopMail& mail) {
  std::string address = "mailto:";
  std::string query = "?subject=" + MailtoEncode(mail.subject);
  // With no recipients the loop adds nothing, giving "mailto:?subject=..." with no address.
  if (mail.recipients.size() == 1) {
    address += MailtoEncode(mail.recipients.front());
  } else {
    for (const std::string& recipient : mail.recipients) query += "&bcc=" + MailtoEncode(recipient);
  }
  // The empty program tells OpenDesktopMail to open the single argument as a document.
  return {{}, {address + query}};
}

#else

// Every value follows its option as a separate argument, so none can pass for an option.
DesktopMailCommand CommandFor(const DesktopMail& mail) {
  DesktopMailCommand command{"xdg-email", {"--utf8", "--subject", mail.subject}};
  for (const auto& file : mail.attachments) {
    command.arguments.insert(command.arguments.end(), {"--attach", file.string()});
  }
  // A lone recipient is a plain argument; zero recipients pass none.
  if (mail.recipients.size() == 1) {
    command.arguments.push_back(mail.recipients.front());
  } else {
    for (const std::string& recipient : mail.recipients) {
      command.arguments.insert(command.arguments.end(), {"--bcc", recipient});
    }
  }
  return command;
}

#endif

}  // namespace

DesktopMailCommand DesktopMailCommandFor(const DesktopMail& mail) {
  return CommandFor(mail);
}

bool OpenDesktopMail(Shell& shell, const DesktopMail& mail) {
  // The mail program would read such an address as one of its options.
  for (const std::string& recipient : mail.recipients) {
    if (recipient.starts_with('-')) return false;
  }
  const DesktopMailCommand command = CommandFor(mail);
  // When the program is empty the command always has exactly one argument, the address.
  if (command.program.empty()) return shell.OpenDocument(command.arguments.front());
  return shell.StartProgram(command.program, command.arguments);
}

}  // namespace pontaro
