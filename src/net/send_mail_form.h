#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "net/smtp_mail.h"

namespace pontaro {

// A message the program has composed, before it goes to a mail program or a screen.
struct MailDraft {
  std::vector<std::string> recipients;
  std::string subject;
  std::vector<std::filesystem::path> attachments;  // named by the program, never typed in
};

// The "Send Email" screen's fields.
struct SendMailForm {
  std::string from;
  std::string to;   // addresses joined by ";"
  std::string bcc;  // addresses joined by ";"
  std::string subject;
  std::string text;
  std::vector<std::filesystem::path> attachments;
};

// One recipient goes "To:", several all "Bcc:" with "To:" empty.
SendMailForm FormFor(const MailDraft& draft, const std::string& from);

// The message the form sends: addresses split at ";" (blanks around them dropped).
MailMessage MessageOf(const SendMailForm& form);

// "Error " + number, a line break, the description and two line breaks.
std::string SendFailureText(const MailOutcome& outcome);

}  // namespace pontaro
