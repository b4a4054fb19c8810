/*
 * Shows a GridModel in a table window, prints it and exports it. frmFlex fills a QTableWidget from
 * its own copy of the grid, using grid row 0 as the header and spanning merged runs, and re-sorts
 * when a table-row-0 cell is clicked. Each button either sends grid_ to the printer or writes a
 * file into the reports folder through Export, which traps errors and reports the saved file.
 * PrintGrid paints the grid page by page and repeats the heading rows. ShowGrid opens a
 * self-deleting window, and FlexReport either opens one or writes the grid straight to a file.
 */
#include "ui/reports/grid_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "output/grid_export.h"
#include "output/print_file.h"
#include "output/report_writer.h"
#include "output/text_to_pdf.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/reports/frm_grid_print_setup.h"
#include "ui/reports/qt_output_windows.h"
#include "ui/saved_file_notice.h"
#include "ui/start/form_position.h"
#include "ui/window_keys.h"

namespace pontaro {

namespace {

// Passed as the gap to FlexToTxt by the text, web text and PDF exports.
constexpr int kTextGap = 2;

// Any alignment other than Right or Centre is drawn left-aligned.
Qt::Alignment QtAlignment(GridAlign align) {
  switch (align) {
    case GridAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlign::Centre:
      return Qt::AlignCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The typewriter hint picks a fixed-pitch face if the named font is missing; a size below 1
// becomes 1.
QFont GridFont(const GridModel& grid) {
  QFont font(ToQString(grid.font_name));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(std::max(grid.font_size, 1));
  return font;
}

// The printed text of a cell: merged runs show their text once.
bool StartsRun(const GridModel& grid, int row, int column) {
  // In a merged row whose texts are "A","A","B", columns 0 and 2 start runs and column 1 does not;
  // in a row that is not merged, every cell starts one.
  return !grid.rows[static_cast<size_t>(row)].merged || column == 0 ||
         grid.Text(row, column) != grid.Text(row, column - 1);
}

// Counts equal texts to the right in a merged row: at column 0 of "A","A","B" the run is 2. An
// unmerged row always gives 1.
int RunLength(const GridModel& grid, int row, int column) {
  int run = 1;
  if (!grid.rows[static_cast<size_t>(row)].merged) return run;
  while (column + run < grid.Columns() && grid.Text(row, column + run) == grid.Text(row, column)) {
    ++run;
  }
  return run;
}

// A PDF font name cannot hold blanks.
std::string PdfFontName(const std::string& name) {
  // So "Courier New" becomes "CourierNew"; an empty or all-blank name gives "Courier".
  std::string pdf_name;
  for (char ch : name) {
    if (ch != ' ') pdf_name += ch;
  }
  return pdf_name.empty() ? "Courier" : pdf_name;
}

}  // namespace

// Paints the whole grid with one painter across all pages; if the painter cannot begin on the
// printer, nothing is printed.
void PrintGrid(QPrinter& printer, const GridModel& grid, const GridPrintOptions& options) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const QFont font = GridFont(grid);
  QFont bold = font;
  bold.setBold(true);
  QFont title_font = bold;
  title_font.setPointSizeF(font.pointSizeF() * options.title_font_scale);

  // Positions are in device pixels; mm is pixels per millimetre, about 47.24 at 1200 dpi.
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double mm = printer.resolution() / 25.4;
  const double left = options.left_mm * mm;
  const double top = options.top_mm * mm;
  const double bottom = page.height() - options.bottom_mm * mm;

  painter.setFont(font);
  const QFontMetricsF metrics(font, &printer);
  const double row_height = metrics.height() * 1.4;
  const double pad = metrics.horizontalAdvance(QLatin1Char(' '));
  // Column widths start at two spaces of padding and grow to the widest text plus that padding.
  // Merged rows are skipped, so one long merged title does not widen a column.
  std::vector<double> widths(static_cast<size_t>(grid.Columns()), pad * 2);
  for (int r = 0; r < grid.Rows(); ++r) {
    if (grid.rows[static_cast<size_t>(r)].merged) continue;
    for (int c = 0; c < grid.Columns(); ++c) {
      const QFontMetricsF cell_metrics(grid.Bold(r, c) ? bold : font, &printer);
      widths[static_cast<size_t>(c)] =
          std::max(widths[static_cast<size_t>(c)],
                   cell_metrics.horizontalAdvance(ToQString(grid.Text(r, c))) + pad * 2);
    }
  }
  // Draws one row at height y, boxing each run once across the summed widths of its columns; row 0
  // is always bold.
  auto draw_row = [&](int r, double y) {
    double x = left;
    for (int c = 0; c < grid.Columns(); ++c) {
      const double width = widths[static_cast<size_t>(c)];
      if (!StartsRun(grid, r, c)) {
        x += width;
        continue;
      }
      double span = 0;
      const int run = RunLength(grid, r, c);
      for (int k = c; k < c + run; ++k) span += widths[static_cast<size_t>(k)];
      const QRectF cell(x, y, span, row_height);
      painter.drawRect(cell);
      painter.setFont(grid.Bold(r, c) || r == 0 ? bold : font);
      painter.drawText(cell.adjusted(pad, 0, -pad, 0), QtAlignment(grid.Alignment(c)),
                       ToQString(grid.Text(r, c)));
      x += width;
    }
  };

  int page_number = 1;
  double y = top;
  // Starts a page: the title only on page 1, then the heading rows, which repeat on every page.
  auto page_top = [&] {
    y = top;
    if (page_number == 1 && !options.title.empty()) {
      painter.setFont(title_font);
      const double title_height = QFontMetricsF(title_font, &printer).height() * 1.5;
      painter.drawText(QRectF(left, y, page.width() - 2 * left, title_height), Qt::AlignCenter,
                       ToQString(options.title));
      y += title_height;
    }
    for (int r = 0; r < std::min(options.header_rows, grid.Rows()); ++r) {
      draw_row(r, y);
      y += row_height;
    }
  };
  // Writes the page number in the line reserved above the bottom margin, only when page numbers
  // are on.
  auto page_end = [&] {
    if (!options.page_numbers) return;
    painter.setFont(font);
    painter.drawText(QRectF(left, bottom, page.width() - 2 * left, row_height), Qt::AlignCenter,
                     QStringLiteral("Page %1").arg(page_number));
  };

  page_top();
  int on_page = 0;
  // The heading rows were drawn by page_top, so the body starts after them.
  for (int r = std::max(options.header_rows, 0); r < grid.Rows(); ++r) {
    // A page is full when the next row would reach the page-number line or the row cap is met.
    // on_page > 0 puts at least one row on each page, even a row that does not fit.
    const bool full = y + row_height > bottom - (options.page_numbers ? row_height : 0) ||
                      (options.rows_per_page > 0 && on_page >= options.rows_per_page);
    if (full && on_page > 0) {
      page_end();
      printer.newPage();
      ++page_number;
      on_page = 0;
      page_top();
    }
    draw_row(r, y);
    y += row_height;
    ++on_page;
  }
  page_end();
  painter.end();
}

// Keeps its own copy of the grid, which sorting reorders.
frmFlex::frmFlex(Program& program, GridModel grid, const std::string& title,
                 const std::string& report_name, QWidget* parent)
    : QWidget(parent),
      program_(program),
      grid_(std::move(grid)),
      title_(title),
      report_name_(report_name) {
  setObjectName(QStringLiteral("frmFlex"));
  CloseOnEscapeOrCtrlW(*this);
  setWindowTitle(ToQString(title));
  // A grid's web pages always show in the program's own browser window.
  browser_ = [this](const std::filesystem::path& page) {
    QtOutputWindows windows(program_);
    windows.ShowBrowser(page, page.string());
    return true;
  };

  auto* layout = new QVBoxLayout(this);
  grdFlex_ = new QTableWidget(this);
  grdFlex_->setObjectName(QStringLiteral("grdFlex"));
  grdFlex_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdFlex_->verticalHeader()->hide();
  grdFlex_->setFont(GridFont(grid_));
  layout->addWidget(grdFlex_, 1);

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  const struct {
    const char* name;
    const char* caption;
    void (frmFlex::*slot)();
  } kButtons[] = {
      {"cmdPrinter", "Printer ", &frmFlex::PrinterClick},
      {"cmdGridPrint", "Grid Print", &frmFlex::GridPrintClick},
      {"cmdTextFile", "Text File", &frmFlex::TextFileClick},
      {"cmdCSVFile", "CSV File", &frmFlex::CsvFileClick},
      {"cmdWebTable", "Web Table", &frmFlex::WebTableClick},
      {"cmdWebText", "Web Text", &frmFlex::WebTextClick},
      {"cmdExcelFile", "Excel File", &frmFlex::ExcelFileClick},
      {"cmdPDF", "PDF", &frmFlex::PdfClick},
  };
  // Each button is autoDefault, so Enter presses the one that has focus.
  for (const auto& b : kButtons) {
    auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, b.slot);
    buttons->addWidget(button);
  }
  connect(grdFlex_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    // Table row 0 is grid row 1: the column headings.
    if (row == 0) SortOn(column);
  });
  saved_ = new SavedFileNotice(program_.shell, Qt::Horizontal, this);
  layout->addWidget(saved_);
  Fill();
  // The width follows the columns' total width plus room for the frame, capped at 1000.
  resize(std::min(1000, grdFlex_->horizontalHeader()->length() + 60), 600);
}

