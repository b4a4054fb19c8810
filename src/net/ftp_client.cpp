/*
 * Runs an FTP session on one reused libcurl handle, with upload, download, listing and server
 * commands over a single login. Open sets the credentials once and probes the login; every later
 * operation calls Prepare to reset the per-operation options and build the URL, then Perform to
 * run it. Perform records LastError or clears it, and feeds each server reply to a watcher that
 * fires the logged-in callback once per connection. The handle, host, password and logged-in flag
 * are shared state, dropped by Close.
 */
#include "net/ftp_client.h"

#include <cstdio>
#include <fstream>

#include "base/text.h"

namespace pontaro {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kAcceptTimeoutMs = 30000;
// A transfer that stalls (under 1 byte a second for 30 s) is given up, not waited for.
constexpr long kLowSpeedBytes = 1;
constexpr long kLowSpeedSeconds = 30;

// Each path part is escaped on its own, so a "/" inside a part is escaped too. A failed escape
// yields an empty part.
std::string Escape(const std::string& part) {
  char* escaped = curl_easy_escape(nullptr, part.c_str(), static_cast<int>(part.size()));
  if (escaped == nullptr) return "";
  std::string result = escaped;
  curl_free(escaped);
  return result;
}

// A short count tells libcurl that the file has ended: a read of 0 bytes at end of file ends the
// upload.
std::size_t ReadFromFile(char* buffer, std::size_t size, std::size_t count, void* file) {
  auto* input = static_cast<std::ifstream*>(file);
  input->read(buffer, static_cast<std::streamsize>(size * count));
  return static_cast<std::size_t>(input->gcount());
}

std::size_t WriteToFile(char* buffer, std::size_t size, std::size_t count, void* file) {
  auto* output = static_cast<std::ofstream*>(file);
  output->write(buffer, static_cast<std::streamsize>(size * count));
  // Returning fewer bytes than given makes libcurl abort the transfer when the stream has failed.
  return *output ? size * count : 0;
}

// Bundles pointers to the client's flag and callback so one user-data pointer can reach both from
// the reply callback.
struct LoginWatch {
  bool* logged_in;
  const std::function<void()>* on_logged_in;
};

// The server's replies arrive here; a 230 reply ends the login.
std::size_t ServerReply(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* watch = static_cast<LoginWatch*>(user);
  const std::size_t length = size * count;
  // The flag stops the callback from firing again on later 230 replies; Close resets it.
  if (!*watch->logged_in && length >= 3 && std::string_view(buffer, 3) == "230") {
    *watch->logged_in = true;
    if (*watch->on_logged_in) (*watch->on_logged_in)();
  }
  return length;
}

// Splits a listing on "\n", drops "\r" and skips empty lines: "a\r\n\r\nb" gives {"a", "b"}.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::string FtpUploadUrl(const std::string& host_name, const std::string& remote_path) {
  NewCurlEasy();  // the escaping needs the library set up
  std::string url = ToLower(host_name.substr(0, 6)) == "ftp://" ? host_name : "ftp://" + host_name;
  // An empty remote path leaves the URL ending in "/", which names the host's folder; Open and
  // Commands rely on this.
  if (url.back() != '/') url += '/';
  std::size_t start = 0;
  for (std::size_t slash; (slash = remote_path.find('/', start)) != std::string::npos;
       start = slash + 1) {
    url += Escape(remote_path.substr(start, slash - start)) + "/";
  }
  return url + Escape(remote_path.substr(start));
}

// The credentials are set once here; Prepare never resets them, so they stay on the handle for
// every later operation until Close.
bool FtpClient::Open(const std::string& host, const std::string& user,
                     const std::string& password) {
  Close();
  curl_ = NewCurlEasy();
  if (!curl_) return Refuse("Cannot start the FTP client");
  // The check comes before anything is stored, so a refused login leaves the handle set up but
  // without credentials.
  if (HasLineBreak(user) || HasLineBreak(password)) return Refuse("Invalid user name or password");
  host_ = host;
  password_ = password;
  curl_easy_setopt(curl_.get(), CURLOPT_USERNAME, user.c_str());
  curl_easy_setopt(curl_.get(), CURLOPT_PASSWORD, password.c_str());
  // The login alone: no listing, no transfer.
  CURL* handle = Prepare("");
  curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
  return Perform(handle);
}

CURL* FtpClient::Prepare(const std::string& remote_path) {
  CURL* handle = curl_.get();
  // Options of an earlier operation must not leak into this one.
  curl_easy_setopt(handle, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(handle, CURLOPT_DIRLISTONLY, 0L);
  // Commands frees its list after each call, so a stale list pointer must not survive into the
  // next transfer.
  curl_easy_setopt(handle, CURLOPT_POSTQUOTE, nullptr);
  curl_easy_setopt(handle, CURLOPT_URL, FtpUploadUrl(host_, remote_path).c_str());
  // When not binary, libcurl uses ASCII (text) mode for the transfer.
  curl_easy_setopt(handle, CURLOPT_TRANSFERTEXT, binary_ ? 0L : 1L);
  // Active on the control connection's own address.
  curl_easy_setopt(handle, CURLOPT_FTPPORT, passive_ ? nullptr : "-");
  curl_easy_setopt(handle, CURLOPT_ACCEPTTIMEOUT_MS, kAcceptTimeoutMs);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, ServerReply);
  return handle;
}

