#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/program.h"
#include "net/ftp_client.h"
#include "platform/secret_store.h"
#include "platform/settings_store.h"

namespace pontaro {

// Where the live results go: application "KVR", section "Bridgemate".
struct FtpUploadSettings {
  std::string host_name;  // "HostName": a host, optionally with "ftp://" and a folder
  std::string user_name;  // "UserName"
  std::string web_page;   // "WebPage": the remote file name
  std::string password;   // kept in the secret store, used for the login only, never logged
};

// Where the FTP password is kept in the secret store.
inline constexpr const char* kFtpPasswordKey = "KVR/Bridgemate/Password";

// The upload settings with the password from the secret store. A "Password" that an
// earlier version left in the settings file is moved into the store, and blanked in the
// file only once the store has kept it safely (until then it is still used from there).
FtpUploadSettings ReadFtpUploadSettings(SettingsStore& settings, SecretStore& secrets);
FtpUploadSettings ReadFtpUploadSettings(Program& program);

// Writes "HostName", "UserName" and "WebPage" to the settings and the password to the
// secret store; the settings file never keeps a password. True when the password was
// kept safely, false when it lasts only for this run.
bool SaveFtpUploadSettings(SettingsStore& settings, SecretStore& secrets,
                           const FtpUploadSettings& values);

// Seconds as "###,##0.00" (1234.5 -> "1,234.50").
std::string FormatUploadSeconds(double seconds);

// An error text cut into pieces of 80 characters, as the upload log shows it.
std::vector<std::string> SplitLogPieces(const std::string& text);

// Where the upload writes its lines.
using UploadLogWriter = std::function<void(const std::string&)>;

// Uploads the local file (binary, active mode) to the host of the settings under the
// "WebPage" name (the local file's name when empty). Logs "Connected" after the login,
// then "CL: Uploaded in " + seconds + " seconds." or the client's error text. True when
// the file arrived.
bool BMFTPUploadCL(Program& program, const std::filesystem::path& local_file,
                   const UploadLogWriter& log);
bool BMFTPUploadCL(const FtpUploadSettings& settings, const std::filesystem::path& local_file,
                   const UploadLogWriter& log);

}  // namespace pontaro
