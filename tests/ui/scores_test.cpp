// The score-entry screen: typing a board by keystrokes, refusals, commands, options,
// clearing a board, and the help window.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "base/current_event.h"
#include "events/event_create.h"
#include "scoring/board_scoring.h"
#include "scoring/score_grid.h"
#include "setup/movement.h"
#include "store/event_store.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/scores/frm_score_table.h"
#include "ui/scores/frm_scores.h"

namespace pontaro {
namespace {

using testing::Button;
using testing::Child;
using testing::Click;
using testing::TopLevel;

// Four teams, two matches a round: every board is played at four tables.
struct Fixture : testing::UiFixture {
  Fixture() {
    const auto folder = HomePath();
    program.store.SetPaths(
        {folder / "TSEvents.dat", folder / "TSBoards.dat", folder / "TSContracts.dat"});
    program.paths.movements_file = folder / "TSMovements.txt";
    program.paths.user_movements_file = folder / "TSUserMovements.txt";
    n = *CreateEvent(program);
    const auto rows = ListMovements(program.paths, program.settings, 4, ListOption::Standard);
    MovementChoices choices;
    choices.teams = 4;
    ItemClick(choices, rows.at(0), 1);
    dialogs.QueueAnswer(Answer::Yes);
    if (MovementOk(program, n, choices, rows) != MovementOutcome::Saved) qFatal("no movement");
    program.store.Events(n).SectionName = "A";
    program.store.BackupEvent(n);
    SetEventHeaders(program, n);
    dialogs.ClearShown();
  }

  // The results as they are on disk now, read by a store of their own.
  ResultLine Stored(int board, int line) const {
    EventStore stored(program.store.Paths());
    stored.LoadEvent(n);
    return stored.Boards(n).Result(board, line);
  }
  ContractLine StoredContract(int board, int line) const {
    EventStore stored(program.store.Paths());
    stored.LoadEvent(n);
    return stored.Contracts(n).Contract(board, line);
  }

  // The three record files as they are on disk.
  std::string FileBytes() const {
    const StorePaths& paths = program.store.Paths();
    return testing::ReadFileBytes(paths.events) + testing::ReadFileBytes(paths.boards) +
           testing::ReadFileBytes(paths.contracts);
  }

  int n = 0;
};

QString Cell(QWidget* screen, int row, int column) {
  const QTableWidgetItem* item = Child<QTableWidget>(screen, "grdScores")->item(row, column);
  return item != nullptr ? item->text() : QString();
}

int CurrentRow(QWidget* screen) {
  return Child<QTableWidget>(screen, "grdScores")->currentRow();
}

QLineEdit* Box(QWidget* screen) {
  return Child<QLineEdit>(screen, "txtScore");
}

QString Status(QWidget* screen) {
  return Child<QStatusBar>(screen, "sbrStatus")->currentMessage();
}

// Types into the entry box as the scorer does; "\r" is Enter.
void Type(QWidget* screen, const QString& keys) {
  for (const QChar key : keys) {
    if (key == QLatin1Char('\r')) {
      QTest::keyClick(Box(screen), Qt::Key_Return);
    } else {
      QTest::keyClicks(Box(screen), QString(key));
    }
  }
}

}  // namespace

class ScoresScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;
  std::unique_ptr<frmScores> screen_;
  int beeps_ = 0;

  frmScores* Open() {
    screen_ = std::make_unique<frmScores>(f_->program);
    screen_->SetWarningBeep([this] { ++beeps_; });
    screen_->Open();
    return screen_.get();
  }

  // The line shown in each row, and what the NS+/NS- columns show.
  QStringList Scores(QWidget* screen) {
    QStringList scores;
    for (int row = 1; row < Child<QTableWidget>(screen, "grdScores")->rowCount(); ++row) {
      scores << Cell(screen, row, 5) + "|" + Cell(screen, row, 6);
    }
    return scores;
  }

