/*
 * Checks the results XML writer and its helpers for file names, session choices and the folder
 * choice. The fixture rebuilds event 1 as four teams over twelve boards, each result 100 to
 * North-South, with adjustments, one named player per team and the XML folder set to a VQX
 * subfolder. Write runs VQXWriteFile with the summary off. The edge cases count substrings of the
 * written text, while other tests parse it with pugixml or check the encoding, the summary and the
 * file names.
 */
#include "reports/results_xml.h"

#include <gmock/gmock.h>
#include <functional>
#include <pugixml.hpp>

#include "reports/totals_fixture.h"
#include "scoring/contract_codes.h"

namespace pontaro::testing {
namespace {

// Each search starts one past the last hit, so overlapping hits count: "aa" occurs twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Four teams on the standard movement, every result 100 to North-South so that every
// match is drawn; adjustments put team 1 first and teams 2 and 4 level second.
class ResultsXml : public TotalsFixture {
 protected:
  void SetUp() override {
    test_.program.paths.xml_folder = test_.folder.path() / "VQX";
    test_.settings.Set("KVR", "Names", "chkConvertPC", "0");
    // Blanking event 1 and its contracts lets SetUp run again per case without carrying one case's
    // changes into the next.
    store().Events(1) = EventRecord{};
    store().Contracts(1) = ContractsRecord{};
    EventRecord& event = Played(1, 4, 12);
    event.ScoringMethod = MethodCode(ScoringMethod::Imps);
    event.NoVPConversion = kTrue;
    event.EventDate = "05/01/2010";
    event.ClubName = "Hilltop BC";
    event.ClubNumber = "4711";
    event.MPScale = "No";
    for (int board = 1; board <= event.HighBoard; ++board) {
      // Equal scores at both tables make every board, and so every match, a draw.
      for (int k = 1; k <= event.ResultsPerBoard(board); ++k)
        store().Boards(1).Result(board, k).Score = 100;
    }
    // Adjustments of 10, 5, 0 and 5 give the expected places 1, 2=, 2= and 4, with three
    // ADJUSTMENT elements for the non-zero ones.
    event.TeamAdjust(1) = 10;
    event.TeamAdjust(2) = 5;
    event.TeamAdjust(4) = 5;
    // These four players have no matching numbers, which the summary test expects to be listed as
    // unmatched.
    for (int t = 1; t <= 4; ++t) event.PlayerNames(t, 1) = "Player " + std::to_string(t);
    store().SetCurrentEvent(1);
  }

