/*
 * Loads and saves the "Send Email" screen's settings, keeping the password apart from the plain
 * fields in the secret store, and turns them into the SMTP server to send through. Plain fields go
 * through the shared settings table; the password goes through the stored-password helpers under
 * its own key.
 */
#include "net/email_settings.h"

#include "base/settings_table.h"
#include "base/text.h"
#include "net/stored_password.h"

namespace pontaro {
namespace {

constexpr const char* kApp = "KVR";
constexpr const char* kSection = "Email";
constexpr SettingField<EmailSettings> kPlainFields[] = {
    {"FromAddress", "", &EmailSettings::from_address},
    {"SMTP", "", &EmailSettings::smtp},
    {"Port", "25", &EmailSettings::port},
    {"UserName", "", &EmailSettings::user_name},
    {"chkAuthorisation", "0", &EmailSettings::authorisation},
    {"chkRemoteServer", "0", &EmailSettings::remote_server},
    {"chkSSL", "0", &EmailSettings::ssl},
};
constexpr StoredPassword kPassword{{kApp, kSection, "Password", ""}, kSmtpPasswordKey};
constexpr const char* kThisComputer = "localhost";

}  // namespace

EmailSettings ReadEmailSettings(SettingsStore& settings, SecretStore& secrets) {
  EmailSettings values;
  // The plain fields come first; the password read that follows replaces whatever value the loaded
  // fields left in it.
  LoadSettings<EmailSettings>(settings, kApp, kSection, kPlainFields, values);
  values.password = ReadStoredPassword(settings, secrets, kPassword);
  return values;
}

bool SaveEmailSettings(SettingsStore& settings, SecretStore& secrets, const EmailSettings& values) {
  SaveSettings<EmailSettings>(settings, kApp, kSection, kPlainFields, values);
  // The plain fields are always written; only the password's outcome decides the result.
  return SaveStoredPassword(settings, secrets, kPassword, values.password);
}

SmtpServer SmtpServerOf(const EmailSettings& settings) {
  SmtpServer server;
  // Only the remote host name is trimmed; without "Remote Server" the host, the port and the login
  // settings are all ignored.
  server.host = settings.remote_server ? Trim(settings.smtp) : kThisComputer;
  server.port = settings.remote_server ? settings.port : 25;
  // Authorisation counts only for a remote server, so a local send never carries a user name, a
  // password or the SSL choice.
  server.authenticate = settings.remote_server && settings.authorisation;
  if (server.authenticate) {
    server.user_name = settings.user_name;
    server.password = settings.password;
    server.ssl = settings.ssl;
  }
  return server;
}

bool EmailAddressValid(const std::string& text) {
  // Only the presence of each character is checked, not their order, so "x.y@z" passes.
  return text.find('@') != std::string::npos && text.find('.') != std::string::npos;
}

}  // namespace pontaro
