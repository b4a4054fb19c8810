/*
 * Exercises ImportCSV and the import button against the members fixture's player file. ImportCSV
 * reads a header line of tags, checks each data line, writes each accepted player and shows a
 * summary; warnings and refusals go to Import.txt in the reports folder, which the shell then
 * shows. Each case starts from an empty player file with no report and a cleared dialog log,
 * queues the answers its prompts need, and compares dialog texts, records and report.
 * ImportPlayersFromCsvFile adds the replace-or-append question, the backup and the file dialog.
 */
#include "members/member_csv_import.h"

#include <gtest/gtest.h>

#include <vector>

#include "members/members_fixture.h"

namespace pontaro {
namespace {

using testing::MembersTest;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// The whole message shown when the first line is not a usable header.
const char* const kHeaderMandatory =
    "Header Line is mandatory.\n"
    "Valid Header Tags (FIRSTNAME, SURNAME mandatory) are:\n"
    "NBONO, FIRSTNAME, SURNAME, TAG, HOUSE, POSTCODE, TELH, TELM, EMAIL, MEMBER, EMAILLIST, "
    "HCP, STRAT, MPRANK, PARTNER, NOTES, PID";

// A report line of Import.txt: the name, then the message from column 32.
std::string ReportLine(const std::string& name, const std::string& message) {
  // The name comes surname first; padding to 31 characters puts the message at column 32, so a
  // 9-character name plus the 3-character separator gets 19 spaces. Only names short enough to fit
  // are passed here.
  std::string line = name + ":  ";
  line.append(31 - line.size(), ' ');
  return line + message + "\r\n";
}

class CsvImportTest : public MembersTest {
 protected:
  std::filesystem::path ReportFile() { return program().paths.reports_folder / "Import.txt"; }

  // "id first surname" of every live record, and "-id" for each free one, in file order.
  std::vector<std::string> Records() {
    std::vector<std::string> records;
    ForEachMember(file(), [&](const MemberRecord& r) {
      records.push_back(r.IsLive()
                            ? std::to_string(r.PlayerID) + " " + r.FirstName + " " + r.Surname
                            : "-" + std::to_string(r.PlayerID));
    });
    return records;
  }

