/*
 * Sends HTTP requests to one server through a single libcurl handle, with form fields kept in
 * insertion order. OpenHTTP normalises the server address and probes it with a connect-only
 * transfer. Each SendRequest resets the handle, applies the common options again, builds the
 * address or body from the fields, and sorts the outcome into a response or a LastError. CloseHTTP
 * drops the handle and the fields.
 */
#include "net/http_client.h"

#include <cstdio>

#include "base/text.h"

namespace pontaro {
namespace {

constexpr const char* kAgentName = "HTTP Client";

bool IsLetterOrDigit(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void SetCommonOptions(CURL* handle, long timeout_seconds) {
  curl_easy_setopt(handle, CURLOPT_USERAGENT, kAgentName);
  // The same value serves as both the connect time-out and the stall time.
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, timeout_seconds);
  // Nothing received or sent for the time-out ends the request.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, timeout_seconds);
  // Peer and host-name verification are both switched on here for every transfer, since each
  // request reapplies these options.
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
}

}  // namespace

std::string HTTPClass::URLEncode(const std::string& text) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsLetterOrDigit(byte)) {
      encoded += c;
    } else {
      char hex[4];
      // "%" and two digits plus the terminator need four bytes: a blank becomes "%20".
      std::snprintf(hex, sizeof hex, "%%%02X", byte);
      encoded += hex;
    }
  }
  return encoded;
}

bool HTTPClass::OpenHTTP(const std::string& server, const std::string& user,
                         const std::string& password) {
  CloseHTTP();
  curl_ = NewCurlEasy();
  if (!curl_) {
    last_error_ = "Cannot start the HTTP client";
    return false;
  }
  server_ = server.find("://") == std::string::npos ? "https://" + server : server;
  while (!server_.empty() && server_.back() == '/') server_.pop_back();
  user_ = user;
  password_ = password;
  CURL* handle = curl_.get();
  SetCommonOptions(handle, timeout_seconds_);
  curl_easy_setopt(handle, CURLOPT_URL, server_.c_str());
  curl_easy_setopt(handle, CURLOPT_CONNECT_ONLY, 1L);
  // Connects only: each request starts over from a reset handle.
  const CURLcode code = curl_easy_perform(handle);
  if (code != CURLE_OK) {
    // No error buffer is attached here, so only the general error text is available.
    last_error_ = CurlErrorText(code, nullptr);
    // Dropping the handle makes SendRequest answer "Not connected" until a later OpenHTTP
    // succeeds.
    curl_.reset();
    return false;
  }
  return true;
}

std::string& HTTPClass::Fields(const std::string& name) {
  for (auto& [field, value] : fields_) {
    // Lookup is linear and ignores case; the returned reference is valid only until the next new
    // field is added, since adding one can move the vector.
    if (ToLower(field) == ToLower(name)) return value;
  }
  // A missing field is added empty at the end, so FieldString keeps first-use order.
  return fields_.emplace_back(name, "").second;
}

std::string HTTPClass::FieldString() const {
  std::string text;
  for (const auto& [name, value] : fields_) {
    if (!text.empty()) text += '&';
    text += URLEncode(name) + "=" + URLEncode(value);
  }
  return text;
}

std::optional<std::string> HTTPClass::SendRequest(const std::string& path,
                                                  const std::string& method, bool reload) {
  if (!curl_) {
    last_error_ = "Not connected";
    return std::nullopt;
  }
  const std::string verb = ToUpper(method);
  const std::string fields = FieldString();
  std::string address = server_ + (path.empty() || path.front() != '/' ? "/" : "") + path;
  if (verb != "POST" && !fields.empty()) address += "?" + fields;

  CURL* handle = curl_.get();
  // The reset clears the connect-only flag and every option of the last request, including the
  // credentials, which are set again below.
  curl_easy_reset(handle);
  SetCommonOptions(handle, timeout_seconds_);
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  if (!user_.empty()) {
    curl_easy_setopt(handle, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, password_.c_str());
  }
  CurlList headers;
  if (verb == "POST") {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // The size is set before the copy so libcurl copies exactly that many bytes.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(fields.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, fields.c_str());
    AppendToList(headers, "Content-Type: application/x-www-form-urlencoded");
  } else if (verb != "GET") {
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, verb.c_str());
  }
  if (reload) {
    AppendToList(headers, "Cache-Control: no-cache");
    AppendToList(headers, "Pragma: no-cache");
  }
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  std::string response;
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToString);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response);
  char detail[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);

  const CURLcode code = curl_easy_perform(handle);
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // Both the header list and the detail buffer are freed on return, so the handle must stop
  // pointing at them.
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, nullptr);
  if (code != CURLE_OK) {
    last_error_ = HidePassword(CurlErrorText(code, detail), password_);
    return std::nullopt;
  }
  // Transport success still fails on a 4xx or 5xx status; the body is then dropped.
  if (status >= 400) {
    last_error_ = "HTTP " + std::to_string(status);
    return std::nullopt;
  }
  last_error_.clear();
  return response;
}

void HTTPClass::CloseHTTP() {
  curl_.reset();
  fields_.clear();
}

}  // namespace pontaro
