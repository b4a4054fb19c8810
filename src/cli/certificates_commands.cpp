// certificates: the master-point certificates of an event's awarded players, as the
// "Electronic Masterpoints" screen prints them.
#include <iostream>

#include "base/text.h"
#include "cli/command_line.h"
#include "masterpoints/certificates.h"
#include "masterpoints/whole_file.h"
#include "output/text_to_pdf.h"
#include "platform/error_trap.h"
#include "reports/dc_awards.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// The next certificate number; an emptied counter starts again from 0.
int NextCertificate(Program& program, const fs::path& file) {
  if (const std::optional<int> number = ReadCounter(file, 0)) return *number;
  program.dialogs.Message("Empty MP Certificate File (MPCertNo.txt) - Resetting to 0");
  WriteCounter(file, 0);
  return 0;
}

bool Certifiable(Program& program, const EventRecord& event) {
  if (event.EventKind == kKindMultiSession && event.LinksSet == kFalse) {
    program.dialogs.Message("Please set Line Movement for this Multisession Event");
    return false;
  }
  if (Trim(event.MPScale) == "No") {
    program.dialogs.Message("Please set Masterpoint Scale on Event Details Screen");
    return false;
  }
  return true;
}

}  // namespace

int RunCertificatesCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 2)
    throw UsageError{"usage: certificates N [--all-players] [--pdf FILE]"};
  const int n = EventNumberArgument(args.words[1]);
  const std::optional<std::string> pdf = args.Optional("pdf");
  bool done = false;
  const bool trapped =
      ErrorTrap(program.dialogs, {"WriteMasterPoints", OwnerKind::Form, "frmMasterpoints"}, [&] {
        program.store.LoadEvent(n);
        const EventRecord& event = program.store.Events(n);
        if (event.SlotNumber == 0) {
          program.dialogs.Message("Please select an Event");
          return;
        }
        if (!Certifiable(program, event)) return;
        const std::optional<DCAwards> awards = EventDCAwards(program, n);
        if (!awards) return;
        const fs::path counter = CertNoFile(MasterpointFolder(program));
        CertificateRun run;
        run.prefix = program.settings.Get("TS", "MasterPoints", "Prefix", "PS").substr(0, 3);
        run.first_number = NextCertificate(program, counter);
        run.non_tav = !args.Flag("all-players");
        run.printer = pdf.has_value();
        run.office_address = program.settings.Get("TS", "MasterPoints", "OfficeAddress", "");
        const Certificates certificates = WriteMasterPoints(event, *awards, run);
        std::string text;
        for (const std::string& line : certificates.lines) text += line + "\r\n";
        const fs::path file = program.paths.reports_folder / "MasterPoints.txt";
        fs::create_directories(file.parent_path());
        ReplaceWholeFile(file, text);
        if (certificates.count == 0) {
          program.dialogs.Message("No Masterpoint awards");
          return;
        }
        if (pdf) {
          if (!TextToPdf(file, *pdf, {72, 0, "Courier-Bold", 12}, program.dialogs)) return;
          // Printed numbers are used up; the screen's copy leaves the counter alone.
          WriteCounter(counter, certificates.next_number);
          std::cout << *pdf << '\n';
        } else {
          std::cout << file.string() << '\n';
        }
        done = true;
      });
  return trapped && done ? kExitOk : kExitFailed;
}

}  // namespace pontaro