// Rebuilds the table from grid_; runs at construction and after each sort.
void frmFlex::Fill() {
  grdFlex_->clear();
  grdFlex_->clearSpans();
  grdFlex_->setColumnCount(grid_.Columns());
  // Grid row r becomes table row r-1 because row 0 is the header; an empty grid gives no rows.
  grdFlex_->setRowCount(std::max(grid_.Rows() - 1, 0));
  // Row 0 is the fixed heading: it stays in view as the table's header.
  QStringList headings;
  for (int c = 0; c < grid_.Columns(); ++c) {
    // A heading that continues a merged run is left blank, so the heading shows once.
    const bool repeated = grid_.Rows() > 0 && !StartsRun(grid_, 0, c);
    headings << (repeated ? QString() : ToQString(grid_.Text(0, c)));
  }
  grdFlex_->setHorizontalHeaderLabels(headings);
  for (int r = 1; r < grid_.Rows(); ++r) {
    for (int c = 0; c < grid_.Columns(); ++c) {
      auto* item = new QTableWidgetItem(ToQString(grid_.Text(r, c)));
      item->setTextAlignment(QtAlignment(grid_.Alignment(c)));
      if (grid_.Bold(r, c)) {
        QFont font = grdFlex_->font();
        font.setBold(true);
        item->setFont(font);
      }
      grdFlex_->setItem(r - 1, c, item);
      // Only the first cell of a run gets a span, covering all the run's columns; the cells after
      // it lie under that span.
      const int run = StartsRun(grid_, r, c) ? RunLength(grid_, r, c) : 1;
      if (run > 1) grdFlex_->setSpan(r - 1, c, 1, run);
    }
  }
  grdFlex_->resizeColumnsToContents();
}

