// The movement screen driven from the event menu of a new event: choosing,
// refusing, cards and descriptions, and the saved movement.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "base/program.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "settings/qt_settings_store.h"
#include "setup/movement.h"
#include "store/event_store.h"
#include "support/recording_shell.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/reports/move_cards_print.h"
#include "ui/start/program_windows.h"

namespace pontaro {
namespace {

using Fixture = testing::UiFixture;

using testing::Button;
using testing::Child;
using testing::Click;
using testing::ToPath;
using testing::TopLevel;

// Looks a control up by object name among all descendants of the window. A missing name stops the
// whole run through qFatal, so a renamed control fails loudly instead of being dereferenced as
// null later in the test.
template <typename T>
T* Control(QWidget* window, const char* name) {
  auto* control = window->findChild<T*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control %s on %s", name, qPrintable(window->objectName()));
  return control;
}

// Picks an entry of a list by its text, as the scorer does.
void Choose(QWidget* window, const char* combo_name, const QString& text) {
  auto* combo = Control<QComboBox>(window, combo_name);
  const int index = combo->findText(text);
  // findText gives -1 when no entry has exactly this text. The run stops here rather than passing
  // -1 on, which would silently clear the list's selection and let the test go on with no choice
  // made.
  if (index < 0) qFatal("no %s in %s", qPrintable(text), combo_name);
  combo->setCurrentIndex(index);
}

// The list of movements offered for the chosen number of tables; it stays empty until a team count
// is picked.
QTreeWidget* Movements(QWidget* screen) {
  return Control<QTreeWidget>(screen, "lvwMovements");
}

// Clicks at the centre of the row's rectangle on the viewport, so the screen's own click handling
// runs and fills the boards, rounds and options. Setting the current item directly would not go
// through that path. The row must exist and be laid out.
void ClickRow(QWidget* screen, int row) {
  QTreeWidget* list = Movements(screen);
  QTreeWidgetItem* item = list->topLevelItem(row);
  if (item == nullptr) qFatal("no movement row %d", row);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(item).center());
}

// Column 6 of each row holds the movement's reference. For 8 teams this gives M137, M135, R08,
// X08, in list order.
QStringList Refs(QWidget* screen) {
  QStringList refs;
  QTreeWidget* list = Movements(screen);
  for (int i = 0; i < list->topLevelItemCount(); ++i) refs << list->topLevelItem(i)->text(6);
  return refs;
}

// The text currently shown in the named list, or an empty string when it has no current entry.
QString Shown(QWidget* screen, const char* combo_name) {
  return Control<QComboBox>(screen, combo_name)->currentText();
}

}  // namespace

// Each private slot is one scenario run against a fresh fixture, so stored events never carry over
// from one slot to the next.
class CreateMoveScreenTest : public QObject {
  Q_OBJECT

 private:
  // Made by init before every slot and destroyed by cleanup after it.
  std::unique_ptr<Fixture> f_;

  // Start, the event list, "Create New Event": the new event's menu.
  QWidget* NewEventMenu() {
    // Each step can fail to open its window; returning null then lets the caller's QVERIFY report
    // it rather than crashing on a missing window.
    QWidget* menu = testing::StartToMainMenu(*f_);
    if (menu == nullptr) return nullptr;
    Click(menu, "cmdTeamEvents");
    Click(TopLevel("frmEventList"), "cmdCreateEvent");
    if (TopLevel("frmDetails") == nullptr) return nullptr;
    Click(TopLevel("frmDetails"), "cmdOK");  // a new event's defaults pass
    return TopLevel("frmEventMenu");
  }

  // Opening the movement screen closes the event menu, as the first test checks; the menu comes
  // back on OK or Cancel.
  QWidget* SelectMovement() {
    Click(TopLevel("frmEventMenu"), "cmdSelectMovement");
    return TopLevel("frmCreateMove");
  }

  // Event 1 is the one NewEventMenu creates, because each fixture starts with no events.
  EventRecord StoredEvent() const { return f_->program.store.ReadEventRecord(1); }

 private slots:
  void init() { f_ = std::make_unique<Fixture>(); }
  void cleanup() { f_.reset(); }

