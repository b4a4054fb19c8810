/*
 * Checks BMFTPUploadCL, the upload of a results page, against a loopback FTP server that records
 * its commands and the stored file. Host, user and remote page name come from the KVR/Bridgemate
 * settings and the password from a secret store, and each line the upload logs is collected in
 * log_. Further tests cover moving an old password out of the settings file, saving settings, and
 * the helpers that build the address, format the seconds and split log lines.
 */
#include "net/ftp_upload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/loopback_ftp_server.h"
#include "platform/memory_settings_store.h"
#include "platform/secret_store.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LoopbackFtpServer;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::SizeIs;
using testing::TestProgram;

class FtpUploadTest : public ::testing::Test {
 protected:
  // The program reads its password through this pointer; members are destroyed in reverse order,
  // so test_ goes before secrets_ and never holds a dangling store.
  FtpUploadTest() { test_.program.secrets = &secrets_; }

  void SetSettings(const std::string& host, const std::string& password) {
    test_.settings.Set("KVR", "Bridgemate", "HostName", host);
    test_.settings.Set("KVR", "Bridgemate", "UserName", "scorer");
    // The name the upload stores under, with a space the local file name lacks.
    test_.settings.Set("KVR", "Bridgemate", "WebPage", "Ranks 7.htm");
    secrets_.Write(kFtpPasswordKey, password);
  }
  // Runs the upload with a logger that appends each logged text to log_.
  bool Upload(const std::filesystem::path& file) {
    return BMFTPUploadCL(test_.program, file,
                         [this](const std::string& text) { log_.push_back(text); });
  }

  MemorySecretStore secrets_;
  TestProgram test_;
  std::vector<std::string> log_;
};

TEST_F(FtpUploadTest, UploadsTheFileByteForByteInActiveBinaryMode) {
  LoopbackFtpServer server("s3cret!");
  // The host is given as address and port, with no scheme.
  SetSettings("127.0.0.1:" + std::to_string(server.port()), "s3cret!");
  // Every byte value and bare line ends: an ASCII transfer would change them.
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i % 256);
  bytes += "\n\r\n\r";
  const auto file = test_.folder.path() / "Ranks7.htm";
  testing::WriteFileBytes(file, bytes);

  EXPECT_TRUE(Upload(file));
  // Join waits for the server to finish the session before its records are read.
  server.Join();

  EXPECT_EQ(server.stored_bytes(), bytes);
  // Stored under the WebPage setting, not the local name "Ranks7.htm".
  EXPECT_EQ(server.stored_name(), "Ranks 7.htm");
  // Binary type and active mode: a PORT command for loopback and no passive request.
  EXPECT_THAT(server.commands(), AllOf(Contains("USER scorer"), Contains("TYPE I"),
                                       Contains(HasSubstr("PORT 127,0,0,1,")),
                                       Not(Contains("PASV")), Not(Contains("EPSV"))));
  // Exactly two log lines on success, the time with two decimals.
  EXPECT_THAT(log_, ElementsAre("Connected",
                                MatchesRegex("CL: Uploaded in [0-9]+\\.[0-9][0-9] seconds\\.")));
}

TEST_F(FtpUploadTest, RefusedLoginIsLoggedWithoutThePassword) {
  LoopbackFtpServer server("right");
  SetSettings("ftp://127.0.0.1:" + std::to_string(server.port()), "wrong-pass");
  const auto file = test_.folder.path() / "Ranks7.htm";
  testing::WriteFileBytes(file, "ranks");

  EXPECT_FALSE(Upload(file));
  server.Join();

  EXPECT_TRUE(server.stored_name().empty());
  ASSERT_THAT(log_, Not(::testing::IsEmpty()));
  // Each logged line is at most 80 characters, never holds the wrong password, and no success line
  // appears.
  EXPECT_THAT(log_, Each(AllOf(SizeIs(::testing::Le(80u)), Not(HasSubstr("wrong-pass")),
                               Not(HasSubstr("Uploaded")), Not("Connected"))));
}

TEST_F(FtpUploadTest, MissingLocalFileIsLoggedAndNothingIsSent) {
  SetSettings("127.0.0.1:1", "x");
  EXPECT_FALSE(Upload(test_.folder.path() / "absent.htm"));
  // The one log line names the missing file.
  EXPECT_THAT(log_, ElementsAre(HasSubstr("absent.htm")));
}

