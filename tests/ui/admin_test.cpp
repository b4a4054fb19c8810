// "Administration" from the main menu: the options stored when clicked, a backup restored,
// a folder without event files made the new store, the output folders cleared.

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "app/demo_event.h"
#include "base/daily_log.h"
#include "events/event_import.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"

namespace pontaro {

using testing::Button;
using testing::Child;
using testing::Click;
using testing::TopLevel;
namespace fs = std::filesystem;

class AdminScreenTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt for every test function, so each test gets new temporary folders and an unstarted
  // program.
  std::unique_ptr<testing::UiFixture> f_;

 private slots:
  // QtTest calls init before each private slot and cleanup after it.
  void init() { f_ = std::make_unique<testing::UiFixture>(); }
  void cleanup() { f_.reset(); }

  void HousekeepingAndANewStore() {
    QWidget* menu = testing::StartToMainMenu(*f_);
    QVERIFY(menu != nullptr);
    f_->dialogs.QueueAnswer(Answer::Yes);  // the demo's movement
    QVERIFY(CreateDemoEvent(f_->program).has_value());
    // Kept to check that a restore brings back the same event bytes, and that the store keeps
    // these paths until OK.
    const StorePaths old_files = f_->program.store.Paths();
    const std::string old_events = testing::ReadFileBytes(old_files.events);
    // Clears the messages of start-up and the demo, so LastShown checks see only this screen's
    // messages.
    f_->dialogs.ClearShown();

    Click(menu, "cmdAdministration");
    QWidget* screen = TopLevel("frmAdmin");
    QVERIFY(screen != nullptr);
    QCOMPARE(Child<QLineEdit>(screen, "txtPrefix")->text(), QStringLiteral("TS"));
    QCOMPARE(Child<QLineEdit>(screen, "txtEventsFile")->text(),
             QString::fromStdString(old_files.events.string()));
    // The button to change the names file is hidden on this screen.
    QVERIFY(Button(screen, "cmdChangeNamesFile")->isHidden());
    // The fault report wants a recipient before anything is sent.
    Child<QLineEdit>(screen, "txtRecipient")->clear();
    Click(screen, "cmdEmailFault");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Please set Recipient Email Address (Normally support@pontaro.example)"));
    auto* mapi = Child<QCheckBox>(screen, "chkMAPI");
    QVERIFY(mapi->isChecked());
    // Clicks near the left edge, halfway down, to hit the box itself. The unticked state is saved
    // at once as "0".
    QTest::mouseClick(mapi, Qt::LeftButton, {}, QPoint(4, mapi->height() / 2));
    QCOMPARE(f_->settings.Get("KVR", "Admin", "chkMAPI", ""), std::string("0"));

    // Nothing built in to ask for the version: the check says so and reads nothing.
    Click(screen, "cmdCheckUpdates");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Unable to download Version file"));

    // Today's log is removed first, so Print Log has no file to show.
    fs::remove(DailyLogPath(f_->program.paths.reports_folder, f_->clock.Now()));
    Click(screen, "cmdPrintLog");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Log File does not exist?"));

    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdBackup");
    const std::string saved = f_->dialogs.LastShown();
    QVERIFY(saved.starts_with("Files have been saved in \n\n"));
    // The backup folder is read from the end of the message, after its fixed opening text.
    const fs::path backup = saved.substr(std::string("Files have been saved in \n\n").size());
    f_->dialogs.QueueAnswer(Answer::Yes);
    fs::create_directories(f_->HomePath() / "empty");
    f_->dialogs.QueueText((f_->HomePath() / "empty").string());  // not a backup: asked again
    f_->dialogs.QueueText(backup.string());
    // Answers Yes, then offers a folder with no backup in it, which is asked for again, and then
    // the real backup.
    Click(screen, "cmdRestore");
    QVERIFY(f_->dialogs.LastShown().starts_with(
        "Backup Files now restored and old Event Files stored in "));
    // The backup was made after the demo event, so restoring it gives back the same event file
    // bytes.
    QCOMPARE(testing::ReadFileBytes(old_files.events), old_events);

    const fs::path club = f_->HomePath() / "club";
    fs::create_directories(club);
    // The prefix stays TS, so the file shown for the new folder is TSEvents.dat.
    f_->dialogs.QueueText(club.string());
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdPrefixSet");
    QCOMPARE(Child<QLineEdit>(screen, "txtEventsFile")->text(),
             QString::fromStdString((club / "TSEvents.dat").string()));
    QCOMPARE(f_->program.store.Paths().events, old_files.events);  // not until OK

    f_->dialogs.QueueAnswer(Answer::Yes);
    // Clearing also empties Backups, including the backup made above.
    Click(screen, "cmdClearFolders");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Folders have been cleared"));
    QVERIFY(fs::is_empty(f_->HomePath() / "Backups"));

    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdOK");
    // The switch is asked for only when OK is pressed.
    QCOMPARE(f_->dialogs.LastShown(), std::string("Switch to using the new data files?"));
    QCOMPARE(f_->program.store.Paths().events, club / "TSEvents.dat");
    // The new folder had no event files, so the store is left with no events.
    QVERIFY(ListCurrentEvents(f_->program.store.Paths()).empty());
    // Closing the screen returns to the main menu.
    QVERIFY(TopLevel("frmMainMenu") != nullptr);
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::AdminScreenTest)
#include "admin_test.moc"
