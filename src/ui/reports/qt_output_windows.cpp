/*
 * Qt side of the report channels. PrintPages asks for a printer and draws prepared pages of text
 * line by line. The other methods each open a window on a file and hand it to ShowOnTop, which
 * places it, shows it, brings it forward and has it delete itself when closed.
 */
#include "ui/reports/qt_output_windows.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/reports/frm_browser.h"
#include "ui/reports/frm_scroll.h"
#include "ui/reports/qt_printer_metrics.h"
#include "ui/reports/text_window.h"
#include "ui/start/form_position.h"

namespace pontaro {
namespace {

template <class Window>
void ShowOnTop(Window* window) {
  // The windows are created with new and have no parent; deleting themselves on close is what
  // frees them.
  window->setAttribute(Qt::WA_DeleteOnClose);
  PlaceWindow(*window);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

void QtOutputWindows::PrintPages(const std::vector<std::vector<std::string>>& pages,
                                 const PrintFont& font, double left_margin) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(PageOrientation(font));
  QPrintDialog dialog(&printer);
  if (dialog.exec() != QDialog::Accepted) {
    // Cancelling throws rather than returning, so the caller's printing stops.
    throw ProgramError(kErrorPrintCancelled, "Cancel was selected.");
  }
  QPainter painter;
  if (!painter.begin(&printer)) throw ProgramError(482, "Printer error");
  QFont qfont = PrintQFont(font);
  // Every printed line is bold.
  qfont.setBold(true);
  const QRect area = printer.pageRect(QPrinter::DevicePixel).toRect();
  // The margin is multiplied by dots per inch, so it is in inches: 0.5 at 1200 dpi is 600 pixels.
  const int left = static_cast<int>(left_margin * printer.resolution());
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (page > 0) printer.newPage();
    int top = 0;
    for (std::size_t i = 0; i < pages[page].size(); ++i) {
      // When line sizes are given, each line gets its own point size from LineSize; otherwise the
      // font's size holds for every line.
      if (!font.line_sizes.empty()) qfont.setPointSize(LineSize(font.line_sizes, font.size, i));
      painter.setFont(qfont);
      const QFontMetrics metrics = painter.fontMetrics();
      // A page longer than the paper goes on to the next sheet, as a line printer would.
      if (top + metrics.ascent() > area.height()) {
        printer.newPage();
        top = 0;
      }
      // Text is drawn at its baseline, one ascent below the running top.
      painter.drawText(left, top + metrics.ascent(), ToQString(pages[page][i]));
      top += metrics.height();
    }
  }
  painter.end();
}

void QtOutputWindows::PreviewFile(const std::filesystem::path& file, const PrintFont& font,
                                  const std::string& caption) {
  auto* window = new frmRTBEdit(program_);
  window->setWindowTitle(ToQString(caption));
  window->PrintPreview(file, font);
  ShowOnTop(window);
}

void QtOutputWindows::EditFile(const std::filesystem::path& file) {
  auto* window = new frmRTBEdit(program_);
  window->PrintText(file);
  ShowOnTop(window);
}

void QtOutputWindows::ShowBrowser(const std::filesystem::path& file, const std::string& caption) {
  auto* window = new frmBrowser;
  window->setWindowTitle(ToQString(caption));
  window->Navigate(file);
  ShowOnTop(window);
}

void QtOutputWindows::ShowScroller(const std::filesystem::path& file, const std::string& caption) {
  auto* window = new frmScroll(LoadScrollSettings(program_.settings));
  window->setWindowTitle(ToQString(caption));
  window->Navigate(file);
  ShowOnTop(window);
}

}  // namespace pontaro
