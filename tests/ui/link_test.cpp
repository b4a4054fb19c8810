// The Links screen over a two-session event held in memory: choosing sections and
// ranges, the refusals of Add, deleting a row, saving, keeping positions, printing and
// returning.

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "setup/links.h"
#include "support/ui_fixture.h"
#include "ui/setup/frm_link.h"

namespace pontaro {
namespace {

using testing::Child;
using testing::Click;

class LinkScreenTest : public QObject {
  Q_OBJECT

  // Sections 1 (session 1) and 2 (session 2), both "Red" with 4 teams, under the
  // multi-session event 10.
  void TwoSessions() {
    // Points the event store at files in the home folder and the reports at Home/Reports.
    Program& program = f_->program;
    const auto home = f_->HomePath();
    program.store.SetPaths(
        {home / "TSEvents.dat", home / "TSBoards.dat", home / "TSContracts.dat"});
    program.paths.reports_folder = home / "Reports";
    EventStore& store = program.store;
    for (int n : {1, 2}) {
      EventRecord& section = store.Events(n);
      section.SlotNumber = static_cast<int16_t>(n);
      section.Components(1) = static_cast<uint8_t>(n);
      section.ComponentCount = 1;
      section.Session = static_cast<int16_t>(n);
      section.Teams = 4;
      section.SectionName = "Red";
      store.Boards(n);
      store.Contracts(n);
    }
    // Event 10 is the multi-session control event whose two components are sections 1 and 2, and
    // it becomes the current event before the screen opens.
    EventRecord& control = store.Events(10);
    control.SlotNumber = 10;
    control.EventKind = kKindMultiSession;
    control.ComponentCount = 2;
    control.Components(1) = 1;
    control.Components(2) = 2;
    control.Sessions = 2;
    control.Teams = 4;
    store.SetCurrentEvent(10);
    screen_ = std::make_unique<frmLink>(program);
    screen_->Open();
    screen_->show();
  }

  QTreeWidget* Grid() { return Child<QTreeWidget>(screen_.get(), "lvwLink"); }
  void Pick(const char* name, int index) {
    Child<QComboBox>(screen_.get(), name)->setCurrentIndex(index);
  }
  // Adds teams from_low..from_high moving to to_low..to_high (indexes from 0).
  void Add(int from_low, int from_high, int to_low, int to_high) {
    Pick("cboFromLow", from_low);
    Pick("cboFromHigh", from_high);
    Pick("cboToLow", to_low);
    Pick("cboToHigh", to_high);
    Click(screen_.get(), "cmdAdd");
  }
  // Joins the row's first five cells with '|', e.g. "1|Red|1-2|3-4|Red".
  QString Row(int i) {
    QStringList cells;
    for (int c = 0; c < 5; ++c) cells << Grid()->topLevelItem(i)->text(c);
    return cells.join('|');
  }
  std::string Shown() { return f_->dialogs.LastShown(); }

 private slots:
  void init() { f_ = std::make_unique<testing::UiFixture>(); }
  void cleanup() {
    // The screen was built on f_'s program, so it is destroyed first.
    screen_.reset();
    f_.reset();
  }

