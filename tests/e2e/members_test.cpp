// The members commands run as a real process.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/python_server.h"
#include "support/cli_fixture.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Runs the members commands as separate processes and checks their standard output, error text,
// exit codes and files, each test starting with no players so the first one added is number 1.
// Players are added, listed, shown as JSON, refused on clashing or bad input, exported and
// imported back in two formats, and updated from a national list served by a local Python HTTP
// server. The exit codes expected are 0 for success, 1 for a refused or failed operation, 2 for a
// usage error and 3 for a change left unconfirmed without --yes.
class Members : public testing::CliFixture {};

TEST_F(Members, AddsListsAndShowsPlayers) {
  // With no players the list prints nothing at all, not even a header.
  EXPECT_EQ(Run({"members", "list"}).out, "");

  // add prints only the new player's number.
  EXPECT_EQ(Run({"members", "add", "--first", "Ann", "--surname", "Able", "--nbo", "0012345",
                 "--email", "ann@example.org", "--club-member"})
                .out,
            "1\n");
  // A first name with non-ASCII bytes, to check they come back unchanged from storage and listing.
  const testing::ProcessOutcome second =
      Run({"members", "add", "--first", "Zo\xC3\xAB", "--surname", "Baker", "--tag", "ZB"});
  EXPECT_EQ(second.exit_code, 0) << second.err;
  EXPECT_EQ(second.out, "2\n");

  const testing::ProcessOutcome list = Run({"members", "list"});
  EXPECT_EQ(list.exit_code, 0);
  // Tab-separated fields: number, first name, surname, tag, national number with its leading zeros
  // dropped (0012345 becomes 12345), then Y or N for club member; the second player gave no
  // national number, so that field is empty.
  EXPECT_EQ(list.out,
            "1\tAnn\tAble\t\t12345\tY\n"
            "2\tZo\xC3\xAB\tBaker\tZB\t\tN\n");
  // The letter is given in lower case yet matches the surname Baker, and leaves Able out.
  EXPECT_EQ(Run({"members", "list", "--letter", "b"}).out, "2\tZo\xC3\xAB\tBaker\tZB\t\tN\n");

  const testing::ProcessOutcome show = Run({"members", "show", "1"});
  ASSERT_EQ(show.exit_code, 0) << show.err;
  // show prints JSON; fields not given to add come back with their defaults, such as Deleted N and
  // StratLevel A.
  const auto json = nlohmann::json::parse(show.out);
  EXPECT_EQ(json["PlayerID"], 1);
  EXPECT_EQ(json["Surname"], "Able");
  EXPECT_EQ(json["NBONumber"], "12345");
  EXPECT_EQ(json["Email"], "ann@example.org");
  EXPECT_EQ(json["ClubMember"], "Y");
  EXPECT_EQ(json["Deleted"], "N");
  EXPECT_EQ(json["StratLevel"], "A");

  // The player file is the fixed-record file in the program folder.
  EXPECT_EQ(fs::file_size(folder_.path() / "home" / "TSMembers.dat"), 2u * 297u);
}

TEST_F(Members, RefusesConflictsAndBadInput) {
  ASSERT_EQ(Run({"members", "add", "--first", "Ann", "--surname", "Able", "--nbo", "123"}).out,
            "1\n");

  // The same national number as player 1 is refused with exit 1 and nothing on stdout, and the
  // error names the player who already holds it.
  const testing::ProcessOutcome clash =
      Run({"members", "add", "--first", "Ben", "--surname", "Baker", "--nbo", "123"});
  EXPECT_EQ(clash.exit_code, 1);
  EXPECT_EQ(clash.out, "");
  EXPECT_EQ(clash.err, "Player 1 Ann Able already has TAV No 123\n");

  // A missing required option is a usage error, exit 2.
  const testing::ProcessOutcome missing = Run({"members", "add", "--first", "Ben"});
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.err.find("--surname is required"), std::string::npos);

  // Bartholomew-John has 16 characters, more than the 12 a first name may have.
  const testing::ProcessOutcome too_long =
      Run({"members", "add", "--first", "Bartholomew-John", "--surname", "Baker"});
  EXPECT_EQ(too_long.exit_code, 2);
  EXPECT_NE(too_long.err.find("--first is longer than 12 characters"), std::string::npos);

  // Only player 1 exists, so showing 2 fails with exit 1, while a number that is not numeric is a
  // usage error.
  const testing::ProcessOutcome absent = Run({"members", "show", "2"});
  EXPECT_EQ(absent.exit_code, 1);
  EXPECT_EQ(absent.err, "Player 2 is not in the player database\n");
  EXPECT_EQ(Run({"members", "show", "x"}).exit_code, 2);

  // The refused player's number stays free for the next one.
  EXPECT_EQ(Run({"members", "add", "--first", "Ben", "--surname", "Baker"}).out, "2\n");
}

