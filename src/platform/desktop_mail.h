#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace pontaro {

// A message handed to the desktop's own mail program, which shows it for the user to
// send. One recipient goes "To", several each as a blind copy.
struct DesktopMail {
  std::vector<std::string> recipients;
  std::string subject;
  std::vector<std::filesystem::path> attachments;
};

// How it is handed over: on Linux the program xdg-email with its arguments; elsewhere a
// "mailto:" address for the shell to open (program empty), which carries no attachments.
struct DesktopMailCommand {
  std::filesystem::path program;
  std::vector<std::string> arguments;
};
DesktopMailCommand DesktopMailCommandFor(const DesktopMail& mail);

// False when the mail program could not be started, or a recipient begins with "-".
bool OpenDesktopMail(Shell& shell, const DesktopMail& mail);

}  // namespace pontaro
