// pontaro pdf, with the PDF checked by real readers (qpdf, pdftotext).
#include <gtest/gtest.h>

#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Runs pdf over text files and checks the result with outside readers: qpdf for the file's
// structure, pdftotext for the text and pdfinfo for the page count. Start runs those readers as
// plain processes in the fixture folder with a minimal PATH, and Path names files in that folder.
// The second test covers --out, a missing input and usage errors.
class PdfCommand : public testing::CliFixture {
 protected:
  // Another program (a PDF reader) run the same way.
  testing::ProcessOutcome Start(std::vector<std::string> words) {
    // Only /usr/bin and /bin are on PATH, so the readers must be installed there.
    return testing::RunProcess(std::move(words), {"PATH=/usr/bin:/bin"}, folder_.path());
  }

  fs::path Path(const std::string& name) const { return folder_.path() / name; }
};

TEST_F(PdfCommand, ReadersOpenTheFile) {
  // The title has parentheses and a backslash, which PDF string syntax requires escaping.
  std::string report = "Hilltop BC (Spring) Teams \\ 07/03/2024\r\n";
  // Teams 2 to 60 plus the title make 60 lines.
  for (int i = 2; i <= 60; ++i) report += "Team " + std::to_string(i) + " O'Neil\r\n";
  testing::WriteFileBytes(Path("Ranks12.txt"), report);

  const testing::ProcessOutcome made =
      Run({"pdf", Path("Ranks12.txt").string(), "--font-size", "9"});
  ASSERT_EQ(made.exit_code, 0) << made.err;
  EXPECT_EQ(made.out, Path("Ranks12.pdf").string() + "\n");

  const testing::ProcessOutcome check = Start({"qpdf", "--check", Path("Ranks12.pdf").string()});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
  EXPECT_NE(check.out.find("No syntax or stream encoding errors"), std::string::npos) << check.out;

  const testing::ProcessOutcome text =
      Start({"pdftotext", "-layout", Path("Ranks12.pdf").string(), Path("Ranks12.out").string()});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  const std::string extracted = testing::ReadFileBytes(Path("Ranks12.out"));
  EXPECT_NE(extracted.find("Hilltop BC (Spring) Teams \\ 07/03/2024"), std::string::npos)
      << extracted;
  EXPECT_NE(extracted.find("Team 60 O'Neil"), std::string::npos);
  // Sixty lines fill page 1; the writer always adds one more page, here empty.
  const testing::ProcessOutcome info = Start({"pdfinfo", Path("Ranks12.pdf").string()});
  EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;
}

TEST_F(PdfCommand, OutOptionAndErrors) {
  testing::WriteFileBytes(Path("Notes.txt"), "one line\r\n");
  const testing::ProcessOutcome made =
      Run({"pdf", Path("Notes.txt").string(), "--out", Path("x.pdf").string()});
  EXPECT_EQ(made.exit_code, 0) << made.err;
  EXPECT_TRUE(fs::exists(Path("x.pdf")));

  const testing::ProcessOutcome missing = Run({"pdf", Path("None.txt").string()});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, Path("None.txt").string() + " File does not exist\n");
  // A failed run leaves no PDF behind.
  EXPECT_FALSE(fs::exists(Path("None.pdf")));

  // No input file, and a font size that is not a number, are both usage errors.
  EXPECT_EQ(Run({"pdf"}).exit_code, 2);
  EXPECT_EQ(Run({"pdf", Path("Notes.txt").string(), "--font-size", "big"}).exit_code, 2);
}

}  // namespace
}  // namespace pontaro