 private slots:
  void init() {
    f_ = std::make_unique<Fixture>();
    beeps_ = 0;
  }
  void cleanup() {
    screen_.reset();
    f_.reset();
  }

  void OpensOnTheFirstBoardReadyForEntry() {
    frmScores* screen = Open();
    QCOMPARE(screen->windowTitle().toStdString(), f_->program.window_title);
    QCOMPARE(Child<QComboBox>(screen, "cboSession")->currentText(), QStringLiteral("1"));
    QCOMPARE(Child<QComboBox>(screen, "cboSection")->currentText(), QStringLiteral("A"));
    const EventRecord& event = f_->program.store.Events(f_->n);
    auto* boards = Child<QListWidget>(screen, "lstBoard");
    QCOMPARE(boards->count(), event.HighBoard - event.LowBoard + 1);
    QCOMPARE(boards->item(0)->text(), QStringLiteral(" 1"));
    QCOMPARE(boards->property("columns").toInt(),
             BoardListColumns(event.LowBoard, event.HighBoard));
    QCOMPARE(Child<QListWidget>(screen, "lstMissing")->item(0)->text(), QStringLiteral(" 4"));
    auto* info = Child<QTableWidget>(screen, "grdInfo");
    QCOMPARE(info->item(0, 1)->text(), QStringLiteral("Vul"));
    QCOMPARE(info->item(1, 0)->text(), QStringLiteral("1"));
    QCOMPARE(info->item(1, 1)->text(), QStringLiteral("Love All"));
    QCOMPARE(screen->CurrentBoard(), 1);
    QCOMPARE(Cell(screen, 0, 7), QStringLiteral("NS Imps"));
    QCOMPARE(Child<QTableWidget>(screen, "grdScores")->rowCount(), 1 + event.ResultsPerBoard(1));
    QCOMPARE(CurrentRow(screen), 1);
    QVERIFY(Box(screen)->isVisible());
    QCOMPARE(Child<QLabel>(screen, "lblOrder")->text(), QStringLiteral("Teams in Playing Order"));
  }

  // A whole board typed by keystrokes: each entry is in the grid and on disk when the
  // key returns, and the row moves on, from the last back to the first.
  void TypesAWholeBoard() {
    frmScores* screen = Open();
    const int lines = f_->program.store.Events(f_->n).ResultsPerBoard(1);
    QCOMPARE(lines, 4);
    const struct {
      const char* keys;
      int score;
      const char* shown;
    } kEntries[] = {
        {"420\r", 420, "420|"},
        {"4sxx+1e\r", -1080, "|1080"},
        {"100-", -100, "|100"},  // "-" after a number is Enter
        {"0\r", 0, "Pass|Out"},
    };
    for (int i = 0; i < lines; ++i) {
      const auto& entry = kEntries[i];
      QCOMPARE(CurrentRow(screen), i + 1);
      Type(screen, QString::fromLatin1(entry.keys));
      const int line = screen->LineOfRow(i + 1);
      QCOMPARE(f_->Stored(1, line).Score, entry.score);
      QCOMPARE(Scores(screen).at(i), QString::fromLatin1(entry.shown));
      QCOMPARE(Box(screen)->text(), QString());
    }
    QCOMPARE(beeps_, 0);
    QVERIFY(f_->dialogs.Shown().empty());
    QCOMPARE(CurrentRow(screen), 1);
    QCOMPARE(Cell(screen, 2, 2), QStringLiteral("4Sxx+1"));
    QCOMPARE(Cell(screen, 2, 3), QStringLiteral("E"));
    const ContractLine contract = f_->StoredContract(1, screen->LineOfRow(2));
    QCOMPARE(contract.Declarer, 'E');
    QCOMPARE(Child<QListWidget>(screen, "lstMissing")->item(0)->text(), QString());
    // Every line is scored: each side of each line shows its IMPs.
    for (int row = 1; row <= lines; ++row) {
      QVERIFY2(!Cell(screen, row, 7).trimmed().isEmpty(), qPrintable(QString::number(row)));
      QCOMPARE(Cell(screen, row, 7).size(), 5);
    }

    // Enter on an empty box of a line with a result stores nothing and moves on.
    const ResultLine before = f_->Stored(1, screen->LineOfRow(1));
    Type(screen, "\r");
    QCOMPARE(f_->Stored(1, screen->LineOfRow(1)), before);
    QCOMPARE(CurrentRow(screen), 2);
  }

