#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/user_dialogs.h"

namespace pontaro {

struct PdfOptions {
  int lines_per_page = 60;
  int width = 0;  // lines padded with blanks to this width; 0 leaves them as they are
  std::string font = "Courier";
  int font_size = 10;
  std::vector<int> line_sizes{};  // sizes of a page's lines in turn, as PrintFont's
};

// The PDF beside a text report: the last three characters of the name become "pdf".
std::filesystem::path PdfNameFor(const std::filesystem::path& text_file);

// Writes the text file as a PDF of fixed-pitch pages (A4, WinAnsi text), in a smaller font
// than asked when the widest line would run off the page at the asked size. A missing source
// shows "<file> File does not exist", writes nothing and returns false.
// Throws ProgramError when the target cannot be written.
bool TextToPdf(const std::filesystem::path& source, const std::filesystem::path& target,
               const PdfOptions& options, UserDialogs& dialogs);

}  // namespace pontaro