  void AddsRefusesDeletesAndSaves() {
    TwoSessions();
    auto* from = Child<QComboBox>(screen_.get(), "cboSession");
    auto* to = Child<QComboBox>(screen_.get(), "cboNextSession");
    // Only session 1 can be a source. The next session is fixed at 2, so its combo is disabled.
    QCOMPARE(from->count(), 1);
    QCOMPARE(to->count(), 2);
    QVERIFY(!to->isEnabled());
    QCOMPARE(to->currentText(), QStringLiteral("2"));
    QCOMPARE(Grid()->topLevelItemCount(), 0);
    QVERIFY(Grid()->isSortingEnabled());

    Click(screen_.get(), "cmdAdd");
    QCOMPARE(Shown(), std::string("Error -Please set the Low and High range values"));
    Child<QListWidget>(screen_.get(), "lstSect")->setCurrentRow(0);
    Child<QListWidget>(screen_.get(), "lstNextSect")->setCurrentRow(0);
    auto* high = Child<QComboBox>(screen_.get(), "cboFromHigh");
    QCOMPARE(high->count(), 4);
    // The team combos hold padded numbers " 1" to " 4" and default to the full range.
    QCOMPARE(high->currentText(), QStringLiteral(" 4"));
    QCOMPARE(Child<QComboBox>(screen_.get(), "cboFromLow")->currentText(), QStringLiteral(" 1"));

    // Teams 1-4 cannot move to 1-3 because the ranges differ in size. Then 1-2 go to 3-4, 3-4 go
    // to 1-2, and team 1 goes to team 1 again.
    Add(0, 3, 0, 2);
    QCOMPARE(Shown(), std::string("Error - Different Ranges"));
    Add(0, 1, 2, 3);
    Add(2, 3, 0, 1);
    Add(0, 0, 0, 0);
    QCOMPARE(Grid()->topLevelItemCount(), 3);
    QCOMPARE(Row(0), QStringLiteral("1|Red|1-2|3-4|Red"));
    Click(screen_.get(), "cmdSave");
    QCOMPARE(Shown(), std::string("Error: Line 3 Duplicated From Link for Team 1"));
    QVERIFY(!Linked(f_->program.store, 10));

    // A click on a row takes it away.
    const QRect last = Grid()->visualItemRect(Grid()->topLevelItem(2));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, last.center());
    QCOMPARE(Grid()->topLevelItemCount(), 2);
    Click(screen_.get(), "cmdSave");
    QCOMPARE(Shown(), std::string("Session 1 to 2 Line Movement saved"));
    // Once the duplicate is gone, the save succeeds. Team 1 of session 1 moving to team 3 gives
    // TeamLink(2, 3) == 1.
    QCOMPARE(SetLinks(f_->program.store, 10).TeamLink(2, 3), 1);

    // Reopened, the saved movement is listed again.
    screen_->Open();
    QCOMPARE(Grid()->topLevelItemCount(), 2);
    // With sorting on, the 3-4 to 1-2 line lists second.
    QCOMPARE(Row(1), QStringLiteral("1|Red|3-4|1-2|Red"));

    Click(screen_.get(), "cmdDisplayLinks");
    // The links report is written to Reports/Links.txt and shown.
    QCOMPARE(f_->shell.shown_files.back(), f_->HomePath() / "Reports" / "Links.txt");

    QSignalSpy left(screen_.get(), &frmLink::returned);
    Click(screen_.get(), "cmdReturn");
    QCOMPARE(left.count(), 1);
    QCOMPARE(Shown(),
             std::string("All Line Movements set and Session 1 names copied to later Sessions"));
    QVERIFY(!screen_->isVisible());
  }

  void KeepsPositionsAndAsksBeforeLeavingUnlinked() {
    TwoSessions();
    QSignalSpy left(screen_.get(), &frmLink::returned);
    // The queued No answers the question about leaving with no movement set, so the screen stays
    // open and returned is not emitted.
    f_->dialogs.QueueAnswer(Answer::No);
    Click(screen_.get(), "cmdReturn");
    QCOMPARE(left.count(), 0);
    QVERIFY(screen_->isVisible());

    f_->dialogs.QueueAnswer(Answer::Yes);
    // After the confirmation, "No Change" adds one line that keeps all four teams in place.
    // Returning then sets LinksSet on event 10.
    Click(screen_.get(), "cmdNoChange");
    QCOMPARE(Grid()->topLevelItemCount(), 1);
    QCOMPARE(Row(0), QStringLiteral("1|Red|1-4|1-4|Red"));
    Click(screen_.get(), "cmdReturn");
    QCOMPARE(left.count(), 1);
    QCOMPARE(f_->program.store.ReadEventRecord(10).LinksSet, kTrue);
  }

 private:
  std::unique_ptr<testing::UiFixture> f_;
  std::unique_ptr<frmLink> screen_;
};

}  // namespace
}  // namespace pontaro

// Runs every private slot with a fresh fixture. The moc include is needed for the Q_OBJECT class
// in this file.
QTEST_MAIN(pontaro::LinkScreenTest)
#include "link_test.moc"
