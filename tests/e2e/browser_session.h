#pragma once

#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace pontaro::testing {

// A headless Chromium driven over its DevTools pipe (fds 3 and 4): one page, scripts run
// in it while it stays open, so a test sees what the page's own script made of it.
class BrowserSession {
 public:
  // Starts the browser with its profile in `folder`; started() false when it could not.
  BrowserSession(const std::filesystem::path& folder, int width, int height);
  ~BrowserSession();
  BrowserSession(const BrowserSession&) = delete;
  BrowserSession& operator=(const BrowserSession&) = delete;
  bool started() const { return pid_ > 0; }

  // Opens url in a new page; false when the browser did not answer.
  bool Open(const std::string& url);
  // The value of a script expression in the page (null when the browser did not answer).
  nlohmann::json Evaluate(const std::string& expression);
  // Evaluates `expression` until it is true, for at most 30 s; whether it became true.
  bool WaitUntil(const std::string& expression);

 private:
  // Sends one command and returns its result, skipping the events between.
  nlohmann::json Call(const std::string& method, nlohmann::json params, bool in_page);

  pid_t pid_ = 0;
  int to_browser_ = -1;
  int from_browser_ = -1;
  int next_id_ = 0;
  std::string session_;
  std::string pending_;
};

}  // namespace pontaro::testing
