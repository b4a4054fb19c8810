// The unit options screen: what it shows on opening, its default buttons, and the road
// from the event menu through the options and the unit database to receiving and back.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest>
#include <fstream>
#include <memory>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "members/member_file.h"
#include "platform/process_list.h"
#include "support/process.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/start/frm_event_menu.h"
#include "ui/units/frm_bridge_unit.h"
#include "ui/units/frm_unit_settings.h"
#include "units/unit_control_program.h"
#include "units/unit_database_sqlite.h"

namespace pontaro {
namespace {

using testing::Child;
using testing::Click;
using testing::TopLevel;

// One section of four teams, three rounds of two boards, dated 5 January 2010.
struct Fixture : testing::UiFixture {
  // Builds the event in slot 1 with its data files in the home folder, then makes it current and
  // backs it up, so every screen in these tests finds a complete stored event.
  Fixture() {
    const auto folder = HomePath();
    program.store.SetPaths(
        {folder / "TSEvents.dat", folder / "TSBoards.dat", folder / "TSContracts.dat"});
    EventRecord& event = program.store.Events(1);
    event.SlotNumber = 1;
    event.EventName = "Club Teams";
    event.EventDate = "05/01/2010";
    event.SectionName = "Main";
    event.Session = 1;
    event.Teams = 4;
    event.Rounds = 3;
    event.BoardsPerRound = 2;
    event.LowBoard = 1;
    event.HighBoard = 6;
    // Entry 1 is always the table's own number, entry 2 rotates the opponent and entry 3 is the
    // round; for example table 2 in round 3 gives (2+3-1)%4+1 = 1.
    for (int table = 1; table <= 4; ++table) {
      for (int round = 1; round <= 3; ++round) {
        event.Movement(table, round, 1) = static_cast<uint8_t>(table);
        event.Movement(table, round, 2) = static_cast<uint8_t>((table + round - 1) % 4 + 1);
        event.Movement(table, round, 3) = static_cast<uint8_t>(round);
      }
    }
    program.store.SetCurrentEvent(1);
    program.store.BackupEvent(1);
  }

  // Reads a key under TS/Settings and returns "-" when the key is absent, so a test can tell a key
  // that was never stored from any real value.
  std::string Stored(const char* key) { return settings.Get("TS", "Settings", key, "-"); }
};

// Whether the named check box on the screen is ticked.
bool Checked(QWidget* screen, const char* name) {
  return Child<QCheckBox>(screen, name)->isChecked();
}

// The text of the current entry in the named combo box.
QString ListText(QWidget* screen, const char* name) {
  return Child<QComboBox>(screen, name)->currentText();
}

}  // namespace

// Each test gets a new Fixture; tests that build ProgramWindows leave it in f_->windows for
// cleanup to end.
class UnitSettingsScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { f_ = std::make_unique<Fixture>(); }
  // Cleanup first ends the program through ExitProgram, then resets windows before the fixture,
  // because the windows refer to the fixture's program.
  void cleanup() {
    if (f_->windows) f_->windows->ExitProgram();
    f_->windows.reset();
    f_.reset();
  }

