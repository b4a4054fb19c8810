/*
 * Converts a text file into a simple PDF of text pages. TextToPdf reads the lines and pads them to
 * options.width. It then uses either one font size that fits the widest line or, when
 * options.line_sizes is set, a size for each line. PdfBuilder writes the objects and records each
 * one's byte offset. Each page takes three objects numbered from 7; the catalog and page tree come
 * last, because the tree needs every page reference. Finish then writes the cross-reference table
 * from the recorded offsets.
 */
#include "output/text_to_pdf.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "base/file_helpers.h"
#include "base/program.h"
#include "output/pagination.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

constexpr std::string_view kEol = "\r\n";

std::string PdfString(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Backslashes and parentheses get a backslash, as PDF literal strings require: "a(b)" becomes
    // "a\(b\)".
    if (c == '\\' || c == '(' || c == ')') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

// Collects the file and the byte offset of every object as it is written, so the
// cross-reference table holds measured offsets.
class PdfBuilder {
 public:
  void Line(std::string_view text) {
    bytes_ += text;
    bytes_ += kEol;
  }
  void BeginObject(int number) {
    // The offset is taken before the "n 0 obj" line, so it points at the object's first byte.
    offsets_[number] = bytes_.size();
    Line(std::to_string(number) + " 0 obj");
  }
  void EndObject() { Line("endobj"); }
  void Object(int number, std::string_view body) {
    BeginObject(number);
    Line(body);
    EndObject();
  }
  std::size_t size() const { return bytes_.size(); }

  std::string Finish() {
    const std::size_t xref = bytes_.size();
    // Plus one for the free object 0. The table lists numbers 0 to count-1 in a row, so each
    // number from 1 up must be written exactly once.
    const int count = static_cast<int>(offsets_.size()) + 1;
    Line("xref");
    Line("0 " + std::to_string(count));
    Line("0000000000 65535 f");
    for (const auto& [number, offset] : offsets_) {
      char entry[32];
      // Each entry holds a ten-digit, zero-padded offset: 9 becomes 0000000009.
      std::snprintf(entry, sizeof entry, "%010zu 00000 n", offset);
      Line(entry);
    }
    Line("trailer");
    // Object 2 is the catalog and object 1 the information dictionary, as TextToPdf numbers them.
    Line("<< /Size " + std::to_string(count) + " /Root 2 0 R /Info 1 0 R >>");
    Line("startxref");
    Line(std::to_string(xref));
    Line("%%EOF");
    return std::move(bytes_);
  }

  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
  std::map<int, std::size_t> offsets_;
};

// The page is A4 portrait with the text 50 points in from the left; the right edge keeps
// the same margin.
constexpr double kTextWidthPoints = 595 - 2 * 50;
// A fixed-pitch character is 0.6 of the font size wide.
constexpr double kCharWidthEm = 0.6;

// The asked size, or the largest whole size at which the widest line still fits.
int FittedFontSize(int asked, const std::vector<std::string>& lines) {
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  // With no text at all, the asked size is kept.
  if (widest == 0) return asked;
  // A widest line of 100 characters fits at 495 / (0.6 × 100) = 8.25, cut to 8. An asked size of
  // 10 then becomes 8, while an asked 6 stays 6.
  const int fits =
      static_cast<int>(kTextWidthPoints / (kCharWidthEm * static_cast<double>(widest)));
  // At least 1, even for lines too long to fit at any whole size.
  return std::max(1, std::min(asked, fits));
}

// Each line's size on its page, all shrunk alike when the widest line would run off it.
std::vector<double> SizedLines(const std::vector<std::string>& lines, const PdfOptions& options,
                               std::size_t per_page) {
  std::vector<double> sizes;
  double widest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int size = LineSize(options.line_sizes, options.font_size, i % per_page);
    sizes.push_back(size);
    widest = std::max(widest, kCharWidthEm * size * static_cast<double>(lines[i].size()));
  }
  // A 60-character line at size 15 is 540 points wide, over 495, so every size is scaled by
  // 495/540 and 15 becomes 13.75.
  if (widest > kTextWidthPoints) {
    for (double& size : sizes) size *= kTextWidthPoints / widest;
  }
  return sizes;
}

std::string Points(double size) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", size);
  return text;
}

}  // namespace

std::filesystem::path PdfNameFor(const std::filesystem::path& text_file) {
  std::string name = text_file.string();
  // The last three characters become "pdf": "Ranks12.txt" gives "Ranks12.pdf", and a name shorter
  // than three characters is replaced whole.
  name.replace(name.size() >= 3 ? name.size() - 3 : 0, 3, "pdf");
  return name;
}

