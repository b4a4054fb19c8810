/*
 * Tests three network helpers: email address checking, reading and saving the SMTP settings with
 * the password kept in a secret store, and the thorough internet check against a local web server.
 * Settings go through an in-memory store under KVR/Email, and SmtpServerOf turns them into the
 * host, port and login used for sending.
 */
#include "net/email_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/internet_connected.h"
#include "net/python_server.h"
#include "platform/memory_settings_store.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

TEST(EmailAddressTest, NeedsAnAtSignAndADotAnywhere) {
  struct Case {
    std::string text;
    bool valid;
  };
  for (const Case& c : std::vector<Case>{{"ann@club.org", true},
                                         {".@", true},
                                         {"ann@club", false},
                                         {"ann.club.org", false},
                                         {"", false}}) {
    // Only the presence of '@' and '.' counts: ".@" passes, so neither order nor position is
    // checked.
    EXPECT_EQ(EmailAddressValid(c.text), c.valid) << c.text;
  }
}

// The password lives in the secret store only; one an earlier version left in the
// settings file moves there.
TEST(EmailSettingsTest, ThePasswordNeverStaysInTheSettingsFile) {
  MemorySettingsStore settings;
  MemorySecretStore secrets;
  settings.Set("KVR", "Email", "Password", "old pass");
  settings.Set("KVR", "Email", "SMTP", "mail.club.org");
  // Reading returns the old password and blanks it in the settings file; the port reads as 25 when
  // none is saved.
  EmailSettings read = ReadEmailSettings(settings, secrets);
  EXPECT_EQ(read.password, "old pass");
  EXPECT_EQ(read.port, 25);
  EXPECT_EQ(settings.Get("KVR", "Email", "Password"), "");

  read.password = "n3w";
  read.port = 465;
  read.remote_server = read.authorisation = read.ssl = true;
  read.user_name = "scorer";
  // Flags are saved as "1", and the password goes only to the secret store under kSmtpPasswordKey.
  EXPECT_TRUE(SaveEmailSettings(settings, secrets, read));
  EXPECT_EQ(settings.Get("KVR", "Email", "Password"), "");
  EXPECT_EQ(settings.Get("KVR", "Email", "chkSSL"), "1");
  EXPECT_EQ(secrets.Read(kSmtpPasswordKey), "n3w");

  // Reading back gives the SMTP host, port 465, authentication and SSL, and the stored password.
  const SmtpServer server = SmtpServerOf(ReadEmailSettings(settings, secrets));
  EXPECT_EQ(server.host, "mail.club.org");
  EXPECT_EQ(server.port, 465);
  EXPECT_TRUE(server.authenticate && server.ssl);
  EXPECT_EQ(server.password, "n3w");
  // Without "Remote Server" the mail goes to this computer's own server, with no login.
  read.remote_server = false;
  const SmtpServer local = SmtpServerOf(read);
  EXPECT_EQ(local.host, "localhost");
  EXPECT_FALSE(local.authenticate);
  EXPECT_EQ(local.password, "");
}

// The thorough check warns first and fetches only the page the user named.
TEST(InternetConnectedTest, ThoroughCheckWarnsAndFetchesTheNamedPage) {
  // Port 0 means the local web server did not start.
  testing::PythonServer web("http_server.py", {});
  ASSERT_NE(web.port(), 0);
  struct Case {
    Answer answer;
    std::string page;
    bool connected;
  };
  // Cancel fetches nothing; an existing page connects; a missing page and a port with no listener
  // both fail.
  for (const Case& c : std::vector<Case>{
           {Answer::Cancel, "http://" + web.address() + "/", false},
           {Answer::Ok, "http://" + web.address() + "/", true},
           {Answer::Ok, "http://" + web.address() + "/missing", false},
           {Answer::Ok, "http://127.0.0.1:1/", false},
       }) {
    // A fresh program per case, so one case's queued answer and page setting cannot reach the
    // next.
    testing::TestProgram test;
    WriteSetting(test.settings, kConnectionCheckPage, c.page);
    test.dialogs.QueueAnswer(c.answer);
    EXPECT_EQ(InternetConnected(test.program, true), c.connected) << c.page;
    // The warning is shown exactly once per case, including the cancelled one.
    EXPECT_THAT(test.dialogs.Shown(),
                ::testing::ElementsAre(
                    "This 'pings' an internet site and may take up to 20 secs. \n"
                    "It may also show a Security Check 'Allow always/Allow once/Block'\n"
                    "which is standard for programs making automatic internet connections"));
  }
}

}  // namespace
}  // namespace pontaro
