#pragma once

#include <string>

#include "net/smtp_mail.h"
#include "platform/secret_store.h"
#include "platform/settings_store.h"

namespace pontaro {

// The "Send Email" screen's settings: application "KVR", section "Email".
struct EmailSettings {
  std::string from_address;    // "FromAddress"
  std::string smtp;            // "SMTP": the server's host name
  int port = 25;               // "Port"
  std::string user_name;       // "UserName"
  std::string password;        // kept in the secret store, never in the settings file
  bool authorisation = false;  // "chkAuthorisation"
  bool remote_server = false;  // "chkRemoteServer"
  bool ssl = false;            // "chkSSL"
};

inline constexpr const char* kSmtpPasswordKey = "KVR/Email/Password";

EmailSettings ReadEmailSettings(SettingsStore& settings, SecretStore& secrets);
// True when the password was kept safely, false when it lasts only for this run.
bool SaveEmailSettings(SettingsStore& settings, SecretStore& secrets, const EmailSettings& values);

// The server the settings name; without "Remote Server" the mail server of this computer.
SmtpServer SmtpServerOf(const EmailSettings& settings);

// True when the text holds both "@" and ".".
bool EmailAddressValid(const std::string& text);

}  // namespace pontaro
