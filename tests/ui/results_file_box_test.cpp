// The results-file part of the Internet screen: its choices as the screen opens, the file
// written and shown, and the XML folder changed and remembered.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtTest>
#include <filesystem>

#include "base/scoring_methods.h"
#include "events/event_create.h"
#include "reports/results_xml.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/internet/results_file_box.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::Click;

// One section of two teams, saved, with board 1 played by 1 v 2 at both tables.
struct Fixture : testing::UiFixture {
  // The XML folder is set under the home folder before the event is made. The club, number and
  // date are what the results file is built from. BackupEvent saves the played board 1 to disk.
  Fixture() {
    KeepFilesInHome();
    program.paths.xml_folder = HomePath() / "VQX";
    n = CreateSingleSectionEvent(2);
    EventRecord& event = program.store.Events(n);
    event.ClubName = "Hilltop BC";
    event.ClubNumber = "4711";
    event.EventDate = "05/01/2010";
    program.store.Boards(n).Result(1, 1) = {1, 2, 620, {}};
    program.store.Boards(n).Result(1, 2) = {2, 1, -100, {}};
    event.ResultsPerBoard(1) = 2;
    event.HighBoard = 1;
    program.store.BackupEvent(n);
  }

  // Number of the event created in the constructor.
  int n = 0;
};

}  // namespace

class ResultsFileBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensWithTheTicksTheScreenSets() {
    Fixture f;
    // The NBO name appears in the create button's caption.
    f.program.nbo = "WBU";
    ResultsFileBox box(f.program);
    // These ticks are set before Open to show that Open resets them: Usebio12 ends ticked and
    // PrizeAwards unticked.
    Child<QCheckBox>(&box, "chkUsebio12")->setChecked(false);
    Child<QCheckBox>(&box, "chkPrizeAwards")->setChecked(true);
    box.Open(f.n);
    QCOMPARE(Child<QPushButton>(&box, "cmdCreateXML")->text(),
             QStringLiteral("Create WBU Masterpoints File"));
    QVERIFY(Child<QComboBox>(&box, "cboSession")->isHidden());
    QVERIFY(Child<QCheckBox>(&box, "chkUsebio12")->isChecked());
    QVERIFY(Child<QCheckBox>(&box, "chkSectionName")->isHidden());
    QVERIFY(!Child<QCheckBox>(&box, "chkPrizeCategory")->isHidden());
    QVERIFY(!Child<QCheckBox>(&box, "chkPrizeAwards")->isChecked());

    // Making the event multi-session with 2 sessions and reopening shows the session box. It holds
    // "All", one entry per session, and "Results Only", 4 entries in all.
    f.program.store.Events(f.n).EventKind = kKindMultiSession;
    f.program.store.Events(f.n).Sessions = 2;
    box.Open(f.n);
    auto* sessions = Child<QComboBox>(&box, "cboSession");
    QVERIFY(!sessions->isHidden());
    QCOMPARE(sessions->count(), 4);
    QCOMPARE(sessions->itemText(0), QStringLiteral("All (Not used for Pianola)"));
    QCOMPARE(sessions->itemText(2), QStringLiteral("Session 2"));
    QCOMPARE(sessions->itemText(3), QStringLiteral("Results Only (No DRF charge)"));
  }

  // The file goes to the folder chosen, which is remembered; the summary is shown, and
  // the file too when asked for.
  void WritesIntoTheChosenFolderAndShowsTheFiles() {
    Fixture f;
    ResultsFileBox box(f.program);
    box.Open(f.n);
    const fs::path chosen = f.HomePath() / "Results";
    // The queued text answers the folder prompt that "Change XML Folder" shows.
    f.dialogs.QueueText(chosen.string());
    Click(&box, "cmdChangeXMLFolder");
    QCOMPARE(
        Child<QLabel>(&box, "lblXMLFolder")->text(),
        QStringLiteral("XML files stored in folder ") + QString::fromStdString(chosen.string()));
    // The chosen folder is stored in the settings, so it is remembered.
    QCOMPARE(ReadSetting(f.settings, kXmlFolderSetting), chosen.string());

    f.dialogs.ClearShown();
    // Asks for the XML file to be shown as well as the summary.
    Child<QCheckBox>(&box, "chkOpenXML")->setChecked(true);
    Click(&box, "cmdCreateXML");
    const fs::path results = chosen / "TSJan05-2010-1.xml";
    QVERIFY(fs::exists(results));
    // The summary text file is shown first, then the XML file.
    QCOMPARE(f.shell.shown_files, (std::vector<fs::path>{chosen / "TSJan05-2010-1.txt", results}));
    // Writing the file marks the event on disk.
    QCOMPARE(f.program.store.ReadEventRecord(f.n).ResultsFileWritten, kTrue);
  }
};

}  // namespace pontaro

// Runs both test slots in turn.
QTEST_MAIN(pontaro::ResultsFileBoxTest)
#include "results_file_box_test.moc"
