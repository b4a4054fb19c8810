/*
 * Tests the XML member list. Export writes each live member record under the club's name and
 * number, and import rebuilds the member file from such a list. Two button functions wrap export
 * and import with dialogs. The MembersTest fixture supplies the member file, sample players, Add
 * and Get, and a dialog stub whose queued answers and texts are consumed in order and whose shown
 * messages are checked. Import reports through a count and a done flag, and when done stays false
 * the old member file is left as it was.
 */
#include "reports/member_list_xml.h"

#include <gtest/gtest.h>

#include "members/members_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::MembersTest;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Expected export of the sample players. The club's '&' is escaped in the attribute, and '<', '>'
// and '&' are escaped in text. Each member lists only the fields it holds, and ID 2 is absent
// because that record is free. The non-ASCII byte in the second first name is written as a single
// byte under the declared encoding.
const char* const kSampleXml =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
    "<MEMBERLIST club=\"77\" name=\"Town &amp; Gown\">\n"
    "   <MEMBER>\n"
    "      <FIRST_NAME>Ann</FIRST_NAME>\n"
    "      <SURNAME>Able</SURNAME>\n"
    "      <CLUB_MEMBER>Y</CLUB_MEMBER>\n"
    "      <COUNTY>Kent</COUNTY>\n"
    "      <EMAIL>ann@x.org</EMAIL>\n"
    "      <EMAIL_LIST>2</EMAIL_LIST>\n"
    "      <GRADEBAND>Ace-D</GRADEBAND>\n"
    "      <HANDICAP>-2.5</HANDICAP>\n"
    "      <HOUSE>1 High St</HOUSE>\n"
    "      <MEMBER_ID>1</MEMBER_ID>\n"
    "      <NATIONAL_ID_NUMBER>12345</NATIONAL_ID_NUMBER>\n"
    "      <NOTES>likes &lt;clubs&gt; &amp; hearts</NOTES>\n"
    "      <PARTNER>Bob Baker</PARTNER>\n"
    "      <POSTCODE>GL1 2AB</POSTCODE>\n"
    "      <RANK>11000</RANK>\n"
    "      <STRAT_LEVEL>B</STRAT_LEVEL>\n"
    "      <TAG>AA</TAG>\n"
    "      <TELH>0123</TELH>\n"
    "      <TELM>0789</TELM>\n"
    "   </MEMBER>\n"
    "   <MEMBER>\n"
    "      <FIRST_NAME>Zo\xEB</FIRST_NAME>\n"
    "      <SURNAME>Baker</SURNAME>\n"
    "      <CLUB_MEMBER>N</CLUB_MEMBER>\n"
    "      <EMAIL_LIST>0</EMAIL_LIST>\n"
    "      <GRADEBAND>None</GRADEBAND>\n"
    "      <HANDICAP>0.1</HANDICAP>\n"
    "      <MEMBER_ID>3</MEMBER_ID>\n"
    "      <RANK>18000</RANK>\n"
    "      <STRAT_LEVEL>A</STRAT_LEVEL>\n"
    "   </MEMBER>\n"
    "</MEMBERLIST>\n";

class MemberListXmlTest : public MembersTest {
 protected:
  fs::path XmlFile() { return test_.folder.path() / "list.xml"; }

  // "id first surname" of every live record, "-id" for each free one, in file order.
  std::vector<std::string> Players() {
    std::vector<std::string> players;
    // Records are read in file order, so a free slot shows where it lies.
    ForEachMember(file(), [&](const MemberRecord& r) {
      players.push_back(r.IsLive()
                            ? std::to_string(r.PlayerID) + " " + r.FirstName + " " + r.Surname
                            : "-" + std::to_string(r.PlayerID));
    });
    return players;
  }
};

TEST_F(MemberListXmlTest, WritesTheListWithTheClub) {
  AddSamplePlayers();
  // The return value is the number of members written.
  EXPECT_EQ(WriteMemberListXml(program(), XmlFile(), {"Town & Gown", "77"}), 2);
  EXPECT_EQ(ReadFileBytes(XmlFile()), kSampleXml);
}

TEST_F(MemberListXmlTest, ImportingTheExportGivesTheSamePlayers) {
  const std::vector<MemberRecord> players = AddSamplePlayers();
  WriteMemberListXml(program(), XmlFile(), {"Club", "1"});
  // Empties the member file so the import alone fills it.
  WriteFileBytes(file(), "");

  int count = 0;
  bool done = false;
  ImportXML(program(), XmlFile(), count, done);
  EXPECT_TRUE(done);
  EXPECT_EQ(count, 2);
  // Records return to the slot of their MEMBER_ID, so the gap at 2 comes back as a free record.
  EXPECT_EQ(Players(), (std::vector<std::string>{"1 Ann Able", "-2", "3 Zo\xEB Baker"}));
  for (const MemberRecord& player : players) {
    // Comparing encoded records proves every field survives the round trip, not only the names.
    EXPECT_EQ(EncodeMemberRecord(Get(player.PlayerID)), EncodeMemberRecord(player))
        << player.Surname;
  }
}