  void ArrowKeysWrap() {
    frmScores* screen = Open();
    QCOMPARE(CurrentRow(screen), 1);
    QTest::keyClick(Box(screen), Qt::Key_Up);
    QCOMPARE(CurrentRow(screen), 4);
    QTest::keyClick(Box(screen), Qt::Key_Down);
    QCOMPARE(CurrentRow(screen), 1);
    QTest::keyClick(Box(screen), Qt::Key_Down);
    QCOMPARE(CurrentRow(screen), 2);
    // The box follows the current cell.
    auto* grid = Child<QTableWidget>(screen, "grdScores");
    QCOMPARE(Box(screen)->geometry().top(), grid->rowViewportPosition(2));
    QCOMPARE(Box(screen)->geometry().left(), grid->columnViewportPosition(kScoreColumn));
  }

  // Refused entries beep, show their message, empty the box, keep the row and leave
  // the stored result as it was.
  void RefusalsBeepAndKeepTheResult() {
    frmScores* screen = Open();
    Type(screen, "420\r");
    QTest::keyClick(Box(screen), Qt::Key_Up);
    QCOMPARE(CurrentRow(screen), 1);
    const struct {
      const char* keys;
      const char* message;
    } kRefused[] = {
        {"7610\r", "Illegal Score"},
        {"620\r", "Illegal Score"},  // board 1 is not vulnerable
        {"100/0\r", "100/0 has invalid contract details"},
        {"4s+4n\r", "4S+4N has invalid contract details"},
    };
    int expected_beeps = 0;
    for (const auto& entry : kRefused) {
      Type(screen, QString::fromLatin1(entry.keys));
      QCOMPARE(f_->dialogs.LastShown(), std::string(entry.message));
      QCOMPARE(beeps_, ++expected_beeps);
      QCOMPARE(Box(screen)->text(), QString());
      QCOMPARE(CurrentRow(screen), 1);
      QCOMPARE(f_->Stored(1, screen->LineOfRow(1)).Score, 420);
    }
    // After a board is chosen there is nothing to repeat.
    Child<QListWidget>(screen, "lstBoard")->setCurrentRow(1);
    Child<QListWidget>(screen, "lstBoard")->setCurrentRow(0);
    QTest::keyClick(Box(screen), Qt::Key_Up);
    Type(screen, "r");
    QCOMPARE(f_->dialogs.LastShown(), std::string("R has invalid contract details"));
    QCOMPARE(beeps_, ++expected_beeps);
  }

