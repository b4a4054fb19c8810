// report N ranks|crosstable|clubprint run as a real process, and the pages it writes
// rendered by a headless browser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Fixture for running the report command as a separate process; the reports it writes are read
// from a home folder inside the fixture's temporary folder.
class ResultsReportCommand : public testing::CliFixture {
 protected:
  // The program's home folder, under which the Reports folder holding the text reports is
  // expected.
  fs::path home_path() const { return folder_.path() / "home"; }

  // Reads the whole file in binary mode so the \r\n line ends the checks look for are kept; a file
  // that cannot be opened gives an empty string, because the stream then yields no characters.
  std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ResultsReportCommand, WritesTheScreensFileWithRepeatedOptions) {
  CreateOneBoardImpEvent();
  const testing::ProcessOutcome outcome =
      Run({"report", "1", "ranks", "--option", "wins-draws", "--option", "imp-quotient"});
  ASSERT_EQ(outcome.exit_code, 0) << outcome.err << outcome.out;
  const fs::path file = home_path() / "Reports" / "Ranks1.txt";
  // With no --format or --out, the program writes the text report and prints only its path
  // followed by a newline.
  EXPECT_EQ(outcome.out, file.string() + "\n");
  const std::string text = Read(file);
  EXPECT_NE(text.find(" Bds Wins Draws ImpQuotn\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Larks"), std::string::npos);

  const fs::path out = folder_.path() / "cross.csv";
  const testing::ProcessOutcome cross =
      Run({"report", "1", "crosstable", "--format", "csv", "--out", out.string()});
  ASSERT_EQ(cross.exit_code, 0) << cross.err;
  EXPECT_NE(Read(out).find("IMPs Cross Table"), std::string::npos);
}

TEST_F(ResultsReportCommand, RefusesBadArguments) {
  CreateOneBoardImpEvent();
  const struct {
    std::vector<std::string> words;
    int exit_code;
  } cases[] = {
      {{"report", "1", "ranks", "--option", "team-order"}, 2},
      {{"report", "1", "ranks", "--format", "pdf"}, 2},
      {{"report", "1", "bogus"}, 2},
      {{"report", "9", "ranks"}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.words).exit_code, c.exit_code) << c.words.back();
  }
}

// The HTML ranks page and the club print open in a real browser engine: the team names
// are in the rendered document and the screenshot is not one flat colour.
TEST_F(ResultsReportCommand, PagesRenderInHeadlessBrowser) {
  // The shell's command -v looks chromium up on PATH; a nonzero status skips the test instead of
  // failing it.
  if (std::system("command -v chromium >/dev/null 2>&1") != 0) GTEST_SKIP() << "no chromium";
  CreateOneBoardImpEvent();
  for (const char* kind : {"ranks", "clubprint"}) {
    SCOPED_TRACE(kind);
    const testing::ProcessOutcome outcome =
        Run({"report", "1", kind, "--format", "html", "--option", "wins-draws"});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
    // The program prints the page's path with a trailing newline, so dropping the last character
    // leaves just the path.
    const std::string page = outcome.out.substr(0, outcome.out.size() - 1);
    const fs::path profile = folder_.path() / "chromium";
    const std::vector<std::string> browser = {"chromium", "--headless", "--no-sandbox",
                                              "--disable-gpu",
                                              "--user-data-dir=" + profile.string()};
    std::vector<std::string> dump = browser;
    dump.push_back("--dump-dom");
    dump.push_back("file://" + page);
    // The shell runs its arguments as given ("$@", with sh taking the place of $0) and throws away
    // the browser's stderr, so dom.out holds only the dumped document; dump has exactly seven
    // words here.
    const testing::ProcessOutcome dom = testing::RunProcess(
        {"/bin/sh", "-c", "\"$@\" 2>/dev/null", "sh", dump[0], dump[1], dump[2], dump[3], dump[4],
         dump[5], dump[6]},
        {"HOME=" + folder_.path().string(), "PATH=/usr/bin:/bin"}, folder_.path());
    for (const char* team : {"Larks", "Owls", "Wrens", "Kites"}) {
      EXPECT_NE(dom.out.find(team), std::string::npos) << team << dom.out;
    }
    const fs::path shot = folder_.path() / "shot.png";
    // Removed first so that the existence check cannot pass on the screenshot left by the previous
    // kind.
    fs::remove(shot);
    const testing::ProcessOutcome screenshot = testing::RunProcess(
        {"/bin/sh", "-c", "\"$@\" >/dev/null 2>&1", "sh", browser[0], browser[1], browser[2],
         browser[3], browser[4], "--window-size=1024,768", "--screenshot=" + shot.string(),
         "file://" + page},
        {"HOME=" + folder_.path().string(), "PATH=/usr/bin:/bin"}, folder_.path());
    ASSERT_TRUE(fs::exists(shot)) << screenshot.err;
    // A blank page compresses to a few hundred bytes; text and table lines do not.
    EXPECT_GT(fs::file_size(shot), 4000u);
  }
}

}  // namespace
}  // namespace pontaro
