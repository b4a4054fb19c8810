#include "net/text_download.h"

#include "net/curl_easy.h"

namespace pontaro {
namespace {

// Enough for a version text; a larger answer is no version file.
constexpr std::size_t kMostBytes = 4096;
constexpr long kTimeoutSeconds = 20;

std::size_t AppendUpToLimit(char* data, std::size_t size, std::size_t count, void* user) {
  const auto* body = static_cast<const std::string*>(user);
  if (body->size() + size * count > kMostBytes) return 0;  // stops the transfer
  return AppendToString(data, size, count, user);
}

}  // namespace

std::optional<std::string> DownloadText(const std::string& address) {
  const CurlEasy curl = NewCurlEasy();
  if (!curl) return std::nullopt;
  std::string body;
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, AppendUpToLimit);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
  return body;
}

}  // namespace pontaro
