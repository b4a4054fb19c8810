/*
 * Reads and saves the live-results FTP settings and uploads one file with them, logging progress
 * through a caller-given writer. The plain fields go through the settings table and the password
 * through the secret store. BMFTPUploadCL checks the local file, opens an active, binary FtpClient
 * session, uploads, and logs the elapsed time, or logs the client's error in 80-character pieces.
 */
#include "net/ftp_upload.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "base/settings_table.h"
#include "base/text.h"
#include "net/stored_password.h"

namespace pontaro {
namespace {

constexpr const char* kLiveApp = "KVR";
constexpr const char* kLiveSection = "Bridgemate";
constexpr StoredPassword kPassword{{kLiveApp, kLiveSection, "Password", ""}, kFtpPasswordKey};
// What the settings file holds; the password never.
constexpr SettingField<FtpUploadSettings> kPlainFields[] = {
    {"HostName", "", &FtpUploadSettings::host_name},
    {"UserName", "", &FtpUploadSettings::user_name},
    {"WebPage", "", &FtpUploadSettings::web_page},
};
constexpr std::size_t kLogPieceLength = 80;

void LogError(const UploadLogWriter& log, const std::string& text) {
  for (const std::string& piece : SplitLogPieces(text)) log(piece);
}

FtpUploadSettings ReadPlainUploadSettings(SettingsStore& settings) {
  FtpUploadSettings result;
  LoadSettings<FtpUploadSettings>(settings, kLiveApp, kLiveSection, kPlainFields, result);
  // Only the host and the remote name are trimmed; the user name is kept as stored.
  result.host_name = Trim(result.host_name);
  result.web_page = Trim(result.web_page);
  return result;
}

}  // namespace

FtpUploadSettings ReadFtpUploadSettings(SettingsStore& settings, SecretStore& secrets) {
  FtpUploadSettings result = ReadPlainUploadSettings(settings);
  result.password = ReadStoredPassword(settings, secrets, kPassword);
  return result;
}

FtpUploadSettings ReadFtpUploadSettings(Program& program) {
  return ReadFtpUploadSettings(program.settings, *program.secrets);
}

bool SaveFtpUploadSettings(SettingsStore& settings, SecretStore& secrets,
                           const FtpUploadSettings& values) {
  SaveSettings<FtpUploadSettings>(settings, kLiveApp, kLiveSection, kPlainFields, values);
  return SaveStoredPassword(settings, secrets, kPassword, values.password);
}

std::string FormatUploadSeconds(double seconds) {
  // Rounds the magnitude to hundredths first, so 1.999 gives "2.00" rather than "1.100".
  const long long hundredths = std::llround(std::fabs(seconds) * 100.0);
  std::string whole = std::to_string(hundredths / 100);
  // Inserts a comma every three digits, counting from the right: "1234567" gets one at 4, then at
  // 1, giving "1,234,567".
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) {
    whole.insert(static_cast<std::size_t>(at), ",");
  }
  char fraction[4];
  std::snprintf(fraction, sizeof fraction, "%02lld", hundredths % 100);
  // The minus sign appears only when the rounded value is not zero, so -0.004 gives "0.00".
  return (seconds < 0 && hundredths > 0 ? "-" : "") + whole + "." + fraction;
}

std::vector<std::string> SplitLogPieces(const std::string& text) {
  std::vector<std::string> pieces;
  // An empty text gives no pieces, so LogError then logs nothing; 170 characters give pieces of
  // 80, 80 and 10.
  for (std::size_t at = 0; at < text.size(); at += kLogPieceLength) {
    pieces.push_back(text.substr(at, kLogPieceLength));
  }
  return pieces;
}

bool BMFTPUploadCL(Program& program, const std::filesystem::path& local_file,
                   const UploadLogWriter& log) {
  return BMFTPUploadCL(ReadFtpUploadSettings(program), local_file, log);
}

bool BMFTPUploadCL(const FtpUploadSettings& settings, const std::filesystem::path& local_file,
                   const UploadLogWriter& log) {
  std::error_code missing;
  // The file is checked before connecting, so a missing file never reaches the server.
  if (!std::filesystem::is_regular_file(local_file, missing)) {
    LogError(log, "Cannot open " + local_file.string());
    return false;
  }
  const std::string remote =
      settings.web_page.empty() ? local_file.filename().string() : settings.web_page;
  // Timing starts before Open, so the logged time includes connecting and logging in.
  const auto start = std::chrono::steady_clock::now();
  FtpClient client;
  // The callback refers to the caller's log, which outlives the client, since the client ends with
  // this function.
  client.OnLoggedIn([&log] { log("Connected"); });
  client.SetPassive(false);
  client.SetBinary(true);
  // The || short-circuits, so a failed login skips the upload and its error is the one logged.
  if (!client.Open(settings.host_name, settings.user_name, settings.password) ||
      !client.Upload(local_file, remote)) {
    LogError(log, client.LastError());
    return false;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  log("CL: Uploaded in " + FormatUploadSeconds(elapsed.count()) + " seconds.");
  return true;
}

}  // namespace pontaro
