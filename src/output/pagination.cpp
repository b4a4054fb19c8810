/*
 * Thins a report's break lines down to those needed so that no printed page is taller than the
 * printer allows. FilePaginate reads the file, records every break line as an entry between a
 * start sentinel and an end sentinel, then walks the entries to decide which breaks to place. It
 * then copies the file to TempFile and rewrites the original from that copy: each placed break is
 * written as a break-candidate line, and every unplaced break line is dropped.
 */
#include "output/pagination.h"

#include <fstream>
#include <vector>

#include "base/file_helpers.h"
#include "output/report_writer.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

struct BreakEntry {
  std::size_t line = 0;  // counting from 1; 0 is the start of the file
  bool forced = false;
  bool placed = false;
};

}  // namespace

const std::string& ForcedBreakLine() {
  static const std::string line(80, ',');
  return line;
}

const std::string& BreakCandidateLine() {
  static const std::string line(80, '.');
  return line;
}

int LineSize(const std::vector<int>& line_sizes, int size, std::size_t line_in_page) {
  return line_sizes.empty() ? size : line_sizes[line_in_page % line_sizes.size()];
}

void FilePaginate(const std::filesystem::path& file, const std::filesystem::path& reports_folder,
                  const PrintFont& font, PrinterMetrics& printer) {
  const std::vector<std::string> lines = SetFileLines(file, false);
  if (lines.empty()) return;

  std::vector<BreakEntry> entries = {{0, false, false}};
  for (std::size_t n = 1; n <= lines.size(); ++n) {
    const std::string& line = lines[n - 1];
    if (line == ForcedBreakLine() || line == BreakCandidateLine()) {
      entries.push_back({n, line == ForcedBreakLine(), false});
    }
  }
  // An end sentinel is added unless the last line is itself a break line, so the final block is
  // measured too.
  if (entries.back().line != lines.size()) entries.push_back({lines.size(), false, false});

  // Four lines of each page are kept out of the report's share.
  const long usable = static_cast<long>(printer.PrinterLinesPerPage(font)) - 4;
  long page_start = 0;
  long breaks_met = 1;
  for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
    const long next = static_cast<long>(entries[i + 1].line);
    if (entries[i].forced || next - page_start - breaks_met > usable) {
      entries[i].placed = i > 0;
      page_start = static_cast<long>(entries[i].line);
      breaks_met = 1;
    } else {
      ++breaks_met;
    }
  }

  const std::filesystem::path temp = reports_folder / "TempFile";
  std::error_code error;
  std::filesystem::copy_file(file, temp, std::filesystem::copy_options::overwrite_existing, error);
  if (error) throw ProgramError(kErrorFileAccess, "Path/File access error: " + temp.string());
  const std::vector<std::string> copy = SetFileLines(temp, false);

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  std::size_t next_entry = 1;
  for (std::size_t n = 1; n <= copy.size(); ++n) {
    const std::string& line = copy[n - 1];
    bool keep = true;
    if (next_entry < entries.size() && entries[next_entry].line == n) {
      const BreakEntry& entry = entries[next_entry++];
      // The last entry is not treated as a break: its line is written as it stands.
      if (next_entry < entries.size()) {
        // A placed break, forced or not, becomes a break-candidate line, which PrintPages turns
        // into a new sheet. An unplaced one is dropped.
        keep = entry.placed;
        if (keep) {
          out << BreakCandidateLine() << kLineEnd;
          continue;
        }
      }
    }
    if (keep) out << line << kLineEnd;
  }
  out.close();
  if (!out) throw ProgramError(kErrorFileAccess, "Path/File access error: " + file.string());
}

}  // namespace pontaro
