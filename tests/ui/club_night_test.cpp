// A club night from start to finish, driven by keyboard and mouse only: a new event from
// the event list, its details, the standard movement, team names, every result of every
// board typed in, and the club print as a web page and as text, whose ranks must agree
// with the figures worked out by hand below.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "store/event_store.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/editable_grid.h"
#include "ui/scores/frm_scores.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::Click;
using testing::TopLevel;

// Eight teams, the standard movement over 32 boards: seven rounds, every team meets every
// other in one 4-board match, each board of a match played once with each team North-South.
// The sets of boards and the matches that play them:
//   boards  1-4:  1v2 5v6 4v7 3v8      boards 17-20: 1v3 5v7 4v8
//   boards  5-8:  2v3 6v7 1v4 5v8      boards 21-24: 2v4 6v8 1v5
//   boards  9-12: 3v4 7v8 2v5 1v6      boards 25-28: 3v5 1v7 2v6
//   boards 13-16: 4v5 1v8 3v6 2v7      boards 29-32: 4v6 2v8 3v7
//
// All tables of a board type the same result, so every match is level except for these
// lines, where the team sitting North-South goes one down in 4S (the board's other tables
// make 4S by North); the other team of the match gains:
//
//   board  NS vul  off line (NS v EW)  IMPs to the EW team
//     1     no        2 v 1            +420 v -50 = 470 -> 10
//     3     no        2 v 1            10
//    17     no        1 v 3            10
//    13     yes       5 v 4            +620 v -100 = 720 -> 12
//    14     no        5 v 4            10
//    16     no        5 v 4            10
//     6     no        7 v 6            10
//     8     no        6 v 7            10
//    30     no        2 v 8            10
//    14     no        3 v 6            10
//    16     no        3 v 6            10
//
// A match's VPs on the WBF continuous scale for 4 boards (X = 15 * sqrt(4) = 30 IMPs,
// t = (sqrt(5) - 1) / 2): winner 10 + 10 * (1 - t^(3M/X)) / (1 - t^3), 20 from 30 IMPs on.
//   M = 0  -> 10.00 - 10.00
//   M = 10 -> t^1 = 0.618034, (1 - 0.618034) / 0.763932 = 0.5       -> 15.00 - 5.00
//   M = 20 -> t^2 = 0.381966, (1 - 0.381966) / 0.763932 = 0.809017  -> 18.09 - 1.91
//   M = 32 -> beyond 30                                             -> 20.00 - 0.00
//
//   match   IMPs     VPs
//   1 v 2   20 - 0   18.09 - 1.91
//   1 v 3    0 - 10   5.00 - 15.00
//   4 v 5   32 - 0   20.00 - 0.00
//   6 v 7   10 - 10  10.00 - 10.00
//   2 v 8    0 - 10   5.00 - 15.00
//   3 v 6    0 - 20   1.91 - 18.09
//   the other 22 matches 0 - 0, 10.00 - 10.00
//
// Totals (seven matches each): 1: 18.09 + 5 + 5 x 10 = 73.09; 2: 1.91 + 5 + 50 = 56.91;
// 3: 15 + 1.91 + 50 = 66.91; 4: 20 + 60 = 80; 5: 0 + 60 = 60; 6: 10 + 18.09 + 50 = 78.09;
// 7: 10 + 60 = 70; 8: 15 + 60 = 75.
// Ranks: 1st 4 (80.00), 2nd 6 (78.09), 3rd 8 (75.00), 4th 1 (73.09), 5th 7 (70.00),
// 6th 3 (66.91), 7th 5 (60.00), 8th 2 (56.91).

constexpr int kTeams = 8;
constexpr int kBoards = 32;

struct Swing {
  int board;
  int ns_team;  // North-South at the line that goes one down
  int ew_team;
};

constexpr std::array<Swing, 11> kSwings = {{{1, 2, 1},
                                            {3, 2, 1},
                                            {17, 1, 3},
                                            {13, 5, 4},
                                            {14, 5, 4},
                                            {16, 5, 4},
                                            {6, 7, 6},
                                            {8, 6, 7},
                                            {30, 2, 8},
                                            {14, 3, 6},
                                            {16, 3, 6}}};

constexpr std::array<const char*, kTeams> kTeamNames = {
    "Anchors", "Beacons", "Compass", "Dolphins", "Estuary", "Fathoms", "Galleons", "Harbour"};

