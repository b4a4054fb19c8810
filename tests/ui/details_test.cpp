// The Details screen as a new event meets it: from "Create New Event" to the event menu.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "base/program.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "settings/qt_settings_store.h"
#include "support/recording_shell.h"
#include "support/ui_fixture.h"
#include "ui/start/program_windows.h"

namespace pontaro {
namespace {

// Fixes the clock at 5 March 2016, 10:30. That date shows in the menu title and is the stored date
// that Cancel must leave alone.
struct Fixture : testing::UiFixture {
  Fixture() : UiFixture({2016, 3, 5, 10, 30, 0}) {}
};

using testing::Button;
using testing::Child;
using testing::Click;
using testing::TopLevel;

}  // namespace

class DetailsScreenTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init for each slot and dropped by cleanup.
  std::unique_ptr<Fixture> f_;

  // Main menu, event list, "Create New Event": the Details screen of the new event.
  QWidget* NewEventDetails() {
    // Null when the start sequence does not reach the main menu, so the test can QVERIFY it.
    QWidget* menu = testing::StartToMainMenu(*f_);
    if (menu == nullptr) return nullptr;
    Click(menu, "cmdTeamEvents");
    Click(TopLevel("frmEventList"), "cmdCreateEvent");
    return TopLevel("frmDetails");
  }

 private slots:
  void init() { f_ = std::make_unique<Fixture>(); }
  void cleanup() { f_.reset(); }

  void NewEventOkGoesToTheEventMenu() {
    QWidget* details = NewEventDetails();
    QVERIFY(details != nullptr);
    QCOMPARE(Child<QComboBox>(details, "cboCountry")->currentText(), QStringLiteral("England"));
    // A new event offers 18 event codes and hides the second-session box.
    QCOMPARE(Child<QComboBox>(details, "cboEventCode")->count(), 18);
    QVERIFY(Child<QPushButton>(details, "cmdMasterpoints")->isEnabled());
    QVERIFY(Child<QCheckBox>(details, "chkSession2")->isHidden());

    Child<QLineEdit>(details, "txtClubName")->setText(QStringLiteral("Hilltop BC"));
    Child<QLineEdit>(details, "txtEventName")->setText(QStringLiteral("Winter Teams"));
    Child<QComboBox>(details, "cboMethod")->setCurrentIndex(7);   // Team of 8 CrossImp
    Child<QComboBox>(details, "cboVPScale")->setCurrentIndex(1);  // WBF Discrete
    Child<QCheckBox>(details, "chkConvertVPs")->setChecked(true);

    // A pasted tab is refused by the field's name: the screen stays.
    Child<QLineEdit>(details, "txtClubName")->setText(QStringLiteral("Hilltop\tBC"));
    Click(details, "cmdOK");
    // The refusal names the field, and nothing is saved.
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("The club name may not hold control characters (tab, escape, line "
                         "breaks)"));
    QVERIFY(TopLevel("frmDetails") != nullptr);
    Child<QLineEdit>(details, "txtClubName")->setText(QStringLiteral("Hilltop BC"));

    // Refused on a single event: the screen stays.
    Click(details, "cmdOK");
    // Only the first 55 characters are compared: the fixed opening line of the message, ending
    // with its newline.
    QCOMPARE(f_->dialogs.LastShown().substr(0, 55),
             std::string("Team of 8 scoring needs 2 Mirror Sections per session \n"));
    QVERIFY(TopLevel("frmDetails") != nullptr);
    // Nothing reaches the store while the screen refuses.
    QVERIFY(f_->program.store.ReadEventRecord(1).ClubName != "Hilltop BC");

    // Method 0 passes on a single event, so OK saves and moves on to the event menu.
    Child<QComboBox>(details, "cboMethod")->setCurrentIndex(0);
    Click(details, "cmdOK");
    QWidget* menu = TopLevel("frmEventMenu");
    QVERIFY(menu != nullptr);
    QVERIFY(TopLevel("frmDetails") == nullptr);
    QCOMPARE(
        menu->windowTitle(),
        QStringLiteral(
            "Event 1: Hilltop BC Winter Teams 05/03/2016 Session 1 Section A Imps->VPs(WBF-D)"));
    const EventRecord saved = f_->program.store.ReadEventRecord(1);
    QCOMPARE(saved.SlotNumber, int16_t{1});
    QCOMPARE(saved.ClubName, std::string("Hilltop BC"));
    // The VP scale at list index 1 is stored as the code 8, not as its index.
    QCOMPARE(saved.VPScale, uint8_t{8});

    // From the menu the screen opens again; Cancel reads the event back.
    Click(menu, "cmdEventDetails");
    details = TopLevel("frmDetails");
    QVERIFY(details != nullptr);
    QCOMPARE(Child<QLineEdit>(details, "txtEventName")->text(), QStringLiteral("Winter Teams"));
    // An impossible day and month is refused with "Invalid date", and Cancel then leaves the
    // stored event as it was.
    Child<QComboBox>(details, "cboMethod")->setCurrentIndex(4);
    Child<QComboBox>(details, "cboDay")->setCurrentIndex(30);
    Child<QComboBox>(details, "cboMonth")->setCurrentIndex(1);
    Click(details, "cmdOK");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Invalid date"));
    Click(details, "cmdCancel");
    QVERIFY(TopLevel("frmEventMenu") != nullptr);
    QCOMPARE(f_->program.store.Events(1).EventDate, std::string("05/03/2016"));
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::DetailsScreenTest)
#include "details_test.moc"
