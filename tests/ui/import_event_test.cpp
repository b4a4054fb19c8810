// "Import/Export Event" from the main menu: a foreign set chosen, its events copied in and
// one replacing a current event, the list sorted by date, the files exported, and a
// unit database imported.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "app/demo_event.h"
#include "events/event_import.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "units/unit_database_sqlite.h"

namespace pontaro {

using testing::Button;
using testing::Child;
using testing::Click;
using testing::TopLevel;
namespace fs = std::filesystem;

class ImportEventScreenTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt for each test by init and dropped by cleanup.
  std::unique_ptr<testing::UiFixture> f_;

  // Foreign events 5, 7 and 8, dated so that the date's text sorts them otherwise.
  fs::path MakeForeignSet() {
    // Writes a separate event file set under the home folder, with each event's single component
    // set to its own number. As text, "01/02/2025" < "15/01/2026" < "31/12/2024" lists 5, 7, 8. By
    // real date the order is 8 (2024-12-31), 5 (2025-02-01), 7 (2026-01-15).
    const fs::path folder = f_->HomePath() / "foreign";
    fs::create_directories(folder);
    EventStore store(EventFilesIn(folder));
    for (const auto& [n, date] :
         {std::pair{5, "01/02/2025"}, {7, "15/01/2026"}, {8, "31/12/2024"}}) {
      EventRecord& event = store.Events(n);
      event.EventName = "Foreign " + std::to_string(n);
      event.EventDate = date;
      event.Components(1) = static_cast<uint8_t>(n);
      event.ComponentCount = 1;
      store.BackupEvent(n);
    }
    return folder;
  }

