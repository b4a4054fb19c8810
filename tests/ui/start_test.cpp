// The road from the start window to the menus, driven as the user meets it.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "base/program.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/scripted_dialogs.h"
#include "settings/ansi_text.h"
#include "settings/qt_settings_store.h"
#include "support/recording_shell.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/start/frm_event_menu.h"
#include "ui/start/frm_main_menu.h"
#include "ui/start/program_screen.h"
#include "ui/start/program_windows.h"

namespace pontaro {
namespace {

using Fixture = testing::UiFixture;

using testing::Button;
using testing::Child;
using testing::Click;
using testing::TopLevel;

// Returns the text of the QLabel with this object name, or an empty QString when there is no such
// label, so a missing label fails the comparison instead of crashing the test.
QString LabelText(QWidget* window, const char* name) {
  auto* label = window->findChild<QLabel*>(QLatin1String(name));
  return label != nullptr ? label->text() : QString();
}

}  // namespace

// Qt Test runs each private slot as a test and calls init before it and cleanup after it, so every
// test starts from its own fresh fixture.
class StartTest : public QObject {
  Q_OBJECT

 private:
  // Built in init and destroyed in cleanup, so no window, setting or queued dialog answer carries
  // over from one test to the next.
  std::unique_ptr<Fixture> f_;

  // Drives the fixture from the start window to the main menu through the shared helper, and fails
  // the current test if the helper returns null.
  void StartToMainMenu() { QVERIFY(testing::StartToMainMenu(*f_) != nullptr); }

 private slots:
  void init() { f_ = std::make_unique<Fixture>(); }
  void cleanup() { f_.reset(); }

  // A window position is stored before ProgramWindows is built, so the main menu's placement can
  // be checked later; Start returning true means the start window is up.
  void StartWindowThenMainMenu() {
    f_->settings.Set("TS", "FormPosition", "Left", "40");
    f_->settings.Set("TS", "FormPosition", "Top", "30");
    f_->windows = std::make_unique<ProgramWindows>(f_->program);
    QVERIFY(f_->windows->Start());

    // The start window must stay on top and show the product, supplier and version lines; the
    // version line follows kVersionText, so it needs no edit when the version changes.
    QWidget* splash = TopLevel("frmSplash");
    QVERIFY(splash != nullptr);
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(LabelText(splash, "lblProductName"), QStringLiteral("Pontaro Teams"));
    QCOMPARE(LabelText(splash, "lblSupplier"), QStringLiteral("Supplied by TAV"));
    QCOMPARE(LabelText(splash, "lblVersion"), QStringLiteral("Version ") + kVersionText);
    // Start-up has not run while the start window shows.
    QVERIFY(!std::filesystem::exists(f_->HomePath() / "Reports"));

    // Waits up to ten seconds for the start window to hand over to the main menu; the Reports
    // folder exists only after this point, so start-up work runs after the start window, not while
    // it shows.
    QTRY_VERIFY_WITH_TIMEOUT(TopLevel("frmMainMenu") != nullptr, 10000);
    QVERIFY(TopLevel("frmSplash") == nullptr);
    QVERIFY(std::filesystem::exists(f_->HomePath() / "Reports"));

    QWidget* menu = TopLevel("frmMainMenu");
    QCOMPARE(menu->windowTitle(),
             QStringLiteral("Pontaro Teams ") + kVersionText +
                 QStringLiteral(". For support, please Email support@pontaro.example"));
    // The menu reappears at the Left 40, Top 30 position stored at the start of the test.
    QCOMPARE(menu->pos(), QPoint(40, 30));
    // The version label must stay in the form but hidden; if the label were removed, findChild
    // would return null and this line would crash.
    QVERIFY(!menu->findChild<QLabel*>(QStringLiteral("lblVersion"))->isVisible());

    // Every button in order under Tab, each with its own caption.
    const std::pair<const char*, const char*> expected[] = {
        {"cmdTeamEvents", "Team Events"},
        {"cmdPlayerDatabase", "Player Database"},
        {"cmdMovementLibrary", "Movement Library"},
        {"cmdImportExport", "Import/Export Event"},
        {"cmdMasterpoints", "Masterpoints"},
        {"cmdAdministration", "Administration"},
        {"cmdExit", "Exit"},
    };
    // Walks the focus chain from the first button; each step must land on the next expected name,
    // accept Tab focus and carry its caption once PlainCaption is applied, so a button out of
    // order fails at the name comparison.
    QWidget* focus = Button(menu, "cmdTeamEvents");
    for (const auto& [name, caption] : expected) {
      QCOMPARE(focus->objectName(), QLatin1String(name));
      QVERIFY(focus->focusPolicy() & Qt::TabFocus);
      QCOMPARE(PlainCaption(Button(menu, name)->text()), QLatin1String(caption));
      focus = focus->nextInFocusChain();
    }
    // No dialog appears anywhere on the road from the start window to the menu.
    QVERIFY(f_->dialogs.Shown().empty());
  }