// A password that an earlier version kept in the settings file moves to the secret store,
// and leaves the file only when the store kept it safely: otherwise it would be lost when
// the program closes.
TEST(FtpUploadSettingsTest, PasswordLeftInTheSettingsFileMovesOnlyIntoASafeStore) {
  struct Case {
    MemorySecretStore::Keeping keeping;
    std::string left_in_file;
  };
  // With kSafely the password leaves the file; with kThisRunOnly the store holds it only until the
  // program ends, so the file keeps it.
  for (const Case& c : std::vector<Case>{{MemorySecretStore::Keeping::kSafely, ""},
                                         {MemorySecretStore::Keeping::kThisRunOnly, "old pass"}}) {
    MemorySettingsStore settings;
    MemorySecretStore secrets(c.keeping);
    settings.Set("KVR", "Bridgemate", "HostName", " ftp.club.org ");
    settings.Set("KVR", "Bridgemate", "Password", "old pass");

    const FtpUploadSettings read = ReadFtpUploadSettings(settings, secrets);

    // The host name is read trimmed.
    EXPECT_EQ(read.host_name, "ftp.club.org");
    EXPECT_EQ(read.password, "old pass");
    EXPECT_EQ(secrets.Read(kFtpPasswordKey), "old pass");
    EXPECT_EQ(settings.Get("KVR", "Bridgemate", "Password"), c.left_in_file);
    // Read again: the same password, whichever place it now comes from.
    EXPECT_EQ(ReadFtpUploadSettings(settings, secrets).password, "old pass");
  }
}

TEST(FtpUploadSettingsTest, SaveKeepsThePasswordOutOfTheSettingsFile) {
  for (const auto keeping :
       {MemorySecretStore::Keeping::kSafely, MemorySecretStore::Keeping::kThisRunOnly}) {
    MemorySettingsStore settings;
    MemorySecretStore secrets(keeping);
    settings.Set("KVR", "Bridgemate", "Password", "from before");

    const bool kept_safely = SaveFtpUploadSettings(
        settings, secrets, {"ftp.club.org", "scorer", "Ranks1.htm", "n3w pass"});

    // Save returns whether the store keeps the password beyond this run; either way the file entry
    // is blanked, even the one left from before.
    EXPECT_EQ(kept_safely, keeping == MemorySecretStore::Keeping::kSafely);
    EXPECT_EQ(settings.Get("KVR", "Bridgemate", "Password"), "");
    EXPECT_EQ(settings.Get("KVR", "Bridgemate", "UserName"), "scorer");
    const FtpUploadSettings read = ReadFtpUploadSettings(settings, secrets);
    EXPECT_EQ(read.web_page, "Ranks1.htm");
    EXPECT_EQ(read.password, "n3w pass");
  }
  // Clearing the password forgets it in the store too.
  MemorySettingsStore settings;
  MemorySecretStore secrets;
  secrets.Write(kFtpPasswordKey, "old");
  // An empty password still saves and deletes the stored one, so reading it gives nullopt.
  EXPECT_TRUE(SaveFtpUploadSettings(settings, secrets, {"host", "user", "page", ""}));
  EXPECT_EQ(secrets.Read(kFtpPasswordKey), std::nullopt);
}

TEST(FtpUploadText, AddressesSecondsAndLogPieces) {
  struct UrlCase {
    std::string host, remote, url;
  };
  for (const UrlCase& c : std::vector<UrlCase>{
           {"ftp.example.org", "Ranks1.htm", "ftp://ftp.example.org/Ranks1.htm"},
           {"ftp://ftp.example.org/live/", "Ranks1.htm", "ftp://ftp.example.org/live/Ranks1.htm"},
           {"FTP://host", "a b#1.htm", "FTP://host/a%20b%231.htm"},
       }) {
    EXPECT_EQ(FtpUploadUrl(c.host, c.remote), c.url) << c.host;
  }
  struct SecondsCase {
    double seconds;
    std::string text;
  };
  for (const SecondsCase& c : std::vector<SecondsCase>{
           {0.0, "0.00"}, {0.126, "0.13"}, {999.999, "1,000.00"}, {1234567.891, "1,234,567.89"}}) {
    // Two decimals with comma grouping, rounded: 0.126 gives 0.13 and 999.999 rounds up to
    // 1,000.00.
    EXPECT_EQ(FormatUploadSeconds(c.seconds), c.text) << c.seconds;
  }
  const std::string long_text(170, 'e');
  // Long text is cut into 80-character pieces, 170 giving 80, 80 and 10; empty text gives no
  // pieces.
  EXPECT_THAT(SplitLogPieces(long_text), ElementsAre(SizeIs(80), SizeIs(80), SizeIs(10)));
  EXPECT_THAT(SplitLogPieces(""), ::testing::IsEmpty());
}

}  // namespace
}  // namespace pontaro
