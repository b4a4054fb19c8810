#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/program.h"
#include "output/pagination.h"
#include "output/print_file_settings.h"

namespace pontaro {

// The printer's "cancelled" answer: a cancelled print dialog ends printing silently.
inline constexpr int kErrorPrintCancelled = 32755;

inline constexpr const char* kPreviewCaption =
    "Printer Preview (Dotted Lines = User Page Breaks) - ";

// An output handed on as a file (not printed or previewed): where it is, and whether
// the program it went to started (the program's own windows always do).
struct ShownFile {
  std::filesystem::path file;
  bool opened = true;
};

// The four channels of a text report.
enum class PrintMode { Printer = 1, Preview = 2, TextWindow = 3, Pdf = 4 };

// The printer and the windows a report is handed to. The screens answer with Qt; tests
// record what was asked.
class OutputWindows {
 public:
  virtual ~OutputWindows() = default;
  // Prints the pages, each its own sheet, bold, left margin in inches. Throws ProgramError
  // kErrorPrintCancelled when the user cancels the print dialog.
  virtual void PrintPages(const std::vector<std::vector<std::string>>& pages, const PrintFont& font,
                          double left_margin) = 0;
  // The print preview window, sized to the printed page, break lines shown dotted.
  virtual void PreviewFile(const std::filesystem::path& file, const PrintFont& font,
                           const std::string& caption) = 0;
  // The text window: the file for editing and printing.
  virtual void EditFile(const std::filesystem::path& file) = 0;
  // The program's own browser window and scrolling display, captioned with the file name.
  virtual void ShowBrowser(const std::filesystem::path& file, const std::string& caption) = 0;
  virtual void ShowScroller(const std::filesystem::path& file, const std::string& caption) = 0;
};

// The report's lines as printed pages: a break-candidate line starts a new page and is
// not printed itself.
std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& lines);

// Whether a kind is paginated before it is printed or previewed: club print, cross table,
// start line-up, match scores, travellers, and score cards unless one card a page is set.
bool NeedsPagination(PrintKind kind, SettingsStore& settings);

// Hands a text report to a channel with the given font. The PDF (mode 4) is written beside
// the file and opened with its application. Errors show the common message; a cancelled
// print dialog ends silently. False when nothing was shown or printed.
bool PrintTXTFile(Program& program, OutputWindows& windows, const std::filesystem::path& file,
                  PrintMode mode, const PrintFont& font);
// As PrintTXTFile with the kind's stored font, size and orientation.
bool PrintFile(Program& program, OutputWindows& windows, const std::filesystem::path& file,
               PrintMode mode, PrintKind kind);

// The system text editor stand-in with the configured font and size.
void OpenNotepad(Program& program, const std::filesystem::path& file, int font_size = 0);
// The file with its associated application (spreadsheet, PDF reader).
bool OpenFile(Program& program, const std::filesystem::path& file);
// The system's browser when KVR/Admin/"PC Browser" is non-zero, else the program's own
// browser window (OpenScroller: the scrolling display) captioned with the file name.
// False when the system's browser could not be started.
bool OpenBrowser(Program& program, OutputWindows& windows, const std::filesystem::path& file);
bool OpenScroller(Program& program, OutputWindows& windows, const std::filesystem::path& file);

}  // namespace pontaro