  void EightTeamsStandardIsSavedAndReopened() {
    QWidget* menu = NewEventMenu();
    QVERIFY(menu != nullptr);
    // Score entry stays disabled until a movement has been saved; the loop after OK checks that it
    // is enabled afterwards.
    QVERIFY(!Control<QPushButton>(menu, "cmdEnterScores")->isEnabled());
    QWidget* screen = SelectMovement();
    QVERIFY(screen != nullptr);
    QVERIFY(TopLevel("frmEventMenu") == nullptr);
    QCOMPARE(Movements(screen)->topLevelItemCount(), 0);
    // The boards list stays disabled until a movement row is chosen.
    QVERIFY(!Control<QComboBox>(screen, "cboBoards")->isEnabled());

    Choose(screen, "cboTeams", "8");
    QCOMPARE(Refs(screen), (QStringList{"M137", "M135", "R08", "X08"}));
    // Column 5 of the third row (R08) reads "Y".
    QCOMPARE(Movements(screen)->topLevelItem(2)->text(5), QStringLiteral("Y"));
    ClickRow(screen, 0);
    QCOMPARE(Shown(screen, "cboBoards"), QStringLiteral("32"));
    QCOMPARE(Shown(screen, "cboLowBoard"), QStringLiteral("1"));
    QCOMPARE(Shown(screen, "cboRounds"), QStringLiteral("7"));
    QVERIFY(Control<QComboBox>(screen, "cboRounds")->isEnabled());
    QVERIFY(Control<QCheckBox>(screen, "chkEWDownTwo")->isEnabled());
    // The ScoreBreak frame is hidden for row 0; clicking row 1 later shows it.
    QVERIFY(Control<QGroupBox>(screen, "fraScoreBreak")->isHidden());

    // The Yes is queued before the click so that it answers the confirmation OK raises. Shown()
    // then holds just that one message, whose figures match the lists above.
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdOK");
    QCOMPARE(f_->dialogs.Shown(),
             std::vector<std::string>{"Please confirm the Movement:\n\n- 8 Tables \n"
                                      "- 7 x 4-board Rounds \n- Boards 1 to 32 in play\n\n"
                                      "WARNING: All previous results will be deleted!"});
    menu = TopLevel("frmEventMenu");
    QVERIFY(menu != nullptr);
    QVERIFY(TopLevel("frmCreateMove") == nullptr);
    for (const char* button : {"cmdPlayerNames", "cmdEnterScores", "cmdReports"}) {
      QVERIFY2(Control<QPushButton>(menu, button)->isEnabled(), button);
    }

    // What reached the files, read back by a store of its own.
    EventStore stored(f_->program.store.Paths());
    stored.LoadEvent(1);
    const EventRecord& event = stored.Events(1);
    QCOMPARE(int{event.Teams}, 8);
    QCOMPARE(int{event.EventKind}, 7);
    QCOMPARE(int{event.Rounds}, 7);
    QCOMPARE(int{event.HighBoard}, 32);
    // Boards 1 and 17 get 8 and 6 expected results, and board 33 gets none, being past HighBoard
    // 32.
    QCOMPARE(int{event.ResultsPerBoard(1)}, 8);
    QCOMPARE(int{event.ResultsPerBoard(17)}, 6);
    QCOMPARE(int{event.ResultsPerBoard(33)}, 0);
    // Round 1: set 1 at tables 1 and 5.
    const ResultLine& first = stored.Boards(1).Result(1, 1);
    const ResultLine& second = stored.Boards(1).Result(1, 2);
    QCOMPARE((std::pair<int, int>{first.NSTeam, first.EWTeam}), (std::pair<int, int>{1, 2}));
    QCOMPARE((std::pair<int, int>{second.NSTeam, second.EWTeam}), (std::pair<int, int>{5, 6}));
    // Saving the movement writes the pairings only; every score starts as not entered.
    QCOMPARE(second.Score, kScoreNotEntered);

    // Opening again shows the stored movement; Cancel leaves it alone.
    screen = SelectMovement();
    QVERIFY(screen != nullptr);
    QCOMPARE(Shown(screen, "cboTeams"), QStringLiteral("8"));
    // On reopening, the stored movement's row is made current and its boards and rounds are shown
    // again.
    QCOMPARE(Movements(screen)->currentItem(), Movements(screen)->topLevelItem(0));
    QCOMPARE(Shown(screen, "cboBoards"), QStringLiteral("32"));
    QCOMPARE(Shown(screen, "cboRounds"), QStringLiteral("7"));
    // Row 1 shows the ScoreBreak frame, but Cancel discards the change. EventKind stays 7, and no
    // new dialog appears, so Shown() still holds only the first confirmation.
    ClickRow(screen, 1);
    QVERIFY(!Control<QGroupBox>(screen, "fraScoreBreak")->isHidden());
    Click(screen, "cmdCancel");
    QVERIFY(TopLevel("frmEventMenu") != nullptr);
    QCOMPARE(int{StoredEvent().EventKind}, 7);
    QCOMPARE(f_->dialogs.Shown().size(), std::size_t{1});
  }

