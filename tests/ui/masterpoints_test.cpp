// "Electronic Masterpoints" from the main menu: a direct credit file set, an event added and
// the file finalised, and certificates shown for the players without numbers.

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "app/demo_event.h"
#include "masterpoints/certificates.h"
#include "support/print_file_recording.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/masterpoints/frm_masterpoints.h"

namespace pontaro {

using testing::Button;
using testing::Child;
using testing::Click;
using testing::TopLevel;

// Every test gets a new fixture from init, which cleanup drops, and reaches the screen from the
// main menu; windows_ records the print requests the screen is given through SetOutputs.
class MasterpointsScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::UiFixture> f_;
  RecordingOutputWindows windows_;

 private slots:
  void init() { f_ = std::make_unique<testing::UiFixture>(); }
  void cleanup() { f_.reset(); }

  // Takes a direct credit file through its whole life. It starts at serial 0001 with adding
  // disabled, gets a name once a club name and number exist, has an event added, shows then prints
  // certificates, and is finalised so the serial moves on to 0002.
  void CreditFileFromSetToFinalised() {
    QWidget* menu = testing::StartToMainMenu(*f_);
    QVERIFY(menu != nullptr);
    f_->dialogs.QueueAnswer(Answer::Yes);  // the demo's movement
    QVERIFY(CreateDemoEvent(f_->program).has_value());
    // Clearing here makes Shown().front() below the screen's own first message, not one left over
    // from creating the demo event.
    f_->dialogs.ClearShown();

    Click(menu, "cmdMasterpoints");
    auto* screen = qobject_cast<frmMasterpoints*>(TopLevel("frmMasterpoints"));
    QVERIFY(screen != nullptr);
    screen->SetOutputs(&windows_);
    QCOMPARE(f_->dialogs.Shown().front().substr(0, 64),
             std::string("This Master Point facility has long been redundant for TAV clubs"));
    QVERIFY(!Button(screen, "cmdAddToDCFile")->isEnabled());
    QVERIFY(!Button(screen, "cmdEmailDCFile")->isEnabled());
    QCOMPARE(Child<QLineEdit>(screen, "txtSerialNo")->text(), QStringLiteral("0001"));

    // The first attempt is refused because there is no club name. The second builds the file name
    // from club number 1234, serial 0001 and the club name, and turns on adding.
    Click(screen, "cmdSetDCFileName");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Please set Club Name for Direct Credit File"));
    Child<QLineEdit>(screen, "txtClubName")->setText(QStringLiteral("Kings Bridge Club"));
    Child<QLineEdit>(screen, "txtClubNo")->setText(QStringLiteral("1234"));
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdSetDCFileName");
    QVERIFY(Child<QLineEdit>(screen, "txtDCFileName")->text().endsWith("PS001234-0001AKings.csv"));
    QVERIFY(Button(screen, "cmdAddToDCFile")->isEnabled());

    Click(screen, "cmdAddToDCFile");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Please select an Event"));
    auto* events = Child<QTreeWidget>(screen, "lstEvents");
    QCOMPARE(events->topLevelItemCount(), 1);
    // Selecting the event fills the non-members list (32 entries). Adding then reports 0 new
    // awards and 12 certificates to print.
    events->setCurrentItem(events->topLevelItem(0));
    QCOMPARE(Child<QListWidget>(screen, "lstNonMembers")->count(), 32);
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdAddToDCFile");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Direct Credit File updated with 0 new awards and 12 awards to be "
                         "printed"));
    QCOMPARE(Child<QTreeWidget>(screen, "lstDCEvents")->topLevelItemCount(), 1);

    // On the screen the certificates do not use up their numbers.
    Click(screen, "cmdPrintCertificates");
    QVERIFY(!f_->shell.shown_files.empty());
    QVERIFY(testing::ReadFileBytes(f_->shell.shown_files.back()).find("PS000011") !=
            std::string::npos);
    QCOMPARE(Child<QLineEdit>(screen, "txtStartNo")->text(), QStringLiteral("0"));
    // Printed, they do: the next run starts after them.
    Child<QRadioButton>(screen, "optPrinter")->setChecked(true);
    // With the printer chosen, the output goes through windows_ on the "print" channel with the
    // certificate font. The start number moves on by the 12 certificates, and MPCertNo.txt holds
    // 12 with a CRLF ending.
    Click(screen, "cmdPrintCertificates");
    QCOMPARE(windows_.requests.size(), std::size_t{1});
    QCOMPARE(windows_.requests[0].channel, std::string("print"));
    QVERIFY(windows_.requests[0].font.line_sizes == CertificatePrintFont().line_sizes);
    QCOMPARE(Child<QLineEdit>(screen, "txtStartNo")->text(), QStringLiteral("12"));
    QCOMPARE(
        testing::ReadFileBytes(f_->program.paths.program_folder / "Masterpoints" / "MPCertNo.txt"),
        std::string("12\r\n"));

    // Finalising asks first (answered Yes), then moves to serial 0002, renames the current file
    // for it and lists the finished file.
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdFinaliseDCFile");
    QVERIFY(Child<QLineEdit>(screen, "txtDCFileName")->text().endsWith("PS001234-0002AKings.csv"));
    QCOMPARE(Child<QLineEdit>(screen, "txtSerialNo")->text(), QStringLiteral("0002"));
    QCOMPARE(Child<QListWidget>(screen, "lstDCFiles")->count(), 1);

    // Returning reaches the main menu, and the club name typed earlier is found saved under
    // "MasterPoints".
    Click(screen, "cmdReturn");
    QVERIFY(TopLevel("frmMainMenu") != nullptr);
    QCOMPARE(f_->settings.Get(f_->program.FolderApp(), "MasterPoints", "ClubName"),
             std::string("Kings Bridge Club"));
  }

  // The current events list starts in number order; a heading click sorts on its column
  // ("Date" on the sortable date, an invalid date first), the next click turns it round.
  void EventsListSortsOnTheClickedColumn() {
    QWidget* menu = testing::StartToMainMenu(*f_);
    QVERIFY(menu != nullptr);
    const struct {
      int number;
      const char* name;
      const char* date;
    } events[] = {
        {10, "Cup", "01/12/2023"}, {2, "Pairs", "15/01/2024"}, {3, "Swiss", "31/02/2024"}};
    // Three events go into slots 10, 2 and 3, each backed up so the screen lists it. "31/02/2024"
    // names no real day, so it is the invalid date.
    for (const auto& e : events) {
      EventRecord& event = f_->program.store.Events(e.number);
      event.SlotNumber = e.number;
      event.Session = 1;
      event.EventName = e.name;
      event.EventDate = e.date;
      f_->program.store.BackupEvent(e.number);
    }
    Click(menu, "cmdMasterpoints");
    auto* screen = TopLevel("frmMasterpoints");
    QVERIFY(screen != nullptr);
    auto* list = Child<QTreeWidget>(screen, "lstEvents");
    // Reads the names in column 2 from top to bottom, joined by commas, so a whole order can be
    // compared in one check.
    const auto order = [list] {
      QStringList names;
      for (int i = 0; i < list->topLevelItemCount(); ++i) names << list->topLevelItem(i)->text(2);
      return names.join(',');
    };
    // Clicks 5 pixels into the header section at half the header's height, so the header's own
    // click handling does the sorting.
    const auto click_heading = [list](int column) {
      QHeaderView* header = list->header();
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                        QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    // The start is number order: Pairs (2), Swiss (3), Cup (10). Column 5 holds the sort key:
    // empty for the invalid date and "20231201" for 01/12/2023.
    QCOMPARE(order(), QStringLiteral("Pairs,Swiss,Cup"));
    QCOMPARE(list->topLevelItem(1)->text(5), QString());
    QCOMPARE(list->topLevelItem(2)->text(5), QStringLiteral("20231201"));
    const struct {
      int column;
      const char* expected;
    } clicks[] = {
        {1, "Swiss,Cup,Pairs"}, {1, "Pairs,Cup,Swiss"}, {2, "Cup,Pairs,Swiss"},
        {2, "Swiss,Pairs,Cup"}, {0, "Pairs,Swiss,Cup"},
    };
    // Traced: the first date click puts Swiss (empty key) first, then Cup (2023), then Pairs
    // (2024), and the second click reverses that. The name column gives Cup, Pairs, Swiss and then
    // the reverse, and column 0 returns to number order.
    for (const auto& c : clicks) {
      click_heading(c.column);
      QCOMPARE(order(), QString::fromLatin1(c.expected));
    }
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::MasterpointsScreenTest)
#include "masterpoints_test.moc"