  // Tab and Shift+Tab leave the box where it is: what follows is still a score, and the
  // team numbers stay as they were.
  void TabKeepsTheEntryInTheScoreColumn() {
    frmScores* screen = Open();
    auto* grid = Child<QTableWidget>(screen, "grdScores");
    const QString teams = Cell(screen, 1, 0) + "|" + Cell(screen, 1, 1);
    QTest::keyClick(Box(screen), Qt::Key_Tab);
    QTest::keyClick(Box(screen), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), kScoreColumn);
    QVERIFY(Box(screen)->isVisible());
    Type(screen, "3nt=n\r");
    QCOMPARE(f_->Stored(1, screen->LineOfRow(1)).Score, 400);
    QCOMPARE(Cell(screen, 1, 0) + "|" + Cell(screen, 1, 1), teams);
    QCOMPARE(CurrentRow(screen), 2);
  }

  // The status line keeps what the last Enter did; the refusal's box says only its
  // own text.
  void StatusLineSaysWhatTheLastKeyDid() {
    frmScores* screen = Open();
    QCOMPARE(Status(screen), QString());
    const struct {
      const char* keys;
      const char* status;
    } kSteps[] = {
        {"420\r", "Stored 420 on line 1"},
        {"\r", "Repeated: 420"},  // Enter on a line without a result
        {"620\r", "Illegal Score: 620 needs NS vulnerable"},
    };
    for (const auto& step : kSteps) {
      Type(screen, QString::fromLatin1(step.keys));
      QCOMPARE(Status(screen), QString::fromLatin1(step.status));
    }
    QCOMPARE(f_->dialogs.Shown(), std::vector<std::string>{"Illegal Score"});
  }

  // Ctrl+Z in the box and the button both take the last entry back: the line, the
  // files and the repeat memory are as before it, and the box stays empty.
  void UndoRestoresTheFilesByteForByte() {
    frmScores* screen = Open();
    Type(screen, "420\r");
    const std::string before = f_->FileBytes();
    const QString shown = Scores(screen).join(",");
    QVERIFY(Button(screen, "cmdUndo")->isEnabled());

    Type(screen, "4hx-1s\r");
    QVERIFY(f_->FileBytes() != before);
    QTest::keyClick(Box(screen), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f_->FileBytes(), before);
    QCOMPARE(Scores(screen).join(","), shown);
    QCOMPARE(Box(screen)->text(), QString());
    QCOMPARE(CurrentRow(screen), 2);
    QVERIFY(!Button(screen, "cmdUndo")->isEnabled());
    // The repeat memory is the 420 again.
    Type(screen, ".");
    QCOMPARE(Status(screen), QStringLiteral("Repeated: 420"));

    // Auto Next Board moved on after the board's last line: undo brings it back.
    Child<QCheckBox>(screen, "chkAutoBoard")->setChecked(true);
    Type(screen, "-50\r");
    const std::string three_lines = f_->FileBytes();
    Type(screen, "-50\r");
    QCOMPARE(screen->CurrentBoard(), 2);
    Click(screen, "cmdUndo");
    QCOMPARE(f_->FileBytes(), three_lines);
    QCOMPARE(screen->CurrentBoard(), 1);
    QCOMPARE(CurrentRow(screen), 4);
    QCOMPARE(f_->Stored(1, screen->LineOfRow(4)).Score, 1);

    // Clearing a board leaves nothing to take back.
    Type(screen, "-50\r");
    QVERIFY(Button(screen, "cmdUndo")->isEnabled());
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdClearScores");
    QVERIFY(!Button(screen, "cmdUndo")->isEnabled());
  }

  void OneKeyCommands() {
    frmScores* screen = Open();
    auto* boards = Child<QListWidget>(screen, "lstBoard");
    const int last = f_->program.store.Events(f_->n).HighBoard;
    Type(screen, "n");
    QCOMPARE(screen->CurrentBoard(), 2);
    Type(screen, "/");
    QCOMPARE(screen->CurrentBoard(), 1);
    Type(screen, "p");
    QCOMPARE(screen->CurrentBoard(), last);
    Type(screen, "*");
    QCOMPARE(screen->CurrentBoard(), 1);
    QCOMPARE(boards->currentRow(), 0);

    // Enter on a line without a result repeats the last entry; "." too.
    Type(screen, "60/40\r");
    QCOMPARE(f_->Stored(1, screen->LineOfRow(1)).Score, 16040);
    QCOMPARE(Scores(screen).at(0), QStringLiteral("60%|40%"));
    Type(screen, "\r");
    QCOMPARE(f_->Stored(1, screen->LineOfRow(2)).Score, 16040);
    Type(screen, ".");
    QCOMPARE(f_->Stored(1, screen->LineOfRow(3)).Score, 16040);
    QCOMPARE(CurrentRow(screen), 4);

    // D deletes the line's result.
    QTest::keyClick(Box(screen), Qt::Key_Up);
    Type(screen, "d");
    QCOMPARE(f_->Stored(1, screen->LineOfRow(3)).Score, kScoreNotEntered);
    QCOMPARE(Scores(screen).at(2), QStringLiteral("|"));

    // A swaps the line's teams only after Yes.
    const ResultLine before = f_->Stored(1, screen->LineOfRow(1));
    QCOMPARE(CurrentRow(screen), 4);
    QTest::keyClick(Box(screen), Qt::Key_Down);
    QCOMPARE(CurrentRow(screen), 1);
    f_->dialogs.QueueAnswer(Answer::No);
    Type(screen, "a");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Pls confirm Arrowswitch"));
    QCOMPARE(f_->Stored(1, screen->LineOfRow(1)), before);
    f_->dialogs.QueueAnswer(Answer::Yes);
    Type(screen, "a");
    const ResultLine after = f_->Stored(1, screen->LineOfRow(1));
    QCOMPARE((std::pair<int, int>{after.NSTeam, after.EWTeam}),
             (std::pair<int, int>{before.EWTeam, before.NSTeam}));
    QCOMPARE(Cell(screen, 1, 0), QStringLiteral("%1").arg(before.EWTeam, 2));
    QCOMPARE(beeps_, 0);
  }

  // The options come from KVR/Scoring and go back there on Return; "Omit Last Zero"
  // multiplies a typed number but not a contract.
  void OptionsAreReadUsedAndStored() {
    f_->settings.Set("KVR", "Scoring", "NoTrailZeros", "1");
    f_->settings.Set("KVR", "Scoring", "NSOrder", "1");
    frmScores* screen = Open();
    QVERIFY(Child<QCheckBox>(screen, "chkOmitZero")->isChecked());
    QVERIFY(Child<QCheckBox>(screen, "chkNSOrder")->isChecked());
    QCOMPARE(Child<QLabel>(screen, "lblOrder")->text(), QStringLiteral("Teams in Numerical Order"));
    // Sorted by NS team number; every row knows its line.
    QStringList teams;
    for (int row = 1; row <= 4; ++row) teams << Cell(screen, row, 0);
    QCOMPARE(teams, (QStringList{" 1", " 2", " 3", " 4"}));

    Type(screen, "42\r");
    QCOMPARE(f_->Stored(1, screen->LineOfRow(1)).Score, 420);
    Type(screen, "42-");
    QCOMPARE(f_->Stored(1, screen->LineOfRow(2)).Score, -420);
    Type(screen, "4s=n\r");
    QCOMPARE(f_->Stored(1, screen->LineOfRow(3)).Score, 420);

    Child<QCheckBox>(screen, "chkNSOrder")->click();
    QCOMPARE(Child<QLabel>(screen, "lblOrder")->text(),
             QStringLiteral("Teams listed in Play Order"));
    for (int row = 1; row <= 4; ++row) QCOMPARE(screen->LineOfRow(row), row);
    Child<QCheckBox>(screen, "chkNSOrder")->click();
    QCOMPARE(Child<QLabel>(screen, "lblOrder")->text(), QStringLiteral("Teams listed in NS Order"));
    Child<QCheckBox>(screen, "chkUSStyle")->click();
    Child<QCheckBox>(screen, "chkOmitZero")->click();

    QSignalSpy returned(screen, &frmScores::returned);
    Click(screen, "cmdReturn");
    QCOMPARE(returned.count(), 1);
    QVERIFY(!screen->isVisible());
    const struct {
      const char* key;
      const char* value;
    } kStored[] = {{"Autoboard", "0"},    {"Prompt", "0"},  {"NoTrailZeros", "0"},
                   {"OmitVulCheck", "0"}, {"NSOrder", "1"}, {"USStyle", "1"}};
    for (const auto& option : kStored) {
      QCOMPARE(f_->settings.Get("KVR", "Scoring", option.key, "?"), std::string(option.value));
    }
  }

  // With Auto Next Board the screen goes on to the next board lacking results, and
  // says so when there is none.
  void AutoNextBoard() {
    f_->settings.Set("KVR", "Scoring", "Autoboard", "1");
    frmScores* screen = Open();
    Type(screen, "420\r\r\r\r");
    QCOMPARE(screen->CurrentBoard(), 2);
    QCOMPARE(CurrentRow(screen), 1);
    QCOMPARE(beeps_, 0);

    // A refused correction on the complete board 1 is shown and the screen stays on it.
    Child<QListWidget>(screen, "lstBoard")->setCurrentRow(0);
    Type(screen, "7610\r");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Illegal Score"));
    QCOMPARE(beeps_, 1);
    QCOMPARE(screen->CurrentBoard(), 1);
    QCOMPARE(f_->Stored(1, screen->LineOfRow(CurrentRow(screen))).Score, 420);
    Type(screen, "4s+4n\r");
    QCOMPARE(f_->dialogs.LastShown(), std::string("4S+4N has invalid contract details"));
    QCOMPARE(screen->CurrentBoard(), 1);
    Child<QListWidget>(screen, "lstBoard")->setCurrentRow(1);

    // Every board complete: the message, and the screen stays.
    EventStore& store = f_->program.store;
    const EventRecord& event = store.Events(f_->n);
    for (int board = event.LowBoard; board <= event.HighBoard; ++board) {
      for (int line = 1; line <= event.ResultsPerBoard(board); ++line) {
        store.Boards(f_->n).Result(board, line).Score = 0;
      }
    }
    screen->UpdateBoard(2);
    Type(screen, "\r");
    QCOMPARE(f_->dialogs.LastShown(), std::string("All boards in section A scored"));
    QCOMPARE(screen->CurrentBoard(), 2);
  }

  void ClearAllScoresAsksFirst() {
    frmScores* screen = Open();
    Type(screen, "420\r-50\r");
    f_->dialogs.QueueAnswer(Answer::No);
    Click(screen, "cmdClearScores");
    QCOMPARE(f_->dialogs.LastShown(), std::string(kClearScoresQuestion));
    QCOMPARE(f_->dialogs.LastTitle(), std::string("Quit"));
    QCOMPARE(f_->Stored(1, screen->LineOfRow(1)).Score, 420);
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdClearScores");
    for (int row = 1; row <= 4; ++row) {
      QCOMPARE(f_->Stored(1, screen->LineOfRow(row)).Score, kScoreNotEntered);
      QCOMPARE(Scores(screen).at(row - 1), QStringLiteral("|"));
    }
    QCOMPARE(Child<QListWidget>(screen, "lstMissing")->item(0)->text(), QStringLiteral(" 4"));
    QCOMPARE(screen->PrintSubtitle(), std::string("Session 1 Section A Board 1"));
    const GridModel printed = screen->BoardGrid();
    QCOMPARE(printed.Rows(), 2 + 4);
    QCOMPARE(printed.Text(1, 2), std::string("Contract"));
  }

  // What the grid shows for a stored result and its points, by scoring method.
  void GridTexts() {
    const struct {
      int score;
      const char* ns;
      const char* ew;
    } kScores[] = {{1, "", ""},          {0, "Pass", "Out"},      {-620, "", "620"},
                   {7600, "7600", ""},   {8003, "Artf", "Score"}, {16040, "60%", "40%"},
                   {15050, "50%", "50%"}};
    for (const auto& c : kScores) {
      QCOMPARE(ScoreCells(c.score), (std::pair<std::string, std::string>{c.ns, c.ew}));
    }
    const struct {
      float points;
      const char* text;
    } kPoints[] = {{kNoPoints, ""},   {3, "    3"}, {-2.5f, " -2.5"},
                   {1.005f, " 1.01"}, {0, "    0"}, {-12.333f, "-12.33"}};
    for (const auto& c : kPoints) QCOMPARE(PointsText(c.points), std::string(c.text));
    const struct {
      int method;
      const char* heading;
    } kHeadings[] = {{0, "NS Imps"}, {1, "NS Pts"},   {2, "NS Pts"}, {3, "NS Agg"},
                     {4, "NS Imps"}, {5, "NS Xmps"},  {8, "NS Agg"}, {9, "NS Pts"},
                     {10, "NS Pts"}, {12, "NS Xmps"}, {7, "NS Imps"}};
    for (const auto& c : kHeadings) {
      QCOMPARE(ResultHeadings(static_cast<ScoringMethod>(c.method))[7], std::string(c.heading));
      QCOMPARE(ResultHeadings(static_cast<ScoringMethod>(c.method))[8],
               "EW" + std::string(c.heading).substr(2));
    }
    // 2 + boards / 2, halves to the even number.
    const struct {
      int low, high, columns;
    } kColumns[] = {{1, 32, 18}, {1, 7, 6}, {1, 5, 4}, {1, 1, 2}, {5, 12, 6}};
    for (const auto& c : kColumns) QCOMPARE(BoardListColumns(c.low, c.high), c.columns);
  }

  // Across-section scoring numbers the mirror section's teams after the home teams:
  // East-West in odd sections, North-South in even ones.
  void AcrossSectionTeamNumbers() {
    EventRecord section;
    section.Teams = 6;
    section.ResultsPerBoard(3) = 2;
    BoardsRecord results;
    results.Result(3, 1) = {4, 2, 1, {}};
    results.Result(3, 2) = {1, 3, 1, {}};
    ContractsRecord contracts;
    const auto teams = [&](int position, bool ns_order) {
      QStringList shown;
      for (const ResultRow& row :
           ResultRows(section, results, contracts, {}, position, 3, ns_order)) {
        shown << QString::fromStdString(row.cells[0] + "/" + row.cells[1]);
      }
      return shown;
    };
    QCOMPARE(teams(1, false), (QStringList{" 4/2", " 1/3"}));
    section.AcrossSectionsScoring = kTrue;
    QCOMPARE(teams(1, false), (QStringList{" 4/8", " 1/9"}));
    QCOMPARE(teams(2, false), (QStringList{"10/2", " 7/3"}));
    QCOMPARE(teams(3, true), (QStringList{" 1/9", " 4/8"}));
  }

  void HelpWindowRows() {
    frmScores* screen = Open();
    Click(screen, "cmdHelp");
    QWidget* help = TopLevel("frmScoreTable");
    QVERIFY(help != nullptr);
    QCOMPARE(help->windowTitle().toStdString(), f_->program.window_title);
    auto* grid = Child<QTableWidget>(help, "grdScoreTable");
    QCOMPARE(grid->rowCount(), 24);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Meaning"));
    QCOMPARE(grid->columnWidth(0), 2000 / 15);
    const struct {
      int row;
      const char* score;
      const char* meaning;
    } kRows[] = {{0, " 0", " Pass"},
                 {2, " Enter,R,.", " Repeat - (Enter only repeats if blank score)"},
                 {9, " 420 or 420+", "Bridge Result of 420 to NS"},
                 {10, " -100 or 100-", "Bridge result of 100 to EW"},
                 {20, " US Style", ""},
                 {23, " 6Dx-2N", " 6Dx by N, making 10 Tricks"}};
    for (const auto& c : kRows) {
      QCOMPARE(grid->item(c.row, 0)->text(), QString::fromLatin1(c.score));
      QCOMPARE(grid->item(c.row, 1)->text(), QString::fromLatin1(c.meaning));
    }
    QCOMPARE(Child<QLabel>(help, "lblNote")->text(), QString::fromLatin1(kScoreTableNote));
    Click(help, "cmdReturn");
    QVERIFY(TopLevel("frmScoreTable") == nullptr);
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::ScoresScreenTest)
#include "scores_test.moc"
