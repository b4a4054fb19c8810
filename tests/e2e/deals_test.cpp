/*
 * Tests the deals command and the reports that use imported hands. They cover reading deal files
 * of the four accepted types, double-dummy tricks and par, importing a file into the Deals folder,
 * and printing hands and travellers from that copy. Sample finds the files kept under
 * tests/data/deals, and OneSuitEach writes a hand-made PBN whose analysis is known. Each test runs
 * the CLI through CliFixture and checks the exit code, the error text, and either the JSON output
 * or the files written under the home folder. The import tests call CreateFourTeamEvent first, so
 * that there is an event 1 to attach the deals to.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// The path is rooted at PONTARO_SOURCE_DIR, so it does not depend on the working directory the
// test runs in.
std::string Sample(const std::string& name) {
  return (fs::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "deals" / name).string();
}

class DealsCommandTest : public testing::CliFixture {
 protected:
  // Board 1, each seat one whole suit: North-South make 13 tricks in spades and
  // diamonds, none elsewhere; par is their grand slam, 7S for 1510 (worked by hand).
  fs::path OneSuitEach() {
    // The file lives in the fixture's own folder, so each test gets a fresh copy.
    const fs::path file = folder_.path() / "suits.pbn";
    // A PBN Deal lists the hands from North clockwise (N, E, S, W), each as
    // spades.hearts.diamonds.clubs. Here North holds every spade, East every heart, South every
    // diamond and West every club.
    testing::WriteFileBytes(file,
                            "[Board \"1\"]\n[Dealer \"N\"]\n[Deal \"N:AKQJT98765432... "
                            ".AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\n");
    return file;
  }
};

// Reads a .dup sample of three boards and compares one full board; the others are checked only for
// vulnerability.
TEST_F(DealsCommandTest, ShowGivesEveryBoardWithDealerVulnerabilityAndHands) {
  const testing::ProcessOutcome shown =
      Run({"deals", "show", Sample("deals.dup"), "--format", "json"});
  ASSERT_EQ(shown.exit_code, 0) << shown.err;
  const nlohmann::json boards = nlohmann::json::parse(shown.out);
  ASSERT_EQ(boards.size(), 3u);
  // boards is indexed from 0, so boards[1] is board 2; a void suit is shown as "-".
  EXPECT_EQ(boards[1], nlohmann::json::parse(R"({"board": 2, "dealer": "E", "vul": "NS",
      "hands": {"N": "AKQJT98.-.AK.AKQJ", "E": "765.AKQJT.QJ.T98", "S": "432.98765.T98.76",
                "W": "-.432.765432.5432"}})"));
  EXPECT_EQ(boards[0]["vul"], "None");
  EXPECT_EQ(boards[2]["vul"], "EW");
}

// Runs --dd over the one-suit deal, where the tricks and par can be checked by hand.
TEST_F(DealsCommandTest, ShowWithDoubleDummyAddsTricksAndPar) {
  const testing::ProcessOutcome shown =
      Run({"deals", "show", OneSuitEach().string(), "--format", "json", "--dd"});
  ASSERT_EQ(shown.exit_code, 0) << shown.err;
  const nlohmann::json boards = nlohmann::json::parse(shown.out);
  ASSERT_EQ(boards.size(), 1u);
  // Tricks are given per declarer and strain, so North and South get equal rows here, as do East
  // and West.
  EXPECT_EQ(boards[0]["dd"], nlohmann::json::parse(R"({
      "N": {"NT": 0, "S": 13, "H": 0, "D": 13, "C": 0},
      "E": {"NT": 0, "S": 0, "H": 13, "D": 0, "C": 13},
      "S": {"NT": 0, "S": 13, "H": 0, "D": 13, "C": 0},
      "W": {"NT": 0, "S": 0, "H": 13, "D": 0, "C": 13}})"));
  EXPECT_EQ(boards[0]["par"], nlohmann::json::parse(R"({"score": 1510, "contracts": ["7S-NS"]})"));
}

// The travellers show the par under the diagram and each table against it; once made,
// the analysis is kept and the travellers show it without being asked again. The
// hands on their own show it when asked.
TEST_F(DealsCommandTest, TravellersAndHandsShowPar) {
  CreateFourTeamEvent();
  // The import has to come before the travellers, since the par they print comes from the imported
  // hands.
  ASSERT_EQ(Run({"deals", "import", "1", OneSuitEach().string(), "--yes"}).exit_code, 0);
  ASSERT_EQ(Run({"score", "1", "--board", "1", "--line", "1", "1440"}).exit_code, 0);
  // The first pass asks for --dd and so makes and keeps the analysis; the second pass leaves it
  // out and must still show the same par.
  for (const bool analyse : {true, false}) {
    std::vector<std::string> words = {"report", "1",        "travellers",  "--boards",
                                      "1-1",    "--option", "hand-records"};
    if (analyse) words.push_back("--dd");
    const testing::ProcessOutcome travellers = Run(words);
    ASSERT_EQ(travellers.exit_code, 0) << travellers.err;
    const std::string printed =
        testing::ReadFileBytes(travellers.out.substr(0, travellers.out.size() - 1));
    EXPECT_NE(printed.find(" Par 1510: 7S-NS"), std::string::npos) << printed;
    EXPECT_NE(printed.find("NS+  NS-   Par"), std::string::npos) << printed;
    EXPECT_NE(printed.find("  1   2  1440        -70"), std::string::npos) << printed;
  }
  // Each entry gives the format, the file that format writes in the Deals folder, and how that
  // format prints the par.
  for (const auto& [format, file, par] : {std::tuple{"text", "Hands.txt", " Par 1510: 7S-NS"},
                                          std::tuple{"html", "Hands.htm", "Par 1510<BR>7S-NS"}}) {
    ASSERT_EQ(Run({"report", "1", "hands", "--format", format, "--dd"}).exit_code, 0);
    const std::string hands = testing::ReadFileBytes(fs::path(home()) / "Deals" / file);
    EXPECT_NE(hands.find(par), std::string::npos) << hands;
  }
}

TEST_F(DealsCommandTest, ShowSaysWhatIsWrongWithAFile) {
  // Seventy-eight '9' characters make a board whose card field reads 99, which the .bri reader
  // rejects.
  const fs::path bad = folder_.path() / "bad.bri";
  testing::WriteFileBytes(bad, std::string(78, '9'));
  const testing::ProcessOutcome shown = Run({"deals", "show", bad.string()});
  EXPECT_EQ(shown.exit_code, 1);
  // The whole message is compared, including the procedure and module names.
  EXPECT_EQ(shown.err,
            "Error 62 (Board 1 in bad.bri: 99 is not a card number) in procedure SetDealBRI of "
            "Module modDeal\n");
  // Appending .txt to a valid sample shows that the type is judged by the extension alone.
  const testing::ProcessOutcome other = Run({"deals", "show", Sample("deals.dup") + ".txt"});
  EXPECT_EQ(other.exit_code, 1);
  EXPECT_EQ(other.err, "Filename must have file type .pbn, .dlm, .dup or .bri\n");
}

// The name is kept in lower case, the copy lies in the Deals folder, and the hands
// print from it for the event.
TEST_F(DealsCommandTest, ImportRecordsTheFileAndTheHandsPrintFromIt) {
  CreateFourTeamEvent();
  // The mixed-case name shows that import stores the name in lower case.
  const fs::path chosen = folder_.path() / "Club.PBN";
  fs::copy_file(Sample("deals.pbn"), chosen);
  const testing::ProcessOutcome imported = Run({"deals", "import", "1", chosen.string(), "--yes"});
  ASSERT_EQ(imported.exit_code, 0) << imported.err;
  // Import prints the name it stored, not the path it was given.
  EXPECT_EQ(imported.out, "club.pbn\n");
  const fs::path copy = fs::path(home()) / "Deals" / "club.pbn";
  EXPECT_EQ(testing::ReadFileBytes(copy), testing::ReadFileBytes(chosen));

  const testing::ProcessOutcome text = Run({"report", "1", "hands"});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  EXPECT_EQ(text.out, (fs::path(home()) / "Deals" / "Hands.txt").string() + "\n");
  const std::string hands = testing::ReadFileBytes(fs::path(home()) / "Deals" / "Hands.txt");
  // The first line of Hands.txt names the copy in the Deals folder, which shows that the hands
  // print from the copy and not from the file chosen.
  EXPECT_EQ(hands.substr(0, hands.find("\r\n")), "DealFile - " + copy.string());
  EXPECT_NE(hands.find(" Board 1   S AKQ                       Board 2   S AKQJT98"),
            std::string::npos);

  const testing::ProcessOutcome travellers =
      Run({"report", "1", "travellers", "--boards", "1-3", "--option", "hand-records"});
  ASSERT_EQ(travellers.exit_code, 0) << travellers.err;
  const std::string printed =
      testing::ReadFileBytes(travellers.out.substr(0, travellers.out.size() - 1));
  // With the hand-records option, travellers carry the same hand diagrams as the hands report.
  EXPECT_NE(printed.find(" Board 1   S AKQ                       Board 2   S AKQJT98"),
            std::string::npos)
      << printed;

  const testing::ProcessOutcome xml = Run({"report", "1", "hands", "--format", "xml"});
  ASSERT_EQ(xml.exit_code, 0) << xml.err;
  const std::string set = testing::ReadFileBytes(fs::path(home()) / "Deals" / "Hands.xml");
  // The XML set ends at board 3, the last board in the sample.
  EXPECT_NE(set.find("<END_BOARD_NUMBER>3</END_BOARD_NUMBER>"), std::string::npos);
}

// A refused import must leave no trace: no Deals folder and no hand records for the event.
TEST_F(DealsCommandTest, ImportRefusesOtherFileTypesAndChangesNothing) {
  CreateFourTeamEvent();
  const fs::path chosen = folder_.path() / "deals.txt";
  fs::copy_file(Sample("deals.pbn"), chosen);
  const testing::ProcessOutcome imported = Run({"deals", "import", "1", chosen.string(), "--yes"});
  EXPECT_EQ(imported.exit_code, 1);
  EXPECT_EQ(imported.err, "Filename must have file type .pbn, .dlm, .dup or .bri\n");
  const testing::ProcessOutcome text = Run({"report", "1", "hands"});
  EXPECT_EQ(text.exit_code, 1);
  // The refusal created no Deals folder, so the hands report fails.
  EXPECT_EQ(text.err, (fs::path(home()) / "Deals").string() + "/ does not exist\n");
  const testing::ProcessOutcome travellers =
      Run({"report", "1", "travellers", "--boards", "1-3", "--option", "hand-records"});
  // Travellers still print without hands; the missing import is only a warning, and the exit code
  // stays 0.
  EXPECT_EQ(travellers.exit_code, 0);
  EXPECT_EQ(travellers.err, "Warning: No Hand Records imported for Session 1?\n");
}

}  // namespace
}  // namespace pontaro
