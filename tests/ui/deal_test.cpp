// "Import Deal": a hand-record file chosen for the session is copied, recorded on OK,
// and its diagrams and par appear in the travellers.

#include <QCheckBox>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "base/current_event.h"
#include "base/text.h"
#include "events/event_create.h"
#include "scoring/board_scoring.h"
#include "support/print_file_recording.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/reports/frm_reports.h"
#include "ui/setup/frm_deal.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::Click;

// One section of four teams, saved, with board 1 played by 1 v 2.
struct Fixture : testing::UiFixture {
  Fixture() {
    KeepFilesInHome();
    n = CreateSingleSectionEvent(4);
    EventRecord& event = program.store.Events(n);
    event.SectionName = "A";
    program.store.Boards(n).Result(1, 1) = {1, 2, 620, {}};
    program.store.Boards(n).Result(1, 2) = {2, 1, -100, {}};
    event.ResultsPerBoard(1) = 2;
    event.HighBoard = 1;
    program.store.BackupEvent(n);
    SetEventHeaders(program, n);
  }

  RecordingOutputWindows windows;
  FixedPrinterMetrics printer{60};
  int n = 0;
};

}  // namespace

class DealScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void ImportedDealShowsInTheTravellers() {
    Fixture f;
    const fs::path chosen = f.HomePath() / "Outside" / "Club Night.PBN";
    fs::create_directories(chosen.parent_path());
    fs::copy_file(fs::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "deals" / "deals.pbn", chosen);

    frmDeal deal(f.program);
    deal.Open();
    auto* rows = Child<QTreeWidget>(&deal, "lstDeals");
    QCOMPARE(rows->topLevelItemCount(), 1);
    QVERIFY(Child<QRadioButton>(&deal, "optType0")->isChecked());
    f.dialogs.QueueText(chosen.string());
    QSignalSpy analysed(&deal, &frmDeal::analysed);
    Click(&deal, "cmdImportDeal");
    QCOMPARE(rows->topLevelItem(0)->text(1), QStringLiteral("club night.pbn"));
    // The analysis runs on a worker; the screen says when it has ended.
    QVERIFY(analysed.count() == 1 || analysed.wait(60000));
    QVERIFY(fs::exists(f.HomePath() / "Deals" / "club night.pbn"));
    Click(&deal, "cmdOK");
    QCOMPARE(Trim(f.program.store.ReadEventRecord(f.n).HandRecordFile),
             std::string("club night.pbn"));

    frmReports reports(f.program);
    reports.SetOutputs(&f.windows, &f.printer);
    reports.Open();
    Child<QRadioButton>(&reports, "optTravellers")->setChecked(true);
    Child<QRadioButton>(&reports, "optWebTable")->setChecked(true);
    Child<QCheckBox>(&reports, "chkTRHandRecords")->setChecked(true);
    Click(&reports, "cmdDisplay");
    QCOMPARE(f.shell.opened.size(), std::size_t{1});
    const std::string page = testing::ReadFileBytes(f.shell.opened.front());
    // Board 1's North hand inside the board's table, its par beside it and each table
    // against par.
    QVERIFY2(page.find("&spades;AKQ<BR>") != std::string::npos, page.c_str());
    QVERIFY2(page.find("Width='33%'>Par ") != std::string::npos, page.c_str());
    QVERIFY2(page.find(">Par</") != std::string::npos, page.c_str());
    // The file dialog was offered PBN files first; nothing else was said.
    QCOMPARE(f.dialogs.Shown(),
             std::vector<std::string>{"PBN Files (*.pbn)|*.pbn|All Files (*.*)|*.*"});
  }

  // The file type is kept on OK; Print Deal shows the hands or says the file is gone;
  // Delete Deal and Cancel leave the stored name alone.
  void PrintDeleteAndCancelActOnTheHighlightedRow() {
    Fixture f;
    fs::create_directories(f.HomePath() / "Deals");
    fs::copy_file(fs::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "deals" / "deals.dup",
                  f.HomePath() / "Deals" / "set.dup");
    f.program.store.Events(f.n).HandRecordFile = "set.dup";
    f.program.store.Events(f.n).Sessions = 1;

    frmDeal deal(f.program);
    deal.Open();
    auto* rows = Child<QTreeWidget>(&deal, "lstDeals");
    QCOMPARE(rows->topLevelItem(0)->text(1), QStringLiteral("set.dup"));
    Click(&deal, "cmdPrintDeal");
    const fs::path hands = f.HomePath() / "Deals" / "Hands.txt";
    QCOMPARE(f.shell.shown_files, std::vector<fs::path>{hands});
    QVERIFY(testing::ReadFileBytes(hands).find(" Board 3   S J987") != std::string::npos);

    Click(&deal, "cmdDeleteDeal");
    QCOMPARE(rows->topLevelItem(0)->text(1), QString());
    Click(&deal, "cmdPrintDeal");
    QCOMPARE(f.dialogs.Shown(),
             std::vector<std::string>{(f.HomePath() / "Deals" / "").string() + " does not exist"});
    Click(&deal, "cmdCancel");
    QCOMPARE(f.program.store.Events(f.n).HandRecordFile, std::string("set.dup"));

    deal.Open();
    Child<QRadioButton>(&deal, "optType1")->setChecked(true);
    Click(&deal, "cmdOK");
    QCOMPARE(f.settings.Get("TS", "ImportDeal", "optType", ""), std::string("1"));
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::DealScreenTest)
#include "deal_test.moc"