TEST_F(MemberListXmlTest, ImportCases) {
  const std::string head = "<?xml version=\"1.0\"?>";
  struct Case {
    const char* name;
    std::string xml;
    bool done;
    std::vector<std::string> shown;
    std::vector<std::string> players;  // the old file's when the import did not run
  };
  // Failed imports keep the old player. The last case places members by ID whatever their order,
  // drops members without an ID, the 999999 ID and non-member nodes, and leaves slots 1 and 3
  // free.
  const std::vector<Case> cases = {
      {"not XML", "<MEMBERLIST><MEMBER>", false, {"XML File Load failed"}, {"1 Old Player"}},
      {"an empty list", head + "<MEMBERLIST/>", false, {"Unexpected XML format"}, {"1 Old Player"}},
      {"a member without fields",
       head + "<MEMBERLIST><MEMBER><MEMBER_ID>1</MEMBER_ID></MEMBER><MEMBER/></MEMBERLIST>",
       false,
       {"Unexpected XML format - Member has no child nodes"},
       {"1 Old Player"}},
      {"members out of order, others skipped",
       head + "<MEMBERLIST><MEMBER><MEMBER_ID>4</MEMBER_ID><SURNAME>Dee</SURNAME></MEMBER>"
              "<NOTE>x</NOTE><MEMBER><SURNAME>NoId</SURNAME></MEMBER>"
              "<MEMBER><MEMBER_ID>999999</MEMBER_ID><SURNAME>Huge</SURNAME></MEMBER>"
              "<MEMBER><MEMBER_ID>2</MEMBER_ID><FIRST_NAME>Bea</FIRST_NAME></MEMBER></MEMBERLIST>",
       true,
       {},
       {"-1", "2 Bea ", "-3", "4  Dee"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a file holding one old player and a cleared dialog log.
    WriteFileBytes(file(), "");
    Add("Old", "Player");
    WriteFileBytes(XmlFile(), c.xml);
    dialogs().ClearShown();
    int count = 0;
    bool done = false;
    ImportXML(program(), XmlFile(), count, done);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(dialogs().Shown(), c.shown);
    EXPECT_EQ(Players(), c.players);
  }
}

// A grade band of None and a rank of Unranked both give zero; missing county and club-member
// fields become empty and N.
TEST_F(MemberListXmlTest, WithoutCountyOrGradeThePlayerHasNone) {
  WriteFileBytes(XmlFile(),
                 "<MEMBERLIST><MEMBER><MEMBER_ID>1</MEMBER_ID><SURNAME>Able</SURNAME>"
                 "<GRADEBAND>None</GRADEBAND><RANK>Unranked</RANK></MEMBER></MEMBERLIST>");
  int count = 0;
  bool done = false;
  ImportXML(program(), XmlFile(), count, done);
  const MemberRecord able = Get(1);
  EXPECT_EQ(able.County, "");
  EXPECT_EQ(able.Grade, 0);
  EXPECT_EQ(able.MPRank, 0);
  EXPECT_EQ(able.ClubMember, "N");
}

TEST_F(MemberListXmlTest, ARefusedFileLeavesTheOldPlayers) {
  Add("Old", "Player");
  WriteFileBytes(XmlFile(), "<MEMBERLIST/>");
  // The stub hands these out in order: Yes confirms the prompt, and the text is the chosen file
  // path.
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueText(XmlFile().string());
  EXPECT_TRUE(ImportPlayersFromXmlFile(program()));
  EXPECT_EQ(dialogs().Shown(),
            (std::vector<std::string>{"Import Players from a Pianola File?",
                                      "XML Files (*.xml)|*.xml|All Files (*.*)|*.*",
                                      "Unexpected XML format", "0 members imported"}));
  EXPECT_EQ(Players(), std::vector<std::string>{"1 Old Player"});
  // A refused file also leaves no member file in an Old folder.
  EXPECT_FALSE(fs::exists(program().paths.program_folder / "Old" / "TSMembers.dat"));
}

TEST_F(MemberListXmlTest, TheExportButtonConfirmsTheClub) {
  AddSamplePlayers();
  const fs::path path = program().paths.reports_folder / "PlayerDB.xml";
  // Queued in order: the confirmation, then the club's name and number, the same club as in the
  // sample file.
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueText("Town & Gown");
  dialogs().QueueText("77");
  EXPECT_EQ(ExportPlayersToXmlFile(program()), 2);
  EXPECT_EQ(ReadFileBytes(path), kSampleXml);
  EXPECT_EQ(StoredMemberListClub(program()).name, "Town & Gown");
  // The written file is opened once through the shell stub.
  EXPECT_EQ(test_.shell.opened, std::vector<std::string>{path.string()});

  // An empty club name writes nothing and ends with the no-members message.
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueText("");
  EXPECT_EQ(ExportPlayersToXmlFile(program()), 0);
  EXPECT_EQ(dialogs().LastShown(), "No Members found!");
}

}  // namespace
}  // namespace pontaro
