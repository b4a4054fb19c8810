// members export, members import: the player database to and from CSV and XML files.
#include <fstream>
#include <iostream>

#include "base/text.h"
#include "base/whole_file.h"
#include "cli/command_line.h"
#include "members/member_csv_export.h"
#include "members/member_csv_import.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "reports/member_list_xml.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

const ErrorSite kSite{"Members", OwnerKind::Module, "pontaro"};

int ExportCommand(Program& program, const Arguments& args) {
  // Required with width 3 limits the text; only "csv" and "xml" pass the check below.
  const std::string format = args.Required("format", 3);
  if (format != "csv" && format != "xml") throw UsageError{"--format must be csv or xml"};
  // --out is passed through Utf8ToAnsi here. The default is PlayerDB.csv or PlayerDB.xml in the
  // reports folder.
  const fs::path path = args.Optional("out")
                            ? fs::path(Utf8ToAnsi(*args.Optional("out")))
                            : program.paths.reports_folder / ("PlayerDB." + format);
  const bool written = ErrorTrap(program.dialogs, kSite, [&] {
    if (format == "xml") {
      WriteMemberListXml(program, path, StoredMemberListClub(program));
    } else {
      // The whole file is replaced with the CSV text from the members file, with "PID" as given,
      // plus a final CRLF.
      ReplaceWholeFile(path,
                       MembersCsvText(program.paths.members_file, program.nbo, "PID") + "\r\n");
    }
  });
  if (!written) return kExitFailed;
  std::cout << path.string() << '\n';
  return kExitOk;
}

// An XML file starts with "<" (after any byte-order mark and blanks); a CSV text never does.
bool LooksLikeXml(const fs::path& path) {
  // Reads at most 64 bytes; gcount trims head to what was read. An empty or unreadable file leaves
  // head empty, so it is treated as CSV.
  std::ifstream in(path, std::ios::binary);
  std::string head(64, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  // The three UTF-8 byte-order-mark bytes are dropped before the blanks are trimmed.
  if (head.starts_with("\xEF\xBB\xBF")) head.erase(0, 3);
  return Trim(head).starts_with("<");
}

int ImportCommand(Program& program, const Arguments& args, const fs::path& path) {
  if (!fs::is_regular_file(path)) {
    std::cerr << "No such file: " << AnsiToUtf8(path.string()) << '\n';
    return kExitFailed;
  }
  const bool xml = LooksLikeXml(path);
  // An XML file takes neither flag, so giving either is a usage error rather than being ignored.
  if (xml && (args.Flag("replace") || args.Flag("ignore-ids"))) {
    throw UsageError{"an XML member list always replaces the player database"};
  }
  // Asks with true as the last argument. Any answer other than Yes ends with kExitFailed before
  // anything is imported.
  if (program.dialogs.Ask("Import Players from " + path.string() + "?", true) != Answer::Yes) {
    return kExitFailed;
  }
  if (xml) {
    ImportXmlFile(program, path);
  } else {
    const bool replace = args.Flag("replace");
    NoProgress progress;
    // The ignore-ids argument is true unless --replace is given. With --replace it follows
    // --ignore-ids, so plain "--replace" keeps the file's ids.
    ImportCsvFile(program, path, replace, !replace || args.Flag("ignore-ids"), progress);
  }
  return kExitOk;
}

}  // namespace

int RunMemberTransferCommand(Program& program, const Arguments& args) {
  const auto& words = args.words;
  if (words.size() == 2 && words[1] == "export") return ExportCommand(program, args);
  if (words.size() == 3 && words[1] == "import") {
    // The file word is passed through Utf8ToAnsi before it becomes a path.
    return ImportCommand(program, args, fs::path(Utf8ToAnsi(words[2])));
  }
  throw UsageError{"unknown members command"};
}

}  // namespace pontaro
