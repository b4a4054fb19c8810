// The Player Database screen over a file of three players: listing, finding, a deleted
// record reused by the next new player, the checks on saving, and filling a player's
// national details from the member list.

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <fstream>
#include <memory>

#include "members/member_file.h"
#include "net/python_server.h"
#include "support/ui_fixture.h"
#include "ui/names/frm_members.h"
#include "ui/names/frm_members_update.h"
#include "ui/reports/grid_window.h"

namespace pontaro {
namespace {

using testing::Child;
using testing::Click;

// Column indexes into row 0 of the details grid, read by Detail and written by SetDetail.
enum { kId = 0, kFirstName = 3, kSurname = 4, kNumber = 5, kNotes = 13, kHandicap = 14 };

// Points the members file, the downloaded member list, reports and backups into the test's home
// folder, creates an empty members file, then adds three players. Only Ann has a national number
// (12345), and the tests expect their ids to be 1, 2 and 3 in the order they were added.
struct Fixture : testing::UiFixture {
  Fixture() {
    const auto folder = HomePath();
    program.paths.members_file = folder / "TSMembers.dat";
    program.paths.member_list_download = folder / "TAVMemberList.csv";
    program.paths.reports_folder = folder / "Reports";
    program.paths.backups_folder = folder / "Backups";
    // The temporary stream creates or empties the file and closes at the end of the statement, so
    // AddMember starts from an empty file.
    std::ofstream(program.paths.members_file).flush();
    AddPlayer("Ann", "Able", "12345");
    AddPlayer("Bob", "Baker", "");
    AddPlayer("Cara", "Cole", "");
  }

  void AddPlayer(const std::string& first, const std::string& surname, const std::string& number) {
    MemberRecord record;
    InitialiseMember(record);
    record.FirstName = first;
    record.Surname = surname;
    record.NBONumber = number;
    AddMember(program.paths.members_file, record);
  }

  // Reads a record back from the file by id, so a check sees what was saved rather than what the
  // screen shows.
  MemberRecord Member(int id) {
    MemberRecord record;
    record.PlayerID = id;
    GetMember(program.paths.members_file, record);
    return record;
  }
};

}  // namespace

class MembersScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;
  std::unique_ptr<frmMembers> screen_;

