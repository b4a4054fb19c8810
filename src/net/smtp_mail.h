#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pontaro {

// The mail server and how to reach it.
struct SmtpServer {
  std::string host;
  int port = 25;
  bool authenticate = false;
  std::string user_name;
  std::string password;  // used for the login only, never shown or logged
  // Port 465 speaks TLS from the start; any other port must switch to it (STARTTLS).
  // Without it the switch is still made whenever the server offers it.
  bool ssl = false;
  long timeout_seconds = 60;
};

// One message; texts are Windows-1252 like all core text.
struct MailMessage {
  std::string from;
  std::vector<std::string> to;
  std::vector<std::string> bcc;  // receive it without being named in the message
  std::string subject;
  std::string body;
  std::vector<std::filesystem::path> attachments;  // each a MIME part under its file name
};

struct MailOutcome {
  bool sent = false;
  int error_number = 0;
  std::string description;
};

// Sends the message in one session; nothing is sent when any step fails. A header field
// holding a line end is refused before connecting, so no text can add headers of its own.
MailOutcome SendSmtpMail(const SmtpServer& server, const MailMessage& message);

// Non-ASCII text as a MIME encoded word (UTF-8, quoted-printable); ASCII as it is.
std::string MailHeaderText(const std::string& ansi_text);

}  // namespace pontaro
