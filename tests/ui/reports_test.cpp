// The reports screen: a run from the screen to the shown file, the options each report
// offers, choices kept between visits and program runs, and runs refused before writing.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "base/current_event.h"
#include "base/text.h"
#include "events/event_create.h"
#include "output/pagination.h"
#include "scoring/board_scoring.h"
#include "store/event_store.h"
#include "support/print_file_recording.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "swiss/swiss_event.h"
#include "ui/reports/frm_reports.h"
#include "ui/saved_file_notice.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::Button;
using testing::Child;
using testing::Click;

// Four named teams of one section, saved; board 1 played by 1 v 2 and 3 v 4.
struct Fixture : testing::UiFixture {
  // Builds the event every test starts from: a four-team single section, with board 1 played at
  // four lines. The board results are saved to disk by BackupEvent before SetEventHeaders, so a
  // separate store reading the files sees them. HighBoard is 1, so the board lists stop at board
  // 1. The dialog record is cleared last, so each test starts with no message counted.
  Fixture() {
    KeepFilesInHome();
    n = CreateSingleSectionEvent(4);
    EventRecord& event = program.store.Events(n);
    event.SectionName = "A";
    event.NoVPConversion = kTrue;
    event.UseTeamNames = kTrue;
    event.MPScale = "C1";
    event.ClubName = "Harbour Club";
    const char* names[] = {"North Stars", "Second Wind", "Third Rail", "Fourth Estate"};
    for (int t = 1; t <= 4; ++t) event.TeamNames(t) = names[t - 1];
    Play(1, 1, 2, 620, -100);
    Play(3, 3, 4, 420, 420);
    event.HighBoard = 1;
    program.store.BackupEvent(n);
    SetEventHeaders(program, n);
    dialogs.ClearShown();
  }

  // Writes a match on board 1 as two result lines: team a against team b with score on the given
  // line, then b against a with other on the next line. It sets ResultsPerBoard(1) to line + 1.
  // For example, Play(3, 3, 4, 420, 420) leaves a count of 4. A later call with a lower line would
  // shrink the count, so calls must go in rising line order.
  void Play(int line, int a, int b, int score, int other) {
    EventRecord& event = program.store.Events(n);
    program.store.Boards(n).Result(1, line) = {
        static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(score), {}};
    program.store.Boards(n).Result(1, line + 1) = {
        static_cast<int16_t>(b), static_cast<int16_t>(a), static_cast<int16_t>(other), {}};
    event.ResultsPerBoard(1) = static_cast<int16_t>(line + 1);
  }

  // True once the reports folder holds any entry; the refused-run test uses it to show nothing was
  // written. std::filesystem::is_empty throws if the folder does not exist.
  bool ReportsWritten() const { return !fs::is_empty(program.paths.reports_folder); }

  // Records the requests to show a file in the program's own windows. The browser test reads the
  // channel and file of the first request.
  RecordingOutputWindows windows;
  FixedPrinterMetrics printer{60};
  // Number of the event created in the constructor; every test reads and changes this event.
  int n = 0;
};

// Checking an auto-exclusive radio button unchecks the others in its group. The report choices and
// the print-to choices are separate groups, so one of each stays checked.
void Choose(QWidget* screen, const char* name) {
  Child<QRadioButton>(screen, name)->setChecked(true);
}

QCheckBox* Box(QWidget* screen, const char* name) {
  return Child<QCheckBox>(screen, name);
}

// Visible as the screen would show it (the tests never show the window).
bool Shown(QWidget* widget) {
  // isHidden is true only for a widget hidden explicitly, so it still tells the screen's choice
  // while no window is on screen; isVisible would be false for everything.
  return !widget->isHidden();
}

}  // namespace

