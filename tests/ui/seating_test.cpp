// The seating screen on a one-section event: seating players by clicks, the pairs
// written through to every board of the round, initialising and the line-up report.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "names/lineups.h"
#include "support/ui_fixture.h"
#include "ui/names/frm_seating.h"
#include "ui/reports/grid_window.h"

namespace pontaro {
namespace {

using testing::Child;
using testing::Click;

// Four teams on two tables, three rounds of four boards; team 1 sits North-South in
// rounds 1 and 3 and East-West in round 2.
struct Fixture : testing::UiFixture {
  Fixture() {
    const auto folder = HomePath();
    program.store.SetPaths(
        {folder / "TSEvents.dat", folder / "TSBoards.dat", folder / "TSContracts.dat"});
    EventRecord& event = program.store.Events(1);
    event.SlotNumber = 1;
    event.SectionName = "Red";
    event.Teams = 4;
    event.Rounds = 3;
    event.BoardsPerRound = 4;
    event.LowBoard = 1;
    event.HighBoard = 12;
    event.TeamNames(1) = "Lions";
    event.TeamNames(2) = "Tigers";
    event.PlayerNames(1, 1) = "Ann Able";
    event.PlayerNames(1, 2) = "Bob Baker";
    event.PlayerNames(1, 3) = "Cara Cole";
    event.PlayerNames(1, 4) = "Dan Dale";
    // Each row holds table, round, North-South team, East-West team and board set; set n covers
    // boards 4n-3 to 4n, so set 3 is boards 9 to 12.
    const int sittings[][5] = {{1, 1, 1, 2, 1}, {2, 1, 3, 4, 2}, {1, 2, 3, 1, 2},
                               {2, 2, 4, 2, 3}, {1, 3, 1, 4, 3}, {2, 3, 2, 3, 1}};
    BoardsRecord& boards = program.store.Boards(1);
    program.store.Contracts(1);
    for (const auto& s : sittings) {
      // The last index of Movement picks the field: 1 the North-South team, 2 the East-West team,
      // 3 the board set.
      event.Movement(s[0], s[1], 1) = static_cast<uint8_t>(s[2]);
      event.Movement(s[0], s[1], 2) = static_cast<uint8_t>(s[3]);
      event.Movement(s[0], s[1], 3) = static_cast<uint8_t>(s[4]);
      for (int b = 1 + (s[4] - 1) * 4; b <= s[4] * 4; ++b) {
        const int line = ++event.ResultsPerBoard(b);
        boards.Result(b, line).NSTeam = static_cast<int16_t>(s[2]);
        boards.Result(b, line).EWTeam = static_cast<int16_t>(s[3]);
      }
    }
    program.store.SetCurrentEvent(1);
    // Writing the event out first matters because SavedSeats reads only from disk.
    program.store.BackupEvent(1);
  }

  // North, South, East and West of one line of one board, as saved on disk.
  std::array<int, 4> SavedSeats(int board, int line) {
    // A second store opened on the same files sees only what the screen has written to disk.
    EventStore saved(program.store.Paths());
    saved.LoadEvent(1);
    const ContractLine& c = saved.Contracts(1).Contract(board, line);
    return {c.Player1NS, c.Player2NS, c.Player1EW, c.Player2EW};
  }
};

QStringList Texts(QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// The entry must match exactly. It is scrolled into view first so that the centre of its rectangle
// lies inside the viewport the click goes to.
void ClickEntry(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) qFatal("no entry %s", qPrintable(text));
  list->scrollToItem(found.first());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(found.first()).center());
}

}  // namespace

class SeatingScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;
  std::unique_ptr<frmSeating> screen_;

 private slots:
  // Each test gets a fresh event and screen. The wait for exposure lets clicks land on drawn
  // widgets.
  void init() {
    f_ = std::make_unique<Fixture>();
    screen_ = std::make_unique<frmSeating>(f_->program);
    screen_->Open();
    screen_->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
  }
  void cleanup() {
    // The screen goes first because it was built on f_->program.
    screen_.reset();
    f_.reset();
  }

  void SeatingByClicksWritesEveryBoardOfTheRound() {
    QWidget* s = screen_.get();
    QCOMPARE(Child<QComboBox>(s, "cboTeam")->itemText(2), QStringLiteral("3"));
    // Round 3 puts team 1 North-South at table 1 against team 4 on boards 9 to 12, so the
    // East-West labels stay empty.
    Child<QComboBox>(s, "cboRound")->setCurrentIndex(2);  // round 3: table 1, boards 9-12
    QCOMPARE(Child<QLabel>(s, "lblNSTable1")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLabel>(s, "lblNSBoards1")->text(), QStringLiteral("9-12"));
    QCOMPARE(Child<QLabel>(s, "lblNSvTeam1")->text(), QStringLiteral("4"));
    QCOMPARE(Child<QLabel>(s, "lblEWTable1")->text(), QString());  // no East-West seat

    auto* squad = Child<QListWidget>(s, "lstNSPlayers1");
    auto* pair = Child<QListWidget>(s, "lstNS1");
    // Entries read as a space, the player number, then the name. The first click seats North and
    // the second South, giving 3 and 1.
    ClickEntry(squad, QStringLiteral(" 3 Cara Cole"));
    ClickEntry(squad, QStringLiteral(" 1 Ann Able"));
    QCOMPARE(Texts(pair), (QStringList{" 3 Cara Cole", " 1 Ann Able"}));
    QVERIFY(!squad->isEnabled());  // two seated: the pair is full
    QVERIFY(!Texts(squad).contains(QStringLiteral(" 1 Ann Able")));
    // Team 1 has no East-West seat in round 3, so that squad list stays disabled.
    QVERIFY(!Child<QListWidget>(s, "lstEWPlayers1")->isEnabled());
    for (int board = 9; board <= 12; ++board) {
      QCOMPARE(f_->SavedSeats(board, 2), (std::array<int, 4>{3, 1, 0, 0}));
    }
    QCOMPARE(f_->SavedSeats(1, 1), (std::array<int, 4>{}));  // round 1 untouched

    // A seated player goes back to the squad; the other moves up to North.
    ClickEntry(pair, QStringLiteral(" 3 Cara Cole"));
    QVERIFY(squad->isEnabled());
    QVERIFY(Texts(squad).contains(QStringLiteral(" 3 Cara Cole")));
    // With Cara removed, Ann moves to the first North-South seat and the second seat goes back to
    // 0.
    QCOMPARE(f_->SavedSeats(12, 2), (std::array<int, 4>{1, 0, 0, 0}));

    // Back on round 3 after another round, the seated pair is read from the boards.
    Child<QComboBox>(s, "cboRound")->setCurrentIndex(1);
    QCOMPARE(Child<QLabel>(s, "lblEWTable1")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QListWidget>(s, "lstNS1")->count(), 0);
    Child<QComboBox>(s, "cboRound")->setCurrentIndex(2);
    QCOMPARE(Texts(pair), (QStringList{" 1 Ann Able"}));
  }

  void InitialiseThenPrintTheLineUp() {
    // The queued Yes answers the question Initialise asks before it acts.
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen_.get(), "cmdInitialise");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Initialisation Complete"));
    QCOMPARE(Texts(Child<QListWidget>(screen_.get(), "lstNS1")),
             (QStringList{" 1 Ann Able", " 2 Bob Baker"}));
    QCOMPARE(f_->SavedSeats(5, 2), (std::array<int, 4>{1, 2, 3, 4}));

    Click(screen_.get(), "cmdPrint");
    frmFlex* report = screen_->ReportWindow();
    QVERIFY(report != nullptr);
    const GridModel& grid = report->Grid();
    QCOMPARE(grid.Text(1, 0), std::string("Team 1            LIONS"));
    QCOMPARE(grid.Text(2, 3), std::string("North-South"));
    const std::vector<std::vector<std::string>> rounds = {
        {"1", "1", "1 Red", "Ann Able & Bob Baker", "", ""},
        {"1", "2", "", "", "1 Red", "Cara Cole & Dan Dale"},
        {"1", "3", "1 Red", "Ann Able & Bob Baker", "", ""},
    };
    // Three heading rows come before one row per round. Each round row gives table and round, then
    // the seat label and pair on whichever side team 1 sat, with the other side left empty.
    QCOMPARE(grid.Rows(), 6);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 6; ++c) {
        QCOMPARE(grid.Text(3 + r, c),
                 rounds[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      }
    }
    report->close();
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::SeatingScreenTest)
#include "seating_test.moc"
