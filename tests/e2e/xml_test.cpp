// xml run as a real process: the file is well-formed and agrees with totals.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Splits one tab-separated line of command output into its fields; an empty line gives no fields.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// std::stod throws on text that does not start with a number, so a malformed totals line ends the
// test with an exception.
double Number(const std::string& text) {
  return std::stod(text);
}

class XmlCommand : public testing::CliFixture {
 protected:
  fs::path home_path() const { return folder_.path() / "home"; }
  // A fresh store over the home folder's files each time, so it shows what the commands last wrote
  // to disk.
  EventStore Store() const {
    return EventStore({home_path() / "TSEvents.dat", home_path() / "TSBoards.dat",
                       home_path() / "TSContracts.dat"});
  }

  // Sets the club number directly in the store and writes it back, since the xml command refuses
  // an event without one.
  void SetClubNumber(int n) {
    EventStore store = Store();
    store.LoadEvent(n);
    store.Events(n).ClubNumber = "4711";
    store.BackupEvent(n);
  }

  // Writes the file and checks it with xmllint; returns the parsed document.
  void Write(int n) {
    // The command prints the path of the file it wrote; the file must pass xmllint and then parse
    // into document_ for Session to search.
    const testing::ProcessOutcome written = Run({"xml", std::to_string(n)});
    ASSERT_EQ(written.exit_code, 0) << written.err;
    ASSERT_FALSE(written.out.empty());
    const fs::path path = written.out.substr(0, written.out.size() - 1);
    ASSERT_TRUE(fs::exists(path)) << path;
    const testing::ProcessOutcome lint = testing::RunProcess(
        {"/usr/bin/xmllint", "--noout", path.string()}, Environment(), folder_.path());
    EXPECT_EQ(lint.exit_code, 0) << lint.err;
    ASSERT_TRUE(document_.load_file(path.c_str())) << path;
  }

  // Returns an empty node when no SESSION has this id, which the ASSERT in ExpectAgrees catches.
  pugi::xml_node Session(const std::string& id) const {
    return document_.child("USEBIO").child("EVENT").find_child_by_attribute("SESSION", "SESSION_ID",
                                                                            id.c_str());
  }

  // The session block's team totals and places are those totals prints with these
  // words; a session's own block holds one MATCH, with its results, per match listed.
  void ExpectAgrees(const std::string& id, const std::vector<std::string>& totals_words) {
    SCOPED_TRACE("SESSION " + id);
    const pugi::xml_node session = Session(id);
    ASSERT_TRUE(session);
    std::map<int, pugi::xml_node> teams;
    for (pugi::xml_node team : session.child("PARTICIPANTS").children("TEAM")) {
      teams[team.attribute("TEAM_ID").as_int()] = team;
    }
    std::map<std::pair<int, int>, pugi::xml_node> matches;
    for (pugi::xml_node match : session.children("MATCH")) {
      const std::pair key{match.child("TEAM").text().as_int(),
                          match.child("OPPOSING_TEAM").text().as_int()};
      // Each match is listed once, with the lower team number first; a repeated pair would mean
      // one match was written twice.
      EXPECT_LT(key.first, key.second);
      EXPECT_FALSE(matches.contains(key)) << key.first << " v " << key.second;
      matches[key] = match;
    }
    std::vector<std::string> words = {"totals"};
    words.insert(words.end(), totals_words.begin(), totals_words.end());
    const testing::ProcessOutcome totals = Run(words);
    ASSERT_EQ(totals.exit_code, 0) << totals.err;
    std::istringstream lines(totals.out);
    std::map<std::pair<int, int>, double> results;
    std::size_t ranked = 0;
    for (std::string line; std::getline(lines, line);) {
      const std::vector<std::string> f = Fields(line);
      // Totals prints rank lines with 8 fields and match lines with 5; any other line is ignored.
      if (f.size() == 8) {
        ++ranked;
        const pugi::xml_node team = teams[std::stoi(f[1])];
        ASSERT_TRUE(team) << line;
        EXPECT_NEAR(team.child("TOTAL_SCORE").text().as_double(), Number(f[3]), 0.005) << line;
        const bool tied = f[0].front() == '=';
        // A tie is printed with a leading "=", but the file puts it after the place: "=2" must
        // appear as "2=".
        EXPECT_EQ(team.child_value("PLACE"), (tied ? f[0].substr(1) + "=" : f[0])) << line;
      } else if (f.size() == 5) {
        results[{std::stoi(f[0]), std::stoi(f[1])}] = Number(f[4]);
      }
    }
    EXPECT_EQ(ranked, teams.size());
    // The combined block for all sessions carries team totals only, with no MATCH elements.
    if (id == "All") {
      EXPECT_TRUE(matches.empty());
      return;
    }
    std::size_t listed = 0;
    for (const auto& [key, result] : results) {
      // Totals lists each match from both sides; only the side with the lower team first is
      // checked, matching how the file lists it.
      if (key.first > key.second) continue;
      ++listed;
      const pugi::xml_node match = matches[key];
      ASSERT_TRUE(match) << key.first << " v " << key.second;
      EXPECT_NEAR(match.child("TEAM_SCORE").text().as_double(), result, 0.005);
      // The opposing score is the same match as seen from the other team's line.
      const double opposing = results[std::pair{key.second, key.first}];
      EXPECT_NEAR(match.child("OPPOSING_TEAM_SCORE").text().as_double(), opposing, 0.005);
    }
    // Every MATCH in the file must have been reached from a totals line, so the file holds no
    // extra matches.
    EXPECT_EQ(listed, matches.size());
  }

