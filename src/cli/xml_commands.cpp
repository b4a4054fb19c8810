// xml: the results file for the national organisation.
#include <iostream>

#include "cli/command_line.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "reports/results_xml.h"

namespace pontaro {

// Runs `xml N [--out FILE]` with exactly the event number as its word. It loads the event inside
// ErrorTrap and, when its slot is in use, calls CreateResultsXml with the summary turned off. With
// --out, the results file is the absolute form of that path after AnsiToUtf8. A trapped error, an
// unused event or no files each fail; otherwise the results file's path is printed.
int RunXmlCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 2) throw UsageError{"usage: xml N [--out FILE]"};
  const int n = EventNumberArgument(args.words[1]);
  ResultsXmlOptions options;
  options.show_summary = false;
  if (const std::optional<std::string> out = args.Optional("out")) {
    options.results_file = std::filesystem::absolute(AnsiToUtf8(*out));
  }
  bool in_use = false;
  std::optional<ResultsXmlFiles> files;
  const bool ok =
      ErrorTrap(program.dialogs, {"cmdCreateXML_Click", OwnerKind::Form, "frmInternet"}, [&] {
        program.store.LoadEvent(n);
        in_use = program.store.Events(n).SlotNumber != 0;
        if (in_use) files = CreateResultsXml(program, n, options);
      });
  if (!ok) return kExitFailed;
  if (!in_use) return EventNotInUse(n);
  if (!files) return kExitFailed;
  std::cout << files->results.string() << '\n';
  return kExitOk;
}

}  // namespace pontaro
