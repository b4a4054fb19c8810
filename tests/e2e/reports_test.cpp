// Report pages as a real browser (headless Chromium) renders and scrolls them.
#include <gtest/gtest.h>

#include <sstream>

#include "output/report_writer.h"
#include "output/scroll_page.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChromium = "/usr/bin/chromium";

class BrowserPage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kChromium)) GTEST_SKIP() << "chromium is not installed (scripts/install-deps)";
  }

  // A screenshot of the page after the browser has run it for the given milliseconds of
  // virtual time; empty when the browser failed.
  std::string Screenshot(const fs::path& page, int milliseconds) {
    const fs::path png = folder_.path() / ("shot" + std::to_string(++shots_) + ".png");
    std::vector<std::string> words = {kChromium,
                                      "--headless",
                                      "--no-sandbox",
                                      "--disable-gpu",
                                      "--hide-scrollbars",
                                      "--user-data-dir=" + (folder_.path() / "profile").string(),
                                      "--window-size=800,600",
                                      "--virtual-time-budget=" + std::to_string(milliseconds),
                                      "--screenshot=" + png.string(),
                                      "file://" + page.string()};
    testing::RunProcess(std::move(words), {"HOME=" + folder_.path().string(), "PATH=/usr/bin:/bin"},
                        folder_.path());
    return testing::ReadFileBytes(png);
  }

  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_.path() / name;
    testing::WriteFileBytes(path, bytes);
    return path;
  }

  testing::TempFolder folder_;
  int shots_ = 0;
};

TEST_F(BrowserPage, ReportPageIsNotBlank) {
  std::ostringstream out;
  ReportWriter writer(out, ReportLayout::HtmlTable);
  writer.PrintHTMHeader("Ranks", false, "England");
  writer.ReportHeading("Hilltop BC   Spring Teams 07/03/2024", "Ranks");
  writer.BeginTable(TableFont::Ranks);
  writer.BeginHeadingRow();
  writer.HeadingCentre("Pos");
  writer.HeadingLeft("Team");
  writer.EndHeadingRow();
  for (const char* team : {"Hart", "O'Neil", ""}) {
    writer.BeginRow();
    writer.ValueCentre("1");
    writer.ValueLeft(team);
    writer.EndRow();
  }
  writer.EndTable();
  writer.Footer({2024, 3, 7, 21, 5, 9}, "Pontaro Teams", "1.0.0");
  writer.EndPage();

  const std::string blank = Screenshot(Write("blank.htm", "<html><body></body></html>"), 500);
  const std::string report = Screenshot(Write("Ranks1.htm", out.str()), 500);
  ASSERT_FALSE(blank.empty());
  ASSERT_FALSE(report.empty());
  EXPECT_TRUE(report.starts_with("\x89PNG"));
  EXPECT_TRUE(report != blank);
  EXPECT_GT(report.size(), blank.size() + 1000);
}

TEST_F(BrowserPage, ScrollingPageMovesAndStillPageDoesNot) {
  std::string report;
  for (int i = 1; i <= 120; ++i) report += "Team " + std::to_string(i) + "  O'Neil\r\n";
  const ScrollSettings quick{20, 5, 5};  // scrolling starts after 0.5 s

  // Whether the page moves between 0.3 s and 3 s as wanted. A loaded machine can paint
  // a page late, so it gets a few tries; screenshots are compared without printing them.
  const auto behaves = [&](const fs::path& page, bool want_moving) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      const std::string early = Screenshot(page, 300);
      if (early.empty()) return false;
      if ((early != Screenshot(page, 3000)) == want_moving) return true;
    }
    return false;
  };
  EXPECT_TRUE(behaves(Write("scroll.htm", ScrollPage(report, quick, true)), true))
      << "the scrolling page did not move";
  EXPECT_TRUE(behaves(Write("still.htm", ScrollPage(report, quick, false)), false))
      << "the still page moved";
}

}  // namespace
}  // namespace pontaro