  // Returns ImportCSV's count of added players; a NoProgress is passed so only the dialogs, file
  // and report are observed.
  int Import(const std::string& text, bool ignore_ids, bool& done) {
    NoProgress progress;
    return ImportCSV(program(), text, progress, done, ignore_ids);
  }
};

// Header rules: blank lines are not data, a numeric first field means there is no header, and both
// name tags are required; tags match in any case once trimmed and unquoted, and unknown tags are
// skipped.
TEST_F(CsvImportTest, HeaderAndLineCases) {
  // answers are queued in order for the prompts; report is the exact Import.txt text.
  struct Case {
    const char* name;
    std::string csv;
    bool ignore_ids;
    std::vector<Answer> answers;
    bool done;
    std::vector<std::string> shown;
    std::vector<std::string> records;
    std::string report;  // Import.txt; empty when it must not remain
  };
  // A PID column numbers the records, leaving free records in a gap, but one blank or over-limit
  // PID refuses the whole file unless ids are ignored. NBO numbers match after leading zeros go
  // and a repeat is not added, while a repeated name or tag in any case is only warned about.
  // Control characters are dropped and the printable rest kept. A missing name asks: OK skips that
  // line, Cancel stops with earlier lines kept and done false. Messages count data lines from 1.
  const std::vector<Case> cases = {
      {"no data line",
       "FIRSTNAME,SURNAME\r\n  \r\n\r\n",
       false,
       {},
       false,
       {"Import File has no Member Entries?"},
       {},
       ""},
      {"numeric first header field",
       "1,Ann,Able\n2,Bob,Baker\n",
       false,
       {},
       false,
       {kHeaderMandatory},
       {},
       ""},
      {"no first-name keyword",
       "SURNAME,TAG\nAble,AA\n",
       false,
       {},
       false,
       {"Heading Tag for FIRSTNAME,SURNAME are mandatory"},
       {},
       ""},
      {"keywords in any case, with blanks and quotes",
       "\" surname \",FirstName ,Junk\nAble,Ann,x\n\"Baker, Jr\",Bob\n",
       false,
       {},
       true,
       {"2 entry(s) added to Player Database"},
       // The quote marks go first, so a quoted comma splits the field.
       {"1 Ann Able", "2  Jr Baker"},
       ""},
      {"PIDs with a gap number the records",
       "PID,FIRSTNAME,SURNAME\n2,Ann,Able\n5,Bob,Baker\n",
       false,
       {},
       true,
       {"2 entry(s) added to Player Database"},
       {"-1", "2 Ann Able", "-3", "-4", "5 Bob Baker"},
       ""},
      {"an empty PID refuses the whole file",
       "PID,FIRSTNAME,SURNAME\n1,Ann,Able\n,Bob,Baker\n",
       false,
       {},
       false,
       {"Invalid PID on Line 2 Bob Baker\n"
        "Either omit PID Header or specify the PID for every player"},
       {},
       ""},
      {"ignoring ids imports that file",
       "PID,FIRSTNAME,SURNAME\n7,Ann,Able\n,Bob,Baker\n",
       true,
       {},
       true,
       {"2 entry(s) added to Player Database"},
       {"1 Ann Able", "2 Bob Baker"},
       ""},
      {"a PID beyond the limit",
       "PID,FIRSTNAME,SURNAME\n1,Ann,Able\n350001,Bob,Baker\n",
       false,
       {},
       false,
       {"The file has an invalid PID > 350000"},
       {},
       ""},
      {"a second national number is not added",
       "NBONO,FIRSTNAME,SURNAME\n00123,Ann,Able\n123,Bob,Baker\n",
       false,
       {},
       true,
       {"1 entry(s) added to Player Database"},
       {"1 Ann Able"},
       ReportLine("Baker Bob", "Not Added. NBO No 123 duplicated")},
      {"a second name is warned about and added",
       "FIRSTNAME,SURNAME,TAG\nAnn,Able,AA\nann,ABLE,aa\n",
       false,
       {},
       true,
       {"2 entry(s) added to Player Database"},
       {"1 Ann Able", "2 ann ABLE"},
       ReportLine("ABLE ann", "Warning. 'ann ABLE' already exists in the Player Database") +
           ReportLine("ABLE ann", "Warning. Tag aa duplicated")},
      {"control characters are left out of the names",
       "FIRSTNAME,SURNAME\nAn\tn,\x1b[31mAble\a\x7f\n",
       false,
       {},
       true,
       {"1 entry(s) added to Player Database"},
       {"1 Ann [31mAble"},
       ""},
      {"a Version line puts the header on line 2",
       "Version,2\nClub,Glenmoor\nFIRSTNAME,SURNAME,TAG\nAnn,Able,AA\n",
       false,
       {},
       true,
       {"1 entry(s) added to Player Database"},
       {"1 Ann Able"},
       ""},
      {"a missing name skipped on OK",
       "FIRSTNAME,SURNAME\n ,Able\nBob,Baker\n",
       false,
       {Answer::Ok},
       true,
       {"Error - Missing FirstName or Surname on Line 1(,Able)",
        "1 entry(s) added to Player Database"},
       {"1 Bob Baker"},
       ""},
      {"a missing name ends the import on Cancel",
       "FIRSTNAME,SURNAME\nAnn,Able\nBob,\nCara,Cole\n",
       false,
       {Answer::Cancel},
       false,
       {"Error - Missing FirstName or Surname on Line 2(Bob,)"},
       {"1 Ann Able"},
       ""},
      {"a long name puts the message on the next line",
       "FIRSTNAME,SURNAME\nAnnabel-Rose,Abercrombie-Smythe\nAnnabel-Rose,Abercrombie-Smythe\n",
       false,
       {},
       true,
       {"2 entry(s) added to Player Database"},
       {"1 Annabel-Rose Abercrombie-Smythe", "2 Annabel-Rose Abercrombie-Smythe"},
       "Abercrombie-Smythe Annabel-Rose:  \r\n" + std::string(31, ' ') +
           "Warning. 'Annabel-Rose Abercrombie-Smythe' already exists in the Player Database\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty player file and no report, so records and report come only
    // from this import.
    WriteFileBytes(file(), "");
    std::filesystem::remove(ReportFile());
    dialogs().ClearShown();
    test_.shell.shown_files.clear();
    for (Answer answer : c.answers) dialogs().QueueAnswer(answer);

    // Set to the opposite of the expected value so the check proves ImportCSV assigned it.
    bool done = !c.done;
    Import(c.csv, c.ignore_ids, done);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(dialogs().Shown(), c.shown);
    EXPECT_EQ(Records(), c.records);
    // With no report expected, neither Import.txt nor a shell call may remain.
    if (c.report.empty()) {
      EXPECT_FALSE(std::filesystem::exists(ReportFile()));
      EXPECT_TRUE(test_.shell.shown_files.empty());
    } else {
      EXPECT_EQ(ReadFileBytes(ReportFile()), c.report);
      EXPECT_EQ(test_.shell.shown_files, std::vector<std::filesystem::path>{ReportFile()});
    }
  }
}

// Header aliases stand in for the listed tags, and the UNKNOWN and CID columns are ignored; ids
// are ignored, so players take 1 to 3 in line order.
TEST_F(CsvImportTest, EveryColumnTakesItsValue) {
  const std::string csv =
      "NBONO,FORENAME,S,TAG,HOUSEID,POST CODE,PHONE,MOBILE,E,STATUS,OPTOUT_E,HCAP,STL,RANK,"
      "PARTNER,NOTES,UNKNOWN,CID\n"
      " 0042 ,Maximiliana-Jo,Able,AA,1 High St,GL1 2AB,0123,0789,ann@x.org,Member,2,-2.5,"
      "Bravo,11000, Bob Baker ,likes clubs,zzz,9\n"
      "43,Bob,Baker,,,,,,,y,x,,,Unranked,,,,\n"
      "44,Cara,Cole,,,,,,,no,,,,,,,,\n";
  bool done = false;
  EXPECT_EQ(Import(csv, true, done), 3);
  EXPECT_TRUE(done);

  const MemberRecord ann = Get(1);
  // Blanks and leading zeros are removed from the national number.
  EXPECT_EQ(ann.NBONumber, "42");
  EXPECT_EQ(ann.FirstName, "Maximiliana-");  // cut to the field's 12 characters
  EXPECT_EQ(ann.Surname, "Able");
  EXPECT_EQ(ann.Tag, "AA");
  EXPECT_EQ(ann.House, "1 High St");
  EXPECT_EQ(ann.PostCode, "GL1 2AB");
  EXPECT_EQ(ann.TelHome, "0123");
  EXPECT_EQ(ann.TelMobile, "0789");
  EXPECT_EQ(ann.Email, "ann@x.org");
  // Member, y and no map to Y, Y and N in the club-member field.
  EXPECT_EQ(ann.ClubMember, "Y");
  EXPECT_EQ(ann.EmailResults, 2);
  EXPECT_EQ(ann.Handicap, -2.5f);
  // Bravo gives strat B, while a blank strat gives A and an Unranked rank gives 0.
  EXPECT_EQ(ann.StratLevel, "B");
  EXPECT_EQ(ann.MPRank, 13);  // TAV code 11000
  // Leading and trailing blanks are trimmed from the partner field.
  EXPECT_EQ(ann.Partner, "Bob Baker");
  EXPECT_EQ(ann.Notes, "likes clubs");
  EXPECT_EQ(ann.PlayerID, 1);  // the CID column is ignored

  const MemberRecord bob = Get(2);
  EXPECT_EQ(bob.ClubMember, "Y");
  EXPECT_EQ(bob.MPRank, 0);
  EXPECT_EQ(bob.StratLevel, "A");
  EXPECT_EQ(Get(3).ClubMember, "N");
}

TEST_F(CsvImportTest, NewPlayersFollowTheFileAndMeetItsPlayers) {
  Add("Ann", "Able", "555", "AA");
  Add("Bob", "Baker");
  DeleteMember(file(), 2);
  bool done = false;
  // The PID column counts only when the file's ids are in use.
  Import("PID,NBONO,FIRSTNAME,SURNAME\n1,555,Dan,Dole\n1,,Eve,Earl\n", true, done);
  EXPECT_TRUE(done);
  // The existing player's NBO number 555 refuses the first line, and the free record 2 is not
  // reused: the next player is appended as 3.
  EXPECT_EQ(Records(), (std::vector<std::string>{"1 Ann Able", "-2", "3 Eve Earl"}));
  EXPECT_EQ(ReadFileBytes(ReportFile()),
            ReportLine("Dole Dan", "Not Added. NBO No 555 duplicated"));
}

TEST_F(CsvImportTest, ProgressRunsOverTheDataLinesAndHides) {
  // Records each progress call in order; Step calls are only counted.
  struct Recorder : ImportProgress {
    void Start(int minimum, int maximum, int value) override {
      calls.push_back("start " + std::to_string(minimum) + " " + std::to_string(maximum) + " " +
                      std::to_string(value));
    }
    void SetValue(int value) override { calls.push_back("value " + std::to_string(value)); }
    void Step() override { ++steps; }
    void Hide() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
    int steps = 0;
  } progress;
  bool done = false;
  ImportCSV(program(), "FIRSTNAME,SURNAME\nAnn,Able\nBob,Baker\n", progress, done, false);
  // For two data lines the bar starts at 1 with maximum 3, is set to 2 then 3 with one step per
  // line, and is hidden at the end.
  EXPECT_EQ(progress.calls,
            (std::vector<std::string>{"start 1 3 1", "value 2", "value 3", "hide"}));
  EXPECT_EQ(progress.steps, 2);
}

TEST_F(CsvImportTest, TheButtonReplacesTheFileOrAppendsAndRestoresWhenRefused) {
  Add("Old", "Player");
  const std::string old_file = ReadFileBytes(file());
  const auto csv = test_.folder.path() / "in" / "players.csv";
  std::filesystem::create_directories(csv.parent_path());
  const std::filesystem::path backup = program().paths.backups_folder / "Members2026-12-14-1030";
  NoProgress progress;

  // Yes: the old file goes to the backup and the PIDs number the players.
  WriteFileBytes(csv, "PID,FIRSTNAME,SURNAME\n3,Ann,Able\n");
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueText(csv.string());
  EXPECT_TRUE(ImportPlayersFromCsvFile(program(), progress));
  // The first prompt asks whether to delete the current entries, with No preselected; the third
  // shown text is the file dialog's filter.
  EXPECT_EQ(dialogs().Shown().at(0),
            "Import Players from a csv file using first line Header Tags.\n"
            "The Firstname and Surname are mandatory fields. Valid Tags are:\n\n"
            "NBONo\nFirstname\nSurname\nTag\nHouse\nPostcode\nTelH\nTelM\nEmail\nMember\n"
            "EmailList\nHcp\nStrat\nMPRank\nPartner\nNotes\nPID\n\n\n"
            "Delete current Player Database Entries ?");
  EXPECT_EQ(dialogs().LastPreselected(), Answer::No);
  EXPECT_EQ(dialogs().Shown().at(1),
            "The old Players Database will be preserved in " + backup.string());
  EXPECT_EQ(dialogs().Shown().at(2), "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
  // PID 3 puts the player at record 3 with records 1 and 2 free; the old file is copied to the
  // backup byte for byte, and the chosen file's folder is saved as the next start folder.
  EXPECT_EQ(Records(), (std::vector<std::string>{"-1", "-2", "3 Ann Able"}));
  EXPECT_EQ(ReadFileBytes(backup), old_file);
  EXPECT_EQ(test_.settings.Get("KVR", "Members", "InitDirP", ""), csv.parent_path().string());

  // No: appended after the last record, PIDs ignored.
  dialogs().ClearShown();
  WriteFileBytes(csv, "PID,FIRSTNAME,SURNAME\n1,Bob,Baker\n");
  dialogs().QueueAnswer(Answer::No);
  dialogs().QueueText(csv.string());
  EXPECT_TRUE(ImportPlayersFromCsvFile(program(), progress));
  EXPECT_EQ(dialogs().Shown().at(1), "PIDs in the imported file will be ignored");
  // Appending ignores the file's PID 1 and places the player after the last record, at 4.
  EXPECT_EQ(Records(), (std::vector<std::string>{"-1", "-2", "3 Ann Able", "4 Bob Baker"}));

  // A refused file leaves the player file as it was.
  std::filesystem::remove(backup);
  const std::string before = ReadFileBytes(file());
  WriteFileBytes(csv, "1,2,3\n4,5,6\n");
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueText(csv.string());
  // The call still returns true after the header error, yet the player file is unchanged.
  EXPECT_TRUE(ImportPlayersFromCsvFile(program(), progress));
  EXPECT_EQ(dialogs().LastShown(), kHeaderMandatory);
  EXPECT_EQ(ReadFileBytes(file()), before);
  EXPECT_FALSE(std::filesystem::exists(backup));

  // Cancel, and a cancelled file dialog, change nothing.
  dialogs().QueueAnswer(Answer::Cancel);
  // Cancel at the first prompt, or an empty name from the file dialog, returns false.
  EXPECT_FALSE(ImportPlayersFromCsvFile(program(), progress));
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueText("");
  EXPECT_FALSE(ImportPlayersFromCsvFile(program(), progress));
  EXPECT_EQ(ReadFileBytes(file()), before);
}

}  // namespace
}  // namespace pontaro