bool FtpClient::Perform(CURL* handle) {
  // The watcher lives on this stack frame, so the header data is set again on each call.
  LoginWatch watch{&logged_in_, &on_logged_in_};
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &watch);
  char detail[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);
  const CURLcode code = curl_easy_perform(handle);
  // The detail buffer is local; the handle must not keep pointing at it after return.
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, nullptr);
  if (code == CURLE_OK) {
    last_error_.clear();
    return true;
  }
  // Server replies can echo the login, so the password is hidden from the stored error.
  last_error_ = HidePassword(CurlErrorText(code, detail), password_);
  return false;
}

bool FtpClient::Refuse(const std::string& text) {
  last_error_ = text;
  return false;
}

bool FtpClient::Upload(const std::filesystem::path& local_file, const std::string& remote_name) {
  if (!curl_) return Refuse("Not connected");
  if (HasLineBreak(remote_name)) return Refuse("Invalid file name " + remote_name);
  std::ifstream input(local_file, std::ios::binary);
  std::error_code size_error;
  const auto size = std::filesystem::file_size(local_file, size_error);
  // The size is told to the server in advance, so a file whose size cannot be read is refused
  // before any transfer.
  if (!input || size_error) return Refuse("Cannot open " + local_file.string());
  CURL* handle = Prepare(remote_name);
  curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle, CURLOPT_READFUNCTION, ReadFromFile);
  curl_easy_setopt(handle, CURLOPT_READDATA, &input);
  curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
  return Perform(handle);
}

bool FtpClient::Download(const std::string& remote_name, const std::filesystem::path& local_file) {
  if (!curl_) return Refuse("Not connected");
  if (HasLineBreak(remote_name)) return Refuse("Invalid file name " + remote_name);
  // The download goes to "<name>.part" (for example "Ranks1.htm.part") and is renamed only when
  // complete, so a failure never leaves a partial file under the real name.
  std::filesystem::path partial = local_file;
  partial += ".part";
  bool arrived = false;
  {
    std::ofstream output(partial, std::ios::binary | std::ios::trunc);
    if (!output) return Refuse("Cannot write " + local_file.string());
    CURL* handle = Prepare(remote_name);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteToFile);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &output);
    arrived = Perform(handle);
    output.close();
    // The close must also succeed, or buffered bytes may never have reached the disk.
    arrived = arrived && output;
  }
  std::error_code ignored;
  if (!arrived) {
    // When the transfer itself failed, Perform has already set LastError.
    std::filesystem::remove(partial, ignored);
    return false;
  }
  std::filesystem::rename(partial, local_file, ignored);
  return ignored ? Refuse("Cannot write " + local_file.string()) : true;
}

std::optional<std::vector<std::string>> FtpClient::List(const std::string& remote_folder) {
  if (!curl_ || HasLineBreak(remote_folder)) {
    Refuse(curl_ ? "Invalid folder " + remote_folder : "Not connected");
    return std::nullopt;
  }
  std::string listing;
  // The trailing "/" makes libcurl treat the path as a folder to list rather than a file to fetch.
  CURL* handle = Prepare(remote_folder.empty() ? "" : remote_folder + "/");
  curl_easy_setopt(handle, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToString);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &listing);
  if (!Perform(handle)) return std::nullopt;
  return Lines(listing);
}

// All names are checked before any is sent, so one bad name sends nothing. The commands run after
// a body-less login transfer, in list order: RNFR before RNTO.
bool FtpClient::Commands(const std::vector<std::string>& commands) {
  if (!curl_) return Refuse("Not connected");
  CurlList list;
  for (const std::string& command : commands) {
    if (HasLineBreak(command)) return Refuse("Invalid name in " + command);
    AppendToList(list, command);
  }
  CURL* handle = Prepare("");
  curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(handle, CURLOPT_POSTQUOTE, list.get());
  const bool done = Perform(handle);
  // The list is freed when this scope ends, so the handle's pointer to it is cleared first.
  curl_easy_setopt(handle, CURLOPT_POSTQUOTE, nullptr);
  return done;
}

bool FtpClient::CreateFolder(const std::string& remote_folder) {
  return Commands({"MKD " + remote_folder});
}

bool FtpClient::RemoveFile(const std::string& remote_name) {
  return Commands({"DELE " + remote_name});
}

bool FtpClient::RemoveFolder(const std::string& remote_folder) {
  return Commands({"RMD " + remote_folder});
}

bool FtpClient::Rename(const std::string& from, const std::string& to) {
  return Commands({"RNFR " + from, "RNTO " + to});
}

void FtpClient::Close() {
  curl_.reset();
  logged_in_ = false;
}

}  // namespace pontaro
