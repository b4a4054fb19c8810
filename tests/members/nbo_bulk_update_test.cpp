/*
 * Tests reading member grades from a national grade service and the bulk update that copies the
 * downloaded national list into every player record. A Python test server plays both roles: it is
 * given kList and one known grade for member 00001234, and its /fail and /html paths give a
 * failing reply and an unexpected page. Each test checks what is stored and which dialog text is
 * shown, and for every refusal that the member file keeps its exact bytes.
 */
#include "members/nbo_bulk_update.h"

#include <gtest/gtest.h>

#include "members/club_grades.h"
#include "members/grade_service.h"
#include "members/member_codes.h"
#include "members/members_fixture.h"
#include "net/python_server.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::MembersTest;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Ann's row fills every column, while Bob's has a county that is not a code and an empty rank, so
// the update must keep that county as written and set rank 0.
const char* const kList =
    "MemberNo,FirstName,Surname,County,Town,Rank\n"
    "1234,Ann,Able,KEN,Canterbury,11000\n"
    "5678,Bob,Baker,XYZ,Leeds,\n";

class GradesTest : public MembersTest {
 protected:
  // The download path is set here because the update reads the list from it.
  GradesTest() { program().paths.member_list_download = test_.folder.path() / "TAVMemberList.csv"; }

  std::string ServedList() {
    WriteFileBytes(test_.folder.path() / "served.csv", kList);
    return (test_.folder.path() / "served.csv").string();
  }

  // server_ is built after the base fixture, so test_.folder exists when ServedList runs; host_ is
  // declared after server_, so the address is ready when host_ is initialised.
  testing::PythonServer server_{"nbo_server.py", {ServedList(), "00001234=Ace-D"}};
  const std::string host_ = "http://" + server_.address();
};

TEST(GradeAddressTest, NumbersAskWithEightDigits) {
  // The member number is left-padded with zeros to eight digits, a longer number is kept whole,
  // and a trailing slash on the server is not doubled.
  EXPECT_EQ(GradeAddress("http://g", "1234"), "http://g/members/api/api-2.0.php?kpg=00001234");
  EXPECT_EQ(GradeAddress("http://g/", "123456789"),
            "http://g/members/api/api-2.0.php?kpg=123456789");
  // A number with non-digits or an empty server gives no address at all.
  EXPECT_EQ(GradeAddress("http://g", "12&x=1"), "");
  EXPECT_EQ(GradeAddress("", "1234"), "");
}

TEST_F(GradesTest, ReadGradeGivesTheGradeOrWhyNot) {
  struct Case {
    std::string server;
    std::string number;
    std::string grade;
    std::string error;
  };
  const std::vector<Case> cases = {
      {host_, "1234", "Ace-D", ""},
      {host_, "5678", "", "Member 00005678 not found"},
      {host_ + "/fail", "1234", "", "KPR.Load API failed - Unable to access TAV KPR Database"},
      {host_ + "/html", "1234", "", "Unexpected XML Format"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server + " " + c.number);
    // Both outputs start as stale, so each case shows ReadGrade overwrites both the grade and the
    // error on every path.
    std::string grade = "stale", error = "stale";
    ReadGrade(c.server, c.number, grade, error);
    EXPECT_EQ(grade, c.grade);
    EXPECT_EQ(error, c.error);
  }
}

