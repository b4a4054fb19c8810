// The club web service's results file: each traveller line written and read back, and
// the team lines of a small event.
#include <gtest/gtest.h>

#include "base/file_helpers.h"
#include "base/text.h"
#include "base/whole_file.h"
#include "events/webs_read.h"
#include "reports/webs_file.h"
#include "reports/webs_upload.h"
#include "scoring/contract_codes.h"
#include "totals_fixture.h"

namespace pontaro {
namespace {

// One traveller line: contract and result are looked up by their text, declarer 0 meaning none;
// the read_ fields give what reading the written line yields, which can differ from the input.
struct LineCase {
  const char* what;
  int score;
  const char* contract;
  const char* result;
  char declarer;
  const char* line;  // as written, NS 1 against EW 2 with 3 and -3 board points
  int read_score;
  const char* read_contract;
  const char* read_result;
};

// Returns the index of the code whose trimmed text equals text; a text not found fails the test
// and returns 0.
std::uint8_t Code(const std::vector<std::string>& codes, const std::string& text) {
  for (std::size_t k = 0; k < codes.size(); ++k) {
    if (Trim(codes[k]) == text) return static_cast<std::uint8_t>(k);
  }
  ADD_FAILURE() << "no code for " << text;
  return 0;
}

TEST(WebsFile, TravellerLinesReadBackAsWritten) {
  // A zero score is written as PASS whatever contract was typed; the assigned-score codes are
  // written as a pair of percentages, and the weighted one reads back as a different code. A
  // negative score goes to the East-West column without its sign, and the trick count follows
  // contract and result: 4S +1 gives 11, 3NT -2 gives 7.
  const LineCase cases[] = {
      {"passed out, whatever contract was typed", 0, "4S", "", 0, "1;2;0;;3;-3;PASS;0;;", 0, "PASS",
       ""},
      {"assigned 60% / 40%", 16040, "", "", 0, "1;2;60%;40%;3;-3;;0;;", 16040, "", ""},
      {"weighted becomes 50% / 50%", 8003, "", "", 0, "1;2;50%;50%;3;-3;;0;;", 15050, "", ""},
      {"won by East-West", -420, "4H", "=", 'E', "1;2;;420;3;-3;4H;10;E;", -420, "4H", "="},
      {"one overtrick", 450, "4S", "+1", 'N', "1;2;450;;3;-3;4S;11;N;", 450, "4S", "+1"},
      {"two down", -200, "3NT", "-2", 'S', "1;2;;200;3;-3;3NT;7;S;", -200, "3NT", "-2"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    ContractLine contract;
    contract.ContractCode = Code(ContractCodes(), c.contract);
    contract.ResultCode = Code(ResultCodes(), c.result);
    contract.Declarer = c.declarer;
    // Arguments: North-South team 1, East-West team 2, the score, board points 3 and -3, and the
    // contract.
    const std::string line = WebsTravellerLine(1, 2, c.score, {3, -3}, contract);
    EXPECT_EQ(line, c.line);

    // The written line is parsed back with ';' as separator and must be accepted.
    WebsLines lines(line, ';');
    ResultLine read;
    ContractLine read_contract;
    ASSERT_TRUE(ReadWebsResult(*lines.Next(), read, read_contract));
    EXPECT_EQ(read.NSTeam, 1);
    EXPECT_EQ(read.EWTeam, 2);
    EXPECT_EQ(read.Score, c.read_score);
    EXPECT_EQ(Trim(ContractCodes().at(read_contract.ContractCode)), c.read_contract);
    EXPECT_EQ(ResultCodes().at(read_contract.ResultCode), c.read_result);
  }
  // Neither score and a contract played: nothing to store.
  WebsLines unscored("1;2;;;0;0;4S;10;N;", ';');
  ResultLine result;
  ContractLine contract;
  EXPECT_FALSE(ReadWebsResult(*unscored.Next(), result, contract));
}

// Numbers no result can hold are refused, not wrapped into another score.
TEST(WebsFile, ScoresOutOfRangeAreRefused) {
  // Lines hold an oversized percentage, a 60/100 pair, a negative percentage, a 40000 score and
  // the lowest 32-bit integer in the East-West column.
  for (const char* line :
       {"1;2;99999999%;1%;;;4S;10;N;", "1;2;60%;100%;;;;0;;", "1;2;-1%;40%;;;;0;;",
        "1;2;40000;;;;4S;10;N;", "1;2;;-2147483648;;;4S;10;N;"}) {
    SCOPED_TRACE(line);
    WebsLines lines(line, ';');
    ResultLine result;
    ContractLine contract;
    EXPECT_FALSE(ReadWebsResult(*lines.Next(), result, contract));
  }
}

TEST(WebsFile, NumbersCarryTheirBlanks) {
  // A blank follows every number and precedes a non-negative one, so -30 has no leading blank.
  EXPECT_EQ(WebsNumber(12), " 12 ");
  EXPECT_EQ(WebsNumber(0), " 0 ");
  EXPECT_EQ(WebsNumber(-30), "-30 ");
}

class WebsEvent : public testing::TotalsFixture {
 protected:
  // Four teams: 1 beat 2 by 10 IMPs, 3 played 4, who is marked missing.
  void SetUp() override {
    // Only the minimum cap is set, so the written file has a #MinCap line and no #MaxCap line.
    EventRecord& event = Section(1, 4);
    event.EventName = "Spring Teams";
    event.EventDate = "05/01/2010";
    event.MPScale = "No";
    event.LowBoard = 1;
    event.CapMin = -30;
    event.TeamNames(1) = "Larks";
    event.TeamMissing(4) = 1;
    Match(1, 1, 1, 2, 420, 170);
    Match(1, 1, 3, 4, 100, 100);
    store().SetCurrentEvent(1);
  }

  // Collects the fields of each line after the 'Position' header, one vector per team, until the
  // '#Boardformat' line or the end of the text.
  std::vector<std::vector<std::string>> TeamLines(const std::string& text) {
    WebsLines lines(text, ';');
    std::vector<std::vector<std::string>> teams;
    EXPECT_TRUE(lines.Find("Position"));
    for (auto fields = lines.Next(); fields && (*fields)[0] != "#Boardformat";
         fields = lines.Next()) {
      teams.push_back(*fields);
    }
    return teams;
  }
};

TEST_F(WebsEvent, WrittenFileReadsBackIntoANewEvent) {
  // The false flag keeps the awards column, as AwardsColourFollowsTheEventCode shows; the file
  // name is built from the event's details.
  const std::optional<std::filesystem::path> path = BWWriteFile(program(), 1, false);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->filename(), "TSJan05-2010-1.csv");
  const std::string text = ReadWholeFile(*path);
  EXPECT_NE(text.find("#Tables; 4 \r\n#Rounds;"), std::string::npos) << text;
  EXPECT_NE(text.find("#MinCap;-30 \r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("#MaxCap"), std::string::npos) << text;

  // The missing team has no line; teams that did not meet leave each other's cell empty.
  const auto teams = TeamLines(text);
  ASSERT_EQ(teams.size(), 3u);
  EXPECT_EQ(teams[0][1], "1");
  EXPECT_EQ(teams[0][2], "Larks");
  EXPECT_EQ(teams[0].size(), 19u);  // 15 columns and one per ranked team
  EXPECT_EQ(teams[0][15], "");      // against itself
  EXPECT_NE(teams[0][16], "");      // against 2
  EXPECT_EQ(teams[0][17], "");      // against 3
  for (const auto& team : teams) EXPECT_NE(team[1], "4");

  // Slot 2 is numbered before the file is read into it; an empty message means the read succeeded.
  store().Events(2).SlotNumber = 2;
  ASSERT_EQ(BWReadFile(program(), 2, *path), "");
  const EventRecord& read = store().Events(2);
  EXPECT_EQ(read.EventName, "Spring Teams");
  EXPECT_EQ(read.EventDate, "05/01/2010");
  EXPECT_EQ(read.Teams, 4);
  EXPECT_EQ(read.TeamNames(1), "Larks");
  // Event 1's 'No' scale is read back as 'A'.
  EXPECT_EQ(read.MPScale, "A");
  // Two Match calls on board 1 each add two lines, giving four.
  EXPECT_EQ(read.ResultsPerBoard(1), 4);
  EXPECT_EQ(store().Boards(2).Result(1, 1).Score, 420);
}

// Nothing is sent before the service's address, the club and its password are known.
TEST_F(WebsEvent, UploadNeedsAccountAndAddress) {
  // Each case queues a Yes answer first; a missing password or a missing site address stops the
  // upload with its message, and the event stays marked not uploaded.
  const std::filesystem::path path = *BWWriteFile(program(), 1, false);
  const struct {
    WebsAccount account;
    const char* message;
  } cases[] = {
      {{"http://127.0.0.1:9", "hilltop", ""},
       "Please set BridgeWebs Club and Password in Event Details to do the Upload"},
      {{"", "hilltop", "pw"}, "Please set the BridgeWebs Site address first"},
  };
  for (const auto& c : cases) {
    test_.dialogs.QueueAnswer(Answer::Yes);
    EXPECT_FALSE(BWUploadResults(program(), 1, path, c.account));
    EXPECT_EQ(test_.dialogs.LastShown(), c.message);
  }
  EXPECT_EQ(store().Events(1).BridgeWebsUploaded, kFalse);
}

// The awards column is red for the Australian events coded B4 or B5, the list's first
// code standing in for one not in it.
TEST_F(WebsEvent, AwardsColourFollowsTheEventCode) {
  // Two codes for the country with B4 listed first; XX is not in the list and takes B4's Red.
  program().codes.event_codes["Australia"] = {{"B4", "Club", "", "", ""},
                                              {"B1", "Open", "", "", ""}};
  EventRecord& event = store().Events(1);
  event.Country = "Australia";
  event.MPScale = "A";
  for (const auto& [code, colour] : {std::pair{"B1", "Green"}, {"B4", "Red"}, {"XX", "Red"}}) {
    SCOPED_TRACE(code);
    event.EventCode = code;
    const std::string text = ReadWholeFile(*BWWriteFile(program(), 1, false));
    EXPECT_NE(text.find(std::string(";MPTS;") + colour + "\r\n"), std::string::npos) << text;
  }
  // Passing true leaves the awards column out entirely.
  const std::string without = ReadWholeFile(*BWWriteFile(program(), 1, true));
  EXPECT_EQ(without.find("MPTS"), std::string::npos);
}

// A file from the units' control program sets its figures in comments, and its
// category and adjustment columns are not read.
TEST_F(WebsEvent, ControlProgramFileKeepsNoCategoryOrAdjustment) {
  // The file names another scoring program and carries its #Tables and #BoardSet inside #Comment
  // lines; the team line has a category 'Jun' and an adjustment 1.5 that must not be read.
  const std::filesystem::path file = program().paths.program_folder / "units.csv";
  ReplaceWholeFile(file,
                   "#Version;x\r\n#Comment;Bridge Scorer 2\r\n#Comment;#Tables;6\r\n"
                   "#Comment;#BoardSet;3\r\nPosition;Team\r\n1;2;Owls;A;B;;;;;;;Jun;1.5\r\n"
                   "#Boardformat\r\n#Board;1; 1 \r\n2;1;;;;;pass;0;;\r\n");
  // A category set beforehand on the target slot is cleared by the read.
  store().Events(2).TeamCategory(2) = "Sen";
  ASSERT_EQ(BWReadFile(program(), 2, file), "");
  const EventRecord& read = store().Events(2);
  EXPECT_EQ(read.Teams, 6);
  EXPECT_EQ(read.BoardsPerRound, 3);
  EXPECT_EQ(read.TeamNames(2), "Owls");
  EXPECT_EQ(read.TeamCategory(2), "");
  EXPECT_EQ(read.TeamAdjust(2), 0.0f);
  // The 'pass' line stores a score of 0.
  EXPECT_EQ(store().Boards(2).Result(1, 1).Score, 0);
}

TEST_F(WebsEvent, RefusedFilesSayWhy) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"Position;Team\r\n", " does not appear to be a Bridgewebs File"},
      {"#Version;x\r\n#Boards;65\r\n", "HighBoard > Maximum 64"},
      {"#Version;x\r\n#Tables; 51 \r\n", "Tables > Maximum 50"},
      {"#Version;x\r\n#Comment;#Rounds;31\r\n", "Rounds > Maximum 30"},
      {"#Version;x\r\n#Tables;4\r\n", "'Position' line not found"},
      {"#Version;x\r\nPosition;Team\r\n1;1;A\r\n", "'Boardformat' line not found"},
      {"#Version;x\r\nPosition\r\n#Boardformat\r\n#Travellers\r\n", "'Board' line not found"},
      {"#Version;x\r\nPosition\r\n#Boardformat\r\n#Board;1; 2 \r\n",
       "Only single events may be imported"},
  };
  const std::filesystem::path file = program().paths.program_folder / "in.csv";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ReplaceWholeFile(file, c.text);
    const std::string message = BWReadFile(program(), 2, file);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace pontaro
