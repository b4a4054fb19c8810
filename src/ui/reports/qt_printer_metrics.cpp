#include "ui/reports/qt_printer_metrics.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <cmath>

#include "settings/ansi_text.h"

namespace pontaro {

QPageLayout::Orientation PageOrientation(const PrintFont& font) {
  return font.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QFont PrintQFont(const PrintFont& font) {
  QFont qfont(ToQString(font.name));
  // A missing font must still keep the report's columns in line.
  qfont.setStyleHint(QFont::TypeWriter);
  qfont.setFixedPitch(true);
  qfont.setPointSize(font.size > 0 ? font.size : 10);
  return qfont;
}

int QtPrinterMetrics::LinesPerPage(QPrinter& printer, const PrintFont& font) {
  printer.setPageOrientation(PageOrientation(font));
  const QFontMetricsF metrics(PrintQFont(font), &printer);
  // The text height of "X" is the font's line height, not the letter's ink.
  const double letter = std::round(metrics.height());
  const double height = std::round(printer.pageRect(QPrinter::DevicePixel).height());
  if (letter <= 0) return 0;
  return static_cast<int>(std::lround(height / letter));
}

int QtPrinterMetrics::PrinterLinesPerPage(const PrintFont& font) {
  QPrinter printer(QPrinter::HighResolution);
  return LinesPerPage(printer, font);
}

}  // namespace pontaro