void frmFlex::SortOn(int column) {
  // Clicking the sorted column again reverses the order; any other column starts ascending.
  sorted_ascending_ = column == sorted_column_ ? !sorted_ascending_ : true;
  sorted_column_ = column;
  SortGridRows(grid_, column, sorted_ascending_);
  Fill();
}

std::filesystem::path frmFlex::ReportPath(const std::string& extension) const {
  // Only a name: the export stays inside the reports folder.
  const std::string name = std::filesystem::path(report_name_).filename().string();
  // A report name of "sub/ranks" with ".csv" gives reports_folder/ranks.csv.
  return program_.paths.reports_folder / (name + extension);
}

// Replaces how Web Table and Web Text pages are shown; the function's result is recorded as
// whether the file was opened.
void frmFlex::SetBrowser(std::function<bool(const std::filesystem::path&)> browser) {
  browser_ = std::move(browser);
}

void frmFlex::showEvent(QShowEvent* event) {
  // Only shows and hides made by the program restore or store the window position; spontaneous
  // ones from the window system are ignored.
  if (!event->spontaneous()) {
    PlaceWindow(*this, StoredFormPosition(program_.settings, kFormFlexPositionSection));
  }
  QWidget::showEvent(event);
}

void frmFlex::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) StoreFormPosition(*this, program_.settings, kFormFlexPositionSection);
  QWidget::hideEvent(event);
}

// Runs one export: makes sure the reports folder exists, runs action inside ErrorTrap under the
// procedure name, and updates the notice only if action returned a file.
void frmFlex::Export(const char* procedure,
                     const std::function<std::optional<ShownFile>()>& action) {
  std::optional<ShownFile> shown;
  ErrorTrap(program_.dialogs, {procedure, OwnerKind::Form, "frmFlex"}, [&] {
    std::filesystem::create_directories(program_.paths.reports_folder);
    shown = action();
  });
  if (shown) saved_->ShowSaved(shown->file, shown->opened);
}