bool TextToPdf(const std::filesystem::path& source, const std::filesystem::path& target,
               const PdfOptions& options, UserDialogs& dialogs) {
  if (!FileExists(source)) {
    dialogs.Message(source.string() + " File does not exist");
    return false;
  }
  std::vector<std::string> lines = SetFileLines(source, false);
  // Padding makes every line count as at least options.width wide when the font size is fitted.
  if (options.width > 0) {
    for (std::string& line : lines) {
      if (line.size() < static_cast<std::size_t>(options.width)) {
        line.resize(static_cast<std::size_t>(options.width), ' ');
      }
    }
  }
  // At least one line per page, so the page count below never divides by zero.
  const std::size_t per_page = static_cast<std::size_t>(std::max(options.lines_per_page, 1));
  // Integer division plus one: 130 lines at 60 per page give 3 pages.
  const std::size_t pages = lines.size() / per_page + 1;
  // Used only when line_sizes is empty; otherwise SizedLines gives each line its own size.
  const int font_size = FittedFontSize(options.font_size, lines);
  const std::vector<double> sizes =
      options.line_sizes.empty() ? std::vector<double>() : SizedLines(lines, options, per_page);

  PdfBuilder pdf;
  pdf.Line("%PDF-1.2 ");
  pdf.Line("%\xD3\xD3\xD3\xD3");
  pdf.Object(1, "<< /Creator (" + std::string(kProductName) + ") /Producer (" +
                    std::string(kProductName) + " " + kVersionText + ") /Title (" +
                    PdfString(source.filename().string()) + ") >>");
  pdf.Object(4, "<< /Type /Font /Subtype /Type1 /Name /F1 /Encoding 5 0 R /BaseFont /" +
                    options.font + " >>");
  pdf.Object(5, "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding >>");
  pdf.Object(6, "<< /Font << /F1 4 0 R >> /ProcSet [ /PDF /Text ] >>");

  std::string kids;
  for (std::size_t page = 0; page < pages; ++page) {
    // Page p uses objects 7 + 3p, 8 + 3p and 9 + 3p: page 0 gets 7, 8 and 9, and page 1 gets 10,
    // 11 and 12.
    const int n = 7 + static_cast<int>(page) * 3;
    kids += std::to_string(n) + " 0 R ";
    pdf.Object(n, "<< /Type /Page /Parent 3 0 R /Resources 6 0 R /Contents " +
                      std::to_string(n + 1) + " 0 R >>");

    pdf.BeginObject(n + 1);
    // The length is a reference to object n+2, which is written after the stream once its length
    // is known.
    pdf.Line("<< /Length " + std::to_string(n + 2) + " 0 R >>");
    pdf.Line("stream");
    // Measuring starts after "stream" and its line end, where the stream data begins.
    const std::size_t start = pdf.size();
    pdf.Line("BT");
    const std::size_t first = page * per_page;
    const bool one_size = options.line_sizes.empty();
    if (one_size) pdf.Line("/F1 " + std::to_string(font_size) + " Tf");
    // Text starts 50 points from the left and 802 from the bottom, 40 below the top of the
    // 842-point page.
    pdf.Line("1 0 0 1 50 802 Tm");
    // With one size, T* moves each line down a fixed 12 points.
    if (one_size) pdf.Line("12 TL");
    for (std::size_t i = first; i < lines.size() && i < first + per_page; ++i) {
      // Each line moves down by its own size.
      if (!one_size && (i == first || sizes[i] != sizes[i - 1])) {
        pdf.Line("/F1 " + Points(sizes[i]) + " Tf " + Points(sizes[i]) + " TL");
      }
      pdf.Line("T* (" + PdfString(lines[i]) + ") Tj");
    }
    // ET is written without a line end, so the measured length stops at its last byte; Line("")
    // adds the line end afterwards.
    pdf.bytes() += "ET";
    const std::size_t length = pdf.size() - start;
    pdf.Line("");
    pdf.Line("endstream");
    pdf.EndObject();
    pdf.Object(n + 2, std::to_string(length));
  }

  // Written after the page loop, because the page tree needs the kids list that the loop builds.
  pdf.Object(2, "<< /Type /Catalog /Pages 3 0 R /PageLayout /OneColumn >>");
  pdf.Object(3, "<< /Type /Pages /Count " + std::to_string(pages) +
                    " /MediaBox [ 0 0 595 842 ] /Kids [ " + kids + "] >>");

  const std::string bytes = pdf.Finish();
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // A missing source returns false after a message, but a failed write throws.
  if (!out) throw ProgramError(kErrorFileAccess, "Path/File access error: " + target.string());
  return true;
}

}  // namespace pontaro
