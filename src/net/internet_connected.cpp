/*
 * Answers whether the internet is reachable, either from the operating system's network state or,
 * when asked for a thorough check, by fetching a page the user has configured. PageAnswers uses a
 * fresh handle for each check and discards the body.
 */
#include "net/internet_connected.h"

#include "base/text.h"
#include "net/curl_easy.h"
#include "platform/network_state.h"

namespace pontaro {
namespace {

// The warning says 20 seconds; connecting gets half of that.
constexpr long kCheckSeconds = 20;

// Accepts and throws away every body byte so the fetch can complete.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
  return size * count;
}

}  // namespace

bool PageAnswers(const std::string& address, const std::string& agent_name, long timeout_seconds) {
  CurlEasy curl = NewCurlEasy();
  if (!curl) return false;
  CURL* handle = curl.get();
  CurlList headers;
  AppendToList(headers, "Cache-Control: no-cache");
  AppendToList(headers, "Pragma: no-cache");
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  curl_easy_setopt(handle, CURLOPT_USERAGENT, agent_name.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  // Rounds up: 20 seconds gives 10, 5 gives 3.
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, (timeout_seconds + 1) / 2);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, timeout_seconds);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Discard);
  // Makes an HTTP status of 400 or above fail the fetch, so an error page does not count as an
  // answer.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  return curl_easy_perform(handle) == CURLE_OK;
}

bool InternetConnected(Program& program, bool thorough) {
  if (!thorough) return NetworkConnected();
  const Answer answer = program.dialogs.AskOkCancel(
      "This 'pings' an internet site and may take up to 20 secs. \n"
      "It may also show a Security Check 'Allow always/Allow once/Block'\n"
      "which is standard for programs making automatic internet connections");
  if (answer != Answer::Ok) return false;
  const std::string page = Trim(ReadSetting(program.settings, kConnectionCheckPage));
  // With no page configured, the thorough check still shows the warning and then falls back to the
  // quick answer.
  if (page.empty()) return NetworkConnected();
  return PageAnswers(page, program.paths.program_folder.string(), kCheckSeconds);
}

}  // namespace pontaro