TEST_F(Members, ExportedFilesImportBackToTheSamePlayers) {
  // Results are not checked here: these runs only set up players, and the list taken next is the
  // reference both formats must reproduce.
  Run({"members", "add", "--first", "Ann", "--surname", "Able", "--nbo", "123", "--handicap",
       "-2.5", "--county", "Kent", "--club-member"});
  Run({"members", "add", "--first", "Zo\xC3\xAB", "--surname", "Baker", "--tag", "ZB"});
  const std::string players = Run({"members", "list"}).out;

  // Each format is exported, imported back and exported again; the second export must match the
  // first byte for byte, so nothing is lost or reformatted in the round trip.
  for (const std::string format : {"csv", "xml"}) {
    SCOPED_TRACE(format);
    const std::string file = (folder_.path() / ("players." + format)).string();
    const testing::ProcessOutcome exported =
        Run({"members", "export", "--format", format, "--out", file});
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    EXPECT_EQ(exported.out, file + "\n");
    const std::string bytes = testing::ReadFileBytes(file);

    // Without --yes the import stops at its confirmation with exit 3.
    const testing::ProcessOutcome unconfirmed = Run({"members", "import", file});
    EXPECT_EQ(unconfirmed.exit_code, 3);

    // The CSV import runs with --replace and the XML one without; either way the list afterwards
    // must equal the one taken before.
    const std::vector<std::string> import =
        format == "csv" ? std::vector<std::string>{"members", "import", file, "--replace", "--yes"}
                        : std::vector<std::string>{"members", "import", file, "--yes"};
    const testing::ProcessOutcome imported = Run(import);
    ASSERT_EQ(imported.exit_code, 0) << imported.err;
    EXPECT_EQ(Run({"members", "list"}).out, players);
    Run({"members", "export", "--format", format, "--out", file});
    EXPECT_EQ(testing::ReadFileBytes(file), bytes);
  }
}

TEST_F(Members, DownloadsTheNationalListAndKeepsItWhenCutShort) {
  // One member, 1234, who will match the player later added with that number.
  const std::string list = "MemberNo,FirstName,Surname,County,Town,Rank\n1234,Ann,Able,KEN,Ely,1\n";
  testing::WriteFileBytes(folder_.path() / "served.csv", list);
  // The served path /cut is expected to fail the download, and /fail is used as a grade server
  // whose failure the update must survive.
  testing::PythonServer server("nbo_server.py", {(folder_.path() / "served.csv").string()});
  const std::string host = "http://" + server.address();
  // Where the download is expected to land, under the fixture folder's .local/share tree.
  const fs::path file = folder_.path() / ".local" / "share" / "KVR" / "TAVMemberList.csv";

  // Without --yes the download asks first and exits 3.
  EXPECT_EQ(Run({"members", "nbo-list", "download", "--host", host}).exit_code, 3);
  const testing::ProcessOutcome downloaded =
      Run({"members", "nbo-list", "download", "--host", host, "--yes"});
  ASSERT_EQ(downloaded.exit_code, 0) << downloaded.err;
  EXPECT_EQ(downloaded.out, file.string() + "\n");
  EXPECT_EQ(testing::ReadFileBytes(file), list);
  // A successful download also writes a stamp into the settings file.
  EXPECT_NE(
      testing::ReadFileBytes(folder_.path() / "settings" / "KVR.ini").find("2026-12-01 09:00"),
      std::string::npos);

  // A download that fails partway exits 1 and leaves the file from the earlier download as it was.
  const testing::ProcessOutcome cut =
      Run({"members", "nbo-list", "download", "--host", host + "/cut", "--yes"});
  EXPECT_EQ(cut.exit_code, 1);
  EXPECT_NE(cut.err.find("TAV Members File failed to download?"), std::string::npos);
  EXPECT_EQ(testing::ReadFileBytes(file), list);

  // The players then take their details from it; one the list lacks is reported.
  Run({"members", "add", "--first", "Ann", "--surname", "Able", "--nbo", "1234"});
  // Number 77 is not in the served list, so the update must report it.
  Run({"members", "add", "--first", "Cy", "--surname", "Cole", "--nbo", "77"});
  // --non-interactive and --yes keep the run free of prompts, and it must still exit 0 though the
  // grade server fails.
  const testing::ProcessOutcome updated = Run({"members", "update-from-nbo", "--non-interactive",
                                               "--grade-server", host + "/fail", "--yes"});
  ASSERT_EQ(updated.exit_code, 0) << updated.err;
  // The update prints the path of its report file, which lists the numbers the national list
  // lacks.
  const fs::path report = fs::path(home()) / "Reports" / "Temp.tmp";
  EXPECT_EQ(updated.out, report.string() + "\n");
  EXPECT_NE(testing::ReadFileBytes(report).find("TAV No 77       not found"), std::string::npos);
  // Player 1 took its county from the list: the list's KEN ends up stored as Kent.
  EXPECT_NE(Run({"members", "show", "1"}).out.find("\"County\": \"Kent\""), std::string::npos);
}

}  // namespace
}  // namespace pontaro
