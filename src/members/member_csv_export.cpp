/*
 * Turns the player file into CSV text, one fully quoted line per live player, and writes it to
 * "PlayerDB.csv" in the reports folder. MembersCsvText walks the records with ForEachMember and
 * uses CsvLine to format each one. ExportPlayersToCsvFile asks first, writes the text under an
 * error trap through ReplaceWholeFile, and then shows the file with OpenNotepad.
 */
#include "members/member_csv_export.h"

#include <charconv>

#include "base/file_helpers.h"
#include "base/text.h"
#include "base/whole_file.h"
#include "members/member_file.h"
#include "members/mp_rank_codes.h"
#include "output/print_file.h"
#include "platform/error_trap.h"

namespace pontaro {

namespace fs = std::filesystem;

namespace {

const ErrorSite kExportSite{"cmdExportCSV_Click", OwnerKind::Form, "frmMembers"};

// NUL bytes are dropped from Partner and Notes before those fields are trimmed.
std::string WithoutNuls(std::string text) {
  std::erase(text, '\0');
  return text;
}

// A quote mark inside a field is doubled, so the field cannot end early.
std::string Quoted(const std::string& value) {
  std::string out = "\"";
  // Example: the value a"b is written as "a""b".
  for (char c : value) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string CsvLine(const MemberRecord& r, const std::string& nbo) {
  // The field order matches the header that MembersCsvText writes. ClubMember is the only text
  // field written untrimmed.
  const std::string fields[] = {
      Trim(r.NBONumber),
      Trim(r.FirstName),
      Trim(r.Surname),
      Trim(r.Tag),
      Trim(r.House),
      Trim(r.PostCode),
      Trim(r.TelHome),
      Trim(r.TelMobile),
      Trim(r.Email),
      r.ClubMember,
      std::to_string(r.EmailResults),
      HandicapText(r.Handicap),
      Trim(r.StratLevel),
      Trim(MPCode(nbo, r.MPRank)),
      Trim(WithoutNuls(r.Partner)),
      Trim(WithoutNuls(r.Notes)),
      std::to_string(r.PlayerID),
  };
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty()) line += ',';
    line += Quoted(field);
  }
  return line + "\r\n";
}

}  // namespace

std::string HandicapText(float handicap) {
  char text[64];
  // A negative zero compares equal to 0, so it is written as "0" rather than "-0".
  const auto result = std::to_chars(text, text + sizeof text, handicap == 0 ? 0.0f : handicap,
                                    std::chars_format::fixed);
  return std::string(text, result.ptr);
}

std::string MembersCsvText(const fs::path& members_file, const std::string& nbo,
                           const std::string& last_keyword) {
  std::string text =
      "TAV,FIRSTNAME,SURNAME,TAG,HOUSE,PC,PHONE,MOBILE,EMAIL,STATUS,OPTOUT_E,HCAP,STRAT,MPRANK,"
      "PARTNER,NOTES," +
      last_keyword + "\r\n";
  ForEachMember(members_file, [&](const MemberRecord& record) {
    if (record.IsLive()) text += CsvLine(record, nbo);
  });
  return text;
}

std::optional<fs::path> ExportPlayersToCsvFile(Program& program) {
  const fs::path path = program.paths.reports_folder / "PlayerDB.csv";
  if (program.dialogs.Ask("Export Player Database to a file " + path.string(), true) !=
      Answer::Yes) {
    return std::nullopt;
  }
  const bool written = ErrorTrap(program.dialogs, kExportSite, [&] {
    MakeFolder(path.parent_path());
    // The folder is created first so the export also works when the reports folder does not exist
    // yet.
    ReplaceWholeFile(path, MembersCsvText(program.paths.members_file, program.nbo, "PID") + "\r\n");
  });
  if (!written) return std::nullopt;
  program.dialogs.Message("Completed Export to " + path.string());
  OpenNotepad(program, path);
  return path;
}

}  // namespace pontaro
