/*
 * Sends mail with SendSmtpMail to a Python SMTP server that is started on loopback for each test.
 * The server needs the login scorer / s3cret! and keeps each accepted message in kept_ as N.eml,
 * with its envelope recipients in N.rcpt, numbered in the order received. The first test checks
 * headers, hidden Bcc recipients, an encoded subject and an attachment decoded by Python's email
 * package. The second checks that each failure names its reason and that the server keeps nothing.
 */
#include "net/smtp_mail.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/python_server.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::PythonServer;
using testing::ReadFileBytes;
using testing::TempFolder;

// A mail server on loopback that asks for a login and keeps what it accepts.
class SmtpServerTest : public ::testing::Test {
 protected:
  SmtpServer Server() const {
    SmtpServer server;
    server.host = "127.0.0.1";
    server.port = smtp_.port();
    server.authenticate = true;
    server.user_name = "scorer";
    server.password = "s3cret!";
    return server;
  }
  std::string Kept(const std::string& name) const { return ReadFileBytes(kept_.path() / name); }
  bool NothingKept() const { return std::filesystem::is_empty(kept_.path()); }

  TempFolder kept_;
  TempFolder files_;
  // Members start in declaration order, so kept_ exists before its path is handed to the script.
  PythonServer smtp_{"smtp_server.py", {kept_.path().string(), "scorer", "s3cret!"}};
};

TEST_F(SmtpServerTest, ToBlindCopiesAndAttachmentsArriveAsSent) {
  ASSERT_NE(smtp_.port(), 0);
  // Every byte value: an attachment must come through unchanged.
  std::string bytes;
  // 2000 bytes cycling through 0..255 contain every byte value, NUL, CR and LF included, at least
  // seven times.
  for (int i = 0; i < 2000; ++i) bytes += static_cast<char>(i % 256);
  const auto attachment = files_.path() / "Results1-Dec-14-2026.htm";
  testing::WriteFileBytes(attachment, bytes);

  MailMessage message{"scorer@club.org",    {"ann@club.org"}, {},
                      "Results 14/12/2026", "Well played",    {attachment}};
  ASSERT_TRUE(SendSmtpMail(Server(), message).sent);
  // The second message has no To and three Bcc addresses: they must reach the envelope in 2.rcpt
  // yet appear nowhere in 2.eml.
  message.to.clear();
  message.bcc = {"bob@club.org", "cy@club.org", "di@club.org"};
  // A byte outside ASCII in the subject must come out as a UTF-8 Q encoded-word, with its space
  // written as an underscore.
  message.subject = "Caf\xe9 Teams";
  const MailOutcome outcome = SendSmtpMail(Server(), message);
  ASSERT_TRUE(outcome.sent) << outcome.description;

  EXPECT_EQ(Kept("1.rcpt"), "ann@club.org\n");
  EXPECT_THAT(Kept("1.eml"),
              AllOf(HasSubstr("To: ann@club.org\r\n"), HasSubstr("Subject: Results 14/12/2026\r\n"),
                    HasSubstr("Well played"), Not(HasSubstr("Bcc"))));
  EXPECT_EQ(Kept("2.rcpt"), "bob@club.org\ncy@club.org\ndi@club.org\n");
  EXPECT_THAT(Kept("2.eml"), AllOf(Not(HasSubstr("\r\nTo:")), Not(HasSubstr("bob@")),
                                   HasSubstr("Subject: =?UTF-8?Q?Caf=C3=A9_Teams?=")));

  // The attachment decoded from the message as any mail program would.
  const std::string check =
      "import email,sys;m=email.message_from_binary_file(open(sys.argv[1],'rb'));"
      "p=[x for x in m.walk() if x.get_filename()][0];"
      "print(p.get_filename());open(sys.argv[2],'wb').write(p.get_payload(decode=True))";
  const auto decoded = files_.path() / "decoded";
  const testing::ProcessOutcome named = testing::RunProcess(
      {"/usr/bin/python3", "-c", check, (kept_.path() / "1.eml").string(), decoded.string()},
      {"PATH=/usr/bin:/bin"}, files_.path());
  ASSERT_EQ(named.exit_code, 0) << named.err;
  EXPECT_EQ(named.out, "Results1-Dec-14-2026.htm\n");
  // Comparing inside EXPECT_TRUE keeps a failure from printing the two binary strings.
  EXPECT_TRUE(ReadFileBytes(decoded) == bytes);
}

TEST_F(SmtpServerTest, FailuresSayWhyAndSendNothing) {
  ASSERT_NE(smtp_.port(), 0);
  const MailMessage message{"scorer@club.org", {"ann@club.org"}, {}, "Results", "", {}};
  SmtpServer wrong_password = Server();
  wrong_password.password = "guess";
  SmtpServer unreachable = Server();
  // Port 1 on loopback is expected to have no listener, so connect fails.
  unreachable.port = 1;
  MailMessage injected = message;
  // A CR LF in the subject would start a new header line; a bare LF inside an address is refused
  // as well.
  injected.subject = "Results\r\nBcc: everyone@example.org";
  MailMessage injected_address = message;
  injected_address.to = {"ann@club.org\nBcc: x@y.z"};

  struct Case {
    SmtpServer server;
    MailMessage message;
    std::string says;
  };
  for (const Case& c : std::vector<Case>{{wrong_password, message, "Login denied"},
                                         {unreachable, message, "connect"},
                                         {Server(), injected, "line break"},
                                         {Server(), injected_address, "line break"}}) {
    const MailOutcome outcome = SendSmtpMail(c.server, c.message);
    EXPECT_FALSE(outcome.sent);
    EXPECT_NE(outcome.error_number, 0);
    EXPECT_THAT(outcome.description, AllOf(HasSubstr(c.says), Not(HasSubstr("guess"))));
  }
  // Neither the refused login nor the two rejected messages may leave anything in the server's
  // folder.
  EXPECT_TRUE(NothingKept());
}

}  // namespace
}  // namespace pontaro
