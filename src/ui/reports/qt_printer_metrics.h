#pragma once

#include <QPageLayout>

#include "output/pagination.h"

class QPrinter;

namespace pontaro {

// The orientation of a print font (1 portrait, 2 landscape) as Qt names it.
QPageLayout::Orientation PageOrientation(const PrintFont& font);
// The fixed-pitch screen or printer font of a print font.
QFont PrintQFont(const PrintFont& font);

// Lines per page from the current printer (the system's default one): its printable height
// over the text height of "X" in the font, each rounded to whole device units.
class QtPrinterMetrics : public PrinterMetrics {
 public:
  int PrinterLinesPerPage(const PrintFont& font) override;
  // The same sum over a given printer, which takes the font's orientation.
  static int LinesPerPage(QPrinter& printer, const PrintFont& font);
};

}  // namespace pontaro
