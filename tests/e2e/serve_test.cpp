// serve: the live results page in a real browser follows scores entered meanwhile on the
// command line, and the server ends cleanly when told to.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "e2e/browser_session.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChromium = "/usr/bin/chromium";

// Runs the serve command as a background process and drives a headless browser against it;
// TearDown stops a server that is still running when a failed assertion ends a test early.
class Serve : public testing::CliFixture {
 protected:
  void TearDown() override {
    if (server_ > 0) Stop();
  }

  // Starts serving event 1 on a free loopback port; its address, "" when it did not start.
  std::string StartServing() {
    const fs::path out = folder_.path() / "serve.out";
    // --port 0 leaves the choice of port to the system, so the address is learned from what the
    // server writes to serve.out.
    server_ = testing::StartProcess(Command({"serve", "1", "--port", "0", "--bind", "127.0.0.1"}),
                                    Environment(), out, folder_.path() / "serve.err");
    const std::regex address(R"((http://127\.0\.0\.1:\d+/))");
    // Reads the output file every 100 ms, up to 300 times (about 30 s), because the address
    // appears only some time after the process starts.
    for (int look = 0; look < 300; ++look) {
      std::smatch found;
      const std::string text = testing::ReadFileBytes(out);
      if (std::regex_search(text, found, address)) return found[1];
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
  }

  // SIGTERM, then the exit code (-1 when it did not exit normally).
  int Stop() {
    // waitpid blocks until the server has exited and reaps it; server_ is reset so that TearDown
    // does not signal it a second time.
    kill(server_, SIGTERM);
    int status = 0;
    waitpid(server_, &status, 0);
    server_ = 0;
    // A process ended by the signal itself, rather than by exiting, yields -1, which fails
    // EXPECT_EQ(Stop(), 0).
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Command words for a one-shot headless chromium run on url, with the given options inserted
  // just before the url.
  std::vector<std::string> Browser(const std::string& url, std::vector<std::string> options) {
    std::vector<std::string> words = {
        kChromium,           "--headless",
        "--no-sandbox",      "--disable-gpu",
        "--hide-scrollbars", "--user-data-dir=" + (folder_.path() / "profile").string()};
    words.insert(words.end(), options.begin(), options.end());
    words.push_back(url);
    return words;
  }
  std::vector<std::string> BrowserEnvironment() const {
    return {"HOME=" + folder_.path().string(), "PATH=/usr/bin:/bin"};
  }

  // Team number -> total, from the rank lines of `totals` (eight fields a line).
  std::map<int, std::string> Totals() {
    std::map<int, std::string> totals;
    // Rank lines have eight tab-separated fields, with the team number in field 1 and its printed
    // total in field 3; lines with any other field count are skipped.
    std::istringstream lines(Run({"totals", "1"}).out);
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> fields;
      std::istringstream split(line);
      for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
      if (fields.size() == 8) totals.emplace(std::stoi(fields[1]), fields[3]);
    }
    return totals;
  }

  pid_t server_ = 0;
};

// The cells of each table row naming a team, keyed by that name.
std::map<std::string, std::vector<std::string>> RowsByTeam(const std::string& html) {
  // Only these four names are looked for; a row is kept when one of its cells equals a name
  // exactly.
  static const char* kNames[] = {"Larks", "Owls", "Wrens", "Kites"};
  std::map<std::string, std::vector<std::string>> rows;
  // The lazy .*? ends a row at its first </tr>; in std::regex a dot does not match a newline, so a
  // row split across lines is not found.
  const std::regex row("<tr[^>]*>(.*?)</tr>", std::regex::icase);
  // Only cells with no tags inside are captured; a cell holding markup is left out of the row's
  // list.
  const std::regex cell("<t[dh][^>]*>([^<]*)</t[dh]>", std::regex::icase);
  for (auto r = std::sregex_iterator(html.begin(), html.end(), row); r != std::sregex_iterator();
       ++r) {
    const std::string inside = (*r)[1];
    std::vector<std::string> cells;
    for (auto c = std::sregex_iterator(inside.begin(), inside.end(), cell);
         c != std::sregex_iterator(); ++c) {
      cells.push_back((*c)[1]);
    }
    for (const char* name : kNames) {
      // A later row naming the same team replaces the earlier one.
      if (std::find(cells.begin(), cells.end(), name) != cells.end()) rows[name] = cells;
    }
  }
  return rows;
}

TEST_F(Serve, OpenPageShowsTheTotalsOfScoresEnteredMeanwhile) {
  if (!fs::exists(kChromium)) GTEST_SKIP() << "chromium is not installed (scripts/install-deps)";
  CreateOneBoardImpEvent();
  // Totals before any entry, used below to show that the entry changes them.
  const std::map<int, std::string> before = Totals();
  const std::string url = StartServing();
  ASSERT_FALSE(url.empty()) << testing::ReadFileBytes(folder_.path() / "serve.err");

  testing::BrowserSession browser(folder_.path(), 360, 800);
  ASSERT_TRUE(browser.started());
  ASSERT_TRUE(browser.Open(url));
  // The page has heard from its change stream once it has fetched its part.
  ASSERT_TRUE(browser.WaitUntil(
      "performance.getEntriesByType('resource').some(e => e.name.endsWith('/part/'))"));
  // A marker on the window: a full reload would clear it, so finding it later shows that the page
  // updated in place.
  browser.Evaluate("window.notReloaded = true");

  // Entered by a separate command-line process while the server runs, so the open page can only
  // learn of it through the server.
  const testing::ProcessOutcome entered = Run({"score", "1", "--board", "1", "--line", "2", "420"});
  ASSERT_EQ(entered.exit_code, 0) << entered.err;
  const std::map<int, std::string> after = Totals();
  ASSERT_NE(before, after) << "the entry changes the totals";

  // Indexed by team number; index 0 is never used.
  const std::string names[] = {"", "Larks", "Owls", "Wrens", "Kites"};
  // True when, for every team, the page's row for that team holds the new total exactly as totals
  // prints it.
  const auto all_shown = [&](const std::string& html) {
    const auto rows = RowsByTeam(html);
    return std::all_of(after.begin(), after.end(), [&](const auto& team_total) {
      const auto row = rows.find(names[team_total.first]);
      return row != rows.end() && std::find(row->second.begin(), row->second.end(),
                                            team_total.second) != row->second.end();
    });
  };
  const std::string html_of_page = "document.documentElement.outerHTML";
  bool shown = false;
  // Polls for up to about 30 s, every 100 ms, until the page shows all the new totals.
  for (int look = 0; look < 300 && !shown; ++look) {
    shown = all_shown(browser.Evaluate(html_of_page).get<std::string>());
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(browser.Evaluate("window.notReloaded === true"), true) << "the page was reloaded";
  if (!shown) {
    // Outside the test's folder, so that it stays to be looked at.
    const fs::path shot = fs::temp_directory_path() / "pontaro-serve-phone.png";
    // A one-shot browser at phone width saves how the page looked, so the failure message can
    // point to it.
    testing::RunProcess(Browser(url, {"--window-size=360,800", "--screenshot=" + shot.string()}),
                        BrowserEnvironment(), folder_.path());
    ADD_FAILURE() << "the page never showed the totals; at 360 px: " << shot.string() << "\n"
                  << browser.Evaluate(html_of_page).get<std::string>();
  }
  EXPECT_EQ(Stop(), 0);
}

TEST_F(Serve, RefusesWhatItCannotServe) {
  CreateOneBoardImpEvent();
  struct Case {
    std::vector<std::string> words;
    int exit_code;
    std::string err;
  };
  // Each case fails before serving: an out-of-range port is a usage error (2), while an unused
  // event or an address that cannot be listened on exits with 1.
  const Case cases[] = {
      {{"serve", "1", "--port", "70000"}, 2, "--port must be a number from 0 to 65535"},
      {{"serve", "2", "--port", "0"}, 1, "Event 2 is not in use"},
      {{"serve", "1", "--port", "0", "--bind", "192.0.2.1"}, 1, "Cannot listen on 192.0.2.1"},
  };
  for (const Case& one : cases) {
    const testing::ProcessOutcome outcome = Run(one.words);
    EXPECT_EQ(outcome.exit_code, one.exit_code) << one.words[3];
    EXPECT_NE(outcome.err.find(one.err), std::string::npos) << outcome.err;
  }
}

}  // namespace
}  // namespace pontaro
