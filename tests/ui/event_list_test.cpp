// The event list driven as the scorer meets it: from the main menu, through new
// events and their menu, to a combined event.

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "base/program.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "settings/qt_settings_store.h"
#include "support/recording_shell.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/start/frm_event_list.h"
#include "ui/start/program_windows.h"

namespace pontaro {
namespace {

using Fixture = testing::UiFixture;

using testing::Button;
using testing::Child;
using testing::Click;
using testing::TopLevel;

// Unlike the lookups that stop the run, this returns null when the list has no such child.
QTreeWidget* Rows(QWidget* list) {
  return list->findChild<QTreeWidget*>(QStringLiteral("lvwEvents"));
}

// The row of event n; null when it has none.
QTreeWidgetItem* RowOf(QWidget* list, int n) {
  QTreeWidget* rows = Rows(list);
  for (int i = 0; i < rows->topLevelItemCount(); ++i) {
    // Matches by the event number in column 0, not by position, so rows can be found after
    // sorting.
    if (rows->topLevelItem(i)->text(0).trimmed().toInt() == n) return rows->topLevelItem(i);
  }
  return nullptr;
}

// Clicks the row on the viewport so the list's own selection handling runs. A missing event stops
// the run.
void ClickRow(QWidget* list, int n) {
  QTreeWidget* rows = Rows(list);
  QTreeWidgetItem* item = RowOf(list, n);
  if (item == nullptr) qFatal("no row for event %d", n);
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier,
                    rows->visualItemRect(item).center());
}

std::string Text(const std::filesystem::path& file) {
  return testing::ReadFileBytes(file);
}

}  // namespace

class EventListScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;

  QWidget* StartToEventList() {
    QWidget* menu = testing::StartToMainMenu(*f_);
    if (menu == nullptr) return nullptr;
    QTest::mouseClick(Button(menu, "cmdTeamEvents"), Qt::LeftButton);
    return TopLevel("frmEventList");
  }

  // "Create New Event", give it teams as its Details screen would, and leave it.
  void CreateWithTeams(int expected, int teams) {
    // Expects the next free event number; the menu title and the store's current event must both
    // name it.
    QTest::mouseClick(Button(TopLevel("frmEventList"), "cmdCreateEvent"), Qt::LeftButton);
    QWidget* details = TopLevel("frmDetails");
    QVERIFY(details != nullptr);
    QTest::mouseClick(Button(details, "cmdOK"), Qt::LeftButton);  // a new event's defaults pass
    QWidget* menu = TopLevel("frmEventMenu");
    QVERIFY(menu != nullptr);
    QVERIFY(menu->windowTitle().startsWith(QStringLiteral("Event %1").arg(expected)));
    QCOMPARE(f_->program.store.CurrentEvent(), expected);
    // Teams are set in the store and backed up, so the list shows the count when it is rebuilt.
    f_->program.store.Events(expected).Teams = static_cast<int16_t>(teams);
    f_->program.store.BackupEvent(expected);
    QTest::mouseClick(Button(menu, "cmdExitEvent"), Qt::LeftButton);
    QVERIFY(TopLevel("frmEventList") != nullptr);
  }

 private slots:
  void init() { f_ = std::make_unique<Fixture>(); }
  void cleanup() { f_.reset(); }

  void CreateCombineAndRefuseToDeleteAComponent() {
    QWidget* list = StartToEventList();
    QVERIFY(list != nullptr);
    QCOMPARE(list->windowTitle(), QStringLiteral("Event History"));
    QCOMPARE(Rows(list)->topLevelItemCount(), 0);

    CreateWithTeams(1, 4);
    CreateWithTeams(2, 6);
    QCOMPARE(Rows(list)->topLevelItemCount(), 2);
    // Creating an event leaves a line in the program log.
    QVERIFY(Text(f_->program.paths.log_file).find("Created Event 2") != std::string::npos);

    // Plain clicks add rows to the selection and take them out again.
    auto* screen = static_cast<frmEventList*>(list);
    ClickRow(list, 1);
    ClickRow(list, 2);
    QCOMPARE(screen->SelectedEvents(), (std::vector<int>{1, 2}));
    ClickRow(list, 1);
    QCOMPARE(screen->SelectedEvents(), (std::vector<int>{2}));
    // A third click puts event 1 back, so both events are selected for combining.
    ClickRow(list, 1);

    // Yes answers the combine question. The second message reports the new multi-event, numbered 3
    // because 1 and 2 exist.
    f_->dialogs.QueueAnswer(Answer::Yes);
    QTest::mouseClick(Button(list, "cmdMergeSections"), Qt::LeftButton);
    QCOMPARE(f_->dialogs.Shown(),
             (std::vector<std::string>{"Combine Events 1 2 ?", "Combined to Multi-Event 3"}));
    QTreeWidgetItem* merged = RowOf(list, 3);
    QVERIFY(merged != nullptr);
    // The components column lists the merged events with a trailing space, as stored.
    QCOMPARE(merged->text(static_cast<int>(EventListColumn::kComponents)), QStringLiteral("1 2 "));
    QCOMPARE(merged->text(static_cast<int>(EventListColumn::kTb)).trimmed(), QStringLiteral("10"));
    // After combining, only the new event stays selected.
    QCOMPARE(screen->SelectedEvents(), std::vector<int>{3});

    // A section of the merged event stays.
    f_->dialogs.ClearShown();
    // Clicking 3 deselects it and clicking 1 selects it, leaving event 1 alone for deletion.
    ClickRow(list, 3);
    ClickRow(list, 1);
    QTest::mouseClick(Button(list, "cmdDeleteEvent"), Qt::LeftButton);
    QCOMPARE(f_->dialogs.Shown(),
             std::vector<std::string>{"Cannot delete Event 1 as it is used by Event 3"});
    QVERIFY(RowOf(list, 1) != nullptr);
    // The refused event is still in its slot.
    QCOMPARE(f_->program.store.ReadEventRecord(1).SlotNumber, 1);

    // The merged event opens at its menu.
    ClickRow(list, 1);
    ClickRow(list, 3);
    QTest::mouseClick(Button(list, "cmdRetrieveEvent"), Qt::LeftButton);
    QVERIFY(TopLevel("frmEventMenu") != nullptr);
    QCOMPARE(f_->program.store.CurrentEvent(), 3);
    // The program title names event 3, followed by three spaces.
    QVERIFY(f_->program.window_title.starts_with("Event 3   "));
  }

  // Whatever else is selected, the row double-clicked or entered is the one retrieved;
  // Escape leaves the list as its Return button does.
  void DoubleClickOrEnterRetrievesTheRowAndEscapeReturns() {
    QWidget* list = StartToEventList();
    QVERIFY(list != nullptr);
    CreateWithTeams(1, 4);
    CreateWithTeams(2, 6);
    QTreeWidget* rows = Rows(list);

    // Event 2 is selected first, so a second row is selected when event 1 is double-clicked.
    ClickRow(list, 2);
    // A double-click as the window system delivers it: click, press, double-click.
    const QPoint first = rows->visualItemRect(RowOf(list, 1)).center();
    ClickRow(list, 1);
    // The press before the double-click repeats the order in which the window system sends events.
    QTest::mousePress(rows->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    QVERIFY(TopLevel("frmEventMenu") != nullptr);
    QCOMPARE(f_->program.store.CurrentEvent(), 1);

    QTest::mouseClick(Button(TopLevel("frmEventMenu"), "cmdExitEvent"), Qt::LeftButton);
    rows->setFocus();
    // Makes event 2 current without changing the selection. Return then retrieves the current row,
    // not the selected ones.
    rows->setCurrentItem(RowOf(list, 2), 0, QItemSelectionModel::NoUpdate);
    QTest::keyClick(rows, Qt::Key_Return);
    QVERIFY(TopLevel("frmEventMenu") != nullptr);
    QCOMPARE(f_->program.store.CurrentEvent(), 2);

    QTest::mouseClick(Button(TopLevel("frmEventMenu"), "cmdExitEvent"), Qt::LeftButton);
    // Escape closes the list and returns to the main menu; no dialog was raised anywhere in this
    // scenario.
    QTest::keyClick(rows, Qt::Key_Escape);
    QVERIFY(TopLevel("frmMainMenu") != nullptr);
    QVERIFY(TopLevel("frmEventList") == nullptr);
    QVERIFY(f_->dialogs.Shown().empty());
  }

  // A new event reaches the files only through its Details screen's OK.
  void CancelledNewEventWritesNothing() {
    QWidget* list = StartToEventList();
    QVERIFY(list != nullptr);
    // The events file may not exist yet. Its existence and content are both compared after Cancel.
    const std::filesystem::path events = f_->program.store.Paths().events;
    const bool existed = std::filesystem::exists(events);
    const std::string before = existed ? Text(events) : std::string();
    QTest::mouseClick(Button(list, "cmdCreateEvent"), Qt::LeftButton);
    QWidget* details = TopLevel("frmDetails");
    QVERIFY(details != nullptr);
    QTest::mouseClick(Button(details, "cmdCancel"), Qt::LeftButton);
    QCOMPARE(std::filesystem::exists(events), existed);
    if (existed) QCOMPARE(Text(events), before);
    // Cancel still reaches the event menu; leaving it shows a list with no rows.
    QTest::mouseClick(Button(TopLevel("frmEventMenu"), "cmdExitEvent"), Qt::LeftButton);
    QCOMPARE(Rows(TopLevel("frmEventList"))->topLevelItemCount(), 0);
  }

  void SortsPrintsHelpsAndReturns() {
    QWidget* list = StartToEventList();
    QVERIFY(list != nullptr);
    CreateWithTeams(1, 4);
    CreateWithTeams(2, 4);
    QTreeWidget* rows = Rows(list);

    // Clicks just inside header section 0. With two events this puts event 2 first.
    QTest::mouseClick(rows->header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(rows->header()->sectionViewportPosition(0) + 5, 5));
    QCOMPARE(rows->topLevelItem(0)->text(0).trimmed(), QStringLiteral("2"));

    auto* date_order = list->findChild<QCheckBox*>(QStringLiteral("chkDateOrder"));
    date_order->click();
    // The date-order choice is saved at once, as "1".
    QCOMPARE(f_->settings.Get("TS", "EventList", "chkDateOrder", ""), std::string("1"));

    // The list goes to the grid print window, every column but the sort key.
    QTest::mouseClick(Button(list, "cmdPrintList"), Qt::LeftButton);
    QWidget* printed = TopLevel("frmFlex");
    QVERIFY(printed != nullptr);
    QCOMPARE(printed->windowTitle(), QStringLiteral("Events List"));
    auto* grid = Child<QTableWidget>(printed, "grdFlex");
    // The printed grid has 11 columns ending in Components, and as many rows as the list.
    QCOMPARE(grid->columnCount(), 11);
    QCOMPARE(grid->horizontalHeaderItem(10)->text(), QStringLiteral("Components"));
    QCOMPARE(grid->rowCount(), list->findChild<QTreeWidget*>()->topLevelItemCount());
    printed->close();
    // F9 shows the help text file through the shell.
    QTest::keyClick(list, Qt::Key_F9);
    QCOMPARE(
        f_->shell.shown_files,
        (std::vector<std::filesystem::path>{f_->program.paths.program_folder / "HelpFile.txt"}));

    QTest::mouseClick(Button(list, "cmdReturn"), Qt::LeftButton);
    QVERIFY(TopLevel("frmEventList") == nullptr);
    QVERIFY(TopLevel("frmMainMenu") != nullptr);
  }
};

}  // namespace pontaro

// Generates main, which runs each private slot with a fresh fixture.
QTEST_MAIN(pontaro::EventListScreenTest)
#include "event_list_test.moc"
