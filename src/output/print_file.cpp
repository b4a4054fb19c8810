/*
 * Sends a text report to the printer, the preview, the text window or a PDF, and opens other
 * outputs. PrintTXTFile runs inside ErrorTrap. It swallows the ProgramError of a cancelled print
 * dialog and rethrows everything else, so the trap shows its common message only for other
 * failures. PrintFile first looks up the kind's stored font. OpenBrowser and OpenScroller choose
 * between the system's handler and the program's own windows from the "PC Browser" setting.
 */
#include "output/print_file.h"

#include "base/file_helpers.h"
#include "output/text_to_pdf.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

const ErrorSite kPrintSite{"PrintTXTFile", OwnerKind::Module, "modPrint"};

std::string Caption(const std::filesystem::path& file) {
  return file.string();
}

bool UsePcBrowser(SettingsStore& settings) {
  return LoadPrinterSettings(settings).pc_browser;
}

}  // namespace

std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& lines) {
  // The list starts with one empty page, so lines before the first break land on it. Two break
  // lines in a row give an empty page. For example, {"a", break, "b"} gives {{"a"}, {"b"}}.
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& line : lines) {
    if (line == BreakCandidateLine()) {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  return pages;
}

bool NeedsPagination(PrintKind kind, SettingsStore& settings) {
  switch (kind) {
    case PrintKind::ClubPrint:
    case PrintKind::Cross:
    case PrintKind::Start:
    case PrintKind::Match:
    case PrintKind::Boards:
      return true;
    case PrintKind::ScoreCards:
      // After loading, scorecards_per_page is only 0 or 1, so any setting other than one card a
      // page is paginated.
      return LoadPrinterSettings(settings).scorecards_per_page != 1;
    // Ranks, Move and History are printed without pagination.
    default:
      return false;
  }
}

bool PrintTXTFile(Program& program, OutputWindows& windows, const std::filesystem::path& file,
                  PrintMode mode, const PrintFont& font) {
  // done stays false when ErrorTrap takes an error, when the dialog is cancelled, or when the PDF
  // is not written.
  bool done = false;
  ErrorTrap(program.dialogs, kPrintSite, [&] {
    try {
      switch (mode) {
        case PrintMode::Printer:
          windows.PrintPages(PrintPages(SetFileLines(file, false)), font,
                             LeftMarginInches(program.settings));
          done = true;
          break;
        case PrintMode::Preview:
          windows.PreviewFile(file, font, kPreviewCaption + Caption(file));
          done = true;
          break;
        case PrintMode::TextWindow:
          windows.EditFile(file);
          done = true;
          break;
        case PrintMode::Pdf: {
          const std::filesystem::path pdf = PdfNameFor(file);
          PdfOptions options;
          options.font_size = font.size;
          if (TextToPdf(file, pdf, options, program.dialogs)) {
            // Once the PDF is written, the result of opening it is not checked.
            program.shell.OpenDocument(pdf.string());
            done = true;
          }
          break;
        }
      }
    } catch (const ProgramError& error) {
      // Any other error is rethrown so that ErrorTrap reports it.
      if (error.number() != kErrorPrintCancelled) throw;
    }
  });
  return done;
}

bool PrintFile(Program& program, OutputWindows& windows, const std::filesystem::path& file,
               PrintMode mode, PrintKind kind) {
  return PrintTXTFile(program, windows, file, mode, SetPrintValues(program.settings, kind));
}

void OpenNotepad(Program& program, const std::filesystem::path& file, int font_size) {
  program.shell.ShowTextFile(file, font_size);
}

bool OpenFile(Program& program, const std::filesystem::path& file) {
  return program.shell.OpenDocument(file.string());
}

bool OpenBrowser(Program& program, OutputWindows& windows, const std::filesystem::path& file) {
  // The system's answer is passed on. The program's own windows always count as shown.
  if (UsePcBrowser(program.settings)) return program.shell.OpenDocument(file.string());
  windows.ShowBrowser(file, Caption(file));
  return true;
}

bool OpenScroller(Program& program, OutputWindows& windows, const std::filesystem::path& file) {
  if (UsePcBrowser(program.settings)) return program.shell.OpenDocument(file.string());
  windows.ShowScroller(file, Caption(file));
  return true;
}

}  // namespace pontaro