  // With nothing stored, each control shows its default; stored values then override those
  // defaults, the pair-number box shows ticked but disabled, and a change of unit kind is stored
  // at once.
  void OpensWithStoredOptionsScreenDefaultsAndTheLineUpOptionCleared() {
    // With nothing stored every control shows the screen's own default.
    frmUnitSettings fresh(f_->program);
    fresh.Open();
    QVERIFY(fresh.Values() == OpeningUnitSettings(f_->settings));

    const struct {
      const char* key;
      const char* value;
    } stored[] = {{"LeadCard", "0"},
                  {"AutopoweroffTime", "45"},
                  {"BM2NameSource", "1"},
                  {"BM2NumberEntryEachRound", "1"},
                  {"BM2PINcode", "9876"}};
    for (const auto& s : stored) f_->settings.Set("TS", "Settings", s.key, s.value);
    // This value appears in the name-source entry's text, so BM2NameSource 1 shows as "XYZ Names
    // Table".
    f_->settings.Set("KVR", "Members", "NBO", "XYZ");
    frmUnitSettings screen(f_->program);
    screen.Open();
    QCOMPARE(screen.windowTitle(), QString("Bridgemate Options"));
    QVERIFY(!Checked(&screen, "chkLeadCard"));
    QVERIFY(!Checked(&screen, "chkBM2NumberEntryEachRound"));
    QVERIFY(Checked(&screen, "chkBM2ScoreCorrection"));  // screen default
    QCOMPARE(ListText(&screen, "cboAutopoweroffTime"), QString("45"));
    QCOMPARE(ListText(&screen, "cboBM2NameSource"), QString("XYZ Names Table"));
    QCOMPARE(ListText(&screen, "cboBM2ResultsOverview"),
             QString("Frequency list, 6 lines, 2 score columns"));
    QCOMPARE(Child<QLineEdit>(&screen, "txtBM2PINcode")->text(), QString("9876"));
    QVERIFY(!Child<QCheckBox>(&screen, "chkShowPairNumbers")->isEnabled());
    QVERIFY(Child<QCheckBox>(&screen, "chkShowPairNumbers")->isChecked());
    QVERIFY(screen.findChild<QPushButton*>("cmdResetBridgemates")->isVisibleTo(&screen));
    // The launch button stays disabled as long as no database has been made.
    QVERIFY(!Child<QPushButton>(&screen, "cmdLaunchBCS")->isEnabled());

    // Another unit kind is stored at once; only the one kind can be reset from here.
    auto* kinds = Child<QComboBox>(&screen, "cboBridgeUnit");
    // Setting the text alone does not run the screen's handler, so the test also emits
    // textActivated as a user's choice would; the handler stores the kind under KVR's BridgeUnit
    // key and changes the screen's title.
    kinds->setCurrentText("BridgePad");
    emit kinds->textActivated("BridgePad");
    QCOMPARE(f_->settings.Get("KVR", "Bridgemate", "BridgeUnit"), std::string("BridgePad"));
    QCOMPARE(screen.windowTitle(), QString("BridgePad Options"));
    QVERIFY(!screen.findChild<QPushButton*>("cmdResetBridgemates")->isVisibleTo(&screen));
  }

