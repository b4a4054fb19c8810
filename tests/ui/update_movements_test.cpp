// The movements library screen from the main menu: a movement built card by card,
// added, edited and deleted.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "support/test_support.h"
#include "support/ui_fixture.h"

namespace pontaro {
namespace {

using testing::Child;
using testing::Click;
using testing::TopLevel;

// findText returns -1 when no entry matches exactly, and setCurrentIndex(-1) leaves the combo box
// with no selection.
void Choose(QWidget* screen, const char* combo_name, const QString& text) {
  auto* combo = Child<QComboBox>(screen, combo_name);
  combo->setCurrentIndex(combo->findText(text));
}

QTreeWidget* Movements(QWidget* screen) {
  return Child<QTreeWidget>(screen, "lvwMovements");
}

// The list's row whose reference is ref, selected.
bool SelectRef(QWidget* screen, const QString& ref) {
  // Column 5 holds the reference; the function returns false when no row matches, which the tests
  // use to prove a movement is gone.
  QTreeWidget* list = Movements(screen);
  for (int k = 0; k < list->topLevelItemCount(); ++k) {
    if (list->topLevelItem(k)->text(5) == ref) {
      list->setCurrentItem(list->topLevelItem(k));
      return true;
    }
  }
  return false;
}

QTableWidget* Card(QWidget* screen) {
  return Child<QTableWidget>(screen, "grdCard");
}

QTableWidget* Sets(QWidget* screen) {
  return Child<QTableWidget>(screen, "grdSets");
}

// A column of the card's rounds, from round 1.
QStringList Column(QTableWidget* grid, int column) {
  QStringList texts;
  // Row 0 is a heading row, so rounds start at row 1; a card of 3 rounds has a rowCount of 4.
  for (int row = 1; row < grid->rowCount(); ++row) texts << grid->item(row, column)->text();
  return texts;
}

// Types a team into a cell and leaves it, as the scorer does.
void TypeTeam(QWidget* screen, int round, int column, const QString& team) {
  QTableWidget* card = Card(screen);
  // Making another cell current after the text is set is what makes the card handle the entry, as
  // leaving a cell does when a person types; column 1 moves to column 2, and any other column
  // moves to column 1.
  card->setCurrentCell(round, column);
  card->item(round, column)->setText(team);
  card->setCurrentCell(round, column == 1 ? 2 : 1);
}

// Opens the set drop-down over a round's set cell and chooses an entry.
void ChooseSet(QWidget* screen, int round, int entry) {
  QTableWidget* sets = Sets(screen);
  // Clicks the centre of the round's cell in the sets grid so the screen places its drop-down
  // there, then closes the popup and emits activated, since setCurrentIndex alone does not emit
  // that signal.
  QTest::mouseClick(sets->viewport(), Qt::LeftButton, Qt::NoModifier,
                    sets->visualItemRect(sets->item(round, 0)).center());
  auto* drop_down = Child<QComboBox>(screen, "cboSet");
  drop_down->hidePopup();
  drop_down->setCurrentIndex(entry);
  emit drop_down->activated(entry);
}

}  // namespace

// Each test opens the movements library from the main menu, with a fixture that keeps its files in
// the home folder.
class UpdateMovementsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::UiFixture> f_;

  // The club movements file is written before the library opens, so the screen reads the given
  // contents; the empty default leaves the club with no movements.
  QWidget* OpenLibrary(const std::string& club_library = "") {
    QWidget* menu = testing::StartToMainMenu(*f_);
    if (menu == nullptr) return nullptr;
    testing::WriteFileBytes(f_->program.paths.user_movements_file, club_library);
    Click(menu, "cmdMovementLibrary");
    return TopLevel("frmUpdateMovements");
  }

  // Switches to the second tab, chooses tables, rounds, sets and boards by their texts, and
  // presses Next to build table 1's card.
  void SetUpCards(QWidget* screen, const char* tables, const char* rounds, const char* sets,
                  const char* boards) {
    Child<QTabWidget>(screen, "tabMovements")->setCurrentIndex(1);
    Choose(screen, "cboTables", tables);
    Choose(screen, "cboRounds", rounds);
    Choose(screen, "cboSets", sets);
    Choose(screen, "cboBoards", boards);
    Click(screen, "cmdNext");
  }

