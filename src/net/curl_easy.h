#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace pontaro {

struct CurlEasyDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;

struct CurlListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;

// A new transfer handle (the library set up once per process); null when it cannot be had.
CurlEasy NewCurlEasy();

// Appends one line to a list, keeping the list owned.
void AppendToList(CurlList& list, const std::string& line);

// Collects what a transfer receives into the std::string handed as its user data.
std::size_t AppendToString(char* buffer, std::size_t size, std::size_t count, void* text);

// The transfer's error: the library's own detail when it gave one, else its general text.
std::string CurlErrorText(CURLcode code, const char* detail);

// A password must never reach a message or a log, even if a server echoes it back.
std::string HidePassword(std::string text, const std::string& password);

// True when the text holds a line end: such a text would start a new command or header.
bool HasLineBreak(const std::string& text);

}  // namespace pontaro
