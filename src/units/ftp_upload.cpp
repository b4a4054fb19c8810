#include "units/ftp_upload.h"

#include <curl/curl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>

#include "base/settings_table.h"
#include "base/text.h"

namespace pontaro {
namespace {

constexpr const char* kLiveApp = "KVR";
constexpr const char* kLiveSection = "Bridgemate";
constexpr const char* kPasswordValue = "Password";  // where earlier versions kept it in clear
// What the settings file holds; the password never.
constexpr SettingField<FtpUploadSettings> kPlainFields[] = {
    {"HostName", "", &FtpUploadSettings::host_name},
    {"UserName", "", &FtpUploadSettings::user_name},
    {"WebPage", "", &FtpUploadSettings::web_page},
};
// Longer log text is split; 170 characters give pieces of 80, 80 and 10.
constexpr std::size_t kLogPieceLength = 80;
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kAcceptTimeoutMs = 30000;
// A transfer that stalls (under 1 byte a second for 30 s) is given up, not waited for.
constexpr long kLowSpeedBytes = 1;
constexpr long kLowSpeedSeconds = 30;

// curl_global_init must run before any handle is made and is not thread-safe, so call_once guards
// it for uploads started from any thread.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

struct TransferState {
  std::ifstream* input = nullptr;
  const UnitLogWriter* log = nullptr;
  bool connected = false;
};

// libcurl calls this for the next chunk of the upload; the count returned is what was read, and 0
// at end of file ends the transfer.
std::size_t ReadLocalFile(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* state = static_cast<TransferState*>(user);
  state->input->read(buffer, static_cast<std::streamsize>(size * count));
  return static_cast<std::size_t>(state->input->gcount());
}

// The server's replies arrive here; a 230 reply ends the login.
std::size_t ServerReply(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* state = static_cast<TransferState*>(user);
  const std::size_t length = size * count;
  if (!state->connected && length >= 3 && std::string_view(buffer, 3) == "230") {
    state->connected = true;
    (*state->log)("Connected");
  }
  // Returning anything but the full length would make libcurl abort the transfer.
  return length;
}

bool StartsWithFtp(const std::string& host) {
  return ToLower(host.substr(0, 6)) == "ftp://";
}

// The password must never reach the log, even if a server echoes it back.
std::string HidePassword(std::string text, const std::string& password) {
  if (password.empty()) return text;
  for (std::size_t at = text.find(password); at != std::string::npos;
       at = text.find(password, at)) {
    text.replace(at, password.size(), "****");
  }
  return text;
}

void LogError(const UnitLogWriter& log, const std::string& text) {
  for (const std::string& piece : SplitLogPieces(text)) log(piece);
}

FtpUploadSettings ReadPlainUploadSettings(SettingsStore& settings) {
  FtpUploadSettings result;
  LoadSettings<FtpUploadSettings>(settings, kLiveApp, kLiveSection, kPlainFields, result);
  // Host and page are trimmed here too, so a stray space in the file does not reach the URL.
  result.host_name = Trim(result.host_name);
  result.web_page = Trim(result.web_page);
  return result;
}

}  // namespace

FtpUploadSettings ReadFtpUploadSettings(SettingsStore& settings, SecretStore& secrets) {
  FtpUploadSettings result = ReadPlainUploadSettings(settings);
  // The settings API has no single-value delete; an empty value holds no secret.
  const std::string left_in_file = settings.Get(kLiveApp, kLiveSection, kPasswordValue);
  // A password still in the settings file wins over the secret store; it is blanked in the file
  // only after the secret store accepted it, so it is not lost, and it is returned either way.
  if (!left_in_file.empty()) {
    result.password = left_in_file;
    if (secrets.Write(kFtpPasswordKey, left_in_file)) {
      settings.Set(kLiveApp, kLiveSection, kPasswordValue, "");
    }
    return result;
  }
  result.password = secrets.Read(kFtpPasswordKey).value_or("");
  return result;
}

FtpUploadSettings ReadFtpUploadSettings(Program& program) {
  return ReadFtpUploadSettings(program.settings, *program.secrets);
}

bool SaveFtpUploadSettings(SettingsStore& settings, SecretStore& secrets,
                           const FtpUploadSettings& values) {
  SaveSettings<FtpUploadSettings>(settings, kLiveApp, kLiveSection, kPlainFields, values);
  // A leftover password in the file is blanked on every save, whatever the secret store then
  // answers.
  if (!settings.Get(kLiveApp, kLiveSection, kPasswordValue).empty()) {
    settings.Set(kLiveApp, kLiveSection, kPasswordValue, "");
  }
  // The result is the secret store's answer alone; an empty password removes the stored one
  // instead of writing an empty secret.
  if (values.password.empty()) return secrets.Remove(kFtpPasswordKey);
  return secrets.Write(kFtpPasswordKey, values.password);
}

std::string FtpUploadUrl(const std::string& host_name, const std::string& remote_name) {
  std::string url = StartsWithFtp(host_name) ? host_name : "ftp://" + host_name;
  if (url.empty() || url.back() != '/') url += '/';
  InitCurlOnce();
  char* escaped =
      curl_easy_escape(nullptr, remote_name.c_str(), static_cast<int>(remote_name.size()));
  if (escaped != nullptr) {
    url += escaped;
    curl_free(escaped);
  }
  return url;
}

std::string FormatUploadSeconds(double seconds) {
  // Rounds to hundredths first, so 59.999 becomes "60.00"; 1234.567 gives hundredths 123457, whole
  // "1,234" and fraction "57", hence "1,234.57".
  const long long hundredths = std::llround(std::fabs(seconds) * 100.0);
  std::string whole = std::to_string(hundredths / 100);
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) {
    whole.insert(static_cast<std::size_t>(at), ",");
  }
  char fraction[4];
  std::snprintf(fraction, sizeof fraction, "%02lld", hundredths % 100);
  // The minus sign is dropped when the rounded value is zero, so -0.004 shows as "0.00".
  return (seconds < 0 && hundredths > 0 ? "-" : "") + whole + "." + fraction;
}

