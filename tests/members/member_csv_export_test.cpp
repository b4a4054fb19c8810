/*
 * Checks the player CSV export against a fixed text: MembersCsvText turns each live record of the
 * player file into one quoted CRLF line under a header whose first column is the given NBO label
 * and last the given id label. The same text is fed back through ImportCSV to show the export
 * round-trips, and ExportPlayersToCsvFile is driven through its confirm dialog, the written file
 * and the shell call that shows it.
 */
#include "members/member_csv_export.h"

#include <gtest/gtest.h>

#include "members/member_csv_import.h"
#include "members/members_fixture.h"

namespace pontaro {
namespace {

using testing::MembersTest;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

class CsvExportTest : public MembersTest {};

// The two live sample players carry ids 1 and 3, so the free record between them writes no line;
// quoted text such as angle brackets and an ampersand is written as it stands.
const char* const kSampleCsv =
    "TAV,FIRSTNAME,SURNAME,TAG,HOUSE,PC,PHONE,MOBILE,EMAIL,STATUS,OPTOUT_E,HCAP,STRAT,MPRANK,"
    "PARTNER,NOTES,PID\r\n"
    "\"12345\",\"Ann\",\"Able\",\"AA\",\"1 High St\",\"GL1 2AB\",\"0123\",\"0789\",\"ann@x.org\","
    "\"Y\",\"2\",\"-2.5\",\"B\",\"11000\",\"Bob Baker\",\"likes <clubs> & hearts\",\"1\"\r\n"
    "\"\",\"Zo\xEB\",\"Baker\",\"\",\"\",\"\",\"\",\"\",\"\",\"N\",\"0\",\"0.1\",\"A\",\"18000\","
    "\"\","
    "\"\",\"3\"\r\n";

TEST_F(CsvExportTest, WritesOneQuotedLinePerLivePlayer) {
  AddSamplePlayers();
  EXPECT_EQ(MembersCsvText(file(), "TAV", "PID"), kSampleCsv);
}

TEST_F(CsvExportTest, ImportingTheExportGivesTheSamePlayers) {
  std::vector<MemberRecord> players = AddSamplePlayers();
  const std::string csv = MembersCsvText(file(), "TAV", "PID");
  // Emptying the player file leaves the records to the import alone; ids 1 and 3 rebuild the gap,
  // hence three records from two lines.
  WriteFileBytes(file(), "");

  NoProgress progress;
  bool done = false;
  EXPECT_EQ(ImportCSV(program(), csv, progress, done, false), 2);
  EXPECT_TRUE(done);
  EXPECT_EQ(Records(), 3u);
  for (MemberRecord& player : players) {
    // The text has no county or grade column.
    player.County.clear();
    player.Grade = 0;
    EXPECT_EQ(EncodeMemberRecord(Get(player.PlayerID)), EncodeMemberRecord(player))
        << player.Surname;
  }
}

TEST_F(CsvExportTest, TheButtonAsksWritesAndShowsTheFile) {
  AddSamplePlayers();
  const auto path = program().paths.reports_folder / "PlayerDB.csv";

  dialogs().QueueAnswer(Answer::No);
  EXPECT_FALSE(ExportPlayersToCsvFile(program()));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(dialogs().LastPreselected(), Answer::No);

  dialogs().QueueAnswer(Answer::Yes);
  EXPECT_EQ(ExportPlayersToCsvFile(program()), path);
  // The written file ends with one more CRLF than the text MembersCsvText returns.
  EXPECT_EQ(ReadFileBytes(path), std::string(kSampleCsv) + "\r\n");
  // Shown() is not cleared between the refused and the accepted run, so the question appears once
  // for each.
  EXPECT_EQ(dialogs().Shown(),
            (std::vector<std::string>{"Export Player Database to a file " + path.string(),
                                      "Export Player Database to a file " + path.string(),
                                      "Completed Export to " + path.string()}));
  EXPECT_EQ(test_.shell.shown_files, std::vector<std::filesystem::path>{path});
}

}  // namespace
}  // namespace pontaro
