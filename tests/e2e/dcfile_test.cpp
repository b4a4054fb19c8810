// dcfile run as a real process over the demo event, two of whose winners hold numbers.
#include <gtest/gtest.h>

#include "support/cli_fixture.h"

namespace pontaro {
namespace {

// Builds the demo event, sets masterpoints on scale C and makes two of team 2's players members
// with numbers 1001 and 1003, so that exactly two winners can be credited directly.
class DcFileCommand : public testing::CliFixture {
 protected:
  // Each step is asserted, so a broken setup stops the test before any dcfile command runs,
  // instead of failing later with misleading differences.
  void SetUp() override {
    ASSERT_EQ(Run({"demo"}).exit_code, 0);
    // This must run before dcfile add: the E line the test expects carries scale C.
    ASSERT_EQ(Run({"masterpoints", "1", "--scale", "C"}).exit_code, 0);
    // The printed numbers 1 and 2 come back as the Club No column of the two A lines.
    ASSERT_EQ(Run({"members", "add", "--first", "Ann", "--surname", "Able", "--nbo", "1001"}).out,
              "1\n");
    ASSERT_EQ(Run({"members", "add", "--first", "Cy", "--surname", "Cole", "--nbo", "1003"}).out,
              "2\n");
    // Team 2 wins the demo: two of its four players become members.
    ASSERT_EQ(
        Run({"names", "1", "--team", "2", "--player", "1=1001", "--player", "3=1003"}).exit_code,
        0);
  }

  // The trailing slash lets callers append file names directly.
  std::string Folder() const { return home() + "/Masterpoints/"; }
};

TEST_F(DcFileCommand, AddShowDeleteAndFinalise) {
  // With no club name stored yet, add fails with exit code 1 even when --yes is given.
  const testing::ProcessOutcome unnamed = Run({"dcfile", "add", "1", "--yes"});
  EXPECT_EQ(unnamed.exit_code, 1);
  EXPECT_NE(unnamed.err.find("Please set Club Name for Direct Credit File"), std::string::npos);

  // Without --yes the command stops at its question with exit code 3; the next add names no club
  // and still succeeds, so the name and number given here were kept.
  const testing::ProcessOutcome asked =
      Run({"dcfile", "add", "1", "--club-name", "Kings Bridge Club", "--club-number", "1234"});
  EXPECT_EQ(asked.exit_code, 3) << asked.err;

  // The name carries club number 1234, serial 0001 and Kings from the club name.
  const std::string file = Folder() + "PS001234-0001AKings.csv";
  const testing::ProcessOutcome added = Run({"dcfile", "add", "1", "--yes"});
  ASSERT_EQ(added.exit_code, 0) << added.err;
  EXPECT_EQ(added.out, file + "\n");
  // Places 1-3 give 12 awards: 2 go to the numbered members and 10 are left for certificates, the
  // same 12, 2 and 10 that appear in the E and T lines.
  EXPECT_NE(added.err.find("Direct Credit File updated with 2 new awards and 10 awards to be "
                           "printed"),
            std::string::npos)
      << added.err;

  // A second add of the same event is refused because its date and name are already in the file.
  const testing::ProcessOutcome again = Run({"dcfile", "add", "1", "--yes"});
  EXPECT_EQ(again.exit_code, 1);
  EXPECT_NE(again.err.find("Direct Credit File already includes an Event with this Date and Name?"),
            std::string::npos);

  const testing::ProcessOutcome shown = Run({"dcfile", "show"});
  ASSERT_EQ(shown.exit_code, 0) << shown.err;
  // The date is whatever the run wrote, so it is read back from the first A record: skip the four
  // characters of CRLF plus "A," and take ten; the year is the last four, from offset 6.
  const std::string date = shown.out.substr(shown.out.find("\r\nA,") + 4, 10);
  const std::string year = date.substr(6);
  EXPECT_EQ(shown.out,
            file + "\n" +
                "C,Date,Description,Club No,TAV No,Forename,Surname,Local,Blue,Green,Gold,Net,"
                "MPYear\r\n"
                "A," +
                date + ",Club Teams,1,1001,Ann,Able,60,0,0,0,0," + year + "\r\n" + "A," + date +
                ",Club Teams,2,1003,Cy,Cole,60,0,0,0,0," + year + "\r\n" +
                "C,Date,Description,All Awards,Awards Sent,Awards Pnted,Tables,Winners,Scale,"
                "Event Type\r\n"
                "E," +
                date + ",Club Teams,12,2,10,8,1,C,P\r\n");

  // Deleting the event's lines leaves show printing only the path; the event is then added again
  // so that finalise has something to close.
  ASSERT_EQ(Run({"dcfile", "delete", "1", "--yes"}).exit_code, 0);
  EXPECT_EQ(Run({"dcfile", "show"}).out, file + "\n");
  ASSERT_EQ(Run({"dcfile", "add", "1", "--yes"}).exit_code, 0);

  // Finalise moves to serial 0002, stores 2 in MPSerialNo.txt and ends the old file with a T line
  // totalling 12, 2 and 10.
  const testing::ProcessOutcome finalised = Run({"dcfile", "finalise", "--yes"});
  ASSERT_EQ(finalised.exit_code, 0) << finalised.err;
  EXPECT_EQ(finalised.out, Folder() + "PS001234-0002AKings.csv\n");
  EXPECT_EQ(testing::ReadFileBytes(Folder() + "MPSerialNo.txt"), "2\r\n");
  EXPECT_TRUE(testing::ReadFileBytes(file).ends_with("T,12,2,10\r\n"));
}

// Places 1-3 win: twelve players, two of them numbered. The screen's copy leaves the
// certificate counter alone; printing uses the numbers up.
TEST_F(DcFileCommand, CertificatesForPlayersWithoutNumbers) {
  const testing::ProcessOutcome screen = Run({"certificates", "1"});
  ASSERT_EQ(screen.exit_code, 0) << screen.err;
  // The command prints the path of the file it wrote; dropping the trailing newline gives a path
  // that can be read.
  const std::string text = testing::ReadFileBytes(screen.out.substr(0, screen.out.size() - 1));
  // Checks the upper edge of the certificate numbers in the screen copy, and that the numbered
  // member Ann Able gets no certificate.
  EXPECT_NE(text.find("PS000009"), std::string::npos);
  EXPECT_EQ(text.find("PS000010"), std::string::npos);
  EXPECT_EQ(text.find("Ann Able"), std::string::npos);
  EXPECT_EQ(testing::ReadFileBytes(Folder() + "MPCertNo.txt"), "0\r\n");

  const std::string pdf = home() + "/certificates.pdf";
  // With --all-players every one of the twelve winners is printed, and the counter goes from 0 to
  // 12.
  const testing::ProcessOutcome printed = Run({"certificates", "1", "--all-players", "--pdf", pdf});
  ASSERT_EQ(printed.exit_code, 0) << printed.err;
  EXPECT_EQ(printed.out, pdf + "\n");
  const std::string sheets = testing::ReadFileBytes(pdf);
  // A PDF file begins with the %PDF header.
  EXPECT_TRUE(sheets.starts_with("%PDF"));
  // The small print starts in its own, smaller size.
  EXPECT_NE(sheets.find(" TL\r\nT* (This certificate is valid"), std::string::npos);
  EXPECT_EQ(testing::ReadFileBytes(Folder() + "MPCertNo.txt"), "12\r\n");
}

}  // namespace
}  // namespace pontaro
