// email results run as a real process against a mail server on loopback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/python_server.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ReadFileBytes;

// The demo event; Ann and Bob play in team 1, Di and Ed do not play.
class EmailCommand : public testing::CliFixture {
 protected:
  // The fatal checks stop the test when the mail server has no port or the demo cannot be made.
  // Ann's choice "only-if-player" and Bob's "never" are what the first test tells apart, since
  // both are then named as players of team 1.
  void SetUp() override {
    ASSERT_NE(smtp_.port(), 0);
    ASSERT_EQ(Run({"demo"}).exit_code, 0);
    AddMember("Ann", "ann@club.org", "only-if-player");
    AddMember("Bob", "bob@club.org", "never");
    ASSERT_EQ(Run({"names", "1", "--team", "1", "--player", "1=Ann Lee", "--player", "2=Bob Lee"})
                  .exit_code,
              0);
  }
  // A fatal check inside this void helper returns only from the helper, so a caller's test carries
  // on after a failed add, with the failure recorded.
  void AddMember(const std::string& first, const std::string& email, const std::string& choice) {
    ASSERT_EQ(Run({"members", "add", "--first", first, "--surname", "Lee", "--email", email,
                   "--email-results", choice})
                  .exit_code,
              0);
  }
  testing::ProcessOutcome Email(const std::string& server, std::vector<std::string> more = {},
                                const std::string& password = "s3cret!") {
    std::vector<std::string> words = {"email",  "results",        "1", "--smtp", server,
                                      "--from", "scorer@club.org"};
    words.insert(words.end(), more.begin(), more.end());
    std::vector<std::string> environment = Environment();
    environment.push_back("PONTARO_SMTP_PASSWORD=" + password);
    return testing::RunProcess(Command(words), environment, folder_.path());
  }
  // Reads a file the mail server left in kept_, such as "1.rcpt" or "1.eml".
  std::string Kept(const std::string& name) const { return ReadFileBytes(kept_.path() / name); }

  // Declared before smtp_ so it is built first: members are constructed in declaration order, and
  // smtp_'s arguments use kept_.path().
  testing::TempFolder kept_;
  testing::PythonServer smtp_{"smtp_server.py", {kept_.path().string(), "scorer", "s3cret!"}};
  // The user matches the server's, and --yes answers the confirmation; without --yes the command
  // exits 3, as the last case of the refusal test shows.
  const std::vector<std::string> login_ = {"--user", "scorer", "--yes"};
};

// Only Ann is sent the first mail: she plays and chose "only-if-player", while Bob plays but chose
// "never". A single recipient appears in a To header. The kept files are numbered by message, so
// the second send is read from "2.rcpt" and "2.eml".
TEST_F(EmailCommand, PlayersByTheirChoiceOneToAndSeveralBlindCopies) {
  const testing::ProcessOutcome one = Email(smtp_.address(), login_);
  ASSERT_EQ(one.exit_code, 0) << one.err;
  EXPECT_EQ(one.out, "ann@club.org\n");
  EXPECT_EQ(Kept("1.rcpt"), "ann@club.org\n");
  EXPECT_THAT(Kept("1.eml"),
              AllOf(HasSubstr("To: ann@club.org\r\n"), HasSubstr("Subject: Results "),
                    HasSubstr("Results1-"), HasSubstr(".htm"), Not(HasSubstr("bob@"))));

  // Di and Ed do not play but chose "always", which makes three recipients. With several
  // recipients the message carries no To header and none of their addresses, so they receive blind
  // copies.
  AddMember("Di", "di@club.org", "always");
  AddMember("Ed", "ed@club.org", "always");
  const testing::ProcessOutcome three = Email(smtp_.address(), login_);
  ASSERT_EQ(three.exit_code, 0) << three.err;
  EXPECT_EQ(Kept("2.rcpt"), "ann@club.org\ndi@club.org\ned@club.org\n");
  EXPECT_EQ(three.out, Kept("2.rcpt"));
  EXPECT_THAT(Kept("2.eml"),
              AllOf(Not(HasSubstr("\r\nTo:")), Not(HasSubstr("ann@")), Not(HasSubstr("bob@"))));
}

// Covers a wrong password, an unreachable port and a missing --yes. Each must print nothing on
// stdout and never echo the wrong password on stderr.
TEST_F(EmailCommand, RefusedUnreachableOrUnconfirmedSendsNothing) {
  struct Case {
    std::string server;
    std::vector<std::string> more;
    std::string password;
    int exit_code;
    std::string says;
  };
  for (const Case& c : std::vector<Case>{
           {smtp_.address(), login_, "guess", 1, "Login denied"},
           {"127.0.0.1:1", login_, "s3cret!", 1, "Error 7\n"},
           {smtp_.address(), {"--user", "scorer"}, "s3cret!", 3, "to the players?"},
       }) {
    const testing::ProcessOutcome outcome = Email(c.server, c.more, c.password);
    EXPECT_EQ(outcome.exit_code, c.exit_code) << c.server;
    EXPECT_THAT(outcome.err, AllOf(HasSubstr(c.says), Not(HasSubstr("guess"))));
    EXPECT_EQ(outcome.out, "");
  }
  // No message file was kept after any of the three cases, so nothing reached the server.
  EXPECT_TRUE(std::filesystem::is_empty(kept_.path()));
}

}  // namespace
}  // namespace pontaro