  ResultsXmlFiles Write() {
    ResultsXmlOptions options;
    options.show_summary = false;
    return VQXWriteFile(program(), 1, options);
  }
  std::string Written() { return ReadFileBytes(Write().results); }
};

// What a case changes.
struct Records {
  // The fields are references into the store, so a case's change edits the records that Write then
  // reads.
  EventRecord& event;
  BoardsRecord& results;
  ContractsRecord& contracts;
};

// In the base case four teams meet in 6 matches of 3 boards, so 18 BOARD elements with 2 traveller
// lines each give 36. Each match is listed once, under its lower-numbered team, so team 1 is TEAM
// three times and team 4 never.
TEST_F(ResultsXml, EdgeCases) {
  const struct {
    const char* name;
    std::function<void(Records)> change;
    std::vector<std::pair<std::string, std::size_t>> counts;
  } cases[] = {
      {"every match once, from the lower team",
       [](Records) {},
       {{"<MATCH>", 6},
        {"<TEAM>1</TEAM>", 3},
        {"<OPPOSING_TEAM>1</OPPOSING_TEAM>", 0},
        {"<TEAM>4</TEAM>", 0},
        {"<BOARD>", 18},
        {"<TRAVELLER_LINE>", 36},
        {"<PLACE>1</PLACE>", 1},
        {"<PLACE>2=</PLACE>", 2},
        {"<PLACE>4</PLACE>", 1},
        {"<BOARD_SCORING_METHOD>IMPS</BOARD_SCORING_METHOD>", 1},
        {"<MATCH_SCORING_METHOD>IMPS</MATCH_SCORING_METHOD>", 1},
        {"<ADJUSTMENT>", 3}}},
      {"empty values leave their element out",
       [](Records r) {
         EventRecord& event = r.event;
         // A phone of only spaces counts as empty, like the empty club number, so neither element
         // is written.
         event.ContactName = "Jo Scorer";
         event.ContactPhone = "  ";
         event.ClubNumber = "";
       },
       {{"<FULL_NAME>Jo Scorer</FULL_NAME>", 1},
        {"<TELEPHONE>", 0},
        {"<CLUB_ID_NUMBER>", 0},
        {"<EMAIL>", 0}}},
      {"a missing team in no TEAM and no MATCH",
       [](Records r) { r.event.TeamMissing(3) = 1; },
       {{"TEAM_ID=\"3\"", 0},
        {"<TEAM>3</TEAM>", 0},
        {"<OPPOSING_TEAM>3</OPPOSING_TEAM>", 0},
        {"<MATCH>", 3},
        {"<TEAM ", 3}}},
      {"unplayed lines and boards left out",
       [](Records r) {
         // One line of board 1, then every line of board 2: two matches play it.
         r.results.Result(1, 1).Score = 1;
         // The expected counts treat a score of 1 as unplayed. That drops one traveller line of
         // board 1, and board 2's four lines and two BOARD elements over the two matches that play
         // it.
         for (int k = 1; k <= r.event.ResultsPerBoard(2); ++k) r.results.Result(2, k).Score = 1;
       },
       {{"<BOARD>", 18 - 2}, {"<TRAVELLER_LINE>", 36 - 1 - 4}}},
      {"team-of-eight cross-IMPs names no method",
       [](Records r) { r.event.ScoringMethod = MethodCode(ScoringMethod::Teamof8XImps); },
       {{"_SCORING_METHOD>", 0}}},
      {"a contract played and an assigned score",
       [](Records r) {
         // The stored 16040 is expected as <SCORE>A6040</SCORE>, while -100 on the played line is
         // written as it stands.
         r.results.Result(1, 1).Score = 16040;
         r.results.Result(1, 2).Score = -100;
         ContractLine& played = r.contracts.Contract(1, 2);
         played.ContractCode = EncodeContract("4S");
         played.Declarer = 'N';
         // Four spades down one is expected as 9 tricks.
         played.ResultCode = EncodeResult("-1");
         played.LeadCode = EncodeLead("SA");
       },
       {{"<SCORE>A6040</SCORE>", 1},
        {"<CONTRACT>4S</CONTRACT>", 1},
        {"<PLAYED_BY>N</PLAYED_BY>", 1},
        {"<LEAD>SA</LEAD>", 1},
        {"<TRICKS>9</TRICKS>", 1},
        {"<SCORE>-100</SCORE>", 1}}},
      {"every seat known: pairs and cross-IMPs",
       [](Records r) {
         for (int board = 1; board <= r.event.HighBoard; ++board) {
           for (int k = 1; k <= r.event.ResultsPerBoard(board); ++k) {
             // With seats 1 to 4 on every line, each team has pairs 1-2 and 3-4, so 8 PAIR
             // elements. Team 1's North-South pair 1-1-2 meets its East-West pair 1-3-4 on 9 of
             // the 36 traveller lines.
             r.contracts.Contract(board, k) = {1, 2, 3, 4, 0, ' ', 0, 0, {}};
           }
         }
       },
       {{"<TEAM_PAIRING_AVAILABLE>Y</TEAM_PAIRING_AVAILABLE>", 1},
        {"<PAIRWISE_SCORING_METHOD>CROSS_IMPS</PAIRWISE_SCORING_METHOD>", 1},
        {"<PAIR>", 8},
        {"<PAIR_NUMBER>1-1-2</PAIR_NUMBER>", 1},
        {"<PAIR_NUMBER>1-3-4</PAIR_NUMBER>", 1},
        {"<PAIR_NUMBER>1-2-3</PAIR_NUMBER>", 0},
        {"<DIRECTION>NS</DIRECTION>", 18},
        {"<DIRECTION>EW</DIRECTION>", 18},
        {"<NS_PAIR_NUMBER>1-1-2</NS_PAIR_NUMBER>", 9},
        {"<EW_PAIR_NUMBER>1-3-4</EW_PAIR_NUMBER>", 9},
        {"<NS_CROSS_IMP_POINTS>0</NS_CROSS_IMP_POINTS>", 36}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so SetUp is rerun to restore the base event before each change.
    SetUp();
    c.change({store().Events(1), store().Boards(1), store().Contracts(1)});
    const std::string xml = Written();
    for (const auto& [part, count] : c.counts) EXPECT_EQ(Count(xml, part), count) << part;
  }
}

TEST_F(ResultsXml, NamesKeepTheirTextWithTheApostrophe) {
  // The expected text trims the surrounding spaces and escapes &, quotes and <, but leaves the
  // apostrophe. Parsing the output gives back the trimmed name.
  store().Events(1).TeamNames(1) = " Smith & \"Sons\" <A>'s ";
  store().Events(1).PlayerNames(2, 1) = "O'Neil & <Co>";
  const std::string xml = Written();
  EXPECT_NE(xml.find("TEAM_NAME=\"Smith &amp; &quot;Sons&quot; &lt;A"), std::string::npos);
  EXPECT_NE(xml.find("<PLAYER_NAME>O'Neil &amp; &lt;Co&gt;</PLAYER_NAME>"), std::string::npos);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(xml.c_str()));
  const pugi::xml_node teams =
      document.child("USEBIO").child("EVENT").child("SESSION").child("PARTICIPANTS");
  EXPECT_STREQ(teams.child("TEAM").attribute("TEAM_NAME").value(), "Smith & \"Sons\" <A>'s");
}

TEST_F(ResultsXml, DeclaresItsEncodingAndWritesIt) {
  // The byte 0xE9 must appear unchanged, matching the iso-8859-1 declaration. Writing also sets
  // the event's ResultsFileWritten flag.
  store().Events(1).TeamNames(2) = "Caf\xe9";  // ANSI é
  const std::string xml = Written();
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", 0), 0u);
  EXPECT_NE(xml.find("TEAM_NAME=\"Caf\xe9\""), std::string::npos);
  EXPECT_EQ(store().Events(1).ResultsFileWritten, kTrue);
}

TEST_F(ResultsXml, SummaryAsksForTheUnmatchedNumbers) {
  const ResultsXmlFiles files = Write();
  // All four players set up by the fixture are unmatched, and the MPScale "No" leads to the
  // no-masterpoints line.
  EXPECT_EQ(files.unmatched, 4);
  const std::string summary = ReadFileBytes(files.summary);
  EXPECT_EQ(summary.rfind("DRF FILE created in \r\n" + files.results.string() +
                              "\r\n\r\nPlease resolve TAV numbers for the 4 UNMATCHED players "
                              "before Upload\r\n",
                          0),
            0u)
      << summary;
  EXPECT_NE(summary.find("\r\n Player 1                   UNMATCHED      \r\n"), std::string::npos)
      << summary;
  EXPECT_NE(summary.find("No Masterpoints Awarded"), std::string::npos);
}

TEST_F(ResultsXml, FileNames) {
  // A Scotland code entry makes that country's name include the code and description, with '/' in
  // them and in the club number written as '-'. England's name is built from the date and the
  // number 3, with "-S2" for session 2.
  program().codes.event_codes["Scotland"] = {{"07", "Club/Teams", "", "", ""}};
  EventRecord event = store().Events(1);
  const struct {
    const char* country;
    int session;
    const char* name;
  } cases[] = {
      {"England", 0, "TSJan05-2010-3.xml"},
      {"England", 2, "TSJan05-2010-3-S2.xml"},
      {"Scotland", 0, "TSXML-12-34-2010-01-05-07-Club-Teams.xml"},
  };
  event.ClubNumber = "12/34";
  event.EventCode = "07";
  for (const auto& c : cases) {
    event.Country = c.country;
    EXPECT_EQ(ResultsFileName(program(), event, 3, c.session), c.name);
  }
  // The summary takes the England-style name with .txt.
  EXPECT_EQ(SummaryFileName(event, 3), "TSJan05-2010-3.txt");
}

TEST(ResultsXmlChoices, SessionsOnlyForAMultiSessionEvent) {
  EventRecord event;
  event.Sessions = 2;
  // Two sessions alone give no choices; the event kind must be multi-session.
  EXPECT_THAT(ResultsSessionChoices(event), ::testing::IsEmpty());
  event.EventKind = kKindMultiSession;
  EXPECT_THAT(ResultsSessionChoices(event),
              ::testing::ElementsAre("All (Not used for Pianola)", "Session 1", "Session 2",
                                     "Results Only (No DRF charge)"));
}

TEST(ResultsXmlChoices, AChosenXmlFolderIsKeptAndACancelChangesNothing) {
  TestProgram test;
  test.program.paths.xml_folder = "/old";
  // An empty answer acts as a cancel: false is returned and the folder stays "/old". Each attempt
  // shows the same prompt.
  test.dialogs.QueueText("");
  EXPECT_FALSE(ChangeXmlFolder(test.program));
  test.dialogs.QueueText("/club/xml");
  EXPECT_TRUE(ChangeXmlFolder(test.program));
  EXPECT_EQ(test.program.paths.xml_folder, "/club/xml");
  // The chosen folder is also stored in settings, under "TS", "XMLFolder", "InitDirX".
  EXPECT_EQ(test.settings.Get("TS", "XMLFolder", "InitDirX"), "/club/xml");
  EXPECT_THAT(test.dialogs.Shown(),
              ::testing::ElementsAre("Select a Folder for storing XML Files",
                                     "Select a Folder for storing XML Files"));
}

}  // namespace
}  // namespace pontaro::testing
