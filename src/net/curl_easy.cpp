/*
 * Helpers around libcurl easy handles: a handle made after one process-wide global init, a header
 * list that grows, a response body collected into a string, and error text with a password masked.
 */
#include "net/curl_easy.h"

#include <mutex>

namespace pontaro {

CurlEasy NewCurlEasy() {
  static std::once_flag once;
  // call_once runs the global init a single time, even with concurrent first callers.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return CurlEasy(curl_easy_init());
}

void AppendToList(CurlList& list, const std::string& line) {
  curl_slist* longer = curl_slist_append(list.get(), line.c_str());
  // On failure libcurl returns null and the list stays as it was.
  if (longer != nullptr) {
    // Releasing first keeps reset from freeing nodes the returned list still uses.
    list.release();
    list.reset(longer);
  }
}

std::size_t AppendToString(char* buffer, std::size_t size, std::size_t count, void* text) {
  static_cast<std::string*>(text)->append(buffer, size * count);
  // Returning the full byte count tells libcurl every byte was taken; a smaller count would stop
  // the transfer.
  return size * count;
}

std::string CurlErrorText(CURLcode code, const char* detail) {
  return detail != nullptr && detail[0] != '\0' ? detail : curl_easy_strerror(code);
}

std::string HidePassword(std::string text, const std::string& password) {
  // An empty password would be found at every position and never end the loop.
  if (password.empty()) return text;
  for (std::size_t at = text.find(password); at != std::string::npos;
       at = text.find(password, at)) {
    text.replace(at, password.size(), "****");
  }
  return text;
}

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace pontaro