  // Each defaults button restores its own column of options after a Yes to its question and does
  // nothing after a No; storing the club defaults writes only some keys to TS/ClubSettings and
  // nothing to TS/Settings.
  void DefaultButtonsSetTheirOwnColumns() {
    frmUnitSettings screen(f_->program);
    screen.Open();
    Child<QCheckBox>(&screen, "chkRepeatResults")->setChecked(true);
    // Index 12 shows "12", a value that the defaults are expected to change.
    Child<QComboBox>(&screen, "cboMaximumResults")->setCurrentIndex(12);

    // With No the defaults are not applied, so Maximum Results still shows "12".
    f_->dialogs.QueueAnswer(Answer::No);
    Click(&screen, "cmdTavDefaults");
    QCOMPARE(ListText(&screen, "cboMaximumResults"), QString("12"));
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(&screen, "cmdTavDefaults");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Confirm you wish to restore TAV Defaults?"));
    QCOMPARE(ListText(&screen, "cboAutopoweroffTime"), QString("25"));
    QCOMPARE(ListText(&screen, "cboMaximumResults"), QString("Unlimited"));
    QCOMPARE(ListText(&screen, "cboBM2NameSource"), QString("Player & TAV Names Table"));
    QVERIFY(Checked(&screen, "chkBoardOrder"));
    QVERIFY(!Checked(&screen, "chkBM2ResetFunctionKey"));
    QVERIFY(Checked(&screen, "chkRepeatResults"));  // left as it was
    QCOMPARE(Child<QLineEdit>(&screen, "txtBM2PINcode")->text(), QString("5718"));

    // Nothing stored for the club yet: its own column.
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(&screen, "cmdRestoreClub");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Confirm you wish to restore Club Defaults?"));
    QCOMPARE(ListText(&screen, "cboAutopoweroffTime"), QString("20"));
    QVERIFY(Checked(&screen, "chkBM2AutoShowScoreRecap"));
    QCOMPARE(Child<QComboBox>(&screen, "cboBM2ResultsOverview")->currentIndex(), 0);

    Child<QComboBox>(&screen, "cboVerificationTime")->setCurrentText("5");
    Child<QCheckBox>(&screen, "chkBM2NumberEntryEachRound")->setChecked(true);
    // Store Club asks nothing, so no answer is queued; it writes VerificationTime, but
    // BM2NumberEntryEachRound stays absent and reads back as "-".
    Click(&screen, "cmdStoreClub");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Club Default Options have been saved"));
    QCOMPARE(f_->settings.Get("TS", "ClubSettings", "VerificationTime"), std::string("5"));
    QCOMPARE(f_->settings.Get("TS", "ClubSettings", "BM2NumberEntryEachRound", "-"),
             std::string("-"));
    QCOMPARE(f_->Stored("VerificationTime"), std::string("-"));  // only OK saves the options

    // Changing the value after storing it and then restoring brings it back from 2 to 5, so the
    // restore reads the club column that was stored.
    Child<QComboBox>(&screen, "cboVerificationTime")->setCurrentText("2");
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(&screen, "cmdRestoreClub");
    QCOMPARE(ListText(&screen, "cboVerificationTime"), QString("5"));
  }