  // For each event kind this sets the current event's kind and title, opens the event menu and
  // checks ten buttons against that kind's string of flags.
  void EventMenuFollowsEventKind() {
    StartToMainMenu();
    // The unit name set here decides the scoring button's caption, which reads "<unit> Scoring".
    f_->program.bridge_unit = "Bridgemate";

    // Enabled: Event Details, Player Names, Seating Lineup, Select Movement,
    // MultiSession Links, Enter Scores, unit scoring, Properties, Reports, Exit Event.
    const char* names[] = {"cmdEventDetails",   "cmdPlayerNames",       "cmdSeatingLineup",
                           "cmdSelectMovement", "cmdMultiSessionLinks", "cmdEnterScores",
                           "cmdBridgeUnit",     "cmdProperties",        "cmdReports",
                           "cmdExitEvent"};
    // Each enabled string has exactly ten characters, one for each entry of names in order; for
    // example "1001000001" enables only Event Details, Select Movement and Exit Event.
    const struct {
      int kind;
      const char* enabled;
    } cases[] = {
        {99, "1001000001"},  // no movement yet
        {5, "1111011111"},   // a single event with a movement
        {10, "1110111111"},  // multi-session control event
        {9, "1110011111"},   // multi-section control event
    };
    for (const auto& row : cases) {
      // The kind is written into the stored record for slot 1, and SetCurrentEvent then makes that
      // record current, so the menu reads the kind that was just set.
      f_->program.store.Events(1).EventKind = static_cast<uint8_t>(row.kind);
      f_->program.store.SetCurrentEvent(1);
      // Opening the event list (after each round below) clears the header texts.
      f_->program.window_title = "Event 1: Club A & B Spring 14/12/2026";
      // The event menu replaces whatever is showing, which is the main menu in the first round and
      // the event list in later rounds; its title comes from program.window_title.
      f_->windows->ShowEventMenu();
      QWidget* menu = TopLevel("frmEventMenu");
      QVERIFY(menu != nullptr);
      QVERIFY(TopLevel("frmMainMenu") == nullptr);
      QCOMPARE(menu->windowTitle(), QStringLiteral("Event 1: Club A & B Spring 14/12/2026"));
      QCOMPARE(PlainCaption(Button(menu, "cmdBridgeUnit")->text()),
               QStringLiteral("Bridgemate Scoring"));
      // Assignments and Match Results stay hidden for every kind tested here.
      QVERIFY(Button(menu, "cmdAssignments")->isHidden());
      QVERIFY(Button(menu, "cmdMatchResults")->isHidden());
      for (int i = 0; i < 10; ++i) {
        const bool expected = row.enabled[i] == '1';
        // QFAIL names the kind and the button that differ, which a bare comparison of two booleans
        // would not show.
        if (Button(menu, names[i])->isEnabled() != expected) {
          QFAIL(qPrintable(QStringLiteral("EventKind %1: %2 should be %3")
                               .arg(row.kind)
                               .arg(QLatin1String(names[i]))
                               .arg(expected ? "enabled" : "disabled")));
        }
      }
      // Leaving the event returns to the event list, never to nothing.
      QTest::mouseClick(Button(menu, "cmdExitEvent"), Qt::LeftButton);
      // Exit Event leads to the event list, which is why each round sets the title again before it
      // opens the menu.
      QVERIFY(TopLevel("frmEventMenu") == nullptr);
      QVERIFY(TopLevel("frmEventList") != nullptr);
    }
  }

  // Every screen of the main menu is built: none carries the not-available mark.
  void MenuScreensAreEnabled() {
    StartToMainMenu();
    QWidget* menu = TopLevel("frmMainMenu");
    // QVERIFY2 passes the button name as the failure message, so a failing check names the button
    // at fault.
    for (const char* name : {"cmdMovementLibrary", "cmdImportExport", "cmdAdministration"}) {
      QVERIFY2(Button(menu, name)->isEnabled(), name);
      QVERIFY2(Button(menu, name)->toolTip().isEmpty(), name);
    }
    QVERIFY(Button(menu, "cmdTeamEvents")->toolTip().isEmpty());

    // Kind 5 is the single event with a movement used in the previous test; its Properties button
    // must also be enabled and carry no tooltip.
    f_->program.store.Events(1).EventKind = 5;
    f_->program.store.SetCurrentEvent(1);
    f_->windows->ShowEventMenu();
    QWidget* event_menu = TopLevel("frmEventMenu");
    QVERIFY(Button(event_menu, "cmdProperties")->isEnabled());
    QVERIFY(Button(event_menu, "cmdProperties")->toolTip().isEmpty());
    QVERIFY(f_->dialogs.Shown().empty());
  }