 private slots:
  void init() {
    f_ = std::make_unique<testing::UiFixture>();
    f_->KeepFilesInHome();
  }
  void cleanup() { f_.reset(); }

  void CardsFillTheirLaterRounds() {
    // Fewer boards than any supplied movement: listed first, not after "39".
    QWidget* screen = OpenLibrary("Short\r\n5,2,4,2,1\r\n1,2,1\r\n2,1,1\r\n");
    QVERIFY(screen != nullptr);
    QTreeWidget* list = Movements(screen);
    QVERIFY(list->topLevelItemCount() > 2);
    QVERIFY(list->selectedItems().isEmpty());
    // A click on a heading sorts by its numbers, each click reversing the order.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
      // Column 2 is compared as integers, so "5" must come before "39", which plain text order
      // would not give.
      list->sortByColumn(2, order);
      for (int k = 1; k < list->topLevelItemCount(); ++k) {
        const int before = list->topLevelItem(k - 1)->text(2).toInt();
        const int after = list->topLevelItem(k)->text(2).toInt();
        QVERIFY(order == Qt::AscendingOrder ? before <= after : before >= after);
      }
    }
    // After the descending sort, the "Short" movement is the last row.
    QCOMPARE(list->topLevelItem(list->topLevelItemCount() - 1)->text(6), QStringLiteral("Short"));

    Click(screen, "cmdNext");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Tables/Boards/Sets/Rounds must be specified"));
    // 4 tables, 3 rounds, 2 sets and 3 boards: the card gets a heading row plus 3 round rows, so
    // its rowCount is 4.
    SetUpCards(screen, "4", "3", "2", "3");
    QCOMPARE(Child<QLabel>(screen, "lblTable")->text(), QStringLiteral("Table 1"));
    QCOMPARE(Child<QPushButton>(screen, "cmdNext")->text(), QStringLiteral("Next Table Card"));
    QVERIFY(!Child<QComboBox>(screen, "cboTables")->isEnabled());
    QCOMPARE(Card(screen)->rowCount(), 4);

    // Choosing the first set for round 1 fills the later rounds in turn with two sets of 3 boards:
    // 1-3, 4-6, then 1-3 again.
    ChooseSet(screen, 1, 0);
    QCOMPARE(Column(Sets(screen), 0), (QStringList{"1-3", "4-6", "1-3"}));
    Child<QCheckBox>(screen, "chkNSUp")->setChecked(true);
    // With NS up, team 3 in round 1 fills the later rounds by counting up and wrapping at 4
    // tables: 3, 4, 1.
    TypeTeam(screen, 1, 1, "3");
    QCOMPARE(Column(Card(screen), 1), (QStringList{"3", "4", "1"}));
    // 5 is larger than the 4 tables, so the entry is refused with a range message; the test then
    // empties the cell itself.
    TypeTeam(screen, 1, 2, "5");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Invalid Entry - must be between 1 and 4"));
    Card(screen)->item(1, 2)->setText(QString());
    // With the Sets box ticked, the sets column shows set letters instead of board ranges.
    Child<QCheckBox>(screen, "chkSets")->setChecked(true);
    QCOMPARE(Column(Sets(screen), 0), (QStringList{"Set A", "Set B", "Set A"}));