  void UnitButtonLeadsThroughOptionsAndReceivingBackToTheMenu() {
    f_->windows = std::make_unique<ProgramWindows>(f_->program);
    f_->windows->ShowEventMenu();
    Click(TopLevel("frmEventMenu"), "cmdBridgeUnit");
    QWidget* options = TopLevel("frmUnitSettings");
    QVERIFY(options);
    QVERIFY(!TopLevel("frmEventMenu"));

    // Create Database makes a file under Databases named from the event's slot and date, shows its
    // path, ticks the reset-server box, disables its own button and enables the launch button.
    Click(options, "cmdCreateDatabase");
    const auto file = f_->HomePath() / "Databases" / "Event1-Jan05-2010.bws";
    QVERIFY(std::filesystem::exists(file));
    QCOMPARE(Child<QLabel>(options, "lblDatabase")->text(), QString::fromStdString(file.string()));
    QVERIFY(Child<QCheckBox>(options, "chkResetServer")->isChecked());
    QVERIFY(!Child<QPushButton>(options, "cmdCreateDatabase")->isEnabled());
    QVERIFY(Child<QPushButton>(options, "cmdLaunchBCS")->isEnabled());

    Child<QCheckBox>(options, "chkLeadCard")->setChecked(false);
    Child<QComboBox>(options, "cboAutopoweroffTime")->setCurrentText("30");
    // OK stores LeadCard as "0", sets RFCM's OverrideDBSettings to "No", writes the options into
    // the database's Settings table and moves on to the receiving screen.
    Click(options, "cmdOK");
    QCOMPARE(f_->Stored("LeadCard"), std::string("0"));
    QCOMPARE(f_->settings.Get("RFCM", "Settings", "OverrideDBSettings"), std::string("No"));
    {
      SqliteUnitDatabase database;
      UnitConnection db(database, file);
      // The Settings table holds exactly one row, with the values chosen on the screen: LeadCard 0
      // and AutopoweroffTime 30.
      const auto row = db->Query("SELECT LeadCard, AutopoweroffTime FROM Settings");
      QCOMPARE(row.size(), std::size_t{1});
      QCOMPARE(row[0].Int("LeadCard"), 0);
      QCOMPARE(row[0].Int("AutopoweroffTime"), 30);
    }
    QWidget* receiving = TopLevel("frmBridgeUnit");
    QVERIFY(receiving);
    QVERIFY(!TopLevel("frmUnitSettings"));
    QCOMPARE(Child<QLabel>(receiving, "lblStatus")->text(), QString("Active"));
    // The receiving screen's poller reads the database file that was just created.
    QCOMPARE(f_->windows->BridgeUnitScreen()->poller()->file(), file);

    Click(receiving, "cmdReturn");
    QVERIFY(TopLevel("frmEventMenu"));
    QVERIFY(!TopLevel("frmBridgeUnit"));

    // Back again: the database stays in use for the run, so leaving asks first.
    Click(TopLevel("frmEventMenu"), "cmdBridgeUnit");
    options = TopLevel("frmUnitSettings");
    QVERIFY(options);
    // The database made earlier is still in use, so Create Database stays disabled.
    QVERIFY(!Child<QPushButton>(options, "cmdCreateDatabase")->isEnabled());
    f_->dialogs.QueueAnswer(Answer::No);
    // Cancel now asks first: No keeps the options screen open, and Yes returns to the event menu.
    Click(options, "cmdCancel");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Confirm you wish to Cancel ?"));
    QVERIFY(TopLevel("frmUnitSettings"));
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(options, "cmdCancel");
    QVERIFY(TopLevel("frmEventMenu"));

    // "Restart" on the receiving screen offers "Create Database" again.
    Click(TopLevel("frmEventMenu"), "cmdBridgeUnit");
    Click(TopLevel("frmUnitSettings"), "cmdOK");
    receiving = TopLevel("frmBridgeUnit");
    QVERIFY(receiving);
    f_->dialogs.QueueAnswer(Answer::Yes);
    // Restart, confirmed with Yes, turns the status to Inactive; after it, the options screen
    // enables Create Database again.
    Click(receiving, "cmdRestart");
    QCOMPARE(Child<QLabel>(receiving, "lblStatus")->text(), QString("Inactive"));
    Click(receiving, "cmdReturn");
    Click(TopLevel("frmEventMenu"), "cmdBridgeUnit");
    QVERIFY(Child<QPushButton>(TopLevel("frmUnitSettings"), "cmdCreateDatabase")->isEnabled());
  }

