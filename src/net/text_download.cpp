/*
 * Fetches a text over http or https with libcurl, capped in size and time. DownloadFile uses that
 * text to replace a list file only after the fetch, its size and the optional `accept` check all
 * pass.
 */
#include "net/text_download.h"

#include "base/whole_file.h"
#include "net/curl_easy.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

constexpr long kTimeoutSeconds = 20;
// A club or member list is far smaller; anything larger is not one.
constexpr std::size_t kMostListBytes = 64 * 1024 * 1024;

// Carries the growing body and its byte cap through libcurl's void pointer into AppendUpToLimit.
struct LimitedText {
  std::string text;
  std::size_t most_bytes;
};

// Returning 0 instead of size*count makes libcurl abort with a write error, so DownloadText gives
// nothing rather than a partial text. For example, with a cap of 4096, 4000 bytes held and a
// 200-byte chunk, 4200 > 4096 stops the transfer.
std::size_t AppendUpToLimit(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<LimitedText*>(user);
  if (body->text.size() + size * count > body->most_bytes) return 0;  // stops the transfer
  return AppendToString(data, size, count, &body->text);
}

}  // namespace

std::optional<std::string> DownloadText(const std::string& address, std::size_t most_bytes) {
  const CurlEasy curl = NewCurlEasy();
  if (!curl) return std::nullopt;
  LimitedText body{{}, most_bytes};
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  // Both the first request and any redirect are limited to http and https.
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // An HTTP status of 400 or above fails the perform call instead of returning the error page as
  // text.
  curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, AppendUpToLimit);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
  return body.text;
}

bool DownloadFile(const std::string& address, const std::filesystem::path& file,
                  const std::function<bool(const std::string&)>& accept) {
  const std::optional<std::string> text = DownloadText(address, kMostListBytes);
  if (!text || text->empty() || (accept && !accept(*text))) return false;
  std::error_code ignored;
  // Errors here are ignored: when the folder cannot be made, ReplaceWholeFile fails and the
  // function returns false.
  std::filesystem::create_directories(file.parent_path(), ignored);
  try {
    ReplaceWholeFile(file, *text);
  } catch (const ProgramError&) {
    return false;  // the earlier copy stays as it was
  }
  return true;
}

}  // namespace pontaro
