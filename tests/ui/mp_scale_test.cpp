// The "MP Scale" screen from the Details screen: the chosen scale is stored and the ranks
// report then shows the master-point columns.

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/demo_event.h"
#include "base/text.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"

namespace pontaro {

using testing::Child;
using testing::Click;
using testing::TopLevel;

class MPScaleScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::UiFixture> f_;

  // The demo event's Details screen, reached from its event menu.
  QWidget* DemoDetails() {
    if (testing::StartToMainMenu(*f_) == nullptr) return nullptr;
    f_->dialogs.QueueAnswer(Answer::Yes);  // the demo's movement
    if (!CreateDemoEvent(f_->program)) return nullptr;
    f_->dialogs.ClearShown();
    f_->windows->ShowEventMenu();
    Click(TopLevel("frmEventMenu"), "cmdEventDetails");
    return TopLevel("frmDetails");
  }

 private slots:
  void init() { f_ = std::make_unique<testing::UiFixture>(); }
  void cleanup() { f_.reset(); }

  void ChosenScaleShowsInTheRanksReport() {
    QWidget* details = DemoDetails();
    QVERIFY(details != nullptr);
    Click(details, "cmdMasterpoints");
    QWidget* scale = TopLevel("frmMPScale");
    QVERIFY(scale != nullptr);
    QVERIFY(!details->isVisible());
    QCOMPARE(scale->windowTitle().toStdString(), f_->program.window_title);

    // Typed cells: Enter moves along the row, then to the next row's first column.
    auto* sp = Child<QTableWidget>(scale, "grdSPScale");
    sp->setCurrentCell(0, 0);
    QTest::keyClicks(sp, QStringLiteral("3"));
    QTest::keyClick(sp, Qt::Key_Return);
    QTest::keyClicks(sp, QStringLiteral("10x"));
    QTest::keyClick(sp, Qt::Key_Backspace);
    QTest::keyClick(sp, Qt::Key_Return);
    QTest::keyClick(sp, Qt::Key_Return);
    QCOMPARE(sp->currentRow(), 1);
    QCOMPARE(sp->currentColumn(), 0);
    QCOMPARE(sp->item(0, 1)->text(), QStringLiteral("10"));

    auto* list = Child<QComboBox>(scale, "cboMPScale");
    list->setCurrentIndex(list->findText(QStringLiteral("C   County")));
    Click(scale, "cmdOK");
    QVERIFY(TopLevel("frmMPScale") == nullptr);
    QVERIFY(TopLevel("frmDetails") != nullptr);
    QCOMPARE(Trim(f_->program.store.ReadEventRecord(1).MPScale), std::string("C"));
    // Not a special scale: its grids are not stored.
    QCOMPARE(f_->program.store.ReadEventRecord(1).PlaceAwards(1).LowPlace, int16_t{0});

    Click(details, "cmdCancel");
    Click(TopLevel("frmEventMenu"), "cmdReports");
    QWidget* reports = TopLevel("frmReports");
    QVERIFY(reports != nullptr);
    QCOMPARE(Child<QCheckBox>(reports, "chkRKMasterpoints")->text(),
             QStringLiteral("Ranks + Masterpoints(C)"));
    Child<QCheckBox>(reports, "chkRKMasterpoints")->setChecked(true);
    Child<QRadioButton>(reports, "optNotepad")->setChecked(true);
    Click(reports, "cmdDisplay");
    QVERIFY(!f_->shell.shown_files.empty());
    const std::string text = testing::ReadFileBytes(f_->shell.shown_files.back());
    QVERIFY2(text.find("  LPs") != std::string::npos, text.c_str());
    // Scale "C", 8 tables of 28 boards: three places of 60, 40 and 20.
    for (const char* award : {"   60", "   40", "   20"}) {
      QVERIFY2(text.find(award) != std::string::npos, award);
    }
    QVERIFY2(f_->dialogs.Shown().empty(), f_->dialogs.LastShown().c_str());
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::MPScaleScreenTest)
#include "mp_scale_test.moc"