  void PlayerNamesCopyIntoThePlayerDatabaseAndInitialiseResetsTheButtons() {
    const auto home = f_->HomePath();
    // Every folder points inside the home folder, so any file the screen writes stays in this
    // test's directory.
    f_->program.paths.members_file = home / "TSMembers.dat";
    f_->program.paths.reports_folder = home / "Reports";
    f_->program.paths.backups_folder = home / "Backups";
    f_->program.paths.databases_folder = home / "Databases";
    frmUnitSettings screen(f_->program);
    screen.Open();
    QCOMPARE(Child<QPushButton>(&screen, "cmdCopyNationalNames")->text(),
             QString("Copy TAV BCS-Database to Scorer Database"));

    // Copying names before any database exists only shows a message.
    Click(&screen, "cmdCopyPlayerNames");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Please create the BCS database first"));

    Click(&screen, "cmdCreateDatabase");
    const auto unit_db = screen.state().database_path;
    {
      SqliteUnitDatabase database;
      UnitConnection db(database, unit_db);
      // A row written straight into PlayerNames lets the copy add it to the members file, whose
      // first live member then has number "42".
      db->Execute("INSERT INTO PlayerNames (ID, Name, strID) VALUES (42, 'Ann Able', '42')");
    }
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(&screen, "cmdCopyPlayerNames");
    QCOMPARE(f_->dialogs.LastShown(), std::string("1 entry(s) added to Player Database"));
    QCOMPARE(LiveMembers(f_->program.paths.members_file).at(0).NBONumber, std::string("42"));
    // The import progress bar is hidden again once the copy has finished.
    QVERIFY(Child<QProgressBar>(&screen, "prgImport")->isHidden());

    // The national names file, chosen with Browse.
    const auto national = home / "Names" / "BMPlayerDB.mdb";
    std::filesystem::create_directories(national.parent_path());
    // An empty file is created at the path first, and is then given a PlayerNameDatabase table
    // with one row through the SQLite layer.
    std::ofstream(national).flush();
    {
      SqliteUnitDatabase database;
      UnitConnection db(database, national);
      db->Execute("CREATE TABLE PlayerNameDatabase (Id TEXT, Name TEXT, StrId TEXT)");
      db->Execute("INSERT INTO PlayerNameDatabase VALUES ('7', 'Bob Baker', '7')");
    }
    // The queued text answers Browse's file question; the chosen path fills the text box, and its
    // folder is stored under RFCM's BMPlayerDBLocation.
    f_->dialogs.QueueText(national.string());
    Click(&screen, "cmdBrowseNationalNames");
    QCOMPARE(Child<QLineEdit>(&screen, "txtNationalNames")->text(),
             QString::fromStdString(national.string()));
    QCOMPARE(f_->settings.Get("RFCM", "Settings", "BMPlayerDBLocation"),
             national.parent_path().string());
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(&screen, "cmdCopyNationalNames");
    // After the copy from the national file, the first live member's surname is Baker, taken from
    // the "Bob Baker" row.
    QCOMPARE(LiveMembers(f_->program.paths.members_file).at(0).Surname, std::string("Baker"));

    QVERIFY(!Child<QPushButton>(&screen, "cmdCreateDatabase")->isEnabled());
    // BMInitialise returns the screen to its no-database state: Create Database is enabled, and
    // the launch, update-movement and write-names buttons are disabled.
    screen.BMInitialise();
    QVERIFY(Child<QPushButton>(&screen, "cmdCreateDatabase")->isEnabled());
    for (const char* name : {"cmdLaunchBCS", "cmdUpdateMovement", "cmdWriteNames"}) {
      QVERIFY(!Child<QPushButton>(&screen, name)->isEnabled());
    }
  }

  void UpdateMovementReachesTheRunningStandIn() {
    namespace fs = std::filesystem;
    const auto home = f_->HomePath();
    // This run's own copy of the stand-in, named longer than the kernel's short
    // process names.
    const fs::path bcs = home / ("pontaro-unit-sim-" + std::to_string(getpid()));
    fs::copy_file(PONTARO_UNIT_SIM, bcs);
    // Adds owner read, write and execute to the copy's permissions so the copy can be started as a
    // program.
    fs::permissions(bcs, fs::perms::owner_all, fs::perm_options::add);
    // BMFile names the copy, which is the program that the running checks below look for.
    f_->settings.Set("KVR", "Bridgemate", "BMFile", bcs.string());
    frmUnitSettings screen(f_->program);
    screen.Open();
    Click(&screen, "cmdCreateDatabase");
    // shell.running is a snapshot of the running program names, so it is refreshed after every
    // process change before BCSRunning is asked.
    f_->shell.running = RunningProgramNames();
    QVERIFY(!BCSRunning(f_->program));

    const fs::path said = home / "stand-in.txt";
    const int pid =
        testing::StartProcess({bcs.string(), "/f:[" + screen.state().database_path.string() + "]",
                               "/s", "/r", "--pace", "1000"},
                              {}, said, home / "stand-in-errors.txt");
    QVERIFY(pid > 0);
    f_->shell.running = RunningProgramNames();
    QVERIFY(BCSRunning(f_->program));

    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(&screen, "cmdUpdateMovement");  // from round 2, the preselected item
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("\nUpdate movement data from Round 2 onwards?\n\n(You will see a BCS "
                         "Report when the update is complete) "));
    // Waits up to a minute for the started program to write that the movement was updated from
    // round 2, which shows the request reached it.
    QTRY_VERIFY_WITH_TIMEOUT(testing::ReadFileBytes(said).find(
                                 "signal: movement updated from round 2") != std::string::npos,
                             60000);