std::vector<std::string> SplitLogPieces(const std::string& text) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < text.size(); at += kLogPieceLength) {
    pieces.push_back(text.substr(at, kLogPieceLength));
  }
  return pieces;
}

bool BMFTPUploadCL(Program& program, const std::filesystem::path& local_file,
                   const UnitLogWriter& log) {
  return BMFTPUploadCL(ReadFtpUploadSettings(program), local_file, log);
}

bool BMFTPUploadCL(const FtpUploadSettings& settings, const std::filesystem::path& local_file,
                   const UnitLogWriter& log) {
  std::ifstream input(local_file, std::ios::binary);
  std::error_code size_error;
  const auto size = std::filesystem::file_size(local_file, size_error);
  // The size is needed up front because it is handed to libcurl as the upload size.
  if (!input || size_error) {
    LogError(log, "Cannot open " + local_file.string());
    return false;
  }
  InitCurlOnce();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    LogError(log, "Cannot start the FTP client");
    return false;
  }
  const std::string remote =
      settings.web_page.empty() ? local_file.filename().string() : settings.web_page;
  const std::string url = FtpUploadUrl(settings.host_name, remote);
  TransferState state{&input, &log, false};
  char error_text[CURL_ERROR_SIZE] = {};

  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_USERNAME, settings.user_name.c_str());
  curl_easy_setopt(handle, CURLOPT_PASSWORD, settings.password.c_str());
  curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle, CURLOPT_TRANSFERTEXT, 0L);  // TYPE I
  curl_easy_setopt(handle, CURLOPT_FTPPORT, "-");      // active, on the control link's address
  curl_easy_setopt(handle, CURLOPT_ACCEPTTIMEOUT_MS, kAcceptTimeoutMs);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
  // No signals are used for timeouts, as libcurl needs when the upload runs off the main thread.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_READFUNCTION, ReadLocalFile);
  curl_easy_setopt(handle, CURLOPT_READDATA, &state);
  curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, ServerReply);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &state);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_text);

  const auto start = std::chrono::steady_clock::now();
  const CURLcode code = curl_easy_perform(handle);
  if (code != CURLE_OK) {
    // libcurl's detailed error text is preferred; the generic text for the code is used when the
    // buffer stayed empty.
    const std::string text = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
    LogError(log, HidePassword(text, settings.password));
    return false;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  log("CL: Uploaded in " + FormatUploadSeconds(elapsed.count()) + " seconds.");
  return true;
}

}  // namespace pontaro
