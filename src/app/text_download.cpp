/*
 * Fetches the text at an http or https address with libcurl, following redirects, within 20
 * seconds and up to 4096 bytes. Each call uses its own handle, freed by CurlDeleter; the library's
 * global set-up runs once per process. A failed transfer, an HTTP error status or a longer answer
 * gives none.
 */
#include "app/text_download.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace pontaro {
namespace {

// Enough for a version text; a larger answer is no version file.
constexpr std::size_t kMostBytes = 4096;
constexpr long kTimeoutSeconds = 20;

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  const std::size_t length = size * count;
  // Returning a count that differs from length makes libcurl abort with a write error, so perform
  // fails and the caller gets none; a 5000-byte answer fails even though its first 4096 bytes were
  // taken.
  if (body->size() + length > kMostBytes) return 0;  // stops the transfer
  body->append(data, length);
  return length;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

std::optional<std::string> DownloadText(const std::string& address) {
  static std::once_flag once;
  // call_once makes the global initialisation run once even when calls come from several threads.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return std::nullopt;
  std::string body;
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  // Only web addresses are fetched, and redirects are kept to the same two protocols below.
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // An HTTP status of 400 or more counts as a failure, so an error page is never returned as text.
  curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
  return body;
}

}  // namespace pontaro