void frmFlex::PrinterClick() {
  // Two dialogs run in turn, the grid setup and then the system print dialog, and cancelling
  // either prints nothing; setup.Options() supplies the title, margins and paging.
  frmGridPrintSetup setup(title_, this);
  if (setup.exec() != QDialog::Accepted) return;  // cancelled: nothing to say
  QPrinter printer(QPrinter::HighResolution);
  setup.ApplyTo(printer);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(ToQString(title_));
  if (dialog.exec() != QDialog::Accepted) return;
  PrintGrid(printer, grid_, setup.Options());
}

void frmFlex::GridPrintClick() {
  // Asks first, with no as the default; anything but yes stops here.
  if (program_.dialogs.Ask(kGridPrintQuestion, false) != Answer::Yes) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Portrait is set after the dialog, replacing whatever orientation was picked there.
  printer.setPageOrientation(QPageLayout::Portrait);
  GridPrintOptions options;
  // 200 twips each way.
  options.left_mm = options.top_mm = options.bottom_mm = 200.0 / 1440.0 * 25.4;
  // 200 twips is about 3.53 mm.
  PrintGrid(printer, grid_, options);
}

void frmFlex::TextFileClick() {
  Export("cmdTextFile_Click", [this] {
    const auto file = ReportPath(".txt");
    FlexToTxt(file, grid_, kTextGap);
    // The text view opens at the grid's font size; the CSV view below passes 0.
    program_.shell.ShowTextFile(file, grid_.font_size);
    return ShownFile{file};
  });
}

void frmFlex::CsvFileClick() {
  Export("cmdCSVFile_Click", [this] {
    const auto file = ReportPath(".csv");
    FlexToCSV(file, grid_);
    program_.shell.ShowTextFile(file, 0);
    return ShownFile{file};
  });
}

void frmFlex::WebTableClick() {
  Export("cmdWebTable_Click", [this] {
    const auto file = ReportPath(".htm");
    FlexToHTM(file, grid_, false, LoadReportStyle(program_.settings));
    // The opened flag is whatever browser_ returns.
    return ShownFile{file, browser_(file)};
  });
}

void frmFlex::WebTextClick() {
  Export("cmdWebText_Click", [this] {
    const auto file = ReportPath(".txt");
    FlexToTxt(file, grid_, kTextGap);
    return ShownFile{file, browser_(file)};
  });
}

void frmFlex::ExcelFileClick() {
  Export("cmdExcelFile_Click", [this] {
    const auto file = ReportPath(".xls");
    FlexToExcel(file, grid_, LoadReportStyle(program_.settings));
    return ShownFile{file, program_.shell.OpenDocument(file.string())};
  });
}

void frmFlex::PdfClick() {
  Export("cmdPDF_Click", [this]() -> std::optional<ShownFile> {
    const auto file = ReportPath(".txt");
    FlexToTxt(file, grid_, kTextGap);
    PdfOptions options;
    options.font = PdfFontName(grid_.font_name);
    options.font_size = grid_.font_size;
    const auto pdf = PdfNameFor(file);
    // When the PDF conversion fails, nothing is returned, so the notice stays unchanged; the
    // intermediate text file remains.
    if (!TextToPdf(file, pdf, options, program_.dialogs)) return std::nullopt;
    return ShownFile{pdf, program_.shell.OpenDocument(pdf.string())};
  });
}

frmFlex* ShowGrid(Program& program, GridModel grid, const std::string& title,
                  const std::string& file_name) {
  auto* window = new frmFlex(program, std::move(grid), title, file_name);
  // The window deletes itself when closed, so the returned pointer is valid only while it is open.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

bool FlexReport(Program& program, int form, const std::filesystem::path& file,
                const GridModel& grid, const std::string& title, int gap) {
  // The Window form shows the grid with the file's stem as its export name and reports success.
  // Every other form writes the file through the other FlexReport overload under ErrorTrap and
  // returns ErrorTrap's result.
  if (form == static_cast<int>(FlexForm::Window)) {
    ShowGrid(program, grid, title, file.stem().string());
    return true;
  }
  return ErrorTrap(program.dialogs, {"FlexReport", OwnerKind::Module, "modFlex"},
                   [&] { FlexReport(form, file, grid, gap, LoadReportStyle(program.settings)); });
}

}  // namespace pontaro
