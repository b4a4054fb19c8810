/*
 * Tests file helpers working in a TempFolder: existence checks, folder creation and clearing,
 * appending one file to another, and reading a file into lines. It also covers splitting paths
 * into folder and name, and Clean. Failures show up in two ways here. MakeFolder, FileMerge and
 * SetFileLines throw ProgramError, while ClearFolder returns false and shows a message through the
 * dialogs it is given.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_helpers.h"
#include "platform/error_trap.h"
#include "platform/scripted_dialogs.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

TEST(FileHelpers, ExistsTellsFilesFromFolders) {
  TempFolder temp;
  WriteFileBytes(temp.path() / "a.txt", "x");
  EXPECT_TRUE(FileExists(temp.path() / "a.txt"));
  EXPECT_FALSE(FileExists(temp.path()));
  EXPECT_FALSE(FileExists(temp.path() / "missing.txt"));
  EXPECT_TRUE(FolderExists(temp.path()));
  EXPECT_FALSE(FolderExists(temp.path() / "a.txt"));
  EXPECT_FALSE(FolderExists(temp.path() / "missing"));
}

TEST(FileHelpers, MakeFolderCreatesTheWholePathAndFailsOnAFile) {
  TempFolder temp;
  const auto deep = temp.path() / "one" / "two" / "three";
  MakeFolder(deep);
  EXPECT_TRUE(FolderExists(deep));
  MakeFolder(deep);  // already there: nothing to do

  WriteFileBytes(temp.path() / "file", "x");
  // A file standing where a folder must go makes MakeFolder throw rather than return.
  EXPECT_THROW(MakeFolder(temp.path() / "file" / "sub"), ProgramError);
}

TEST(FileHelpers, ClearFolderDeletesFilesButKeepsSubFolders) {
  TempFolder temp;
  ScriptedDialogs dialogs;
  WriteFileBytes(temp.path() / "a.txt", "a");
  WriteFileBytes(temp.path() / "b.dat", "b");
  MakeFolder(temp.path() / "sub");
  WriteFileBytes(temp.path() / "sub" / "c.txt", "c");

  EXPECT_TRUE(ClearFolder(temp.path(), dialogs));
  EXPECT_FALSE(FileExists(temp.path() / "a.txt"));
  EXPECT_FALSE(FileExists(temp.path() / "b.dat"));
  // Only files directly in the folder are deleted; sub-folders and their contents stay.
  EXPECT_TRUE(FileExists(temp.path() / "sub" / "c.txt"));
  // A missing folder counts as already cleared, with no message.
  EXPECT_TRUE(ClearFolder(temp.path() / "missing", dialogs));
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST(FileHelpers, ClearFolderReportsAFileItCannotDelete) {
  TempFolder temp;
  ScriptedDialogs dialogs;
  const auto folder = temp.path() / "locked";
  MakeFolder(folder);
  WriteFileBytes(folder / "a.txt", "a");
  namespace fs = std::filesystem;
  // Removing write permission from the folder stops its files from being deleted.
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  const bool writable_anyway = [&] {
    // Running as root ignores the permission; the message cannot be provoked then.
    std::error_code error;
    fs::create_directory(folder / "probe", error);
    return !error;
  }();
  const bool cleared = ClearFolder(folder, dialogs);
  // Write permission is restored before any check, so TempFolder can still remove the folder even
  // when the test skips or fails.
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  if (writable_anyway) GTEST_SKIP() << "file permissions are not enforced for this user";

  EXPECT_FALSE(cleared);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  // The message text is compared verbatim, including its error number.
  EXPECT_EQ(dialogs.Shown()[0], "Error 75 clearing folder " + folder.string());
}

TEST(FileHelpers, FileMergeAppendsAndReturnsTheOldLength) {
  TempFolder temp;
  const auto source = temp.path() / "source";
  const auto target = temp.path() / "target";
  // The contents hold a NUL and a CR LF, so the length 5 is given explicitly to keep the NUL.
  WriteFileBytes(source, std::string("b\0c\r\n", 5));
  WriteFileBytes(target, "aaa");
  // FileMerge returns the target's length before appending, here the three bytes of aaa.
  EXPECT_EQ(FileMerge(source, target), 3u);
  EXPECT_EQ(ReadFileBytes(target), std::string("aaab\0c\r\n", 8));

  // A missing target is created, and its old length counts as zero.
  EXPECT_EQ(FileMerge(source, temp.path() / "new"), 0u);
  EXPECT_EQ(ReadFileBytes(temp.path() / "new"), ReadFileBytes(source));
  EXPECT_THROW(FileMerge(temp.path() / "missing", target), ProgramError);
}

TEST(FileHelpers, SetFileLinesSplitsAndStrips) {
  TempFolder temp;
  const auto file = temp.path() / "lines.csv";
  WriteFileBytes(file, "\"1\",\"Ann\"\r\n\r\nlast \"word\"");
  EXPECT_EQ(SetFileLines(file, false),
            (std::vector<std::string>{"\"1\",\"Ann\"", "", "last \"word\""}));
  // With true, every double quote is stripped from each line.
  EXPECT_EQ(SetFileLines(file, true), (std::vector<std::string>{"1,Ann", "", "last word"}));

  // A final line end does not add an empty line; unix line ends read the same.
  WriteFileBytes(file, "a\nb\n");
  EXPECT_EQ(SetFileLines(file, false), (std::vector<std::string>{"a", "b"}));
  WriteFileBytes(file, "");
  EXPECT_TRUE(SetFileLines(file, false).empty());
  EXPECT_THROW(SetFileLines(temp.path() / "missing", false), ProgramError);
}

TEST(FileHelpers, PathParts) {
  const struct {
    const char* path;
    const char* folder;
    const char* name;
    const char* bare;
  } cases[] = {
      {"c:\\bos\\spring cup\\TSEvents.dat", "c:\\bos\\spring cup\\", "TSEvents.dat", "TSEvents"},
      {"/home/club/report.v2.txt", "/home/club/", "report.v2.txt", "report.v2"},
      {"plain", "", "plain", "plain"},
      {"c:\\folder\\", "c:\\folder\\", "", ""},
  };
  // Both slash kinds count as separators, and only the last dot starts the extension. A path
  // ending in a separator has an empty name.
  for (const auto& c : cases) {
    EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
    EXPECT_EQ(NamePart(c.path), c.name) << c.path;
    EXPECT_EQ(NameWithoutExtension(c.path), c.bare) << c.path;
  }
}

TEST(FileHelpers, CleanRemovesNulsThenLeadingZerosThenBlanks) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"00012345", "12345"},
      {std::string("0\0\0"
                   "07 ",
                   5) +
           " ",
       "7"},            // NULs go first, so the zeros meet
      {"0 42 ", "42"},  // zeros, then the blank they left
      {" 042", "042"},  // a leading blank shields the zero
      {"000", ""},
      {"1020", "1020"},
      {"", ""},
  };
  // The order matters: NULs go first, then leading zeros, then leading blanks, so the same
  // characters in another order clean differently.
  for (const auto& c : cases) EXPECT_EQ(Clean(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace pontaro