    // SIGKILL followed by waitpid reaps the child, so it no longer appears among the running
    // programs.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    f_->shell.running = RunningProgramNames();
    QVERIFY(!BCSRunning(f_->program));
  }

  void LaterSessionLosesMemberNumbersAndWithoutDatabaseOkGoesBackToTheMenu() {
    // The multi-session kind makes the current event a later session, where OK warns about the
    // member-number option and clears it.
    f_->program.store.Events(1).EventKind = kKindMultiSession;
    f_->windows = std::make_unique<ProgramWindows>(f_->program);
    f_->windows->ShowUnitSettings();
    QWidget* options = TopLevel("frmUnitSettings");
    QVERIFY(options);
    QVERIFY(Checked(options, "chkMemberNumbers"));

    // The warning is answered with Cancel: the box is cleared, nothing is stored and the screen
    // stays open.
    f_->dialogs.QueueAnswer(Answer::Cancel);
    Click(options, "cmdOK");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Warning - Member Number has been unset. It is not needed for "
                         "Multissesion 2 or later!"));
    QVERIFY(!Checked(options, "chkMemberNumbers"));
    QCOMPARE(f_->Stored("MemberNumbers"), std::string("-"));
    QVERIFY(TopLevel("frmUnitSettings"));

    // The second OK stores MemberNumbers as "0" and, because no database was made, returns to the
    // event menu and not to the receiving screen.
    Click(options, "cmdOK");  // nothing left to warn about
    QCOMPARE(f_->Stored("MemberNumbers"), std::string("0"));
    QVERIFY(TopLevel("frmEventMenu"));
    QVERIFY(!TopLevel("frmBridgeUnit"));
  }

  // The session chosen for the database is the one the receiving screen reads into.
  void ReceivingReadsTheSessionTheDatabaseWasMadeFor() {
    // Slots 1 and 2 hold sessions 1 and 2 of the same event; slot 3 is a multi-session control
    // event whose two components are slots 1 and 2, and it is loaded as the current event.
    EventStore& store = f_->program.store;
    store.Events(2) = store.Events(1);
    store.Events(2).SlotNumber = 2;
    store.Events(2).Session = 2;
    store.BackupEvent(2);
    EventRecord& control = store.Events(3);
    control = store.Events(1);
    control.SlotNumber = 3;
    control.EventKind = kKindMultiSession;
    control.Sessions = 2;
    control.ComponentCount = 2;
    control.Components(1) = 1;
    control.Components(2) = 2;
    store.BackupEvent(3);
    store.LoadEvent(3);
    f_->windows = std::make_unique<ProgramWindows>(f_->program);
    f_->windows->ShowUnitSettings();
    QWidget* options = TopLevel("frmUnitSettings");
    QVERIFY(options);
    // Session 2 puts "-S2" and slot 3 into the database name; the member-number box is cleared
    // first, so OK goes straight to the receiving screen without a warning.
    Child<QComboBox>(options, "cboSession")->setCurrentText("2");
    Child<QCheckBox>(options, "chkMemberNumbers")->setChecked(false);
    Click(options, "cmdCreateDatabase");
    QVERIFY(std::filesystem::exists(f_->HomePath() / "Databases" / "Event3-S2-Jan05-2010.bws"));
    Click(options, "cmdOK");
    QVERIFY(TopLevel("frmBridgeUnit"));
    QCOMPARE(f_->windows->BridgeUnitScreen()->poller()->state().session, 2);
  }

 private:
  std::unique_ptr<Fixture> f_;
};

}  // namespace pontaro

QTEST_MAIN(pontaro::UnitSettingsScreenTest)
#include "unit_settings_test.moc"