  // The grids are looked up by object name on every call, so these helpers follow screen_ when a
  // test replaces it.
  QTableWidget* List() { return Child<QTableWidget>(screen_.get(), "lstMembers"); }
  QTableWidget* Details() { return Child<QTableWidget>(screen_.get(), "grdDetails"); }
  QString Detail(int column) { return Details()->item(0, column)->text(); }
  void SetDetail(int column, const QString& text) { Details()->item(0, column)->setText(text); }
  // Clicks the centre of the surname cell through the viewport so that the screen's own selection
  // handling runs, including its offer to save edits.
  void ClickRow(int row) {
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                      List()->visualItemRect(List()->item(row, 2)).center());
  }
  QStringList Surnames() {
    QStringList names;
    for (int r = 0; r < List()->rowCount(); ++r) names << List()->item(r, 2)->text();
    return names;
  }

 private slots:
  // Every test gets a new fixture and screen. The screen is shown and waited on until exposed, so
  // mouse clicks and isVisible checks behave as on a real window.
  void init() {
    f_ = std::make_unique<Fixture>();
    screen_ = std::make_unique<frmMembers>(f_->program);
    screen_->Open();
    screen_->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
  }
  // The screen is dropped before the fixture whose program it was built on.
  void cleanup() {
    screen_.reset();
    f_.reset();
  }

  // "BridgeWebs Site": the boxes are kept (the password in the secret store only) and the
  // club's member list from the service replaces the players.
  void BridgeWebsSiteReplacesThePlayers() {
    // A local Python service serves the member list written to list.csv, and it is also given the
    // path of the temporary folder.
    testing::TempFolder requests;
    const std::filesystem::path members = f_->HomePath() / "list.csv";
    std::ofstream(members) << "TAV,FIRSTNAME,SURNAME\r\n\"1001\",\"Ann\",\"Archer\"\r\n";
    testing::PythonServer service("webs_server.py", {requests.path().string(), members.string()});
    QVERIFY(service.port() != 0);

    // The club name is typed with spaces around it; it is saved and quoted in the question without
    // them.
    Child<QLineEdit>(screen_.get(), "txtBWClub")->setText(QStringLiteral(" hilltop "));
    Child<QLineEdit>(screen_.get(), "txtBWPassword")->setText(QStringLiteral("pw"));
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen_.get(), "cmdBWImport");
    // With no site address, the import stops with a message.
    QCOMPARE(f_->dialogs.LastShown(), std::string("Please set the BridgeWebs Site address first"));
    Child<QLineEdit>(screen_.get(), "txtBWHost")
        ->setText(QString::fromStdString("http://" + service.address()));
    f_->dialogs.ClearShown();
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen_.get(), "cmdBWImport");
    QCOMPARE(f_->dialogs.Shown().front(),
             std::string("Download Player Database from hilltop Bridgwebs site (in CSV file)?"));
    // After the Yes, the service's single player, Archer, replaces all three.
    QCOMPARE(Surnames(), QStringList{QStringLiteral("Archer")});
    QCOMPARE(f_->settings.Get("TS", "Event Details", "BridgeWebsClub", ""), std::string("hilltop"));
    // The club code stays empty in the settings, and the password is read back from the secret
    // store.
    QCOMPARE(f_->settings.Get("TS", "Event Details", "BridgeWebsCode", ""), std::string());
    QCOMPARE(f_->program.secrets->Read("bridgewebs-password").value_or(""), std::string("pw"));
  }

  void OrganisationAndStratSettingsAreStoredAsChosen() {
    auto* nbo = Child<QComboBox>(screen_.get(), "cboNBO");
    QCOMPARE(nbo->currentText(), QStringLiteral("Tavian Bridge Union"));
    QCOMPARE(List()->horizontalHeaderItem(4)->text(), QStringLiteral("TAV No"));

    // Choosing the second organisation sets program.nbo to "WBU", saves it, and relabels the
    // number column in both the list and the details grid.
    nbo->setCurrentIndex(1);  // Welsh Bridge Union
    QCOMPARE(f_->program.nbo, std::string("WBU"));
    QCOMPARE(f_->settings.Get("KVR", "Members", "NBO", ""), std::string("WBU"));
    QCOMPARE(List()->horizontalHeaderItem(4)->text(), QStringLiteral("WBU No"));
    QCOMPARE(Child<QTableWidget>(screen_.get(), "grdDetails")->horizontalHeaderItem(5)->text(),
             QStringLiteral("WBU No"));

    Child<QRadioButton>(screen_.get(), "optGradeBand")->click();
    Child<QComboBox>(screen_.get(), "cboGradeBandC")->setCurrentIndex(8);
    Child<QCheckBox>(screen_.get(), "chkSetHandicaps")->click();
    // Settings are stored as text: option buttons as True/False, grade bands as numbers and check
    // boxes as 0/1. chkSetHandicaps stores "0" after one click, so it started ticked.
    const std::pair<const char*, const char*> stored[] = {
        {"optRank", "False"},      {"optGradeBand", "True"}, {"GradeBandB", "4"},
        {"GradeBandC", "8"},       {"GradeBandD", "10"},     {"chkSetHandicaps", "0"},
        {"chkExcNonMembers", "0"}, {"chkReportOnly", "1"}};
    for (const auto& [key, value] : stored) {
      QCOMPARE(f_->settings.Get("KVR", "Members", key, ""), std::string(value));
    }
    // Opened again, the screen shows what was stored.
    screen_ = std::make_unique<frmMembers>(f_->program);
    screen_->Open();
    QCOMPARE(Child<QComboBox>(screen_.get(), "cboNBO")->currentText(),
             QStringLiteral("Welsh Bridge Union"));
    QVERIFY(Child<QRadioButton>(screen_.get(), "optGradeBand")->isChecked());
    QCOMPARE(Child<QComboBox>(screen_.get(), "cboGradeBandC")->currentText(),
             QStringLiteral("Nine"));
  }

  // Deleting Bob (id 2) frees his record. The next new player takes id 2 and Bob's place in the
  // list, between Able and Cole, and the file still holds 3 records. The handicap "low" draws a
  // warning and is replaced by 0.
  void DeletedRecordIsReusedByTheNextNewPlayer() {
    QCOMPARE(Surnames(), (QStringList{"Able", "Baker", "Cole"}));
    // Ids in list column 0 are right-aligned to four characters.
    QCOMPARE(List()->item(0, 0)->text(), QStringLiteral("   1"));
    QCOMPARE(Child<QLabel>(screen_.get(), "lblCount")->text(), QStringLiteral("3"));

    ClickRow(1);
    QCOMPARE(Detail(kFirstName), QStringLiteral("Bob"));
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen_.get(), "cmdDelete");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Delete Bob Baker from the Player's Database?"));
    QCOMPARE(Surnames(), (QStringList{"Able", "Cole"}));
    QCOMPARE(Detail(kFirstName), QStringLiteral("Cara"));  // the next row is selected

    Click(screen_.get(), "cmdNew");
    QCOMPARE(Detail(kId), QStringLiteral("2"));
    QCOMPARE(Detail(kSurname), QString());
    SetDetail(kFirstName, QStringLiteral("Dan"));
    SetDetail(kSurname, QStringLiteral("Dale"));
    SetDetail(kHandicap, QStringLiteral("low"));
    Click(screen_.get(), "cmdSave");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Warning - Invalid Handicap - will be set to 0"));
    QCOMPARE(Surnames(), (QStringList{"Able", "Dale", "Cole"}));
    QCOMPARE(f_->Member(2).FirstName, std::string("Dan"));
    QVERIFY(f_->Member(2).IsLive());
    QCOMPARE(MemberRecordCount(f_->program.paths.members_file), 3);
  }

  // With no record free, the new player gets id 4. Saving without names is refused. The number
  // 0012345 clashes with Ann's 12345, so leading zeros do not count, and the list stays at 3 rows.
  void SavingChecksNumbersAndAsksBeforeLosingEdits() {
    Click(screen_.get(), "cmdNew");
    QCOMPARE(Detail(kId), QStringLiteral("4"));
    Click(screen_.get(), "cmdSave");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Please supply Surname and Firstname"));
    SetDetail(kFirstName, QStringLiteral("Dan"));
    SetDetail(kSurname, QStringLiteral("Dale"));
    SetDetail(kNumber, QStringLiteral("0012345"));
    Click(screen_.get(), "cmdSave");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Player 1 Ann Able already has TAV No 12345"));
    QCOMPARE(List()->rowCount(), 3);

    // An edited player is offered for saving before another is shown.
    f_->dialogs.QueueAnswer(Answer::No);
    // Answering No leaves record 4 not live. The note typed while Ann is shown is then saved by
    // the Yes given when row 2 (Cara) is clicked.
    ClickRow(0);
    QCOMPARE(f_->dialogs.LastShown(), std::string("Save the changes for Dan Dale?"));
    QCOMPARE(f_->Member(4).IsLive(), false);
    SetDetail(kNotes, QStringLiteral("captain"));
    f_->dialogs.QueueAnswer(Answer::Yes);
    ClickRow(2);
    QCOMPARE(f_->dialogs.LastShown(), std::string("Save the changes for Ann Able?"));
    QCOMPARE(f_->Member(1).Notes, std::string("captain"));
    QCOMPARE(Detail(kFirstName), QStringLiteral("Cara"));

    // Letters filter the list; the find box selects as it is typed.
    Click(screen_.get(), "cmdLetterB");
    QCOMPARE(Surnames(), (QStringList{"Baker"}));
    Click(screen_.get(), "cmdAll");
    // Typing "ba" selects Baker, who is row 1 again once "All" has restored the full list.
    QTest::keyClicks(Child<QLineEdit>(screen_.get(), "txtFind"), QStringLiteral("ba"));
    QCOMPARE(Detail(kSurname), QStringLiteral("Baker"));
    QCOMPARE(List()->selectedItems().first()->row(), 1);

    // Nobody in the file is a club member: the member list is empty, the other full.
    Click(screen_.get(), "cmdPrintMembers");
    // The member report has 2 rows; the non-member report holds Cole at row 4, column 2.
    QCOMPARE(screen_->ReportWindow()->Grid().Rows(), 2);
    screen_->ReportWindow()->close();
    Click(screen_.get(), "cmdPrintNonMembers");
    QCOMPARE(screen_->ReportWindow()->Grid().Text(4, 2), std::string("Cole"));
    screen_->ReportWindow()->close();

    // The spy shows that Return asks for the main menu through returnToMainMenu.
    QSignalSpy left(screen_.get(), &frmMembers::returnToMainMenu);
    Click(screen_.get(), "cmdReturn");
    QCOMPARE(left.count(), 1);
  }

  // CSV import replaces the players with the file's rows, taking ids from the PID column (2 and
  // 5). The details are cleared, the progress bar is hidden again, and a backup of the members is
  // written.
  void CsvImportReplacesThePlayersAndRefillsTheList() {
    ClickRow(0);
    const auto csv = f_->HomePath() / "players.csv";
    std::ofstream(csv) << "PID,FIRSTNAME,SURNAME\n2,Dan,Dale\n5,Eve,Earl\n";
    f_->dialogs.QueueAnswer(Answer::Yes);
    f_->dialogs.QueueText(csv.string());
    Click(screen_.get(), "cmdImportCSV");
    QCOMPARE(f_->dialogs.LastShown(), std::string("2 entry(s) added to Player Database"));
    QCOMPARE(Surnames(), (QStringList{"Dale", "Earl"}));
    QCOMPARE(List()->item(1, 0)->text(), QStringLiteral("   5"));
    QCOMPARE(Detail(kFirstName), QString());
    QVERIFY(Child<QProgressBar>(screen_.get(), "prgImport")->isHidden());
    QVERIFY(std::filesystem::exists(f_->program.paths.backups_folder / "Members2026-12-14-1030"));
  }

  void ExportedXmlImportsBackAndRefillsTheList() {
    const auto xml = f_->program.paths.reports_folder / "PlayerDB.xml";
    // The export asks to go ahead and then takes a club name and a number from the queued text
    // before the shell opens the XML file.
    f_->dialogs.QueueAnswer(Answer::Yes);
    f_->dialogs.QueueText("Hilltop BC");
    f_->dialogs.QueueText("42");
    Click(screen_.get(), "cmdExportXML");
    QVERIFY(std::filesystem::exists(xml));
    QCOMPARE(f_->shell.opened, std::vector<std::string>{xml.string()});

    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen_.get(), "cmdExportCSV");
    QVERIFY(std::filesystem::exists(f_->program.paths.reports_folder / "PlayerDB.csv"));

    // Deleting Baker and then importing the exported XML brings all three players back in their
    // original order.
    ClickRow(1);
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen_.get(), "cmdDelete");
    QCOMPARE(Surnames(), (QStringList{"Able", "Cole"}));
    f_->dialogs.QueueAnswer(Answer::Yes);
    f_->dialogs.QueueText(xml.string());
    Click(screen_.get(), "cmdImportXML");
    QCOMPARE(f_->dialogs.LastShown(), std::string("3 members imported"));
    QCOMPARE(Surnames(), (QStringList{"Able", "Baker", "Cole"}));
  }

  void NationalListButtonsNameTheOrganisation() {
    // The button texts name the current organisation. chkAppendWBU is visible for TAV and hidden
    // once WBU is chosen.
    QCOMPARE(Child<QPushButton>(screen_.get(), "cmdDownloadNBOList")->text(),
             QStringLiteral("Download TAV Database"));
    QCOMPARE(Child<QPushButton>(screen_.get(), "cmdDownloadNBOList")->toolTip(),
             QStringLiteral("Download TAV Member Database"));
    QVERIFY(Child<QCheckBox>(screen_.get(), "chkAppendWBU")->isVisible());
    Child<QComboBox>(screen_.get(), "cboNBO")->setCurrentIndex(1);
    QVERIFY(!Child<QCheckBox>(screen_.get(), "chkAppendWBU")->isVisible());
    QCOMPARE(Child<QPushButton>(screen_.get(), "cmdUpdateAllPlayers")->text(),
             QStringLiteral("Set All Player WBU Details"));

    // Without a downloaded list the update stops before it asks.
    Click(screen_.get(), "cmdUpdateAllPlayers");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Please download the latest National WBU Member Database first"));
    // The refusal leaves the button enabled, so the update can be tried again once the list has
    // been downloaded.
    QVERIFY(Child<QPushButton>(screen_.get(), "cmdUpdateAllPlayers")->isEnabled());

    // The club's grading password goes to the secret store, never the settings file.
    Child<QLineEdit>(screen_.get(), "txtPassword")->setText(QStringLiteral("pw"));
    // Return in the box is what saves the password; the check then finds it in the secret store
    // and not under "ClubPassword".
    QTest::keyClick(Child<QLineEdit>(screen_.get(), "txtPassword"), Qt::Key_Return);
    QCOMPARE(f_->program.secrets->Read("ClubGradesPassword"), std::optional<std::string>("pw"));
    QCOMPARE(f_->settings.Get("TS", "Admin", "ClubPassword", ""), std::string());
    // Setting the grades is refused while the club number is missing, even though a password is
    // set.
    Click(screen_.get(), "cmdSetKPGs");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Please set Club Number & Password above"));
  }

  void NationalListFillsThePlayersDetails() {
    bool stop_all = true;
    // Without a member list the scorer is told so and nothing is asked.
    QVERIFY(!UpdatePlayer(f_->program, 3, stop_all, screen_.get()));
    QVERIFY(!stop_all);
    QCOMPARE(f_->dialogs.Shown().size(), std::size_t{1});
    QCOMPARE(f_->dialogs.LastShown(), std::string("Unable to download latest NBO Numbers List"));

    // Two lines are Coles and one is an Able. The dialog for player 3 (Cara Cole) lists the two
    // Coles, with "0777" shown as 777 in the first row.
    std::ofstream(f_->program.paths.member_list_download)
        << "999,Carl,Cole,Essex,CM1,\n0777,Cara,Cole,Kent,TN2,9000\n555,Al,Able,Kent,TN1,\n";
    frmUpdatePlayer update(f_->program, 3);
    update.show();
    QCOMPARE(Child<QLabel>(&update, "lblHeading")->text(),
             QStringLiteral("Cole Cara   from the list of TAV Members below:"));
    auto* lines = Child<QTableWidget>(&update, "grdMembers");
    QCOMPARE(lines->rowCount(), 2);
    QCOMPARE(lines->item(0, 2)->text(), QStringLiteral("777"));  // the first name matches best
    QCOMPARE(lines->item(0, 6)->text(), QStringLiteral("1"));
    QCOMPARE(lines->item(1, 7)->text(), QStringLiteral("18000"));  // no rank code
    // Saving copies the chosen line into player 3's record: the number without its leading zero,
    // the county and the rank.
    Click(&update, "cmdSaveNBO");
    QVERIFY(update.Saved());
    QCOMPARE(f_->Member(3).NBONumber, std::string("777"));
    QCOMPARE(f_->Member(3).County, std::string("Kent"));
    QCOMPARE(f_->Member(3).MPRank, int16_t{31});
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::MembersScreenTest)
#include "members_test.moc"
