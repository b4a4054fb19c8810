#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/curl_easy.h"

namespace pontaro {

// Requests to one web server, with form fields sent URL-encoded. TLS certificates and
// host names are always verified.
class HTTPClass {
 public:
  // server: "https://host" (the default when no scheme is given), "http://host:port".
  // False when the server cannot be reached.
  bool OpenHTTP(const std::string& server, const std::string& user, const std::string& password);
  // The field's value, made when missing (names compared without regard to case).
  std::string& Fields(const std::string& name);
  // "name=value&..." of every field, both sides URL-encoded.
  std::string FieldString() const;
  // GET and other methods carry the fields in the address, POST in the body. The
  // response text; nothing when the request failed, timed out or was answered with an
  // error status (LastError says which).
  std::optional<std::string> SendRequest(const std::string& path, const std::string& method,
                                         bool reload);
  void CloseHTTP();

  const std::string& LastError() const { return last_error_; }
  // Connect, send and receive time-outs; a stall longer than this fails the request.
  void SetTimeoutSeconds(long seconds) { timeout_seconds_ = seconds; }

  // Letters and digits kept; every other byte as "%" and two upper-case hex digits.
  static std::string URLEncode(const std::string& text);

 private:
  CurlEasy curl_;
  std::string server_, user_, password_, last_error_;
  std::vector<std::pair<std::string, std::string>> fields_;
  long timeout_seconds_ = 60;
};

}  // namespace pontaro