  pugi::xml_document document_;
};

TEST_F(XmlCommand, DemoEventAgreesWithTotals) {
  ASSERT_EQ(Run({"demo"}).out, "1\n");
  // The demo event has no club number, so writing it is refused until SetClubNumber runs.
  const testing::ProcessOutcome refused = Run({"xml", "1"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.err.find("Please set Club Name and Club Number in Event Details"),
            std::string::npos)
      << refused.err;

  SetClubNumber(1);
  const fs::path deals = fs::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "deals" / "deals.pbn";
  ASSERT_EQ(Run({"deals", "import", "1", deals.string(), "--yes"}).exit_code, 0);
  Write(1);
  ExpectAgrees("1", {"1"});
  // A successful write is recorded on the event record.
  EXPECT_EQ(Store().ReadEventRecord(1).ResultsFileWritten, kTrue);
  // The hands follow the event.
  EXPECT_STREQ(document_.child("USEBIO").child("EVENT").next_sibling().name(), "HANDSET");

  const fs::path chosen = folder_.path() / "out" / "club.xml";
  fs::create_directories(chosen.parent_path());
  // With --out, the file goes to the given path, and that path is printed instead of the default
  // one.
  const testing::ProcessOutcome out = Run({"xml", "1", "--out", chosen.string()});
  EXPECT_EQ(out.out, chosen.string() + "\n") << out.err;
  EXPECT_TRUE(fs::exists(chosen));
}

// Sessions 1 and 2, each of sections Red and Blue of four teams on the standard
// movement; after session 1 the lower half of each section moves to the other.
TEST_F(XmlCommand, TwoSessionsOfTwoSectionsAgreeWithTotals) {
  const struct {
    const char* session;
    const char* section;
  } events[] = {{"1", "Red"}, {"1", "Blue"}, {"2", "Red"}, {"2", "Blue"}};
  for (int n = 1; n <= 4; ++n) {
    ASSERT_EQ(
        Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date", "05/03/2016",
             "--session", events[n - 1].session, "--section", events[n - 1].section})
            .out,
        std::to_string(n) + "\n");
    const std::string event = std::to_string(n);
    // Method 0 with VP conversion turned off, so the totals compared below are raw match scores.
    ASSERT_EQ(Run({"details", event, "--method", "0", "--no-convert-vps"}).exit_code, 0);
    ASSERT_EQ(
        Run({"movement", event, "--teams", "4", "--boards", "12", "--standard", "--yes"}).exit_code,
        0);
    // Scores that differ by board, table and event, so that matches are won and lost.
    std::ofstream scores(folder_.path() / "scores.txt");
    EventStore store = Store();
    store.LoadEvent(n);
    for (int board = 1; board <= store.Events(n).HighBoard; ++board) {
      for (int k = 1; k <= store.Events(n).ResultsPerBoard(board); ++k) {
        const ResultLine& line = store.Boards(n).Result(board, k);
        // Each result line gets one of these entries, picked by board, teams and event; for
        // example, board 1 with NS team 1 against EW team 2 in event 1 gives (3+2+2+1) % 5 = 3,
        // the entry "170-".
        const char* const entries[] = {"110", "140-", "200", "170-", "100"};
        scores << board << ' ' << k << ' '
               << entries[(board * 3 + line.NSTeam * 2 + line.EWTeam + n) % 5] << '\n';
      }
    }
    scores.close();
    const testing::ProcessOutcome scored =
        Run({"score", event, "--file", (folder_.path() / "scores.txt").string()});
    ASSERT_EQ(scored.exit_code, 0) << scored.err;
  }
  // The combined events take the next numbers: sections 1 and 2 become event 5, sections 3 and 4
  // become event 6, and the two sessions become event 7.
  ASSERT_EQ(Run({"combine", "sections", "1", "2", "--yes"}).out, "5\n");
  ASSERT_EQ(Run({"combine", "sections", "3", "4", "--yes"}).out, "6\n");
  ASSERT_EQ(Run({"combine", "sessions", "5", "6", "--yes"}).out, "7\n");
  // A combined sessions event needs its line movements set before it can be written.
  const testing::ProcessOutcome refused = Run({"xml", "7"});
  EXPECT_NE(refused.err.find("Please set Session Line Movements"), std::string::npos)
      << refused.err;
  const testing::ProcessOutcome linked =
      Run({"links", "7", "--session", "1", "--add",
           "Red:1-2=Red:1-2,Red:3-4=Blue:1-2,Blue:1-2=Red:3-4,Blue:3-4=Blue:3-4", "--yes"});
  ASSERT_EQ(linked.exit_code, 0) << linked.err;
  SetClubNumber(7);

  Write(7);
  // The "All" block agrees with totals over both sessions, and each session's block agrees with
  // totals over that session alone.
  ExpectAgrees("All", {"7", "--sessions", "1-2"});
  ExpectAgrees("1", {"7", "--sessions", "1"});
  ExpectAgrees("2", {"7", "--sessions", "2"});
}

}  // namespace
}  // namespace pontaro
