#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/curl_easy.h"

namespace pontaro {

// One FTP connection: the login is kept and reused by every operation until Close.
// Remote names are paths below the host's folder ("live/Ranks1.htm"); a name holding a
// line end is refused, since it would be sent as a second command.
class FtpClient {
 public:
  // host: a host name, optionally with "ftp://", a port and a folder. Logs in; false when
  // the server cannot be reached or refuses the login (LastError says why).
  bool Open(const std::string& host, const std::string& user, const std::string& password);
  void SetBinary(bool binary) { binary_ = binary; }
  // Passive: the client opens the data connection; active: the server does.
  void SetPassive(bool passive) { passive_ = passive; }
  // Called once the server has accepted the login.
  void OnLoggedIn(std::function<void()> call) { on_logged_in_ = std::move(call); }

  bool Upload(const std::filesystem::path& local_file, const std::string& remote_name);
  // The local file is written whole or not at all.
  bool Download(const std::string& remote_name, const std::filesystem::path& local_file);
  // The names in a remote folder ("" for the host's folder); nothing when it fails.
  std::optional<std::vector<std::string>> List(const std::string& remote_folder);
  bool CreateFolder(const std::string& remote_folder);
  bool RemoveFile(const std::string& remote_name);
  bool RemoveFolder(const std::string& remote_folder);
  bool Rename(const std::string& from, const std::string& to);
  void Close();

  const std::string& LastError() const { return last_error_; }

 private:
  CURL* Prepare(const std::string& remote_path);
  bool Perform(CURL* handle);
  bool Commands(const std::vector<std::string>& commands);
  bool Refuse(const std::string& text);

  CurlEasy curl_;
  std::string host_, password_, last_error_;
  std::function<void()> on_logged_in_;
  bool binary_ = true;
  bool passive_ = true;
  bool logged_in_ = false;
};

// "ftp://" + host (unless it already starts with it) + "/" + the remote path, each of its
// parts escaped so that a name with blanks or "#" stays one file name.
std::string FtpUploadUrl(const std::string& host_name, const std::string& remote_path);

}  // namespace pontaro
