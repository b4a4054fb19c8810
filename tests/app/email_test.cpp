/*
 * Tests for the e-mail features: choosing recipients from the player database, building the send
 * form and the desktop mail command, and picking desktop mail or the in-program screen by a
 * setting. They also cover mailing event data, fault reports and the masterpoint results file, and
 * opening pages in the browser. EmailProgram sets up event 1 with three named players and a member
 * file of seven players with varied addresses and choices. The sending tests set KVR/Admin/chkMAPI
 * to "0" so that each draft reaches a captured SendMailScreen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/email_messages.h"
#include "app/nbo_addresses.h"
#include "members/member_file.h"
#include "net/pc_browser.h"
#include "platform/desktop_mail.h"
#include "reports/results_xml.h"
#include "store/single_event_file.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TestProgram;

// Event 1 of two teams; the player database holds players with every e-mail choice.
struct EmailProgram : TestProgram {
  EmailProgram() {
    program.paths.members_file = folder.path() / "TSMembers.dat";
    program.paths.reports_folder = folder.path() / "Reports";
    // The event has one board whose score is not entered; only the club name, date and names
    // matter here.
    testing::MakeOneBoardEvent(program.store, kScoreNotEntered);
    EventRecord& event = program.store.Events(1);
    event.ClubName = "Hilltop BC  ";
    event.EventDate = "05/03/2016";
    // Ann, Bob and Cy play; the others do not.
    event.PlayerNames(1, 1) = "Ann Lee";
    event.PlayerNames(1, 2) = "Bob Lee";
    event.PlayerNames(2, 1) = "Cy Lee";
    struct Player {
      const char* name;
      const char* email;
      EmailResultsChoice choice;
    };
    // Members are added in this order, so Fay is member 6 and Gus is member 7.
    for (const Player& p : std::vector<Player>{
             {"Ann", "ann@club.org", EmailResultsChoice::kOnlyIfPlayer},
             {"Bob", "bob@club.org", EmailResultsChoice::kNever},
             {"Cy", "cy-at-club", EmailResultsChoice::kOnlyIfPlayer},
             {"Di", "di@club.org", EmailResultsChoice::kAlways},
             {"Ed", "ed@club.org", EmailResultsChoice::kOnlyIfPlayer},
             {"Fay", "fay@club.org", EmailResultsChoice::kAlways},
             {"Gus", "", EmailResultsChoice::kAlways},
         }) {
      MemberRecord member;
      member.FirstName = p.name;
      member.Surname = "Lee";
      member.Email = p.email;
      member.EmailResults = static_cast<uint8_t>(p.choice);
      AddMember(program.paths.members_file, member);
    }
    // Deleting member 6 removes Fay, so her Always choice must not reach the recipient list.
    DeleteMember(program.paths.members_file, 6);
  }
};

// Expected recipients: Ann plays and asks only if playing, and Di asks always. Bob chose never and
// Cy's address is invalid. Ed does not play, Fay is deleted and Gus has no address.
TEST(EmailRecipientsTest, PlayersByTheirChoiceAndAnInvalidAddressAsked) {
  EmailProgram test;
  test.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_THAT(EmailSetRecips(test.program, 1),
              ::testing::Optional(ElementsAre("ann@club.org", "di@club.org")));
  EXPECT_THAT(test.dialogs.Shown(),
              ElementsAre("Invalid Email Address 'cy-at-club' for Cy Lee. Continue?"));
  // The invalid-address question is preselected to No, so pressing through does not carry on.
  EXPECT_EQ(test.dialogs.LastPreselected(), Answer::No);

  // No at the question sends to nobody.
  test.dialogs.QueueAnswer(Answer::No);
  // Answering No to the invalid-address question returns nullopt instead of a shorter list.
  EXPECT_EQ(EmailSetRecips(test.program, 1), std::nullopt);

  // Nobody to send to.
  EmailProgram nobody;
  // With all seven members deleted no address remains, so a message is shown and nullopt returned.
  for (int id = 1; id <= 7; ++id) DeleteMember(nobody.program.paths.members_file, id);
  EXPECT_EQ(EmailSetRecips(nobody.program, 1), std::nullopt);
  EXPECT_THAT(nobody.dialogs.Shown(), ElementsAre("No valid Recipient Email Address found?"));
}

// One recipient goes in To. Several go semicolon-joined in Bcc, with To left empty.
TEST(EmailSendTest, OneRecipientGoesToAndSeveralAllBlindCopies) {
  const MailDraft one{{"ann@club.org"}, "Results", {"/r/a.htm"}};
  const MailDraft three{{"a@b.c", "d@e.f", "g@h.i"}, "Results", {}};
  SendMailForm form = FormFor(one, "me@club.org");
  EXPECT_EQ(form.to, "ann@club.org");
  EXPECT_EQ(form.bcc, "");
  form = FormFor(three, "me@club.org");
  EXPECT_EQ(form.to, "");
  EXPECT_EQ(form.bcc, "a@b.c;d@e.f;g@h.i");
  // MessageOf splits Bcc on semicolons, trims spaces and drops empty entries, so four pieces with
  // one empty give three addresses.
  form.bcc = " a@b.c ; d@e.f;;g@h.i ";
  const MailMessage message = MessageOf(form);
  EXPECT_THAT(message.to, IsEmpty());
  EXPECT_THAT(message.bcc, ElementsAre("a@b.c", "d@e.f", "g@h.i"));

  // The command passes --utf8, the subject and each attachment as options. It then passes a single
  // recipient as a plain argument, or each of several after --bcc.
  EXPECT_THAT(
      DesktopMailCommandFor({one.recipients, one.subject, one.attachments}).arguments,
      ElementsAre("--utf8", "--subject", "Results", "--attach", "/r/a.htm", "ann@club.org"));
  EXPECT_THAT(DesktopMailCommandFor({three.recipients, three.subject, {}}).arguments,
              ElementsAre("--utf8", "--subject", "Results", "--bcc", "a@b.c", "--bcc", "d@e.f",
                          "--bcc", "g@h.i"));
}

TEST(EmailSendTest, TheSettingChoosesTheDesktopMailProgramOrTheScreen) {
  TestProgram test;
  std::vector<MailDraft> screened;
  const SendMailScreen screen = [&](const MailDraft& draft) { screened.push_back(draft); };
  const MailDraft draft{{"ann@club.org"}, "Results", {}};
  // No chkMAPI setting is stored yet, so this call takes the default path.
  EmailSend(test.program, draft, screen);  // the default: the desktop's mail program
  EXPECT_THAT(test.shell.started, ElementsAre("xdg-email"));
  EXPECT_THAT(screened, IsEmpty());

  // An address the mail program would take for an option starts nothing.
  EXPECT_FALSE(OpenDesktopMail(test.shell, {{"--attach@x.y"}, "Results", {}}));
  EXPECT_EQ(test.shell.started.size(), 1u);

  // With chkMAPI "0" the draft goes to the screen and no second process is started.
  test.settings.Set("KVR", "Admin", "chkMAPI", "0");
  EmailSend(test.program, draft, screen);
  ASSERT_EQ(screened.size(), 1u);
  EXPECT_EQ(screened[0].subject, "Results");
  EXPECT_EQ(test.shell.started.size(), 1u);
}

// No to the confirmation sends nothing. Yes writes the event, its boards and its contracts as
// single-record files in the reports folder, and offers them with no recipients. The club name's
// trailing spaces are trimmed in the subject.
TEST(EmailEventDataTest, ThreeSingleRecordFilesAfterTheScorersYes) {
  EmailProgram test;
  std::vector<MailDraft> sent;
  test.settings.Set("KVR", "Admin", "chkMAPI", "0");
  const SendMailScreen screen = [&](const MailDraft& draft) { sent.push_back(draft); };
  test.dialogs.QueueAnswer(Answer::No);
  EmailEventData(test.program, 1, screen);
  EXPECT_THAT(sent, IsEmpty());

  test.dialogs.QueueAnswer(Answer::Yes);
  EmailEventData(test.program, 1, screen);
  EXPECT_EQ(test.dialogs.Shown().back(), "Confirm you wish to Email the current Teams Event? ");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_THAT(sent[0].recipients, IsEmpty());
  EXPECT_EQ(sent[0].subject, "Hilltop BC Single Teams Event");
  const fs::path reports = test.program.paths.reports_folder;
  EXPECT_THAT(sent[0].attachments, ElementsAre(reports / "TSEvents1.dat", reports / "TSBoards1.dat",
                                               reports / "TSContracts1.dat"));
  // Each file holds exactly one record of its fixed length.
  EXPECT_EQ(fs::file_size(reports / "TSBoards1.dat"), static_cast<uintmax_t>(kBoardsRecordLength));
  EXPECT_EQ(fs::file_size(reports / "TSContracts1.dat"),
            static_cast<uintmax_t>(kContractsRecordLength));
  // The events file reads back as a record in slot 1 with its player names kept.
  const std::optional<EventRecord> event = ReadSingleEventFile(reports / "TSEvents1.dat");
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->SlotNumber, 1);
  EXPECT_EQ(event->PlayerNames(1, 2), "Bob Lee");
}

// A recipient that is not a valid address stops the report with a message and nothing is sent.
TEST(EmailFaultReportTest, NeedsAValidRecipientAndSendsTheFilesThatExist) {
  EmailProgram test;
  std::vector<MailDraft> sent;
  test.settings.Set("KVR", "Admin", "chkMAPI", "0");
  const SendMailScreen screen = [&](const MailDraft& draft) { sent.push_back(draft); };
  EmailFaultReport(test.program, "support", screen);
  EXPECT_THAT(test.dialogs.Shown(), ElementsAre("Please set Recipient Email Address (Normally "
                                                "support@pontaro.example)"));
  EXPECT_THAT(sent, IsEmpty());

  // Backing up event 1 writes the store files. The control program's log is found through
  // RFCM/Settings/LogFileLocation. The six files are attached in this order: members, events,
  // boards, contracts, database, log.
  test.program.store.BackupEvent(1);
  const fs::path database = test.folder.path() / "Databases" / "Event1-Mar05-2016.bws";
  const fs::path control_log = test.folder.path() / "RFCM" / "bmprolog.log";
  fs::create_directories(database.parent_path());
  fs::create_directories(control_log.parent_path());
  testing::WriteFileBytes(database, "db");
  testing::WriteFileBytes(control_log, "log");
  test.settings.Set("RFCM", "Settings", "LogFileLocation", control_log.parent_path().string());
  EmailFaultReport(test.program, "help@club.org", screen);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].subject, "TS" + test.program.version + " Fault Report");
  EXPECT_THAT(sent[0].attachments,
              ElementsAre(test.program.paths.members_file, test.program.store.Paths().events,
                          test.program.store.Paths().boards, test.program.store.Paths().contracts,
                          database, control_log));
}

// The masterpoint address is read from the NBO addresses file in the program folder, matching the
// program's nbo in the NBO column. Until the results file exists in the XML folder, only a message
// is shown.
TEST(EmailMempadFileTest, TheResultsFileToTheMasterpointsAddressOnceItExists) {
  EmailProgram test;
  std::vector<MailDraft> sent;
  test.settings.Set("KVR", "Admin", "chkMAPI", "0");
  test.program.nbo = "SBU";
  test.program.paths.xml_folder = test.folder.path() / "VQX";
  testing::WriteFileBytes(
      test.program.paths.program_folder / kNboAddressesFile,
      "NBO,WebSite,MasterpointsEmail\nSBU,https://sbu.example.org/,mp@sbu.example.org\n");
  const SendMailScreen screen = [&](const MailDraft& draft) { sent.push_back(draft); };
  EmailMempadFile(test.program, 1, screen);
  EXPECT_THAT(test.dialogs.Shown(), ElementsAre("Masterpoint File does not exist?"));

  // The name comes from ResultsFileName, so the test writes the file where EmailMempadFile looks
  // for it.
  const fs::path file = test.program.paths.xml_folder /
                        ResultsFileName(test.program, test.program.store.Events(1), 1, 0);
  fs::create_directories(file.parent_path());
  testing::WriteFileBytes(file, "<USEBIO/>");
  EmailMempadFile(test.program, 1, screen);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_THAT(sent[0].recipients, ElementsAre("mp@sbu.example.org"));
  EXPECT_EQ(sent[0].subject, "TS" + test.program.version + " MEMPAD File");
  EXPECT_THAT(sent[0].attachments, ElementsAre(file));
}

// Each case checks both the return code and the last message. A local page or web address opens
// with kOpened and no message. A missing file, a missing folder and a shell open failure each give
// their own code and text.
TEST(PCBrowserTest, FailuresAreReportedWithTheirReason) {
  TestProgram test;
  const fs::path page = test.folder.path() / "page.htm";
  testing::WriteFileBytes(page, "<p>");
  struct Case {
    std::string target;
    bool open_fails;
    int code;
    std::string message;
  };
  const std::string missing = (test.folder.path() / "none.htm").string();
  const std::string no_folder = (test.folder.path() / "no" / "none.htm").string();
  for (const Case& c : std::vector<Case>{
           {page.string(), false, kOpened, ""},
           {"https://club.example.org/", false, kOpened, ""},
           {missing, false, kFileNotFound, missing + " (File not found - )"},
           {no_folder, false, kPathNotFound, no_folder + " (Path not found -)"},
           {page.string(), true, kNoAssociation,
            page.string() + " (No Application associated with given file name extension)"},
       }) {
    // Clearing first lets LastShown be empty when a case shows nothing.
    test.dialogs.ClearShown();
    test.shell.open_fails = c.open_fails;
    EXPECT_EQ(OpenPCBrowser(test.program, c.target), c.code) << c.target;
    EXPECT_EQ(test.dialogs.LastShown(), c.message);
  }
}

}  // namespace
}  // namespace pontaro
