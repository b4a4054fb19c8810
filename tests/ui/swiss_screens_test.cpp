// A Swiss event made on the "Create Move" screen and its next round asked for from the
// event menu.

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <memory>

#include "store/event_store.h"
#include "support/ui_fixture.h"
#include "swiss/swiss_rounds.h"

namespace pontaro {

using testing::Click;
using testing::TopLevel;

// One test drives the whole road: from the main menu to a new event, through a Swiss draw on the
// Create Move screen, and then to the next-round and redraw requests on the event menu.
class SwissScreensTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::UiFixture> f_;

  // Finds a child control by type and object name; when it is missing, qFatal stops the whole run,
  // so callers can use the pointer without checking it for null.
  template <typename T>
  static T* Control(QWidget* window, const char* name) {
    auto* control = window->findChild<T*>(QLatin1String(name));
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }

 private slots:
  void init() { f_ = std::make_unique<testing::UiFixture>(); }
  void cleanup() { f_.reset(); }

  void SwissChoiceDrawsRoundOneAndTheMenuDrawsTheNext() {
    QWidget* main_menu = testing::StartToMainMenu(*f_);
    QVERIFY(main_menu != nullptr);
    Click(main_menu, "cmdTeamEvents");
    Click(TopLevel("frmEventList"), "cmdCreateEvent");
    Click(TopLevel("frmDetails"), "cmdOK");
    QWidget* menu = TopLevel("frmEventMenu");
    QVERIFY(menu != nullptr);
    // A newly created event has no Swiss rounds, so the draw and redraw buttons stay hidden until
    // the Swiss choice is made.
    QVERIFY(Control<QPushButton>(menu, "cmdDrawNextRound")->isHidden());
    QVERIFY(Control<QPushButton>(menu, "cmdRedrawRound")->isHidden());

    Click(menu, "cmdSelectMovement");
    QWidget* screen = TopLevel("frmCreateMove");
    QVERIFY(screen != nullptr);
    auto* teams = Control<QComboBox>(screen, "cboTeams");
    // 6 teams and 3 rounds of 2 boards each; the stored event then has 3 rounds and HighBoard 6,
    // which is 3 rounds times 2 boards.
    teams->setCurrentIndex(teams->findText(QStringLiteral("6")));
    Control<QSpinBox>(screen, "spnSwissRounds")->setValue(3);
    Control<QSpinBox>(screen, "spnSwissBoards")->setValue(2);
    // The Yes goes to the question that the Swiss button asks; the text checked next is the last
    // dialog shown, which lists round one's matches and the cost of the draw.
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdSwiss");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("1, 1, 2\n2, 3, 4\n3, 5, 6\n1st v 2nd\n3rd v 4th\n5th v 6th\n"
                         "cost of the draw 3, top-down draw without constraints 3\n"));
    const EventRecord stored = f_->program.store.ReadEventRecord(1);
    QCOMPARE(stored.EventKind, kKindSwiss);
    QCOMPARE(static_cast<int>(stored.Rounds), 3);
    QCOMPARE(static_cast<int>(stored.HighBoard), 6);

    menu = TopLevel("frmEventMenu");
    QVERIFY(menu != nullptr);
    QVERIFY(!Control<QPushButton>(menu, "cmdDrawNextRound")->isHidden());
    // No result has been entered for round 1, so a request to draw the next round is refused with
    // a message.
    Click(menu, "cmdDrawNextRound");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Round 1 is not complete: enter every result first"));

    // No to the redraw question leaves round 1 as it was drawn: the movement cell for table 1,
    // round 1, entry 2 still equals the copy read before the request.
    f_->dialogs.QueueAnswer(Answer::No);
    Click(menu, "cmdRedrawRound");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Redraw Round 1? Its matches will be drawn again."));
    QCOMPARE(f_->program.store.ReadEventRecord(1).Movement(1, 1, 2), stored.Movement(1, 1, 2));
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::SwissScreensTest)
#include "swiss_screens_test.moc"
