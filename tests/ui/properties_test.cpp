// The properties screen: reached from the event menu, numbers typed into the grid and
// checked, the session-1 columns only in session 1, and OK and Cancel.

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "base/current_event.h"
#include "base/text.h"
#include "reports/ranks_report.h"
#include "scoring/board_scoring.h"
#include "scoring/scoring_scope.h"
#include "store/event_store.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/editable_grid.h"
#include "ui/reports/grid_window.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::Button;
using testing::Child;
using testing::Click;
using testing::TopLevel;

// The grid's column indexes for the missing mark and the adjustment; the later-session test shows
// both indexes hold in the 11-column and the 7-column layouts.
constexpr int kMissColumn = 5;
constexpr int kAdjColumn = 6;

// Four named teams of one section, saved; board 1 played by 1 v 2 and 3 v 4.
struct Fixture : testing::UiFixture {
  // Builds the current event: a first-session section of four teams, named, with four results on
  // board 1; ResultsPerBoard(1) is set to 4 to match those results.
  Fixture() {
    KeepFilesInHome();
    n = Section(4, 1);
    EventRecord& event = program.store.Events(n);
    const char* names[] = {"North Stars", "Second Wind", "Third Rail", "Fourth Estate"};
    for (int t = 1; t <= 4; ++t) event.TeamNames(t) = names[t - 1];
    BoardsRecord& boards = program.store.Boards(n);
    boards.Result(1, 1) = {1, 2, 620, {}};
    boards.Result(1, 2) = {2, 1, -100, {}};
    boards.Result(1, 3) = {3, 4, 420, {}};
    boards.Result(1, 4) = {4, 3, 420, {}};
    event.ResultsPerBoard(1) = 4;
    // The named teams and results are stored before the event is made current, so every screen
    // opened later reads them back.
    program.store.BackupEvent(n);
    program.store.SetCurrentEvent(n);
    SetEventHeaders(program, n);
  }

  // A saved single section of `teams` teams playing board 1, IMP scored.
  int Section(int teams, int session) {
    // CreateSingleSectionEvent returns the new event's number, which is configured, stored and
    // handed back; Section(0, 1) is also used to make a control event with no teams.
    const int e = CreateSingleSectionEvent(teams);
    EventRecord& event = program.store.Events(e);
    event.EventKind = 5;
    // The session number picks the grid's layout: 11 columns in session 1 and 7 in a later one, as
    // the tests check.
    event.Session = static_cast<int16_t>(session);
    event.SectionName = "A";
    event.NoVPConversion = kTrue;
    event.UseTeamNames = kTrue;
    event.HighBoard = 1;
    program.store.BackupEvent(e);
    return e;
  }

  // Writes the ranks report for event n to ranks.txt in the reports folder and returns its bytes,
  // so it shows only what has been stored, not what is still in the grid.
  std::string RanksReport() {
    RanksRequest request;
    request.scope = ScopeOf(program.store, n);
    request.file = program.paths.reports_folder / "ranks.txt";
    ReportRanks(program, request);
    return testing::ReadFileBytes(request.file);
  }

  // The first section's event number, set by the constructor; 0 until then.
  int n = 0;
};

EditableGrid* Grid(QWidget* screen) {
  return Child<EditableGrid>(screen, "msgProps");
}

// Types into a cell as the scorer does: the first key on the grid opens the edit box,
// the rest and the closing key go to the box.
void Type(EditableGrid* grid, int row, int column, const QString& text, Qt::Key last) {
  // The cell is made current before any key, so the first key opens the edit box on that cell;
  // text must not be empty, because text.at(0) is read.
  grid->SetCurrent(row, column);
  QTest::keyClick(grid, text.at(0).toLatin1());
  QTest::keyClicks(grid->EditBox(), text.mid(1));
  QTest::keyClick(grid->EditBox(), last);
}

// A cell with no item reads as an empty string, so heading or cleared cells can be compared
// without a null check.
QString Cell(QTableWidget* grid, int row, int column) {
  return grid->item(row, column) != nullptr ? grid->item(row, column)->text() : QString();
}

}  // namespace

class PropertiesScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;

  // Returns nullptr if the main menu is never reached; otherwise the properties window, or nullptr
  // if the button did not open it.
  QWidget* OpenFromEventMenu() {
    if (testing::StartToMainMenu(*f_) == nullptr) return nullptr;
    f_->windows->ShowEventMenu();
    Click(TopLevel("frmEventMenu"), "cmdProperties");
    return TopLevel("frmProperties");
  }

 private slots:
  // Each test gets a fresh fixture, so events stored by one test never reach another.
  void init() { f_ = std::make_unique<Fixture>(); }
  void cleanup() { f_.reset(); }

  void TypedAdjustmentReachesTheRanks() {
    QWidget* screen = OpenFromEventMenu();
    QVERIFY(screen != nullptr);
    EditableGrid* grid = Grid(screen);
    // One heading row and one row per team; the 11 columns are the session-1 layout.
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 11);
    QCOMPARE(Cell(grid, 0, kAdjColumn), QStringLiteral("Adj"));
    // The row label pads the team number and name to fixed widths, and those spaces are part of
    // the compared text.
    QCOMPARE(Cell(grid, 3, 0), QStringLiteral(" 3 Third Rail            "));

    // The adjustment is kept to two decimals with halves going away from zero: 1.005 is stored as
    // 1.01 and, in the later-session test, -0.125 as -0.13.
    Type(grid, 3, kAdjColumn, QStringLiteral("1.005"), Qt::Key_Return);
    QCOMPARE(grid->currentRow(), 4);
    Click(screen, "cmdOK");
    QVERIFY(TopLevel("frmProperties") == nullptr);
    QVERIFY(TopLevel("frmEventMenu") != nullptr);
    // ReadEventRecord reads the stored record, so this proves that OK saved the value and did not
    // only keep it in memory.
    QCOMPARE(f_->program.store.ReadEventRecord(f_->n).TeamAdjust(3), 1.01f);

    const std::string ranks = f_->RanksReport();
    QVERIFY2(ranks.find("   Adj ") != std::string::npos, ranks.c_str());
    QVERIFY2(ranks.find("Third Rail") != std::string::npos, ranks.c_str());
    QVERIFY2(ranks.find("  1.01 ") != std::string::npos, ranks.c_str());
  }

  void RefusedNumbersAreClearedWhereTheyWereTyped() {
    QWidget* screen = OpenFromEventMenu();
    QVERIFY(screen != nullptr);
    EditableGrid* grid = Grid(screen);
    const struct {
      const char* typed;
      const char* message;
    } cases[] = {{"40000", "40000 is an Invalid Adjust"}, {"abc", "abc is a Non-Numeric Entry"}};
    // Both refused values go into the same cell with Down; the refusal keeps the cursor on row 2
    // and empties the cell again each time.
    for (const auto& c : cases) {
      Type(grid, 2, kAdjColumn, QString::fromLatin1(c.typed), Qt::Key_Down);
      QCOMPARE(f_->dialogs.LastShown(), std::string(c.message));
      QCOMPARE(grid->currentRow(), 2);
      QCOMPARE(Cell(grid, 2, kAdjColumn), QString());
    }
  }

  void CancelAsksThenDropsTheChanges() {
    QWidget* screen = OpenFromEventMenu();
    QVERIFY(screen != nullptr);
    EditableGrid* grid = Grid(screen);
    Type(grid, 1, kAdjColumn, QStringLiteral("5"), Qt::Key_Return);
    // Emitting cellClicked on the Miss column toggles team 1's mark; comparing with untouched row
    // 2 shows that the click changed something.
    grid->cellClicked(1, kMissColumn);
    QVERIFY(Cell(grid, 1, kMissColumn) != Cell(grid, 2, kMissColumn));

    // The first No leaves the screen open with the edits; only the second answer, Yes, drops them
    // and returns to the event menu.
    f_->dialogs.QueueAnswer(Answer::No);
    Click(screen, "cmdCancel");
    QCOMPARE(
        f_->dialogs.LastShown(),
        std::string(
            "You will lose any changes that have been made ?\nAre you sure you wish to Cancel."));
    QVERIFY(TopLevel("frmProperties") != nullptr);

    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdCancel");
    QVERIFY(TopLevel("frmEventMenu") != nullptr);
    // The in-memory event still holds zeros, so Cancel discarded the grid's edits rather than
    // copying them in.
    QCOMPARE(f_->program.store.Events(f_->n).TeamAdjust(1), 0.0f);
    QCOMPARE(f_->program.store.Events(f_->n).TeamMissing(1), uint8_t{0});
  }

  void CarryForwardsAreReadFromAResultsFile() {
    QWidget* screen = OpenFromEventMenu();
    QVERIFY(screen != nullptr);
    // Team 2 has two TOTAL_SCORE entries, 10.5 and 2, which are summed into its adjustment cell as
    // 12.5.
    const fs::path file = f_->HomePath() / "earlier.xml";
    testing::WriteFileBytes(file,
                            "<EVENT><PARTICIPANTS><TEAM NO=\"2\"><TOTAL_SCORE>10.5</TOTAL_SCORE>"
                            "<TOTAL_SCORE>2</TOTAL_SCORE></TEAM></PARTICIPANTS></EVENT>");
    // The queued answers are used in order: Yes to the carry-forward question, then the file path
    // to the text prompt.
    f_->dialogs.QueueAnswer(Answer::Yes);
    f_->dialogs.QueueText(file.string());
    Click(screen, "cmdCarryForward");
    QCOMPARE(Cell(Grid(screen), 2, kAdjColumn), QStringLiteral("12.5"));
    Click(screen, "cmdOK");
    QCOMPARE(f_->program.store.ReadEventRecord(f_->n).TeamAdjust(2), 12.5f);
  }

  // The print shows the grid's edits, typed or pasted, not yet saved.
  void PrintShowsTheGridAsItStands() {
    QWidget* screen = OpenFromEventMenu();
    QVERIFY(screen != nullptr);
    // Row 4 is team 4; the paste at row 3 puts 7 in its Adj cell and carries "jun" into the next
    // column.
    Type(Grid(screen), 4, kAdjColumn, QStringLiteral("-3"), Qt::Key_Return);
    // Pasted numbers are taken as typed ones.
    QApplication::clipboard()->setText(QStringLiteral("7\tjun"));
    Grid(screen)->SetCurrent(3, kAdjColumn);
    Child<QAction>(screen, "mnuPaste")->trigger();
    Click(screen, "cmdPrint");
    auto* report = qobject_cast<frmFlex*>(TopLevel("frmFlex"));
    QVERIFY(report != nullptr);
    QCOMPARE(report->windowTitle(), QStringLiteral("Properties"));
    const GridModel& grid = report->Grid();
    QCOMPARE(grid.Text(0, 0), std::string("Properties"));
    QCOMPARE(grid.Text(4, 6), std::string("jun"));
    // The printout has its own row layout: teams 3 and 4 are on rows 9 and 10, with the adjustment
    // in column 7.
    QCOMPARE(grid.Text(9, 0), std::string("3"));
    QCOMPARE(grid.Text(9, 7), std::string("7"));
    QCOMPARE(grid.Text(10, 0), std::string("4"));
    QCOMPARE(grid.Text(10, 7), std::string("-3"));
    report->close();
  }

  // Session 2 shows only the missing mark and the adjustment; storing them leaves the
  // first session's properties of the section as they were.
  void ALaterSessionShowsOnlyMissAndAdj() {
    const int first = f_->n;
    const int second = f_->Section(4, 2);
    // The control event joins the two sections as sessions; event numbers are narrowed to uint8_t,
    // so they must be below 256.
    const int control = f_->Section(0, 1);
    EventRecord& event = f_->program.store.Events(control);
    event.EventKind = kKindMultiSession;
    event.Sessions = 2;
    event.ComponentCount = 2;
    event.Components(1) = static_cast<uint8_t>(first);
    event.Components(2) = static_cast<uint8_t>(second);
    EventRecord& later = f_->program.store.Events(second);
    // A category and carry are set on the second session's record before the screen opens, so the
    // check after OK shows that storing Miss and Adj keeps them.
    later.TeamCategory(1) = "SEN ";
    later.TeamCarry(1) = 7;
    f_->program.store.BackupEvent(control);
    f_->program.store.SetCurrentEvent(control);

    QWidget* screen = OpenFromEventMenu();
    QVERIFY(screen != nullptr);
    auto* sessions = Child<QComboBox>(screen, "cboSession");
    QCOMPARE(sessions->count(), 2);
    EditableGrid* grid = Grid(screen);
    QCOMPARE(grid->columnCount(), 11);
    // Choosing session 2 drops the grid to 7 columns, while the Miss and Adj columns keep their
    // indexes.
    sessions->setCurrentIndex(1);
    QCOMPARE(grid->columnCount(), 7);
    QCOMPARE(Cell(grid, 0, kMissColumn), QStringLiteral("Miss"));
    Type(grid, 1, kAdjColumn, QStringLiteral("-0.125"), Qt::Key_Return);
    grid->cellClicked(1, kMissColumn);
    Click(screen, "cmdOK");

    const EventRecord stored = f_->program.store.ReadEventRecord(second);
    QCOMPARE(stored.TeamAdjust(1), -0.13f);
    // The clicked missing mark is stored as 99.
    QCOMPARE(stored.TeamMissing(1), uint8_t{99});
    QCOMPARE(Trim(stored.TeamCategory(1)), std::string("SEN"));
    QCOMPARE(stored.TeamCarry(1), 7.0f);
  }
};

}  // namespace pontaro

// QTEST_MAIN generates main() to run the private slots, and the .moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(pontaro::PropertiesScreenTest)
#include "properties_test.moc"
