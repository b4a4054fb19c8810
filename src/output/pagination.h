#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pontaro {

// A line of 80 commas: the page must break here (between sections, after each report
// of a club print).
const std::string& ForcedBreakLine();
// A line of 80 full stops: the page may break here (between blocks not to be split).
const std::string& BreakCandidateLine();

// How a text report is printed: font, size in points, orientation 1 portrait, 2 landscape;
// line_sizes, when given, are the sizes of a page's lines in turn, repeated down the page.
struct PrintFont {
  std::string name = "Courier New";
  int size = 10;
  int orientation = 1;
  std::vector<int> line_sizes{};
};
// The size of a page's line (counted from 0): its entry of line_sizes, else size.
int LineSize(const std::vector<int>& line_sizes, int size, std::size_t line_in_page);

// The printer's page height in lines of a font; the screens answer from the real
// printer, tests with a fixed number.
class PrinterMetrics {
 public:
  virtual ~PrinterMetrics() = default;
  // The printable height divided by the height of "X", each rounded to a whole number.
  virtual int PrinterLinesPerPage(const PrintFont& font) = 0;
};

class FixedPrinterMetrics : public PrinterMetrics {
 public:
  explicit FixedPrinterMetrics(int lines) : lines_(lines) {}
  int PrinterLinesPerPage(const PrintFont&) override { return lines_; }

 private:
  int lines_;
};

// Keeps only the break lines where a page must break so that no page holds more than
// L - 4 report lines and blocks between break lines stay whole; forced breaks always
// break and are kept as break candidates. The file is rewritten through "TempFile"
// in the reports folder. An empty file is left alone.
void FilePaginate(const std::filesystem::path& file, const std::filesystem::path& reports_folder,
                  const PrintFont& font, PrinterMetrics& printer);

}  // namespace pontaro
