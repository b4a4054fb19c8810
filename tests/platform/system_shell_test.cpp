/*
 * Checks that SystemShell passes each argument whole and in UTF-8, reports programs that cannot
 * start, and hands documents, addresses and text files to the program named in PONTARO_OPENER.
 * Each started program writes what it got into a named pipe made in SetUp. Received blocks until
 * that write is done, so each test starts something and then reads.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/system_shell.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Programs started through the shell write what they were given into a named pipe:
// reading it waits until they have, with no clock involved.
class SystemShellTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(mkfifo(pipe_.c_str(), 0600), 0); }
  void TearDown() override { unsetenv("PONTARO_OPENER"); }

  std::string Received() const {
    // Opening a FIFO for reading blocks until a writer opens it, and the read ends when that
    // writer closes, so this returns exactly one program's output.
    std::ifstream in(pipe_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  testing::TempFolder temp_;
  fs::path pipe_ = temp_.path() / "received";
  SystemShell shell_;
};

TEST_F(SystemShellTest, StartedProgramGetsEachArgumentWholeInUtf8) {
  // With sh -c the pipe path becomes $0 and the remaining arguments become "$@", each printed
  // followed by |, so spaces and the empty last argument stay visible.
  ASSERT_TRUE(shell_.StartProgram("/bin/sh", {"-c", "printf '%s|' \"$@\" > \"$0\"", pipe_.string(),
                                              "/f:[a b.bws]", "/s /r", "caf\xE9", ""}));
  EXPECT_EQ(Received(), "/f:[a b.bws]|/s /r|caf\xC3\xA9||");
}

TEST_F(SystemShellTest, ProgramThatCannotStartIsReported) {
  testing::WriteFileBytes(temp_.path() / "not-a-program", "text");
  // Both a missing path and an existing file without execute permission must give false.
  for (const fs::path& program : {temp_.path() / "missing", temp_.path() / "not-a-program"}) {
    EXPECT_FALSE(shell_.StartProgram(program, {})) << program;
  }
}

TEST_F(SystemShellTest, FilesAndAddressesGoToTheOpener) {
  const fs::path opener = temp_.path() / "opener";
  testing::WriteFileBytes(opener, "#!/bin/sh\nprintf '%s' \"$1\" > '" + pipe_.string() + "'\n");
  fs::permissions(opener, fs::perms::owner_all);
  setenv("PONTARO_OPENER", opener.c_str(), 1);
  const fs::path report = temp_.path() / "Ranks.htm";
  testing::WriteFileBytes(report, "<p>");

  ASSERT_TRUE(shell_.OpenDocument(report.string()));
  EXPECT_EQ(Received(), report.string());
  // A typed address is ANSI text; the opener is handed UTF-8.
  ASSERT_TRUE(shell_.OpenDocument("https://example.org/caf\xE9"));
  EXPECT_EQ(Received(), "https://example.org/caf\xC3\xA9");
  shell_.ShowTextFile(report);
  EXPECT_EQ(Received(), report.string());
}

}  // namespace
}  // namespace pontaro
