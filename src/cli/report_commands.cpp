// pdf: a text report as a PDF.
#include <iostream>

#include "base/text.h"
#include "cli/command_line.h"
#include "output/text_to_pdf.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

// Accepts exactly two words, the command and the text file. A given --font-size must be a whole
// number from 4 to 72, so "12" sets the size to 12 while "3" or "abc" is a usage error.
int PdfCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 2) throw UsageError{"pdf needs one text file"};
  const std::filesystem::path source = args.words[1];
  PdfOptions options;
  if (const auto size = args.Optional("font-size")) {
    const std::optional<int> n = ToInt(*size);
    if (!n || *n < 4 || *n > 72) throw UsageError{"--font-size must be a number from 4 to 72"};
    options.font_size = *n;
  }
  const std::optional<std::string> out = args.Optional("out");
  // --out is taken as ANSI text and turned into a UTF-8 path; without it, PdfNameFor derives the
  // target from the source.
  const std::filesystem::path target =
      out ? std::filesystem::path(AnsiToUtf8(*out)) : PdfNameFor(source);
  bool written = false;
  const bool ok = ErrorTrap(program.dialogs, {"TextToPdf", OwnerKind::Module, "pontaro"},
                            [&] { written = TextToPdf(source, target, options, program.dialogs); });
  // Success needs both a trap with no error and TextToPdf returning true; only then is the written
  // path printed.
  if (!ok || !written) return kExitFailed;
  std::cout << target.string() << '\n';
  return kExitOk;
}

}  // namespace

// Every report command given here goes to the pdf command.
int RunReportCommand(Program& program, const Arguments& args) {
  return PdfCommand(program, args);
}

}  // namespace pontaro