// Each test slot gets a fresh fixture from init and a screen created on its first Open; cleanup
// drops both.
class ReportsScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;
  std::unique_ptr<frmReports> screen_;

  // Creates the screen and gives it the recording outputs only on the first call. Later calls
  // reopen the same screen, which reloads it after the test has changed the event.
  frmReports* Open() {
    if (!screen_) {
      screen_ = std::make_unique<frmReports>(f_->program);
      screen_->SetOutputs(&f_->windows, &f_->printer);
    }
    screen_->Open();
    return screen_.get();
  }

 private slots:
  void init() { f_ = std::make_unique<Fixture>(); }
  // The screen is built from the fixture's program, so it is destroyed before the fixture.
  void cleanup() {
    screen_.reset();
    f_.reset();
  }

  void RanksWebTableIsWrittenAndShownInTheBrowser() {
    frmReports* screen = Open();
    // Ranks is the report chosen when the screen opens.
    QVERIFY(Child<QRadioButton>(screen, "optRanks")->isChecked());
    Choose(screen, "optWebTable");
    Click(screen, "cmdDisplay");

    // The system browser (the default) is asked to open the page.
    QCOMPARE(f_->shell.opened.size(), std::size_t{1});
    const fs::path shown = f_->shell.opened.front();
    QVERIFY(fs::exists(shown));
    QCOMPARE(shown.parent_path(), f_->program.paths.reports_folder);
    const std::string page = testing::ReadFileBytes(shown);
    QVERIFY(page.find("<TITLE>Ranks</TITLE>") != std::string::npos);
    // The event's heading, then the report's.
    QVERIFY(f_->program.report_header.find("Harbour Club") != std::string::npos);
    // The page heading is the trimmed report header. The Ranks heading must come after it.
    const std::size_t heading = page.find("<H2>" + Trim(f_->program.report_header) + "</H2>");
    QVERIFY(heading != std::string::npos);
    QVERIFY(page.find("<H2>Ranks</H2>") > heading);
    QVERIFY(page.find("North Stars") != std::string::npos);
    QVERIFY(f_->dialogs.Shown().empty());
    QVERIFY(Button(screen, "cmdDisplay")->isEnabled());

    // With the program's own browser chosen the page goes to its window instead.
    f_->settings.Set("KVR", "Admin", "PC Browser", "0");
    Click(screen, "cmdDisplay");
    QCOMPARE(f_->windows.requests.size(), std::size_t{1});
    QCOMPARE(f_->windows.requests.front().channel, std::string("browser"));
    QCOMPARE(f_->windows.requests.front().file, shown);
  }

  // Every run that hands a file on says where it went, and whether the program it went
  // to could be started; "Open Folder" opens the reports folder or says it could not.
  void FileOutputsSayWhereTheyWent() {
    frmReports* screen = Open();
    auto* saved = Child<SavedFileNotice>(screen, "fraSavedFile");
    QVERIFY(saved->isHidden());
    // Laid out under the run buttons, not over the choices.
    saved->show();
    screen->layout()->activate();
    QVERIFY(saved->y() > Button(screen, "cmdReturn")->geometry().bottom());
    saved->hide();
    const QString folder = QString::fromStdString(f_->program.paths.reports_folder.string());
    // Each run gives a print-to choice, the button that starts it, and whether the shell fails to
    // open what it is given. A failing shell fails for the folder too.
    const struct {
      const char* print_to;
      const char* button;
      bool open_fails;
    } kRuns[] = {
        {"optCSVFile", "cmdDisplay", false},  {"optExcelFile", "cmdDisplay", true},
        {"optWebTable", "cmdDisplay", false}, {"optWebText", "cmdDisplay", true},
        {"optNotepad", "cmdDisplay", false},  {"optWebTable", "cmdScroll", true},
    };
    for (const auto& run : kRuns) {
      const QString label = QString::fromLatin1(run.print_to) + " " + run.button;
      f_->shell.open_fails = run.open_fails;
      // Cleared so that opened.at(0) is this run's file.
      f_->shell.opened.clear();
      Choose(screen, run.print_to);
      Click(screen, run.button);
      // Notepad output is recorded as a file shown rather than opened, so its path is taken from
      // shown_files.
      const fs::path last = std::string(run.print_to) == "optNotepad"
                                ? f_->shell.shown_files.back()
                                : fs::path(f_->shell.opened.at(0));
      QVERIFY2(Shown(saved), qPrintable(label));
      QCOMPARE(saved->Text(), "Saved " + QString::fromStdString(last.string()) +
                                  (run.open_fails ? " (no program could open it)" : ""));

      Click(saved, "cmdOpenFolder");
      // "Open Folder" adds the reports folder to the opened list, so the last entry is the folder.
      QCOMPARE(QString::fromStdString(f_->shell.opened.back()), folder);
      // The folder message ends the notice only when opening fails.
      QCOMPARE(saved->Text().endsWith("Could not open the folder " + folder), run.open_fails);
    }
    QVERIFY(f_->dialogs.Shown().empty());
  }

  void EachReportShowsItsOwnOptions() {
    frmReports* screen = Open();
    // The masterpoints caption carries the event's scale.
    QCOMPARE(Box(screen, "chkRKMasterpoints")->text(), QStringLiteral("Ranks + Masterpoints(C1)"));
    QVERIFY(Shown(Box(screen, "chkRKWinDraws")));
    QVERIFY(!Shown(Box(screen, "chkRKSessionTotals")));  // one session only
    QVERIFY(Shown(Child<QLineEdit>(screen, "txtNote")));
    QVERIFY(Shown(Child<QLineEdit>(screen, "txtCategory")));
    QVERIFY(!Shown(Child<QComboBox>(screen, "cboTeam")));
    QVERIFY(!Shown(Child<QComboBox>(screen, "cboFromSession")));  // not multi-session
    QVERIFY(Shown(Child<QComboBox>(screen, "cboSection")));

    Choose(screen, "optScoreCards");
    QVERIFY(!Shown(Box(screen, "chkRKWinDraws")));
    QVERIFY(Shown(Box(screen, "chkSCCondensed")));
    QVERIFY(Shown(Child<QComboBox>(screen, "cboTeam")));
    QVERIFY(Shown(Child<QComboBox>(screen, "cboToBoard")));
    QVERIFY(!Shown(Child<QLineEdit>(screen, "txtNote")));

    Choose(screen, "optClubPrint");
    QVERIFY(Shown(Box(screen, "chkRKWinDraws")));
    QVERIFY(Shown(Box(screen, "chkSCCondensed")));
    // The hand-records box appears only while Travellers is ticked in the club print, and hides
    // again when it is unticked.
    QVERIFY(!Shown(Box(screen, "chkTRHandRecords")));
    Box(screen, "chkCPTravellers")->setChecked(true);
    QVERIFY(Shown(Box(screen, "chkTRHandRecords")));
    Box(screen, "chkCPTravellers")->setChecked(false);
    QVERIFY(!Shown(Box(screen, "chkTRHandRecords")));

    Choose(screen, "optVPScale");
    // The VP scale report shows none of the option boxes.
    for (QCheckBox* box : Child<QWidget>(screen, "fraOptions")->findChildren<QCheckBox*>()) {
      QVERIFY2(!Shown(box), qPrintable(box->objectName()));
    }

    // The team list: "All", then number, a blank and the name in 22 characters.
    auto* teams = Child<QComboBox>(screen, "cboTeam");
    // Four teams plus "All".
    QCOMPARE(teams->count(), 5);
    QCOMPARE(teams->itemText(0), QStringLiteral("All"));
    // "North Stars" is 11 characters, so 11 blanks pad it to 22.
    QCOMPARE(teams->itemText(1), QStringLiteral("1 North Stars           "));
    // The board lists end on the event's last board.
    QCOMPARE(Child<QComboBox>(screen, "cboToBoard")->count(), 1);
    QCOMPARE(Child<QComboBox>(screen, "cboToBoard")->currentText(), QStringLiteral("1"));
  }

  void ChoicesAreKeptBetweenVisitsAndProgramRuns() {
    frmReports* screen = Open();
    QSignalSpy returned(screen, &frmReports::returned);
    Box(screen, "chkRKMasterpoints")->setChecked(true);  // kept in the settings
    Box(screen, "chkRKWinDraws")->setChecked(true);      // kept for this run only
    Box(screen, "chkCPScorecards")->setChecked(false);
    // The print-to choice is set first, then the report, so both groups change before Return.
    Choose(screen, "optWebText");
    Choose(screen, "optCrossTable");
    Child<QLineEdit>(screen, "txtNote")->setText(QStringLiteral("Late start"));
    Child<QComboBox>(screen, "cboButlerDrops")->setCurrentIndex(2);
    Click(screen, "cmdReturn");
    QCOMPARE(returned.count(), 1);
    QCOMPARE(f_->settings.Get("TS", "Results", "chkRKMasterpoints"), std::string("1"));
    QCOMPARE(f_->settings.Get("TS", "Results", "chkCPScorecards"), std::string("0"));
    QCOMPARE(f_->settings.Get("TS", "Event Details", "ButlerDrops"), std::string("2"));
    // The note and drops reach the event on disk.
    EventStore stored(f_->program.store.Paths());
    stored.LoadEvent(f_->n);
    QCOMPARE(stored.Events(f_->n).ReportNote, std::string("Late start"));
    QCOMPARE(int{stored.Events(f_->n).ButlerDrops}, 2);

    // The same screen again: everything back, and "Ranks" chosen whatever was last.
    screen->Open();
    // The report returns to Ranks while the print-to choice stays on WebText.
    QVERIFY(Child<QRadioButton>(screen, "optRanks")->isChecked());
    QVERIFY(Child<QRadioButton>(screen, "optWebText")->isChecked());
    QVERIFY(Box(screen, "chkRKMasterpoints")->isChecked());
    QVERIFY(Box(screen, "chkRKWinDraws")->isChecked());
    QVERIFY(!Box(screen, "chkCPScorecards")->isChecked());
    QCOMPARE(Child<QLineEdit>(screen, "txtNote")->text(), QStringLiteral("Late start"));
    QCOMPARE(Child<QComboBox>(screen, "cboButlerDrops")->currentIndex(), 2);

    // A new program run keeps only what the settings hold.
    frmReports next(f_->program);
    next.Open();
    QVERIFY(Box(&next, "chkRKMasterpoints")->isChecked());
    QVERIFY(!Box(&next, "chkRKWinDraws")->isChecked());
    QVERIFY(Child<QRadioButton>(&next, "optNotepad")->isChecked());
    next.CloseWithoutAsking();
  }

  void HistoryAndLineUpAreOfferedAndEscapeReturns() {
    frmReports* screen = Open();
    // Each of these controls must be enabled and carry no tooltip.
    for (const char* name : {"optHistory", "optStartLineUp", "optMovement", "cmdFindPlayer"}) {
      auto* control = Child<QAbstractButton>(screen, name);
      QVERIFY2(control->isEnabled(), name);
      QVERIFY2(control->toolTip().isEmpty(), name);
    }

    // Escape from the note box goes the way of "Return": the note is kept in the event.
    QSignalSpy returned(screen, &frmReports::returned);
    auto* note = Child<QLineEdit>(screen, "txtNote");
    note->setText(QStringLiteral("Well played"));
    // Escape in the note box sends the returned signal, as Return does.
    QTest::keyClick(note, Qt::Key_Escape);
    QCOMPARE(returned.count(), 1);
    // Only the first 11 characters, the length of the typed note, are compared.
    QCOMPARE(f_->program.store.ReadEventRecord(f_->n).ReportNote.substr(0, 11),
             std::string("Well played"));
    QVERIFY(f_->dialogs.Shown().empty());
  }

  void FindPlayerShowsTheHistoryOfEveryTeamOfThatPlayer() {
    EventRecord& event = f_->program.store.Events(f_->n);
    // Player 1 of team 1, player 1 of team 2 and player 2 of team 3. The search "lEe" matches Ann
    // Lee and Lee Park whatever the case, but not Bob Hart.
    event.PlayerNames(1, 1) = "Ann Lee";
    event.PlayerNames(2, 1) = "Bob Hart";
    event.PlayerNames(3, 2) = "Lee Park";
    frmReports* screen = Open();
    Click(screen, "cmdFindPlayer");
    // Searching with an empty box shows only this message and writes no file.
    QCOMPARE(f_->dialogs.Shown(), std::vector<std::string>{"Pls specify part of/full Player Name"});

    Child<QLineEdit>(screen, "txtFindPlayer")->setText(QStringLiteral("lEe"));
    Click(screen, "cmdFindPlayer");
    QCOMPARE(f_->shell.shown_files.size(), std::size_t{1});
    const fs::path file = f_->shell.shown_files.front();
    QCOMPARE(file, f_->program.paths.reports_folder / "Player.txt");
    const std::string text = testing::ReadFileBytes(file);
    const std::size_t first = text.find("TEAM 1 ");
    const std::size_t third = text.find("TEAM 3 ");
    // Teams 1 and 3 appear in team order; team 2 is left out.
    QVERIFY(first != std::string::npos && third != std::string::npos && first < third);
    QVERIFY(text.find("TEAM 2 ") == std::string::npos);
    QVERIFY(Button(screen, "cmdFindPlayer")->isEnabled());
  }

  void RefusedRunsWriteNothingAndLeaveTheEventAsItWas() {
    // Each case pairs a report with the option ticks it refuses, and gives the single message
    // expected.
    const struct {
      const char* menu;
      std::vector<const char*> ticks;
      const char* message;
    } kCases[] = {
        {"optMatchScores",
         {"chkButlerPairs"},
         "Butler Scoring not applicable to Match Scores or CrossTable"},
        {"optCrossTable",
         {"chkXimpPairs"},
         "XImp Pairs Scoring not applicable to Match Scores or CrossTable"},
        {"optTravellers",
         {"chkTRSuitOrder", "chkTRPlayOrder"},
         "Travellers Suit and Play Order cannot both be set"},
    };
    frmReports* screen = Open();
    for (const auto& c : kCases) {
      f_->dialogs.ClearShown();
      Choose(screen, c.menu);
      // The ticks are set for the case and cleared after it, so the next case sees only its own.
      for (const char* tick : c.ticks) Box(screen, tick)->setChecked(true);
      Click(screen, "cmdDisplay");
      QCOMPARE(f_->dialogs.Shown(), std::vector<std::string>{c.message});
      for (const char* tick : c.ticks) Box(screen, tick)->setChecked(false);
    }
    QVERIFY(!f_->ReportsWritten());
    QVERIFY(f_->windows.requests.empty());
    // The refused runs leave the event's scoring method as it was.
    QCOMPARE(MethodOf(f_->program.store.Events(f_->n)), ScoringMethod::Imps);
    QVERIFY(Button(screen, "cmdDisplay")->isEnabled());

    // "Printer Preview" asks first; No writes nothing.
    f_->dialogs.ClearShown();
    // The queued No answers the preview question, so nothing is written.
    f_->dialogs.QueueAnswer(Answer::No);
    Choose(screen, "optRanks");
    Click(screen, "cmdPreview");
    QCOMPARE(f_->dialogs.Shown(),
             std::vector<std::string>{
                 "Do you want to preview the Line Printer Output?\r\nThis shows the page layout "
                 "on the printer with dotted lines marking a new page."});
    QVERIFY(!f_->ReportsWritten());
  }

  // A Swiss event offers the draw of each round drawn, the latest first; any other event
  // does not offer it at all.
  void SwissDrawReportOfTheChosenRound() {
    frmReports* screen = Open();
    // While the event is not Swiss, the draw report is disabled and the round box is hidden.
    QVERIFY(!Child<QRadioButton>(screen, "optSwissDraw")->isEnabled());
    QVERIFY(!Shown(Child<QComboBox>(screen, "cboRound")));

    // Yes answers every question asked while the Swiss event is created and the round drawn.
    f_->dialogs.SetDefaultAnswer(Answer::Yes);
    SwissSetup setup;
    setup.rounds = 3;
    setup.boards_per_round = 2;
    // Turns event n into a four-team Swiss event of 3 rounds, 2 boards each.
    QVERIFY(CreateSwissEvent(f_->program, f_->n, 4, setup));
    // Round 1 played at its four tables, then round 2 drawn.
    EventRecord& event = f_->program.store.Events(f_->n);
    // Both boards of round 1 get a score at each of their four lines, and ScoresEntered marks them
    // complete, so the next round can be drawn.
    for (int board = 1; board <= 2; ++board) {
      const int16_t scores[] = {600, -600, 100, -100};
      for (int line = 1; line <= 4; ++line) {
        f_->program.store.Boards(f_->n).Result(board, line).Score = scores[line - 1];
      }
      event.ScoresEntered(board) = 4;
    }
    f_->program.store.BackupEvent(f_->n);
    // Drawing round 2 leaves two rounds drawn, which the round box must list.
    QVERIFY(DrawNextSwissRound(f_->program, f_->n));
    f_->dialogs.ClearShown();

    // Reopening the same screen reloads it with the Swiss event.
    screen = Open();
    QVERIFY(Child<QRadioButton>(screen, "optSwissDraw")->isEnabled());
    Choose(screen, "optSwissDraw");
    auto* rounds = Child<QComboBox>(screen, "cboRound");
    QVERIFY(Shown(rounds));
    QCOMPARE(rounds->count(), 2);
    QCOMPARE(rounds->currentText(), QStringLiteral("2"));
    Choose(screen, "optWebTable");
    for (int round : {2, 1}) {
      // The items run from round 1 upward, so index round - 1 picks that round; the latest round
      // is the one chosen on opening.
      rounds->setCurrentIndex(round - 1);
      f_->shell.opened.clear();
      Click(screen, "cmdDisplay");
      QVERIFY(f_->dialogs.Shown().empty());
      QCOMPARE(f_->shell.opened.size(), std::size_t{1});
      const fs::path shown = f_->shell.opened.front();
      QCOMPARE(shown, f_->program.paths.reports_folder / ("SwissDraw" + std::to_string(round) +
                                                          "-" + std::to_string(f_->n) + ".htm"));
      const std::string page = testing::ReadFileBytes(shown);
      QVERIFY(page.find("<H2>Swiss Draw \x97 Round " + std::to_string(round) + "</H2>") !=
              std::string::npos);
      QVERIFY(page.find("1 North Stars") != std::string::npos);
    }

    Choose(screen, "optRanks");
    // Leaving the draw report hides the round box again.
    QVERIFY(!Shown(rounds));
  }
};

}  // namespace pontaro

// Runs every private slot in turn, calling init before each and cleanup after it.
QTEST_MAIN(pontaro::ReportsScreenTest)
#include "reports_test.moc"