    // An empty East-West cell: Yes moves on all the same.
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdNext");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Non-Numeric Team  at Table 1. Move To Next Board?"));
    QCOMPARE(Child<QLabel>(screen, "lblTable")->text(), QStringLiteral("Table 2"));

    f_->dialogs.QueueAnswer(Answer::Yes);
    // Restart, confirmed, returns to set-up: Next shows its first caption again, the table choice
    // is enabled again and the card is hidden.
    Click(screen, "cmdRestart");
    QCOMPARE(Child<QPushButton>(screen, "cmdNext")->text(), QStringLiteral("Set Table Cards"));
    QVERIFY(Child<QComboBox>(screen, "cboTables")->isEnabled());
    QVERIFY(Card(screen)->isHidden());
  }

  void MovementIsAddedEditedAndDeleted() {
    QWidget* screen = OpenLibrary();
    QVERIFY(screen != nullptr);
    Child<QCheckBox>(screen, "chkSets")->setChecked(true);
    Click(screen, "cmdDelete");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Please select a Movement"));
    // R04 is a supplied movement, so the delete request is refused.
    QVERIFY(SelectRef(screen, "R04"));
    Click(screen, "cmdDelete");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Supplied System Movement may not be deleted"));
    // Print Description passes exactly one file to the shell to show, and that file holds the
    // movement's description.
    Click(screen, "cmdPrintDescription");
    QCOMPARE(f_->shell.shown_files.size(), std::size_t{1});
    QVERIFY(testing::ReadFileBytes(f_->shell.shown_files[0]).find("Round Robin, 4 Teams") !=
            std::string::npos);
    Click(screen, "cmdPrintCards");
    QWidget* cards = TopLevel("frmFlex");
    QVERIFY(cards != nullptr);
    QCOMPARE(
        cards->windowTitle(),
        QStringLiteral("Move Cards 4 Tables:Round Robin, 4 Teams, 3 Matches, Duplicated Boards"));
    cards->close();

    // 2 tables, 1 round, 1 set and 2 boards: two cards are filled, team 1 against 2 at table 1 and
    // team 2 against 1 at table 2.
    SetUpCards(screen, "2", "1", "1", "2");
    TypeTeam(screen, 1, 1, "1");
    TypeTeam(screen, 1, 2, "2");
    ChooseSet(screen, 1, 0);
    Click(screen, "cmdNext");
    TypeTeam(screen, 1, 1, "2");
    TypeTeam(screen, 1, 2, "1");
    ChooseSet(screen, 1, 0);
    Child<QLineEdit>(screen, "txtName")->setText(QStringLiteral("[U1] Two tables"));
    Child<QPlainTextEdit>(screen, "txtDescription")->setPlainText(QStringLiteral("One match."));
    Movements(screen)->clearSelection();
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdAdd");
    QCOMPARE(f_->dialogs.LastShown(), std::string("User Movement has been added"));
    // The "[U1]" at the start of the name becomes the reference U1 in the list.
    QVERIFY(SelectRef(screen, "U1"));

    // Edited, then added again: the one retrieved may go.
    f_->dialogs.QueueAnswer(Answer::Yes);
    // Edit, confirmed, loads the selected movement back into the card tab with its name, teams and
    // set.
    Click(screen, "cmdEdit");
    QCOMPARE(Child<QTabWidget>(screen, "tabMovements")->currentIndex(), 1);
    QCOMPARE(Child<QLineEdit>(screen, "txtName")->text(), QStringLiteral("[U1] Two tables"));
    QCOMPARE(Column(Card(screen), 1), QStringList{"1"});
    QCOMPARE(Column(Sets(screen), 0), QStringList{"Set A"});
    Child<QLineEdit>(screen, "txtName")->setText(QStringLiteral("[U2] Two tables again"));
    // Two answers are queued: one Yes for the add and one for deleting the retrieved U1, so
    // afterwards U1 is gone and U2 is listed.
    f_->dialogs.QueueAnswer(Answer::Yes);
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdAdd");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Delete previously retrieved movement (Two tables) ?"));
    QVERIFY(!SelectRef(screen, "U1"));
    QVERIFY(SelectRef(screen, "U2"));

    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdDelete");
    QVERIFY(!SelectRef(screen, "U2"));
    // Once U2 is deleted, the club movements file is empty again, as it was when the library
    // opened.
    QCOMPARE(testing::ReadFileBytes(f_->program.paths.user_movements_file), std::string());

    Click(screen, "cmdReturn");
    QVERIFY(TopLevel("frmMainMenu") != nullptr);
    // Returning to the main menu stores the Sets box's state, "1", under KVR's UpdateMovements
    // chkSets key.
    QCOMPARE(f_->settings.Get("KVR", "UpdateMovements", "chkSets", "0"), std::string("1"));
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::UpdateMovementsTest)
#include "update_movements_test.moc"
