// pontaro pdf, with the PDF checked by real readers (qpdf, pdftotext).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

class PdfCommand : public ::testing::Test {
 protected:
  Outcome Start(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const fs::path out_file = folder_.path() / "stdout.txt";
    const fs::path err_file = folder_.path() / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> env_text = {
        "PONTARO_SETTINGS_DIR=" + (folder_.path() / "settings").string(),
        "HOME=" + folder_.path().string(), "PATH=/usr/bin:/bin"};
    std::vector<char*> env;
    for (auto& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);

    pid_t pid = 0;
    Outcome outcome;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = testing::ReadFileBytes(out_file);
    outcome.err = testing::ReadFileBytes(err_file);
    return outcome;
  }

  Outcome Pontaro(std::vector<std::string> words) {
    words.insert(words.begin(), {PONTARO_CLI, "--home", (folder_.path() / "home").string()});
    return Start(std::move(words));
  }

  fs::path Path(const std::string& name) const { return folder_.path() / name; }

  testing::TempFolder folder_;
};

TEST_F(PdfCommand, ReadersOpenTheFile) {
  std::string report = "Hilltop BC (Spring) Teams \\ 07/03/2024\r\n";
  for (int i = 2; i <= 60; ++i) report += "Team " + std::to_string(i) + " O'Neil\r\n";
  testing::WriteFileBytes(Path("Ranks12.txt"), report);

  const Outcome made = Pontaro({"pdf", Path("Ranks12.txt").string(), "--font-size", "9"});
  ASSERT_EQ(made.exit_code, 0) << made.err;
  EXPECT_EQ(made.out, Path("Ranks12.pdf").string() + "\n");

  const Outcome check = Start({"qpdf", "--check", Path("Ranks12.pdf").string()});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
  EXPECT_NE(check.out.find("No syntax or stream encoding errors"), std::string::npos) << check.out;

  const Outcome text =
      Start({"pdftotext", "-layout", Path("Ranks12.pdf").string(), Path("Ranks12.out").string()});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  const std::string extracted = testing::ReadFileBytes(Path("Ranks12.out"));
  EXPECT_NE(extracted.find("Hilltop BC (Spring) Teams \\ 07/03/2024"), std::string::npos)
      << extracted;
  EXPECT_NE(extracted.find("Team 60 O'Neil"), std::string::npos);
  // Sixty lines fill page 1; the writer always adds one more page, here empty.
  const Outcome info = Start({"pdfinfo", Path("Ranks12.pdf").string()});
  EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;
}

TEST_F(PdfCommand, OutOptionAndErrors) {
  testing::WriteFileBytes(Path("Notes.txt"), "one line\r\n");
  const Outcome made =
      Pontaro({"pdf", Path("Notes.txt").string(), "--out", Path("x.pdf").string()});
  EXPECT_EQ(made.exit_code, 0) << made.err;
  EXPECT_TRUE(fs::exists(Path("x.pdf")));

  const Outcome missing = Pontaro({"pdf", Path("None.txt").string()});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, Path("None.txt").string() + " File does not exist\n");
  EXPECT_FALSE(fs::exists(Path("None.pdf")));

  EXPECT_EQ(Pontaro({"pdf"}).exit_code, 2);
  EXPECT_EQ(Pontaro({"pdf", Path("Notes.txt").string(), "--font-size", "big"}).exit_code, 2);
}

}  // namespace
}  // namespace pontaro