  void RefusalsKeepTheScreenOpenAndTheEventUnchanged() {
    QVERIFY(NewEventMenu() != nullptr);
    QWidget* screen = SelectMovement();
    QVERIFY(screen != nullptr);
    Choose(screen, "cboTeams", "8");
    ClickRow(screen, 0);
    // EW down two is ticked before the rounds are changed. The confirmation for 3 rounds then
    // carries the "EW down 2 tables" line.
    Control<QCheckBox>(screen, "chkEWDownTwo")->click();
    Choose(screen, "cboRounds", "4");
    Click(screen, "cmdOK");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Incompatible Number of Rounds"));

    // Three rounds fit; declining the question keeps the screen.
    Choose(screen, "cboRounds", "3");
    // No keeps the screen open and saves nothing.
    f_->dialogs.QueueAnswer(Answer::No);
    Click(screen, "cmdOK");
    QVERIFY(
        f_->dialogs.LastShown().starts_with("Please confirm the Movement:\n\n- 8 Tables \n"
                                            "- 3 x 4-board Rounds \n"));
    QVERIFY(f_->dialogs.LastShown().find("\n- EW down 2 tables at start\n") != std::string::npos);
    QVERIFY(TopLevel("frmCreateMove") != nullptr);

    // ScoreBreak: the moves decide the rounds.
    ClickRow(screen, 1);
    QVERIFY(!Control<QGroupBox>(screen, "fraScoreBreak")->isHidden());
    QVERIFY(!Control<QCheckBox>(screen, "chkEWDownTwo")->isChecked());
    QCOMPARE(Shown(screen, "cboInitialMove"), QStringLiteral("Up 2"));
    QCOMPARE(Shown(screen, "cboLaterMove"), QStringLiteral("Up 3"));
    QCOMPARE(Control<QLabel>(screen, "lblLaterRounds")->text(), QStringLiteral("4"));
    QCOMPARE(Shown(screen, "cboRounds"), QStringLiteral("6"));
    QVERIFY(!Control<QComboBox>(screen, "cboRounds")->isEnabled());
    // Up 18 then Up 17 would need more than 30 rounds. The rounds list is left with no current
    // entry and shows the error as placeholder text.
    Choose(screen, "cboInitialMove", "Up 18");
    Choose(screen, "cboLaterMove", "Up 17");
    auto* rounds = Control<QComboBox>(screen, "cboRounds");
    QCOMPARE(rounds->currentIndex(), -1);
    QCOMPARE(rounds->placeholderText(), QStringLiteral("Error: No of Rounds > 30"));
    // Up 2 and Up 4 bring the rounds back to 6. OK still refuses, because both moves are even.
    Choose(screen, "cboInitialMove", "Up 2");
    Choose(screen, "cboLaterMove", "Up 4");
    QCOMPARE(Shown(screen, "cboRounds"), QStringLiteral("6"));
    Click(screen, "cmdOK");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Moves before/after break must be Odd/Even combination"));

    // The club's library is empty; a new list drops the selection.
    Control<QRadioButton>(screen, "optClub")->click();
    QCOMPARE(Movements(screen)->topLevelItemCount(), 0);
    QCOMPARE(f_->settings.Get("TS", "Select Movement", "optClub", ""), std::string("True"));
    Click(screen, "cmdPrintCards");
    QCOMPARE(f_->dialogs.LastShown(), std::string("No Movements for Number of Tables"));
    Click(screen, "cmdDescribe");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Movements File empty"));
    // Switching back to standard refills the list but leaves no row selected, so the line printer
    // and OK both ask for a selection.
    Control<QRadioButton>(screen, "optStandard")->click();
    Click(screen, "cmdLinePrinter");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Please select a Movement"));
    Click(screen, "cmdOK");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Please select a Movement"));

    // After every refusal the screen is still open, the event has no movement and no file was
    // shown.
    QVERIFY(TopLevel("frmCreateMove") != nullptr);
    QCOMPARE(StoredEvent().EventKind, kKindNoMovement);
    QVERIFY(f_->shell.shown_files.empty());
  }

