// certificates: the master-point certificates of an event's awarded players, as the
// "Electronic Masterpoints" screen prints them.
#include <iostream>

#include "base/file_helpers.h"
#include "base/whole_file.h"
#include "cli/command_line.h"
#include "output/pagination.h"
#include "output/text_to_pdf.h"
#include "platform/error_trap.h"
#include "reports/dc_awards.h"

namespace pontaro {

int RunCertificatesCommand(Program& program, const Arguments& args) {
  // Exactly "certificates N": any extra word is a usage error.
  if (args.words.size() != 2) {
    throw UsageError{"usage: certificates N [--all-players] [--pdf FILE]"};
  }
  const int n = EventNumberArgument(args.words[1]);
  const std::optional<std::string> pdf = args.Optional("pdf");
  // done is set only at the very end of the trapped work, so an early return or a trapped error
  // both leave the exit code at kExitFailed.
  bool done = false;
  const bool trapped =
      ErrorTrap(program.dialogs, {"WriteMasterPoints", OwnerKind::Form, "frmMasterpoints"}, [&] {
        program.store.LoadEvent(n);
        // A slot number of 0 means event n holds no event; the message goes to the dialogs and the
        // command fails.
        if (program.store.Events(n).SlotNumber == 0) {
          program.dialogs.Message("Please select an Event");
          return;
        }
        CertificateRun run;
        // The stored prefix, "PS" when none is stored, cut to at most three characters.
        run.prefix = program.settings.Get("TS", "MasterPoints", "Prefix", "PS").substr(0, 3);
        // Without --all-players only non-TAV players get certificates.
        run.non_tav = !args.Flag("all-players");
        run.printer = pdf.has_value();
        const std::optional<CertificateFile> written = WriteCertificateFile(program, n, run);
        if (!written) return;
        if (pdf) {
          // The PDF's pages hold the sheets' 72 lines, so the sheets' break lines go.
          std::string sheets;
          for (const std::string& line : SetFileLines(written->file, false)) {
            if (line != BreakCandidateLine()) sheets += line + "\r\n";
          }
          // A temporary text file beside the written certificates feeds TextToPdf; it is removed
          // after the attempt, whether or not the PDF was made.
          const std::filesystem::path source = written->file.parent_path() / "MasterPoints.pdf.txt";
          ReplaceWholeFile(source, sheets);
          const PrintFont font = CertificatePrintFont();
          PdfOptions options;
          options.lines_per_page = 72;
          options.font = "Courier-Bold";
          options.font_size = font.size;
          options.line_sizes = font.line_sizes;
          const bool made = TextToPdf(source, *pdf, options, program.dialogs);
          std::filesystem::remove(source);
          if (!made) return;
          // Printed numbers are used up; the screen's copy leaves the counter alone.
          WriteCounter(written->counter, written->next_number);
          std::cout << *pdf << '\n';
        } else {
          // Without --pdf only the written file's path is printed and the counter is left as it
          // was.
          std::cout << written->file.string() << '\n';
        }
        done = true;
      });
  return trapped && done ? kExitOk : kExitFailed;
}

}  // namespace pontaro
