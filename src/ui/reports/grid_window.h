#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/program.h"
#include "output/grid_model.h"

class QPrinter;
class QTableWidget;

namespace pontaro {

class SavedFileNotice;
struct ShownFile;

inline constexpr const char* kGridPrintQuestion = "LinePrint grid as shown above?";

// How a grid goes onto paper: the grid-printing dialog's title and page numbers, or the
// plain line print of the grid as shown.
struct GridPrintOptions {
  std::string title;  // printed above the grid on the first page; empty: none
  double title_font_scale = 1.5;
  int header_rows = 0;     // rows repeated at the top of every page
  int rows_per_page = -1;  // -1: as many as fit
  double left_mm = 5;
  double top_mm = 5;
  double bottom_mm = 5;
  bool page_numbers = false;
};

// Draws the grid onto the printer's pages, cell borders and bold as on screen.
void PrintGrid(QPrinter& printer, const GridModel& grid, const GridPrintOptions& options);

// The grid window: a report grid with a fixed heading row, sorted by a click on a cell of
// row 1, and exported to the reports folder under the grid's report name.
class frmFlex : public QWidget {
  Q_OBJECT

 public:
  frmFlex(Program& program, GridModel grid, const std::string& title,
          const std::string& report_name, QWidget* parent = nullptr);

  const GridModel& Grid() const { return grid_; }
  // The export file: reports folder / report name + extension.
  std::filesystem::path ReportPath(const std::string& extension) const;
  // Where "Web Table" and "Web Text" pages are shown; the desktop's browser by default.
  // It answers whether the page could be shown.
  void SetBrowser(std::function<bool(const std::filesystem::path&)> browser);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Fill();
  void SortOn(int column);
  // Writes an export and says where it went; the action answers with the file it
  // handed on, none when it wrote nothing.
  void Export(const char* procedure, const std::function<std::optional<ShownFile>()>& action);
  void PrinterClick();
  void GridPrintClick();
  void TextFileClick();
  void CsvFileClick();
  void WebTableClick();
  void WebTextClick();
  void ExcelFileClick();
  void PdfClick();

  Program& program_;
  GridModel grid_;
  std::string title_;
  std::string report_name_;
  QTableWidget* grdFlex_;
  SavedFileNotice* saved_;
  int sorted_column_ = -1;
  bool sorted_ascending_ = false;
  std::function<bool(const std::filesystem::path&)> browser_;
};

// Shows a grid report in its own grid window (deleted when closed) and returns it.
frmFlex* ShowGrid(Program& program, GridModel grid, const std::string& title,
                  const std::string& file_name);

// A grid report in the form another screen asks for (1 text, 2 web table, 3 CSV,
// 4 scrolling web table, 5 the grid window, 6 spreadsheet, other values text), written to
// `file`. False when it could not be written (the error has been shown).
bool FlexReport(Program& program, int form, const std::filesystem::path& file,
                const GridModel& grid, const std::string& title, int gap);

}  // namespace pontaro
