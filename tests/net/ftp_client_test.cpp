/*
 * Runs FtpClient against a real FTP server on loopback that serves the folder remote_, so each
 * remote action can be checked on disk. One test walks a session through create, upload, rename,
 * list, download and removal in passive and then active mode; the other checks that a refused
 * login, missing files and names holding line ends fail without leaving files behind.
 */
#include "net/ftp_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/python_server.h"

namespace pontaro {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Optional;
using testing::PythonServer;
using testing::ReadFileBytes;
using testing::TempFolder;
using ::testing::UnorderedElementsAre;
using testing::WriteFileBytes;

// A real FTP server on loopback serving the folder remote_.
class FtpClientTest : public ::testing::Test {
 protected:
  TempFolder remote_;
  TempFolder local_;
  // Declared after remote_ because members are built in declaration order, so the folder exists
  // when the server starts on its path.
  PythonServer ftp_{"ftp_server.py", {remote_.path().string(), "scorer", "s3cret!"}};
};

TEST_F(FtpClientTest, EveryOperationInPassiveAndActiveMode) {
  ASSERT_NE(ftp_.port(), 0);
  std::string bytes;
  // 3000 bytes cycling through every value, so any change made by a text-mode transfer would show.
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i % 256);
  WriteFileBytes(local_.path() / "ranks.htm", bytes);

  for (const bool passive : {true, false}) {
    SCOPED_TRACE(passive ? "passive" : "active");
    // A separate folder per mode, so the second pass never sees files from the first.
    const std::string folder = passive ? "passive" : "active";
    FtpClient ftp;
    ftp.SetPassive(passive);
    ASSERT_TRUE(ftp.Open(ftp_.address(), "scorer", "s3cret!")) << ftp.LastError();
    ASSERT_TRUE(ftp.CreateFolder(folder)) << ftp.LastError();
    ASSERT_TRUE(ftp.Upload(local_.path() / "ranks.htm", folder + "/Ranks 1.htm"))
        << ftp.LastError();
    EXPECT_TRUE(ReadFileBytes(remote_.path() / folder / "Ranks 1.htm") == bytes);
    EXPECT_TRUE(ftp.Rename(folder + "/Ranks 1.htm", folder + "/Ranks2.htm")) << ftp.LastError();
    // Written straight into the served folder, so the listing must also show files the client did
    // not upload.
    WriteFileBytes(remote_.path() / folder / "old.txt", "old");
    EXPECT_THAT(ftp.List(folder), Optional(UnorderedElementsAre("Ranks2.htm", "old.txt")));

    const auto copy = local_.path() / (folder + ".htm");
    EXPECT_TRUE(ftp.Download(folder + "/Ranks2.htm", copy)) << ftp.LastError();
    EXPECT_TRUE(ReadFileBytes(copy) == bytes);

    EXPECT_TRUE(ftp.RemoveFile(folder + "/Ranks2.htm"));
    EXPECT_TRUE(ftp.RemoveFile(folder + "/old.txt"));
    EXPECT_TRUE(ftp.RemoveFolder(folder)) << ftp.LastError();
    EXPECT_FALSE(std::filesystem::exists(remote_.path() / folder));
  }
}

TEST_F(FtpClientTest, FailuresLeaveNothingBehindAndSayWhy) {
  ASSERT_NE(ftp_.port(), 0);
  FtpClient refused;
  EXPECT_FALSE(refused.Open(ftp_.address(), "scorer", "guess"));
  // The error says why without echoing the password tried.
  EXPECT_THAT(refused.LastError(), Not(HasSubstr("guess")));
  EXPECT_FALSE(refused.LastError().empty());

  FtpClient ftp;
  ASSERT_TRUE(ftp.Open("ftp://" + ftp_.address(), "scorer", "s3cret!"));
  const auto copy = local_.path() / "copy.htm";
  EXPECT_FALSE(ftp.Download("absent.htm", copy));
  // A failed download leaves no partial file, and a second attempt fails the same way.
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_FALSE(ftp.Download("absent.htm", copy));
  // A missing folder lists as nullopt, not as an empty list.
  EXPECT_EQ(ftp.List("absent"), std::nullopt);
  // A name holding a line end would be a second command: never sent.
  EXPECT_FALSE(ftp.CreateFolder("x\r\nDELE keep.txt"));
  EXPECT_FALSE(ftp.Rename("a", "b\nRMD c"));
  // Nothing at all reached the served folder.
  EXPECT_TRUE(std::filesystem::is_empty(remote_.path()));
}

}  // namespace
}  // namespace pontaro
