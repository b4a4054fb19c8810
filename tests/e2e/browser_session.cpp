/*
 * Runs a headless Chromium and talks to it in JSON messages over a pair of pipes, each message
 * ended by a NUL byte. The constructor starts the browser with the pipe ends as its descriptors 3
 * and 4. Open creates a page and attaches a flat session, whose id Call adds to every in-page
 * command, so Open must succeed before Evaluate or WaitUntil. Call sends one numbered command,
 * then reads until the answer with that id arrives, keeping partly read messages in pending_ and
 * dropping events and other answers.
 */
#include "e2e/browser_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "support/process.h"

namespace pontaro::testing {
namespace {

constexpr const char* kChromium = "/usr/bin/chromium";
constexpr int kAnswerWaitMs = 30000;

}  // namespace

BrowserSession::BrowserSession(const std::filesystem::path& folder, int width, int height) {
  int in[2];
  int out[2];
  // On failure pid_ stays 0, so started() is false and no browser is run.
  if (pipe(in) != 0 || pipe(out) != 0) return;
  std::vector<std::string> words = {
      kChromium,
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--hide-scrollbars",
      "--remote-debugging-pipe",
      "--user-data-dir=" + (folder / "profile").string(),
      "--window-size=" + std::to_string(width) + "," + std::to_string(height),
      "about:blank"};
  // The browser reads its commands on descriptor 3 and answers on 4.
  pid_ = StartProcess(std::move(words), {"HOME=" + folder.string(), "PATH=/usr/bin:/bin"},
                      "/dev/null", "/dev/null", {{in[0], 3}, {out[1], 4}});
  // The parent closes the child's pipe ends. Only the browser then holds them, so a read returns 0
  // once it exits, rather than waiting.
  close(in[0]);
  close(out[1]);
  to_browser_ = in[1];
  from_browser_ = out[0];
}

BrowserSession::~BrowserSession() {
  close(to_browser_);
  close(from_browser_);
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

nlohmann::json BrowserSession::Call(const std::string& method, nlohmann::json params,
                                    bool in_page) {
  // Ids count up from 1, so each answer can be matched to the command that asked for it.
  const int id = ++next_id_;
  nlohmann::json message = {{"id", id}, {"method", method}, {"params", std::move(params)}};
  if (in_page) message["sessionId"] = session_;
  // The NUL byte marks where the message ends for the browser.
  const std::string text = message.dump() + '\0';
  if (write(to_browser_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    return nullptr;
  }
  for (;;) {
    const std::size_t end = pending_.find('\0');
    if (end != std::string::npos) {
      // Parsing does not throw. A broken message gives a value that is not an object, and it is
      // skipped like an event.
      const nlohmann::json answer = nlohmann::json::parse(pending_.substr(0, end), nullptr, false);
      pending_.erase(0, end + 1);
      if (answer.is_object() && answer.value("id", 0) == id) {
        // An answer without "result", such as an error answer, gives a null value.
        return answer.contains("result") ? answer["result"] : nlohmann::json();
      }
      continue;
    }
    pollfd ready{from_browser_, POLLIN, 0};
    // Each wait for more bytes lasts up to 30 s. A timeout, a poll error or the end of the pipe
    // gives null.
    if (poll(&ready, 1, kAnswerWaitMs) <= 0) return nullptr;
    char buffer[65536];
    const ssize_t got = read(from_browser_, buffer, sizeof buffer);
    if (got <= 0) return nullptr;
    pending_.append(buffer, static_cast<std::size_t>(got));
  }
}

bool BrowserSession::Open(const std::string& url) {
  const nlohmann::json target = Call("Target.createTarget", {{"url", url}}, false);
  if (!target.is_object() || !target.contains("targetId")) return false;
  const nlohmann::json attached =
      Call("Target.attachToTarget", {{"targetId", target["targetId"]}, {"flatten", true}}, false);
  if (!attached.is_object() || !attached.contains("sessionId")) return false;
  // From here on, in-page calls carry this session id.
  session_ = attached["sessionId"];
  return true;
}

nlohmann::json BrowserSession::Evaluate(const std::string& expression) {
  const nlohmann::json result =
      Call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}}, true);
  if (!result.is_object() || !result.contains("result")) return nullptr;
  // Because of returnByValue, the script's value arrives under result.value. When it is absent,
  // for example for undefined, null is returned.
  return result["result"].value("value", nlohmann::json());
}

bool BrowserSession::WaitUntil(const std::string& expression) {
  // 300 tries with 100 ms between them make about 30 s, plus the time each evaluation takes.
  for (int look = 0; look < 300; ++look) {
    if (Evaluate(expression) == true) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace pontaro::testing