  // Drives the movement functions directly, with no screen: row 1 of the 7-team standard list and
  // 28 boards. An empty string from CreateMoveCards means the cards were built.
  void LinePrinterCardsThreeToAPage() {
    MovementChoices choices;
    choices.teams = 7;
    MovementRow row;
    row.row_kind = RowKind::Standard;
    ItemClick(choices, row, 1);
    choices.boards = 28;
    Movement movement;
    QCOMPARE(CreateMoveCards(choices, movement), std::string());

    // The PDF goes to a temporary folder that is removed when dir leaves scope.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cards.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    MoveCardsPrint(printer, movement);
    const std::string pdf = testing::ReadFileBytes(ToPath(file));
    // Counts page objects by "/Type /Page" followed by a newline. The newline keeps "/Type /Pages"
    // from matching, since there the next character is "s".
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
         at = pdf.find("/Type /Page\n", at + 1)) {
      ++pages;
    }
    QCOMPARE(pages, std::size_t{3});  // tables 1-3, 4-6, 7
  }

  void CardsDescriptionsAndLibraryBoards() {
    QVERIFY(NewEventMenu() != nullptr);
    QWidget* screen = SelectMovement();
    QVERIFY(screen != nullptr);
    Choose(screen, "cboTeams", "7");
    // For 7 teams, row 0 fixes 28 boards and 6 rounds, and leaves both the rounds list and EW down
    // two disabled.
    QCOMPARE(Refs(screen), (QStringList{"M134", "M135", "R07"}));
    ClickRow(screen, 0);
    QCOMPARE(Shown(screen, "cboBoards"), QStringLiteral("28"));
    QCOMPARE(Shown(screen, "cboRounds"), QStringLiteral("6"));
    QVERIFY(!Control<QComboBox>(screen, "cboRounds")->isEnabled());
    QVERIFY(!Control<QCheckBox>(screen, "chkEWDownTwo")->isEnabled());

    Click(screen, "cmdPrintCards");
    QWidget* cards = TopLevel("frmFlex");
    QVERIFY(cards != nullptr);
    QCOMPARE(
        cards->windowTitle(),
        QStringLiteral("Move Cards 7 Tables:Odd Tables - American Whist, Tables In Single Line"));
    auto* grid = Child<QTableWidget>(cards, "grdFlex");
    // Cell (9, 4) is the tenth grid row, fifth column; it shows the last table's card.
    QCOMPARE(grid->item(9, 4)->text(), QStringLiteral("Table 7"));  // grid row 10
    cards->close();

    // Answering No to the line-printer question prints and shows nothing; that question is the
    // only dialog so far.
    f_->dialogs.QueueAnswer(Answer::No);
    Click(screen, "cmdLinePrinter");
    QCOMPARE(
        f_->dialogs.Shown(),
        std::vector<std::string>{
            "Confirm you wish to print the selected Movement Table Cards on the LinePrinter?"});
    QVERIFY(f_->shell.shown_files.empty());

    // The standard movement is described too, as is the library's.
    const std::filesystem::path described =
        f_->program.paths.program_folder / "Reports" / "MoveText.doc";
    Click(screen, "cmdDescribe");
    QVERIFY(f_->dialogs.LastShown() != "No Description Found");
    QCOMPARE(f_->shell.shown_files.back(), described);
    const std::string standard = testing::ReadFileBytes(described);
    QVERIFY(!standard.empty());
    ClickRow(screen, 2);
    Click(screen, "cmdDescribe");
    QCOMPARE(f_->shell.shown_files.back(), described);
    QVERIFY(!testing::ReadFileBytes(described).empty());
    QVERIFY(testing::ReadFileBytes(described) != standard);

    // A library movement of seven sets takes only multiples of seven boards.
    QCOMPARE(Shown(screen, "cboBoards"), QStringLiteral("28"));
    // 20 is not a multiple of seven, so OK lists the valid counts and the event still has no
    // movement.
    Choose(screen, "cboBoards", "20");
    Click(screen, "cmdOK");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Please set valid Number of Boards 14 21 28 35 42 49 56 63 "));
    QCOMPARE(StoredEvent().EventKind, kKindNoMovement);
  }
};

}  // namespace pontaro

// Generates main, which creates the application object and runs each private slot with init and
// cleanup around it.
QTEST_MAIN(pontaro::CreateMoveScreenTest)
#include "create_move_test.moc"
