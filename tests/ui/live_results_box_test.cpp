// "Serve results on this network": the address and code beside the box while serving, the
// sheet for the tables, a refused address, and the box on both screens that offer it.

#include <QCheckBox>
#include <QLabel>
#include <QPdfWriter>
#include <QProcess>
#include <QtTest>
#include <string>

#include "base/settings_table.h"
#include "publish/publish_settings.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/reports/frm_reports.h"
#include "ui/reports/live_results_box.h"

namespace pontaro {
namespace {

using testing::Button;
using testing::Child;

// Each test gets its own event with one board played (NS 420), with files kept in the test's home
// folder, and serving pointed at the loopback address so that binding stays on this machine.
struct Fixture : testing::UiFixture {
  Fixture() {
    KeepFilesInHome();
    testing::MakeOneBoardEvent(program.store, 420);
    WriteSetting(program.settings, kServeAddress, "127.0.0.1");
    WriteSetting(program.settings, kServePort, "0");  // a free port
  }
};

// The text of a PDF, as a reader extracts it.
QString PdfText(const QString& pdf) {
  // Runs pdftotext with "-" as its output so the text arrives on standard output, then waits for
  // it; if the tool cannot run, the output is empty and the caller's check fails, printing that
  // empty text.
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  reader.waitForFinished();
  return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace

class LiveResultsBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Ticking the box starts serving. The label then shows an http address on the loopback host with
  // whatever port was picked, a code image appears, the sheet can be printed, and "this computer
  // only" is locked while serving. Unticking clears the label and disables printing again.
  void ServingShowsTheAddressCodeAndSheet() {
    Fixture f;
    LiveResultsBox box(f.program);
    auto* serve = Child<QCheckBox>(&box, "chkServeResults");
    QVERIFY(serve->toolTip().contains("Anyone on this network can read the results"));
    QVERIFY(!Button(&box, "cmdPrintQrSheet")->isEnabled());

    serve->setChecked(true);
    const QString address = Child<QLabel>(&box, "lblServeAddress")->text();
    QVERIFY2(address.startsWith("http://127.0.0.1:"), qPrintable(address));
    QVERIFY(!Child<QLabel>(&box, "imgServeCode")->pixmap().isNull());
    QVERIFY(Button(&box, "cmdPrintQrSheet")->isEnabled());
    QVERIFY(!Child<QCheckBox>(&box, "chkThisComputerOnly")->isEnabled());
    QVERIFY(f.dialogs.Shown().empty());

    const QString pdf = QString::fromStdString((f.HomePath() / "sheet.pdf").string());
    {
      // The writer lives in its own block so that its destructor finishes the PDF file before
      // pdftotext reads it.
      QPdfWriter writer(pdf);
      writer.setPageSize(QPageSize(QPageSize::A4));
      box.PaintSheet(writer);
    }
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains("Scan for live results") && text.contains(address), qPrintable(text));

    serve->setChecked(false);
    QVERIFY(Child<QLabel>(&box, "lblServeAddress")->text().isEmpty());
    QVERIFY(!Button(&box, "cmdPrintQrSheet")->isEnabled());
  }

  // When the address cannot be bound, the box unticks itself and says which address and port
  // failed, rather than staying ticked with nothing served.
  void AnAddressThatCannotBeBoundIsSaidAndUnticked() {
    Fixture f;
    WriteSetting(f.program.settings, kServeAddress, "192.0.2.1");
    LiveResultsBox box(f.program);
    auto* serve = Child<QCheckBox>(&box, "chkServeResults");
    serve->setChecked(true);
    QVERIFY(!serve->isChecked());
    QCOMPARE(f.dialogs.LastShown(), std::string("Cannot serve the results on 192.0.2.1 port 0"));
  }

  void ThisComputerOnlyIsKept() {
    Fixture f;
    WriteSetting(f.program.settings, kServeAddress, kServeAddress.default_value);
    LiveResultsBox box(f.program);
    Child<QCheckBox>(&box, "chkThisComputerOnly")->setChecked(true);
    QCOMPARE(ReadSetting(f.program.settings, kServeAddress), std::string(kThisComputerOnly));
    Child<QCheckBox>(&box, "chkThisComputerOnly")->setChecked(false);
    QCOMPARE(ReadSetting(f.program.settings, kServeAddress), std::string("0.0.0.0"));
  }

  // Checks only that the reports screen holds a box with the same object name.
  void TheReportsScreenOffersIt() {
    Fixture f;
    frmReports screen(f.program);
    QVERIFY(screen.findChild<QCheckBox*>("chkServeResults") != nullptr);
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::LiveResultsBoxTest)
#include "live_results_box_test.moc"