  // Closing the main menu with its close box asks kConfirmExitText; No makes close() return false
  // and leaves the menu showing with no programEnded, and Yes closes it and emits programEnded
  // once.
  void CloseBoxAsksBeforeEnding() {
    StartToMainMenu();
    // The spy counts every programEnded emission from this point on.
    QSignalSpy ended(f_->windows.get(), &ProgramWindows::programEnded);
    QWidget* menu = TopLevel("frmMainMenu");

    // Each answer is queued before the action that asks the question, so the scripted dialogs have
    // it ready when the question appears.
    f_->dialogs.QueueAnswer(Answer::No);
    QVERIFY(!menu->close());
    QCOMPARE(f_->dialogs.LastShown(), std::string(kConfirmExitText));
    QVERIFY(menu->isVisible());
    QCOMPARE(ended.count(), 0);

    f_->dialogs.QueueAnswer(Answer::Yes);
    QVERIFY(menu->close());
    QCOMPARE(ended.count(), 1);
    QVERIFY(TopLevel("frmMainMenu") == nullptr);
  }

  // The Exit button ends the program without asking, stores the menu's position under
  // TS/FormPosition and records a backup date under TS/MainMenu.
  void ExitStoresPositionBacksUpAndEnds() {
    StartToMainMenu();
    QSignalSpy ended(f_->windows.get(), &ProgramWindows::programEnded);
    QWidget* menu = TopLevel("frmMainMenu");
    // Moving the menu to 70, 80 gives values that differ from those stored in other tests, so the
    // stored values prove Exit writes the current position.
    menu->move(70, 80);

    QTest::mouseClick(Button(menu, "cmdExit"), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(TopLevel("frmMainMenu") == nullptr);
    // Exit asks nothing.
    QVERIFY(f_->dialogs.Shown().empty());
    QCOMPARE(f_->settings.Get("TS", "FormPosition", "Left"), std::string("70"));
    QCOMPARE(f_->settings.Get("TS", "FormPosition", "Top"), std::string("80"));
    // No backup before: one is made and dated today.
    QCOMPARE(f_->settings.Get("TS", "MainMenu", "BackupDate"), std::string("14/12/2026"));
  }

  // The command line names an event, a session and a folder, so Start opens that event directly;
  // the Yes default answers every question, including the one about creating the event's data
  // folder.
  void LaunchedEventWithoutAMovementOpensAtItsDetails() {
    testing::TempFolder bos;  // lower case throughout: the launch lower-cases its command line
    f_->program.command_line = "event=Spring session=2 bos=" + bos.path().string();
    f_->dialogs.SetDefaultAnswer(Answer::Yes);  // create the event's data folder
    f_->windows = std::make_unique<ProgramWindows>(f_->program);
    // A start window time of 0 keeps the start window from delaying the launch.
    f_->windows->SetStartWindowTime(0);
    QVERIFY(f_->windows->Start());

    // A new event has no movement yet: its Details screen opens, not its menu.
    QTRY_VERIFY_WITH_TIMEOUT(TopLevel("frmDetails") != nullptr, 10000);
    QVERIFY(TopLevel("frmMainMenu") == nullptr);
    QVERIFY(TopLevel("frmEventMenu") == nullptr);
    // The event name in the title is lower case because the launch lower-cases its command line.
    QCOMPARE(f_->program.window_title, std::string("Event 1: BOS User spring 14/12/2026"));
    QCOMPARE(f_->dialogs.LastShown(), std::string("New BOS Event created in Scorer"));
  }

  // An InstanceLock held on the home path acts as a first running copy; Start then asks whether to
  // continue, No makes Start return false with no start window, and Yes lets it start.
  void SecondCopyAsksFirst() {
    // The lock lives until the end of the test, so it is held during both Start calls.
    InstanceLock first_copy(f_->HomePath());
    QVERIFY(first_copy.acquired());
    f_->windows = std::make_unique<ProgramWindows>(f_->program);

    f_->dialogs.QueueAnswer(Answer::No);
    QVERIFY(!f_->windows->Start());
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("pontaro-teams is already running on this PC - Do you wish to continue?"));
    QVERIFY(TopLevel("frmSplash") == nullptr);

    f_->dialogs.QueueAnswer(Answer::Yes);
    QVERIFY(f_->windows->Start());
    QVERIFY(TopLevel("frmSplash") != nullptr);
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::StartTest)
#include "start_test.moc"