  // Column 0 text may be padded, so it is trimmed before being read as a number.
  static std::vector<int> Numbers(QTreeWidget* list) {
    std::vector<int> numbers;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      numbers.push_back(list->topLevelItem(i)->text(0).trimmed().toInt());
    }
    return numbers;
  }

  // Makes the row with the given number current. If no row matches, the selection is left as it
  // was.
  static void Select(QTreeWidget* list, int number) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      if (list->topLevelItem(i)->text(0).trimmed().toInt() == number) {
        list->setCurrentItem(list->topLevelItem(i));
      }
    }
  }

 private slots:
  void init() { f_ = std::make_unique<testing::UiFixture>(); }
  void cleanup() { f_.reset(); }

  // The web service's results file: the demo written, then read into a new event.
  void WebsFileBothWays() {
    QWidget* menu = testing::StartToMainMenu(*f_);
    QVERIFY(menu != nullptr);
    f_->dialogs.QueueAnswer(Answer::Yes);  // the demo's movement
    QVERIFY(CreateDemoEvent(f_->program).has_value());
    Click(menu, "cmdImportExport");
    QWidget* screen = TopLevel("frmImportEvent");
    QVERIFY(screen != nullptr);
    auto* current = Child<QTreeWidget>(screen, "lstCurrentEvents");

    // With nothing selected in the current list, the export only shows the request to select an
    // event.
    Click(screen, "cmdExportBW");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Pls select an event in the Current Events list"));
    Select(current, 1);
    f_->dialogs.QueueAnswer(Answer::Yes);
    f_->dialogs.QueueAnswer(Answer::No);  // not uploaded
    // The queued Yes confirms the file and the No declines the upload. The confirmation is
    // therefore second from last among the shown dialogs, and the upload offer is last.
    Click(screen, "cmdExportBW");
    QCOMPARE(f_->dialogs.Shown()[f_->dialogs.Shown().size() - 2],
             std::string("Create Bridgewebs file for Event 1?"));
    QVERIFY(f_->dialogs.LastShown().find("Upload to ") != std::string::npos);
    // The name is built from the demo event's date and its number 1.
    const fs::path file = f_->HomePath() / "BridgeWebs" / "TSDec14-2026-1.csv";
    QVERIFY(fs::exists(file));

    f_->dialogs.QueueText(file.string());
    // The queued text stands for the chosen file. The import takes the next free event number, 2.
    Click(screen, "cmdImportBW");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("BridgeWebs File has been imported into Event 2"));
    QCOMPARE(Numbers(current), (std::vector<int>{1, 2}));
  }

  void CopyReplaceSortAndExport() {
    QWidget* menu = testing::StartToMainMenu(*f_);
    QVERIFY(menu != nullptr);
    f_->dialogs.QueueAnswer(Answer::Yes);  // the demo's movement
    QVERIFY(CreateDemoEvent(f_->program).has_value());
    const fs::path foreign = MakeForeignSet();
    // Clears the dialogs shown while making the demo, so later checks see only this screen's
    // dialogs.
    f_->dialogs.ClearShown();

    Click(menu, "cmdImportExport");
    QWidget* screen = TopLevel("frmImportEvent");
    QVERIFY(screen != nullptr);
    auto* current = Child<QTreeWidget>(screen, "lstCurrentEvents");
    auto* selected = Child<QTreeWidget>(screen, "lstSelectedEvents");
    auto* copies = Child<QComboBox>(screen, "cboCopies");
    QCOMPARE(Numbers(current), std::vector<int>{1});
    // Entry i means i+1 copies, so index 1 below is 2 copies.
    QCOMPARE(copies->count(), 10);
    QCOMPARE(copies->itemText(0), QStringLiteral("1 copy"));
    QCOMPARE(copies->itemText(9), QStringLiteral("10 copies"));
    QCOMPARE(
        Child<QLabel>(screen, "lblLegend")->text(),
        QStringLiteral("Folder must contain files TSEvents.dat, TSBoards.dat && TSContracts.dat"));
    // Add stays disabled until a valid foreign folder has been chosen.
    QVERIFY(!Button(screen, "cmdAddEvent")->isEnabled());

    // This folder lacks TSContracts.dat, so choosing it is refused.
    const fs::path two = f_->HomePath() / "two";
    fs::create_directories(two);
    fs::copy_file(foreign / "TSEvents.dat", two / "TSEvents.dat");
    fs::copy_file(foreign / "TSBoards.dat", two / "TSBoards.dat");
    f_->dialogs.QueueText(two.string());
    Click(screen, "cmdSelectFolder");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Error - Selected Folder must contain files "
                                                  "TSEvents.dat, TSBoards.dat, TSContracts.dat"));
    f_->dialogs.QueueText(foreign.string());
    Click(screen, "cmdSelectFolder");
    QCOMPARE(Numbers(selected), (std::vector<int>{5, 7, 8}));
    QVERIFY(selected->isColumnHidden(5));

    // "Date" sorts by the hidden yyyymmdd column, and again the other way.
    QHeaderView* header = selected->header();
    // Emitting the header signal directly runs the screen's sort handler without a mouse click.
    // Ascending by real date gives 8, 5, 7, and the second click reverses it.
    emit header->sectionClicked(2);
    QCOMPARE(Numbers(selected), (std::vector<int>{8, 5, 7}));
    emit header->sectionClicked(2);
    QCOMPARE(Numbers(selected), (std::vector<int>{7, 5, 8}));

    Select(selected, 5);
    copies->setCurrentIndex(1);
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdAddEvent");
    // The two copies of event 5 become current events 2 and 3. The confirmation is third from
    // last, because two more dialogs follow it.
    QCOMPARE(Numbers(current), (std::vector<int>{1, 2, 3}));
    QCOMPARE(f_->dialogs.Shown()[f_->dialogs.Shown().size() - 3],
             std::string("Add 2 copies of Selected Event 5 to the current Events File?"));

    // Replace with no current event selected only asks for one.
    Click(screen, "cmdReplaceEvent");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Please select the Current Events File to be replaced"));
    Select(current, 3);
    Select(selected, 8);
    f_->dialogs.QueueAnswer(Answer::Yes);
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen, "cmdReplaceEvent");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Selected Event 8 copied to Current Event 3"));
    // Current event 3 is at row index 2 and now carries foreign event 8's name.
    QCOMPARE(current->topLevelItem(2)->text(1), QStringLiteral("Foreign 8"));

    const fs::path out = f_->HomePath() / "out";
    fs::create_directories(out);
    f_->dialogs.QueueText(out.string());
    Click(screen, "cmdExport");
    // The export copies the program's events file byte for byte into the chosen folder.
    QCOMPARE(testing::ReadFileBytes(out / "TSEvents.dat"),
             testing::ReadFileBytes(f_->program.store.Paths().events));

    // The unit database chosen reaches the import; its folder is remembered.
    const fs::path database = f_->HomePath() / "Databases" / "empty.bws";
    fs::create_directories(database.parent_path());
    SqliteUnitDatabase setup;
    // Creates an empty unit database file to import from.
    setup.Create(database);
    setup.Close();
    f_->dialogs.QueueText(database.string());
    Click(screen, "cmdImportBCS");
    QVERIFY(f_->dialogs.LastShown().starts_with("BCS Database File"));
    // The folder of the chosen database is stored under TS/ImportEvent/InitDir.
    QCOMPARE(f_->settings.Get("TS", "ImportEvent", "InitDir", ""), database.parent_path().string());

    Click(screen, "cmdReturn");
    QVERIFY(TopLevel("frmMainMenu") != nullptr);
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::ImportEventScreenTest)
#include "import_event_test.moc"