// Three players cover the outcomes: Ann is found and graded, Bob is in the list but unknown to the
// grade service, and Cara's number 999 is absent from the list.
TEST_F(GradesTest, EveryPlayerTakesTheListsDetailsAndMissingOnesAreListed) {
  WriteFileBytes(program().paths.member_list_download, kList);
  Add("Ann", "Able", "1234");
  Add("Bob", "Baker", "5678");
  Add("Cara", "Cole", "999");
  MemberRecord bob = Get(2);
  bob.Grade = 5;
  bob.Handicap = 1.5f;
  SaveMember(file(), bob);
  const MemberRecord cara = Get(3);

  dialogs().QueueAnswer(Answer::Ok);
  // The Ok answer confirms the run; the returned path is a report of players not fully updated,
  // which is also opened through the shell.
  const auto report = UpdateAllPlayers(program(), host_, {});
  ASSERT_TRUE(report);
  EXPECT_EQ(
      ReadFileBytes(*report),
      "Baker Bob                  Read Grade failed - Member 00005678 not found\r\n"
      "Cole Cara                  TAV No 999      not found in downloaded TAV database. \r\n");
  EXPECT_EQ(test_.shell.shown_files, std::vector<fs::path>{*report});
  EXPECT_EQ(dialogs().LastShown(), "Update Complete");

  const MemberRecord ann = Get(1);
  EXPECT_EQ(ann.County, "Kent");
  EXPECT_EQ(ann.MPRank, 13);  // code 11000
  EXPECT_EQ(GradeBand(ann.Grade), "Ace-D");
  // Strat C follows from the new rank and the configured StratB and StratC thresholds, and the
  // handicap is derived from the new grade.
  EXPECT_EQ(ann.StratLevel, "C");
  EXPECT_EQ(ann.Handicap, HandicapFromGrade(ann.Grade));

  const MemberRecord baker = Get(2);
  EXPECT_EQ(baker.County, "XYZ");  // not a county code
  EXPECT_EQ(baker.Grade, 5);       // kept when the grade cannot be read
  EXPECT_EQ(baker.MPRank, 0);
  // A player missing from the list is left byte for byte unchanged.
  EXPECT_EQ(EncodeMemberRecord(Get(3)), EncodeMemberRecord(cara));
}

// Refusals are checked in order: no downloaded list, a StratB threshold below StratC, then the
// user cancelling; none of them writes the file.
TEST_F(GradesTest, RefusedRunsChangeNothing) {
  Add("Ann", "Able", "1234");
  const std::string before = ReadFileBytes(file());
  EXPECT_FALSE(UpdateAllPlayers(program(), host_, {}));
  EXPECT_EQ(dialogs().LastShown(), "Please download the latest National TAV Member Database first");

  WriteFileBytes(program().paths.member_list_download, kList);
  test_.settings.Set("KVR", "Members", "StratB", "10");
  test_.settings.Set("KVR", "Members", "StratC", "20");
  EXPECT_FALSE(UpdateAllPlayers(program(), host_, {}));
  EXPECT_EQ(dialogs().LastShown(), "Error: Strat Level B MP Rank less than C");

  test_.settings.Set("KVR", "Members", "StratC", "5");
  dialogs().QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(UpdateAllPlayers(program(), host_, {}));
  EXPECT_EQ(ReadFileBytes(file()), before);
}

TEST_F(GradesTest, ClubGradesSetTheMembersGradesOrChangeNothing) {
  Add("Ann", "Able", "1234");
  Add("Bob", "Baker", "5678");
  const std::string before = ReadFileBytes(file());
  struct Case {
    std::string server;
    std::string password;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {host_, "", "Please set Club Number & Password above"},
      {host_, "wrong", "Invalid club or password"},
      {host_ + "/fail", "secret", "KPR Load failed - No Internet Connection?"},
      {host_ + "/html", "secret", "Unexpected XML format"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server + " " + c.password);
    // Missing or wrong credentials, a failed load and an unexpected page each return false with
    // their own message and leave the file untouched.
    EXPECT_FALSE(SetClubMemberGrades(program(), c.server, "42", c.password));
    EXPECT_EQ(dialogs().LastShown(), c.shown);
    EXPECT_EQ(ReadFileBytes(file()), before);
  }
  EXPECT_TRUE(SetClubMemberGrades(program(), host_, "42", "secret"));
  EXPECT_EQ(dialogs().LastShown(), "Update Complete");
  EXPECT_EQ(GradeBand(Get(1).Grade), "Ace-D");
  // Only member 1234 is known to the club service, so Bob's grade stays 0.
  EXPECT_EQ(Get(2).Grade, 0);
}

}  // namespace
}  // namespace pontaro
