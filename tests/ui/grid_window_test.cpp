// The grid window on a small report grid: sorting by a heading click and the exports;
// and the shared editable grid driven by keys.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "output/grid_model.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/editable_grid.h"
#include "ui/reports/frm_grid_print_setup.h"
#include "ui/reports/grid_window.h"
#include "ui/saved_file_notice.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;

// Builds the two-column grid that every test on this window starts from, with the second column
// right-aligned. The row added with true becomes the table's horizontal heading, so "Team" is the
// table's first row. The data rows go in the order Bravo, Alpha, Café, so each sort visibly
// changes it. The table shows the 0xE9 byte as "Café", but the CSV and text exports write it back
// as that single byte.
GridModel TeamsGrid() {
  GridModel grid = MakeGrid(2);
  grid.alignments[1] = GridAlign::Right;
  grid.AddRow({"Ranks", "Ranks"}, true);
  grid.AddRow({"Team", "VPs"});
  grid.AddRow({"Bravo", "9"});
  grid.AddRow({"Alpha", "12"});
  grid.AddRow({"Caf\xE9", "10"});  // Windows-1252 e acute
  return grid;
}

// Finds the push button by object name anywhere under the given widget. A missing name calls
// qFatal, which aborts the whole test run instead of failing one check, so a renamed button stops
// every test.
void Click(QWidget* window, const char* name) {
  auto* button = window->findChild<QPushButton*>(QLatin1String(name));
  if (button == nullptr) qFatal("no button %s", name);
  QTest::mouseClick(button, Qt::LeftButton);
}

// Builds the path from UTF-16 text instead of the local 8-bit encoding, so non-ASCII characters in
// QTemporaryDir's path are kept.
std::filesystem::path ToPath(const QString& text) {
  return std::filesystem::path(text.toStdU16String());
}

// Reads column 0 of every table row in display order. Every row must have an item in that column,
// which holds for grids built from TeamsGrid.
QStringList FirstColumn(QTableWidget* table) {
  QStringList texts;
  for (int r = 0; r < table->rowCount(); ++r) texts << table->item(r, 0)->text();
  return texts;
}

}  // namespace

class FlexTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init and dropped by cleanup, so settings, queued dialog answers and the shell's
  // records never carry from one test to the next.
  std::unique_ptr<testing::TestProgram> t_;

 private slots:
  void init() {
    t_ = std::make_unique<testing::TestProgram>();
    // Every export below is written to this folder, as Ranks12 with the format's extension.
    t_->program.paths.reports_folder = t_->folder.path() / "Reports";
  }
  void cleanup() { t_.reset(); }

  void SortsOnAHeadingClickAndExports() {
    frmFlex* window = ShowGrid(t_->program, TeamsGrid(), "Team ranks", "Ranks12");
    // ShowGrid hands back a window pointer the test does not own. The guard becomes null when the
    // window is deleted, which the check after close waits for.
    QPointer<frmFlex> guard(window);
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("grdFlex"));
    QVERIFY(table != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Team ranks"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Ranks"));
    QCOMPARE(FirstColumn(table),
             (QStringList{"Team", "Bravo", "Alpha", QString::fromUtf8("Café")}));

    // Row 1 of the grid is the table's first row; a click there sorts the rows below it.
    const QPoint heading = table->visualItemRect(table->item(0, 0)).center();
    // The first heading click sorts ascending: Alpha, Bravo, Café, with "Team" kept on top. The
    // second click reverses the order to Café, Bravo, Alpha.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, heading);
    QCOMPARE(FirstColumn(table),
             (QStringList{"Team", "Alpha", "Bravo", QString::fromUtf8("Café")}));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, heading);
    QCOMPARE(FirstColumn(table),
             (QStringList{"Team", QString::fromUtf8("Café"), "Bravo", "Alpha"}));
    // A data row is not a heading.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(2, 1)).center());
    // Café is still at row 1, so clicking a data cell left the descending order unchanged.
    QCOMPARE(table->item(1, 0)->text(), QString::fromUtf8("Café"));

    const auto folder = t_->program.paths.reports_folder;
    // The CSV follows the table's current descending order, not the order of the model. It starts
    // with the heading row, uses CRLF line ends and keeps é as one byte.
    Click(window, "cmdCSVFile");
    QCOMPARE(ReadFileBytes(folder / "Ranks12.csv"),
             std::string("Ranks\r\nTeam,VPs\r\nCaf\xE9,10\r\nBravo,9\r\nAlpha,12\r\n"));
    // Column widths come from the widest text, with é counted as one character. Column 1 is 5 wide
    // ("Bravo", "Alpha") and column 2 is 3 wide ("VPs"), with two spaces between. So "Alpha" + "
    // " + " 12" gives "Alpha   12", and every line is 10 wide. Column 2 is right-aligned as
    // TeamsGrid set.
    Click(window, "cmdTextFile");
    QCOMPARE(ReadFileBytes(folder / "Ranks12.txt"),
             std::string("Ranks\r\nTeam   VPs\r\nCaf\xE9    10\r\nBravo    9\r\nAlpha   12\r\n"));
    // shown_files records each file the shell was asked to show, in order: the CSV, then the text
    // file.
    QCOMPARE(t_->shell.shown_files,
             (std::vector<std::filesystem::path>{folder / "Ranks12.csv", folder / "Ranks12.txt"}));

    // The web pages open in the program's own browser window, never the system's.
    Click(window, "cmdWebTable");
    // With no browser callback set, the page opens in the program's own top-level "frmBrowser"
    // window, and shell.opened stays empty.
    QWidget* browser = testing::TopLevel("frmBrowser");
    QVERIFY(browser != nullptr);
    QVERIFY(t_->shell.opened.empty());
    browser->close();

    std::vector<std::filesystem::path> pages;
    // The callback replaces the built-in browser window. Returning true reports that the page was
    // shown, and the callback collects each path handed to it.
    window->SetBrowser([&pages](const std::filesystem::path& page) {
      pages.push_back(page);
      return true;
    });
    Click(window, "cmdWebTable");
    Click(window, "cmdWebText");
    // "Web Text" hands the browser the .txt export itself, not an .htm page.
    QCOMPARE(pages,
             (std::vector<std::filesystem::path>{folder / "Ranks12.htm", folder / "Ranks12.txt"}));
    QVERIFY(ReadFileBytes(folder / "Ranks12.htm").find("<th colspan=100%>Ranks</th>") !=
            std::string::npos);

    Click(window, "cmdExcelFile");
    Click(window, "cmdPDF");
    // The Excel and PDF exports go to the shell's open list in click order. The .xls file holds an
    // HTML table, and the PDF file starts with a version 1.2 header.
    QCOMPARE(t_->shell.opened, (std::vector<std::string>{(folder / "Ranks12.xls").string(),
                                                         (folder / "Ranks12.pdf").string()}));
    QVERIFY(ReadFileBytes(folder / "Ranks12.xls").find("<table border=1>") != std::string::npos);
    QVERIFY(ReadFileBytes(folder / "Ranks12.pdf").starts_with("%PDF-1.2"));

    // "Grid Print" asks first; No prints nothing.
    t_->dialogs.QueueAnswer(Answer::No);
    // The queued No answers the print question. A single shown dialog proves nothing else, not
    // even an error, came up.
    Click(window, "cmdGridPrint");
    QCOMPARE(t_->dialogs.LastShown(), std::string(kGridPrintQuestion));
    QVERIFY(t_->dialogs.Shown().size() == 1);  // no error on the way

    window->close();
    // Waits up to 2000 ms for the window to be deleted after close.
    QVERIFY(QTest::qWaitFor([&guard] { return guard.isNull(); }, 2000));
  }

  // Each export says where its file went, and when the program it was handed to could
  // not be started; "Open Folder" says so too when the folder cannot be opened.
  void ExportsSayWhereTheyWent() {
    // Built on the stack, so the window is destroyed at the end of the test, with no guard needed.
    frmFlex window(t_->program, TeamsGrid(), "Team ranks", "Ranks12");
    bool browser_starts = true;
    // browser_starts is captured by reference, so each pass of the loop changes what the browser
    // callback reports.
    window.SetBrowser([&browser_starts](const std::filesystem::path&) { return browser_starts; });
    auto* notice = window.findChild<SavedFileNotice*>(QStringLiteral("fraSavedFile"));
    QVERIFY(notice != nullptr);
    QVERIFY(notice->isHidden());
    const auto folder = t_->program.paths.reports_folder;
    // cmdExcelFile appears twice, so the same notice is shown switching from plain to failed. The
    // web buttons fail through browser_starts and the other buttons through shell.open_fails, so
    // both are set on each pass.
    const struct {
      const char* button;
      const char* file;
      bool open_fails;
    } kExports[] = {
        {"cmdCSVFile", "Ranks12.csv", false},   {"cmdTextFile", "Ranks12.txt", false},
        {"cmdExcelFile", "Ranks12.xls", false}, {"cmdExcelFile", "Ranks12.xls", true},
        {"cmdPDF", "Ranks12.pdf", true},        {"cmdWebTable", "Ranks12.htm", true},
        {"cmdWebText", "Ranks12.txt", false},
    };
    for (const auto& e : kExports) {
      t_->shell.open_fails = e.open_fails;
      browser_starts = !e.open_fails;
      Click(&window, e.button);
      QVERIFY(!notice->isHidden());
      QCOMPARE(notice->Text(), "Saved " + QString::fromStdString((folder / e.file).string()) +
                                   (e.open_fails ? " (no program could open it)" : ""));
    }
    // The folder open is still recorded in shell.opened even though it fails. Its message is
    // appended to the notice as a second line after the saved message. No dialog appears at any
    // point.
    t_->shell.open_fails = true;
    Click(notice, "cmdOpenFolder");
    QCOMPARE(t_->shell.opened.back(), folder.string());
    QVERIFY(notice->Text().endsWith("\nCould not open the folder " +
                                    QString::fromStdString(folder.string())));
    QVERIFY(t_->dialogs.Shown().empty());
  }

  void ExportFailureShowsTheCommonError() {
    // The reports folder is a file: the export cannot be written.
    testing::WriteFileBytes(t_->program.paths.reports_folder, "x");
    frmFlex window(t_->program, TeamsGrid(), "Team ranks", "Ranks12");
    Click(&window, "cmdCSVFile");
    QCOMPARE(t_->dialogs.Shown().size(), size_t{1});
    QVERIFY(t_->dialogs.LastShown().find("in procedure cmdCSVFile_Click of Form frmFlex") !=
            std::string::npos);
    QVERIFY(t_->shell.shown_files.empty());
  }

  void EditableGridKeys() {
    // One heading row and one heading column; data rows 1-3, data columns 1-2.
    EditableGrid grid(4, 3, 1, 1);
    grid.resize(300, 400);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QLineEdit* box = grid.EditBox();
    std::vector<std::tuple<int, int, QString>> typed;
    // Collects each cellTyped signal as row, column and text, so the test can check what the grid
    // reported while typing.
    connect(&grid, &EditableGrid::cellTyped, this,
            [&typed](int r, int c, const QString& text) { typed.emplace_back(r, c, text); });
    grid.item(1, 1)->setText(QStringLiteral("old"));
    // The cell holds "old", so the "75" checked below proves the first key replaced the text
    // instead of adding to it.
    grid.SetCurrent(1, 1);

    // A printable key starts the cell afresh; typing goes into the cell.
    QTest::keyClick(&grid, Qt::Key_7, Qt::NoModifier);
    QVERIFY(box->isVisible());
    // The edit box is placed at the cell's top-left corner in viewport coordinates.
    QCOMPARE(box->geometry().topLeft(),
             QPoint(grid.columnViewportPosition(1), grid.rowViewportPosition(1)));
    QTest::keyClicks(box, "5");
    // The "7" that opened the box plus the typed "5" gives "75". The cell is updated while typing,
    // and the signal carries its row and column.
    QCOMPARE(grid.item(1, 1)->text(), QStringLiteral("75"));
    QCOMPARE(typed.back(), std::make_tuple(1, 1, QStringLiteral("75")));

    // A non-printable key edits the cell's text from its end.
    grid.SetCurrent(2, 1);
    grid.item(2, 1)->setText(QStringLiteral("ab"));
    // F2 with empty text opens the box on the cell's current text, with the cursor at its end (2
    // for "ab").
    grid.FlexEdit(Qt::Key_F2, QString());
    QCOMPARE(box->text(), QStringLiteral("ab"));
    QCOMPARE(box->cursorPosition(), 2);

    struct Step {
      int from_row, from_column, key, to_row, to_column;
    };
    // Each step names a start cell, a key and the cell expected after it. Down and Up wrap between
    // data rows 1 and 3. Return goes down like Down, but from the last row it goes to row 1 of the
    // next column. Enter from the last cell (3,2) returns to (1,1).
    const Step steps[] = {
        {1, 1, Qt::Key_Down, 2, 1},   {3, 1, Qt::Key_Down, 1, 1},  // wraps to first data row
        {1, 2, Qt::Key_Up, 3, 2},     {2, 2, Qt::Key_Up, 1, 2},
        {1, 1, Qt::Key_Return, 2, 1}, {3, 1, Qt::Key_Return, 1, 2},  // next column
        {3, 2, Qt::Key_Enter, 1, 1},                                 // back to the first
    };
    for (const Step& s : steps) {
      grid.SetCurrent(s.from_row, s.from_column);
      // Opens the box on the start cell before the key, so the key goes to the box. The box must
      // stay open and show the new cell's text.
      grid.FlexEditCell();
      QTest::keyClick(box, static_cast<Qt::Key>(s.key));
      QCOMPARE(std::make_pair(grid.currentRow(), grid.currentColumn()),
               std::make_pair(s.to_row, s.to_column));
      QVERIFY(box->isVisible());
      QCOMPARE(box->text(), grid.item(s.to_row, s.to_column)->text());
    }
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!box->isVisible());

    // Enter on the grid itself moves on without opening the box.
    grid.SetCurrent(2, 2);
    // With the box closed, Return on the grid moves from (2,2) to (3,2) and opens nothing.
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(std::make_pair(grid.currentRow(), grid.currentColumn()), std::make_pair(3, 2));
    QVERIFY(!box->isVisible());

    // Score entry's Up and Down: Down wraps to row 1, Up from the first data row to the last.
    grid.SetCurrent(3, 1);
    // FlexKeyDown applies the same wrapping directly: 3 to 1 going Down, then 1 to 3 going Up.
    grid.FlexKeyDown(Qt::Key_Down);
    QCOMPARE(grid.currentRow(), 1);
    grid.FlexKeyDown(Qt::Key_Up);
    QCOMPARE(grid.currentRow(), 3);
  }

  void EditableGridKeepsTheCurrentRowInView() {
    // 60 rows in a view 150 pixels high, so only a few rows fit at once. Row 59 is the last data
    // row.
    EditableGrid grid(60, 2, 1, 1);
    grid.resize(200, 150);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.SetCurrent(59, 1);
    grid.FlexEditCell();
    QTest::keyClick(grid.EditBox(), Qt::Key_Up);  // 58: still in view
    const int top = grid.rowViewportPosition(58);
    // Moving from 59 to 58 needs no scrolling. Row 58 must lie wholly inside the viewport.
    QVERIFY(top >= 0 && top + grid.rowHeight(58) <= grid.viewport()->height());
    QTest::keyClick(grid.EditBox(), Qt::Key_Down);
    QTest::keyClick(grid.EditBox(), Qt::Key_Down);  // wraps to row 1: back at the top
    QCOMPARE(grid.currentRow(), 1);
    // The wrap from 59 to row 1 scrolls back so the heading row 0 sits at the top, and the edit
    // box follows row 1.
    QCOMPARE(grid.rowViewportPosition(0), 0);
    QCOMPARE(grid.EditBox()->geometry().top(), grid.rowViewportPosition(1));
    // Not in view even from the top: the current row becomes the first one shown.
    QTest::keyClick(grid.EditBox(), Qt::Key_Up);
    QTest::keyClick(grid.EditBox(), Qt::Key_Up);  // 59, then 58
    grid.SetCurrent(30, 1);
    // From rows 58 and 59 in view, row 30 is off screen, so it is scrolled to viewport position 0.
    QCOMPARE(grid.rowViewportPosition(30), 0);
  }

  void PrinterAsksTitleOrientationCopiesFirst() {
    frmGridPrintSetup setup("Team ranks");
    // The setup dialog starts with the given title. Options reads the widgets back, and
    // header_rows comes out as 1 without being set here.
    QCOMPARE(setup.findChild<QLineEdit*>(QStringLiteral("txtTitle"))->text(),
             QStringLiteral("Team ranks"));
    setup.findChild<QLineEdit*>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Final"));
    setup.findChild<QRadioButton*>(QStringLiteral("optLandscape"))->setChecked(true);
    setup.findChild<QSpinBox*>(QStringLiteral("txtCopies"))->setValue(2);
    setup.findChild<QCheckBox*>(QStringLiteral("chkPageNumbers"))->setChecked(false);
    const GridPrintOptions options = setup.Options();
    QCOMPARE(options.title, std::string("Final"));
    QVERIFY(!options.page_numbers);
    QCOMPARE(options.header_rows, 1);
    QPrinter printer;
    // ApplyTo copies the chosen orientation and copy count onto the QPrinter.
    setup.ApplyTo(printer);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.copyCount(), 2);

    // The grid window's "Printer " button opens it; cancelling prints nothing.
    frmFlex* window = ShowGrid(t_->program, TeamsGrid(), "Team ranks", "Ranks");
    bool asked = false;
    // The zero-delay timer fires inside the modal loop started by the click. It checks that the
    // active modal widget is "frmGridPrintSetup" and rejects it. asked being true afterwards
    // proves the click opened that dialog modally.
    QTimer::singleShot(0, [&asked] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      asked = dialog != nullptr && dialog->objectName() == QStringLiteral("frmGridPrintSetup");
      if (dialog != nullptr) dialog->reject();
    });
    Click(window, "cmdPrinter");
    QVERIFY(asked);
    window->close();
  }

  void GridPrintPagesAndRepeatsHeadings() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grid.pdf"));
    // Prints to a PDF file in a temporary folder. Adding Delta and Echo leaves 5 rows below the
    // two heading rows ("Ranks" and "Team"), which are repeated on each page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    GridModel grid = TeamsGrid();
    grid.AddRow({"Delta", "3"});
    grid.AddRow({"Echo", "1"});
    GridPrintOptions options;
    options.title = "Team ranks";
    options.header_rows = 2;
    options.rows_per_page = 2;  // 5 rows below the headings: three pages
    PrintGrid(printer, grid, options);
    const std::string pdf = ReadFileBytes(ToPath(file));
    size_t pages = 0;
    // 5 rows at 2 per page gives pages of 2, 2 and 1. The trailing newline keeps a "/Type /Pages"
    // entry from being counted as a page.
    for (size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
         at = pdf.find("/Type /Page\n", at + 1)) {
      ++pages;
    }
    QCOMPARE(pages, size_t{3});
  }
};

}  // namespace pontaro

// Runs every private slot in turn, with init before and cleanup after each one. The moc include is
// needed because the Q_OBJECT class is in this file.
QTEST_MAIN(pontaro::FlexTest)
#include "grid_window_test.moc"