struct Ranked {
  int team;
  const char* total;
};
constexpr std::array<Ranked, kTeams> kRanks = {{{4, "80.00"},
                                                {6, "78.09"},
                                                {8, "75.00"},
                                                {1, "73.09"},
                                                {7, "70.00"},
                                                {3, "66.91"},
                                                {5, "60.00"},
                                                {2, "56.91"}}};

// What every table of a board types when nothing special happened there: a few
// different contracts so the travellers are not all alike.
std::string FlatEntry(int board) {
  static const char* const kFlat[] = {"3nt=s", "2h+1e", "1nt-1w", "5dx-2n", "4s=n"};
  for (const Swing& swing : kSwings) {
    if (swing.board == board) return "4s=n";
  }
  return kFlat[(board - 1) % 5];
}

void TypeText(QWidget* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
}

// Chooses an entry of a list from the keyboard: Home, then Down until it shows.
void PickByKeys(QWidget* window, const char* name, const QString& text) {
  auto* list = Child<QComboBox>(window, name);
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < list->count() && list->currentText() != text; ++i) {
    QTest::keyClick(list, Qt::Key_Down);
  }
  if (list->currentText() != text) qFatal("no %s in %s", qPrintable(text), name);
}

void Tick(QWidget* window, const char* name, bool on) {
  auto* box = Child<QCheckBox>(window, name);
  if (box->isChecked() != on) QTest::keyClick(box, Qt::Key_Space);
  if (box->isChecked() != on) qFatal("%s did not change", name);
}

void ClickRadio(QWidget* window, const char* name) {
  auto* button = Child<QRadioButton>(window, name);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  if (!button->isChecked()) qFatal("%s not chosen", name);
}

void ClickCell(QTableWidget* grid, int row, int column) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualRect(grid->model()->index(row, column)).center());
}

// The rows of the first ranks table of a page: rank, team, name, VPs, boards.
std::vector<QStringList> HtmlRanks(const QString& page) {
  const qsizetype from = page.indexOf(QLatin1String("<a name=Ranks>"));
  const QString ranks = page.mid(from, page.indexOf(QLatin1String("</TABLE>"), from) - from);
  static const QRegularExpression kRow(
      QStringLiteral("<TR[^>]*><TD[^>]*>([^<]*)</TD><TD[^>]*>([^<]*)</TD><TD[^>]*>([^<]*)</TD>"
                     "<TD[^>]*>([^<]*)</TD><TD[^>]*>([^<]*)</TD></TR>"));
  std::vector<QStringList> rows;
  for (const QRegularExpressionMatch& row : kRow.globalMatch(ranks)) {
    rows.push_back(row.capturedTexts().mid(1));
  }
  return rows;
}

// The same from the text file: the lines between the ranks heading and the next rule.
std::vector<QStringList> TextRanks(const QString& text) {
  static const QRegularExpression kRow(
      QStringLiteral("^\\s*(\\S+)\\s+(\\d+)\\s+(\\S.*\\S)\\s+(\\d+\\.\\d\\d)\\s+(\\d+)\\s*$"));
  std::vector<QStringList> rows;
  bool in_table = false;
  for (const QString& line : text.split(QLatin1String("\r\n"))) {
    if (line.startsWith(QLatin1String("Rank Team"))) {
      in_table = true;
    } else if (in_table && line.startsWith(QLatin1Char('='))) {
      if (!rows.empty()) break;
    } else if (in_table) {
      const QRegularExpressionMatch row = kRow.match(line);
      rows.push_back(row.hasMatch() ? row.capturedTexts().mid(1) : QStringList{line});
    }
  }
  return rows;
}

// The total line of a match block of the match scores.
QString TotalLineAfter(const QString& text, const QString& title) {
  const qsizetype block = text.indexOf(title);
  if (block < 0) return QStringLiteral("no block");
  const qsizetype total = text.indexOf(QLatin1String("Total Imps"), block);
  return text.mid(total, text.indexOf(QLatin1Char('\r'), total) - total);
}

}  // namespace

class ClubNightTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::UiFixture> f_;
  std::size_t off_lines_ = 0;

  int Event() const { return f_->program.store.CurrentEvent(); }

  void CreateTheEvent() {
    QWidget* menu = testing::StartToMainMenu(*f_);
    QVERIFY(menu != nullptr);
    Click(menu, "cmdTeamEvents");
    Click(TopLevel("frmEventList"), "cmdCreateEvent");
    QWidget* details = TopLevel("frmDetails");
    QVERIFY(details != nullptr);
    TypeText(Child<QLineEdit>(details, "txtClubName"), QStringLiteral("Harbour Bridge Club"));
    TypeText(Child<QLineEdit>(details, "txtEventName"), QStringLiteral("Club Night Teams"));
    PickByKeys(details, "cboMethod", QStringLiteral("Imps"));
    PickByKeys(details, "cboVPScale", QStringLiteral("WBF Continuous"));
    Tick(details, "chkConvertVPs", true);
    QCOMPARE(Child<QComboBox>(details, "cboBoardsPerMatch")->currentText(),
             QStringLiteral("Calculated from Movement"));
    Click(details, "cmdOK");
    QVERIFY2(TopLevel("frmEventMenu") != nullptr, f_->dialogs.LastShown().c_str());
  }

  void ChooseTheMovement() {
    Click(TopLevel("frmEventMenu"), "cmdSelectMovement");
    QWidget* screen = TopLevel("frmCreateMove");
    QVERIFY(screen != nullptr);
    PickByKeys(screen, "cboTeams", QStringLiteral("8"));
    auto* list = Child<QTreeWidget>(screen, "lvwMovements");
    QVERIFY(list->topLevelItemCount() > 0);
    QCOMPARE(list->topLevelItem(0)->text(6), QStringLiteral("M137"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(0)).center());
    QCOMPARE(Child<QComboBox>(screen, "cboBoards")->currentText(), QStringLiteral("32"));
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdOK");
    QVERIFY(TopLevel("frmEventMenu") != nullptr);
    f_->dialogs.ClearShown();  // the movement's confirmation
  }

  void TypeTeamNames() {
    Click(TopLevel("frmEventMenu"), "cmdPlayerNames");
    QWidget* screen = TopLevel("frmNames");
    QVERIFY(screen != nullptr);
    Tick(screen, "chkTeamNames", true);
    auto* grid = Child<EditableGrid>(screen, "grdNames");
    QCOMPARE(grid->rowCount(), 1 + kTeams);
    for (int t = 1; t <= kTeams; ++t) {
      ClickCell(grid, t, 1);
      QTest::keyClicks(grid, QString::fromLatin1(kTeamNames[t - 1]).left(1));
      QTest::keyClicks(grid->EditBox(), QString::fromLatin1(kTeamNames[t - 1]).mid(1));
      QTest::keyClick(grid->EditBox(), Qt::Key_Return);
      QCOMPARE(grid->item(t, 1)->text(), QString::fromLatin1(kTeamNames[t - 1]));
    }
    Click(screen, "cmdOK");
    QVERIFY(TopLevel("frmEventMenu") != nullptr);
    QCOMPARE(f_->program.store.ReadEventRecord(Event()).TeamNames(4), std::string("Dolphins"));
  }

  // The entry each line of a board gets.
  std::string EntryFor(int board, const ResultLine& line) {
    for (const Swing& swing : kSwings) {
      if (swing.board != board || swing.ns_team != line.NSTeam) continue;
      // The table above must be the movement's.
      if (swing.ew_team != line.EWTeam)
        qFatal("board %d: %d v %d", board, line.NSTeam, line.EWTeam);
      ++off_lines_;
      return "4s-1n";
    }
    return FlatEntry(board);
  }

  void TypeEveryResult() {
    Click(TopLevel("frmEventMenu"), "cmdEnterScores");
    auto* screen = qobject_cast<frmScores*>(TopLevel("frmScores"));
    QVERIFY(screen != nullptr);
    auto* boards = Child<QListWidget>(screen, "lstBoard");
    auto* grid = Child<QTableWidget>(screen, "grdScores");
    auto* box = Child<QLineEdit>(screen, "txtScore");
    QCOMPARE(boards->count(), kBoards);
    const BoardsRecord& results = f_->program.store.Boards(Event());
    for (int b = 1; b <= kBoards; ++b) {
      QTest::mouseClick(boards->viewport(), Qt::LeftButton, {},
                        boards->visualItemRect(boards->item(b - 1)).center());
      QCOMPARE(screen->CurrentBoard(), b);
      const int rows = grid->rowCount() - 1;
      for (int row = 1; row <= rows; ++row) {
        QCOMPARE(grid->currentRow(), row);
        const ResultLine& line = results.Result(b, screen->LineOfRow(row));
        QTest::keyClicks(box, QString::fromStdString(EntryFor(b, line)));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY2(f_->dialogs.Shown().empty(), f_->dialogs.LastShown().c_str());
      }
    }
    QCOMPARE(off_lines_, kSwings.size());
    Click(screen, "cmdReturn");
    QVERIFY(TopLevel("frmEventMenu") != nullptr);
  }

  // Runs the club print with every part to one "Print To" and gives back the file written.
  fs::path ClubPrint(const char* print_to) {
    QWidget* screen = TopLevel("frmReports");
    ClickRadio(screen, "optClubPrint");
    for (const char* part :
         {"chkCPCrossTable", "chkCPMatchScores", "chkCPTravellers", "chkCPScorecards"}) {
      Tick(screen, part, true);
    }
    ClickRadio(screen, print_to);
    const std::size_t opened = f_->shell.opened.size();
    const std::size_t shown = f_->shell.shown_files.size();
    Click(screen, "cmdDisplay");
    if (f_->shell.opened.size() > opened) return fs::path(f_->shell.opened.back());
    if (f_->shell.shown_files.size() > shown) return f_->shell.shown_files.back();
    qWarning("nothing shown; last message: %s", f_->dialogs.LastShown().c_str());
    return {};
  }

 private slots:
  void init() { f_ = std::make_unique<testing::UiFixture>(); }
  void cleanup() { f_.reset(); }

  void ClubNightFromNewEventToTheClubPrint() {
    // Each step stops the test when it failed: the next would meet the wrong window.
    for (void (ClubNightTest::*step)() :
         {&ClubNightTest::CreateTheEvent, &ClubNightTest::ChooseTheMovement,
          &ClubNightTest::TypeTeamNames, &ClubNightTest::TypeEveryResult}) {
      (this->*step)();
      if (QTest::currentTestFailed()) return;
    }

    Click(TopLevel("frmEventMenu"), "cmdReports");
    QVERIFY(TopLevel("frmReports") != nullptr);
    const fs::path page = ClubPrint("optWebTable");
    QVERIFY(!page.empty());
    const fs::path text = ClubPrint("optNotepad");
    QVERIFY(!text.empty());

    // The ranks, in both files, as worked out by hand.
    std::vector<QStringList> expected;
    for (std::size_t p = 0; p < kRanks.size(); ++p) {
      const int team = kRanks[p].team;
      expected.push_back({QString::number(p + 1), QString::number(team),
                          QString::fromLatin1(kTeamNames[static_cast<std::size_t>(team - 1)]),
                          QString::fromLatin1(kRanks[p].total), QStringLiteral("28")});
    }
    const QString html = QString::fromLatin1(testing::ReadFileBytes(page));
    QCOMPARE(HtmlRanks(html), expected);
    const QString notepad = QString::fromLatin1(testing::ReadFileBytes(text));
    QCOMPARE(TextRanks(notepad), expected);

    // Every part is there, and the matches that were not level read as worked out.
    for (const char* part : {"Ranks", "CrossTable", "MatchScores", "Travellers", "ScoreCards"}) {
      QVERIFY2(html.contains(QStringLiteral("<a name=%1>").arg(QLatin1String(part))), part);
    }
    for (const char* part :
         {"IMPs Cross Table", "VPs Cross Table",
          "Scoring: Imps->VPs(WBFC). VP Scale 4 Board Matches.", " BOARD 32", "Team 8  Harbour"}) {
      QVERIFY2(notepad.contains(QLatin1String(part)), part);
    }
    const struct {
      const char* match;
      const char* imps;
      const char* vps;
    } kMatches[] = {
        {"Team 1 v 2  ANCHORS v BEACONS", "Total Imps = 20 (20-0)", "Total VPs = 18.09-1.91"},
        {"Team 1 v 3  ANCHORS v COMPASS", "Total Imps = -10 (0-10)", "Total VPs = 5-15"},
        {"Team 4 v 5  DOLPHINS v ESTUARY", "Total Imps = 32 (32-0)", "Total VPs = 20-0"},
        {"Team 6 v 7  FATHOMS v GALLEONS", "Total Imps = 0 (10-10)", "Total VPs = 10-10"},
        {"Team 2 v 8  BEACONS v HARBOUR", "Total Imps = -10 (0-10)", "Total VPs = 5-15"},
        {"Team 3 v 6  COMPASS v FATHOMS", "Total Imps = -20 (0-20)", "Total VPs = 1.91-18.09"},
        {"Team 1 v 4  ANCHORS v DOLPHINS", "Total Imps = 0 (0-0)", "Total VPs = 10-10"},
    };
    for (const auto& m : kMatches) {
      const QString total = TotalLineAfter(notepad, QLatin1String(m.match));
      QVERIFY2(total.contains(QLatin1String(m.imps)) && total.contains(QLatin1String(m.vps)),
               qPrintable(QLatin1String(m.match) + ": " + total));
    }
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::ClubNightTest)
#include "club_night_test.moc"
