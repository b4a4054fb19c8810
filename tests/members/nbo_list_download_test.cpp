/*
 * Tests fetching a national member list: turning county codes into names, building each
 * organisation's list address, replacing the stored list only after a complete download, appending
 * the Welsh list, and warning when the stored list is older than the server's. The test server
 * serves kNewList and offers /cut, /html and /fail paths for a truncated body, an error page and a
 * failing request. Each download case starts from kOldList, so a rejected download can be seen to
 * leave it byte for byte.
 */
#include "members/nbo_list_download.h"

#include <gtest/gtest.h>

#include "members/county_names.h"
#include "members/members_fixture.h"
#include "net/python_server.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::MembersTest;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

const char* const kOldList = "1,Old,List,KEN,Town,10\n";
// The server returns exactly this text, so a successful download must store it unchanged.
const char* const kNewList =
    "MemberNo,FirstName,Surname,County,Town,Rank\n"
    "1234,Ann,Able,KEN,Canterbury,11000\n"
    "5678,Bob,Baker,XYZ,Leeds,18000\n";

class NboListDownloadTest : public MembersTest {
 protected:
  NboListDownloadTest() {
    program().paths.member_list_download = test_.folder.path() / "TAVMemberList.csv";
  }
  const fs::path& ListFile() { return program().paths.member_list_download; }

  std::string ServedList() {
    const fs::path served = test_.folder.path() / "served.csv";
    WriteFileBytes(served, kNewList);
    return served.string();
  }

  testing::PythonServer server_{"nbo_server.py", {ServedList()}};
};

TEST(CountyNameTest, CodesBecomeCountiesAndOthersStay) {
  EXPECT_EQ(CountyName("KEN"), "Kent");
  // Codes are trimmed before lookup but matched case-sensitively, and an unknown code is returned
  // unchanged.
  EXPECT_EQ(CountyName(" HIW "), "Hants & I.O.W.");
  EXPECT_EQ(CountyName("XYZ"), "XYZ");
  EXPECT_EQ(CountyName("ken"), "ken");
}

TEST(NboListAddressTest, EachOrganisationHasItsPath) {
  // TAV and WBU join a folder and the given file name onto the server, while CBF uses its own
  // fixed file name instead.
  EXPECT_EQ(NboListAddress("TAV", "http://h", "TAVMemberList.csv"),
            "http://h/mpsysfiles/TAVMemberList.csv");
  EXPECT_EQ(NboListAddress("WBU", "http://h/", "WBUMembersList.csv"),
            "http://h/MembershipCurrent/WBUMembersList.csv");
  EXPECT_EQ(NboListAddress("CBF", "http://h", "CBFMembersList.csv"), "http://h/Active_Members.csv");
  // For SBU the trimmed server setting is itself the whole address; FSB and an empty server give
  // no address.
  EXPECT_EQ(NboListAddress("SBU", " http://s/list.csv ", "x"), "http://s/list.csv");
  EXPECT_EQ(NboListAddress("FSB", "http://h", "FSB-Mitglieder.csv"), "");
  EXPECT_EQ(NboListAddress("TAV", "", "TAVMemberList.csv"), "");
}

TEST_F(NboListDownloadTest, OnlyAWholeListReplacesTheOldOne) {
  struct Case {
    const char* name;
    std::string server;
    bool replaced;
  };
  const std::string host = "http://" + server_.address();
  const std::vector<Case> cases = {
      {"cut short", host + "/cut", false},
      {"an error page", host + "/html", false},
      {"a failing server", host + "/fail", false},
      {"no server set", "", false},
      {"a whole list", host, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(ListFile(), kOldList);
    dialogs().ClearShown();
    // Yes is queued for the confirmation a run may ask; every failing case still shows the same
    // failure message.
    dialogs().QueueAnswer(Answer::Yes);
    EXPECT_EQ(DownloadNBOList(program(), c.server, false), c.replaced);
    EXPECT_EQ(ReadFileBytes(ListFile()), c.replaced ? kNewList : kOldList);
    EXPECT_EQ(dialogs().LastShown(),
              c.replaced ? "TAV Members File downloaded. Converting for Bridgemate use..."
                         : "TAV Members File failed to download?");
  }
  // The confirmation is offered with No preselected.
  EXPECT_EQ(dialogs().LastPreselected(), Answer::No);

  // Answering No keeps the old list and returns false even with a working server.
  dialogs().QueueAnswer(Answer::No);
  WriteFileBytes(ListFile(), kOldList);
  EXPECT_FALSE(DownloadNBOList(program(), host, false));
  EXPECT_EQ(ReadFileBytes(ListFile()), kOldList);
}

TEST_F(NboListDownloadTest, TheWelshListIsAppendedOnlyWhenWhole) {
  const std::string host = "http://" + server_.address();
  WriteFileBytes(ListFile(), kOldList);
  // A truncated Welsh list is not appended; a whole one is added straight after the existing text.
  EXPECT_FALSE(AppendWbuList(program(), host + "/cut"));
  EXPECT_EQ(ReadFileBytes(ListFile()), kOldList);
  EXPECT_TRUE(AppendWbuList(program(), host));
  EXPECT_EQ(ReadFileBytes(ListFile()), std::string(kOldList) + kNewList);
  EXPECT_EQ(dialogs().LastShown(), "WBU Database Appended");
}

TEST_F(NboListDownloadTest, AnOlderListIsWarnedOfUntilTheNextDownload) {
  const std::string host = "http://" + server_.address();
  // The warning names the stored download time and the server's update time.
  EXPECT_EQ(TavListWarning(program(), host),
            "Warning:\nTAV Member List out of date \nDownloaded 2012-01-01\n Updated 2026-12-01 "
            "09:00");
  // A failing server gives no warning and RecordTavListTime stores nothing; a working one stores
  // the server's time as TAVTime, after which the warning stops.
  EXPECT_EQ(TavListWarning(program(), host + "/fail"), "");
  EXPECT_FALSE(RecordTavListTime(program(), host + "/fail"));
  EXPECT_TRUE(RecordTavListTime(program(), host));
  EXPECT_EQ(test_.settings.Get("KVR", "Members", "TAVTime", ""), "2026-12-01 09:00");
  EXPECT_EQ(TavListWarning(program(), host), "");
}

}  // namespace
}  // namespace pontaro
