/*
 * Imports players from CSV text into the player file. A header line of keywords maps columns to
 * record fields, each data line becomes a new record, and duplicates or other problems are written
 * to an Import.txt report. CsvImport::Run opens the player file, remembers the live players'
 * names, numbers and tags, cleans and splits the text, checks the header, optionally reserves ids,
 * and then writes each line's record. Finish must follow Run to close both files. ImportCSV wraps
 * both calls in error traps and reports the count; ImportCsvFile and ImportPlayersFromCsvFile add
 * the file choice and a dated backup, which is restored when a replacing import does not finish.
 */
#include "members/member_csv_import.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "base/file_helpers.h"
#include "base/name_text.h"
#include "base/settings_table.h"
#include "base/text.h"
#include "members/member_file.h"
#include "members/member_record.h"
#include "members/mp_rank_codes.h"
#include "members/player_update.h"
#include "output/print_file.h"
#include "platform/error_trap.h"
#include "store/record_file.h"

namespace pontaro {

namespace fs = std::filesystem;

namespace {

const ErrorSite kImportSite{"ImportCSV", OwnerKind::Module, "Members"};
const ErrorSite kImportClickSite{"cmdImportCSV_Click", OwnerKind::Form, "frmMembers"};
// The folder the last import came from; the program folder at first.
constexpr StoredSetting kImportFolder{"KVR", "Members", "InitDirP", ""};

// The message of a report line starts at this column (1-based).
constexpr std::size_t kReportMessageColumn = 32;
constexpr int kHeaderFields = 50;
constexpr int kPidFields = 30;

// The record field a CSV column fills. kIgnored columns are still kept in columns_, so column
// positions stay lined up with the fields.
enum class Column {
  kIgnored,
  kNumber,
  kFirstName,
  kSurname,
  kTag,
  kHouse,
  kPostCode,
  kTelHome,
  kTelMobile,
  kEmail,
  kClubMember,
  kEmailResults,
  kHandicap,
  kStrat,
  kRank,
  kPartner,
  kNotes,
  kPid,
};

Column ColumnOf(const std::string& keyword) {
  static const std::pair<std::string_view, Column> kKeywords[] = {
      {"NBONO", Column::kNumber},
      {"TAV", Column::kNumber},
      {"WBUNO", Column::kNumber},
      {"NBO", Column::kNumber},
      {"CBF", Column::kNumber},
      {"UNO", Column::kNumber},
      {"FIRSTNAME", Column::kFirstName},
      {"CHRISTIAN", Column::kFirstName},
      {"FORENAME", Column::kFirstName},
      {"F", Column::kFirstName},
      {"SURNAME", Column::kSurname},
      {"S", Column::kSurname},
      {"TAG", Column::kTag},
      {"HOUSE", Column::kHouse},
      {"HOUSEID", Column::kHouse},
      {"ADDRESS", Column::kHouse},
      {"POSTCODE", Column::kPostCode},
      {"PC", Column::kPostCode},
      {"POST CODE", Column::kPostCode},
      {"TELH", Column::kTelHome},
      {"PHONE", Column::kTelHome},
      {"TELM", Column::kTelMobile},
      {"MOBILE", Column::kTelMobile},
      {"EMAIL", Column::kEmail},
      {"E", Column::kEmail},
      {"MEMBER", Column::kClubMember},
      {"STATUS", Column::kClubMember},
      {"CM", Column::kClubMember},
      {"EMAILLIST", Column::kEmailResults},
      {"OPTOUT_E", Column::kEmailResults},
      {"HCP", Column::kHandicap},
      {"HCAP", Column::kHandicap},
      {"HANDICAP", Column::kHandicap},
      {"STRAT", Column::kStrat},
      {"STL", Column::kStrat},
      {"MPRANK", Column::kRank},
      {"RANK", Column::kRank},
      {"PARTNER", Column::kPartner},
      {"NOTES", Column::kNotes},
      {"PID", Column::kPid},
      {"CID", Column::kPid},
      {"MNO", Column::kPid},
  };
  // Keywords match after trimming and upper-casing, so " pc " and "Post Code" both give kPostCode.
  const std::string key = AnsiUpper(Trim(keyword));
  for (const auto& [name, column] : kKeywords) {
    if (name == key) return column;
  }
  return Column::kIgnored;
}

std::string FieldAt(const std::vector<std::string>& fields, std::size_t index) {
  // A short line leaves its missing columns empty instead of failing.
  return index < fields.size() ? fields[index] : std::string();
}

// The number a text starts with (blanks before it allowed), 0 when there is none.
double LeadingNumber(const std::string& text) {
  std::string trimmed = Trim(text);
  if (!trimmed.empty() && trimmed.front() == '+') trimmed.erase(0, 1);
  double value = 0;
  // from_chars stops at the first character it cannot read, so "3 stars" gives 3, and "x" leaves
  // value at 0. A leading '+' is removed beforehand because from_chars does not accept one.
  std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  return value;
}

// A whole text that reads as a number.
bool IsNumber(const std::string& text) {
  std::string trimmed = Trim(text);
  if (!trimmed.empty() && trimmed.front() == '+') trimmed.erase(0, 1);
  double value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [ptr, error] = std::from_chars(trimmed.data(), end, value);
  // Unlike LeadingNumber, the whole text must be read, so "12a" is not a number; an empty text
  // never is.
  return !trimmed.empty() && error == std::errc() && ptr == end;
}

std::string NameKey(const MemberRecord& record) {
  // Surname comes first and the key is upper-cased, so Smith/John and smith/JOHN both give "SMITH
  // JOHN".
  return AnsiUpper(Trim(record.Surname) + " " + Trim(record.FirstName));
}

std::string TextKey(const std::string& text) {
  return AnsiUpper(Trim(text));
}

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// The three keys a new player is checked against.
struct KnownPlayers {
  std::set<std::string> names;
  std::set<std::string> numbers;
  std::set<std::string> tags;

  // The name is always remembered, but a blank number or tag is not, so blanks never count as
  // duplicates.
  void Remember(const MemberRecord& record) {
    names.insert(NameKey(record));
    if (!Trim(record.NBONumber).empty()) numbers.insert(TextKey(record.NBONumber));
    if (!Trim(record.Tag).empty()) tags.insert(TextKey(record.Tag));
  }
};

// One run of ImportCSV: the player file and Import.txt stay open for the whole run.
class CsvImport {
 public:
  CsvImport(Program& program, ImportProgress& progress, bool ignore_ids)
      : program_(program), progress_(progress), ignore_ids_(ignore_ids) {}

  // True when the lines were worked through; false when the text was refused or the
  // user cancelled.
  bool Run(const std::string& text);
  // Closes both files; true when Import.txt holds a report line.
  bool Finish();

  int added() const { return added_; }
  const fs::path& report_path() const { return report_path_; }

 private:
  bool MapHeader(const std::string& header);
  // The largest PID when the file's ids are used; none when the import stops.
  std::optional<int> CheckIds(const std::vector<std::string>& lines, std::size_t first_data);
  void SetField(MemberRecord& record, Column column, const std::string& value);
  void Report(const MemberRecord& record, const std::string& message);
  void Write(const MemberRecord& record);

  Program& program_;
  ImportProgress& progress_;
  bool ignore_ids_;
  // Open from Run until Finish. Being optional lets Finish tell whether Run got as far as opening
  // it.
  std::optional<RecordFile> members_;
  std::ofstream report_;
  fs::path report_path_;
  // Set by Report; ImportCSV uses it to decide whether to show Import.txt or delete it.
  bool reported_ = false;
  KnownPlayers known_;
  std::vector<Column> columns_;
  // The position of the PID column when the header has one; if PID appears twice, the later column
  // is used.
  std::optional<std::size_t> pid_column_;
  int added_ = 0;
};

bool CsvImport::Run(const std::string& text) {
  const fs::path& file = program_.paths.members_file;
  // Existing live players are remembered first, so each new line is checked against them as well
  // as against the lines imported before it.
  members_.emplace(file, kMemberRecordLength, RecordFile::Mode::kReadWrite);
  std::array<uint8_t, kMemberRecordLength> bytes;
  for (int n = 1; members_->Read(n, bytes); ++n) {
    const MemberRecord record = DecodeMemberRecord(bytes);
    if (record.IsLive()) known_.Remember(record);
  }
  MakeFolder(program_.paths.reports_folder);
  report_path_ = program_.paths.reports_folder / "Import.txt";
  // Opened before the text is checked, so even a refused import leaves a report path for ImportCSV
  // to remove.
  report_.open(report_path_, std::ios::binary | std::ios::trunc);
  if (!report_) {
    throw ProgramError(kErrorFileAccess, "Path/File access error " + report_path_.string());
  }

  std::string cleaned;
  cleaned.reserve(text.size());
  for (char c : text) {
    // Quote marks, NULs and CRs are all removed before splitting, so both CR LF and LF line ends
    // work.
    if (c != '"' && c != '\0' && c != '\r') cleaned += c;
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The <= lets a final line with no newline be taken. Blank lines are skipped, so line numbers in
  // later messages are positions in this list, with the header at 0 (at 2 after a Version line).
  while (start <= cleaned.size()) {
    std::size_t end = cleaned.find('\n', start);
    if (end == std::string::npos) end = cleaned.size();
    std::string line = cleaned.substr(start, end - start);
    if (!Trim(line).empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  // A file with a single non-blank line, or none, is refused.
  if (lines.size() < 2) {
    program_.dialogs.Message("Import File has no Member Entries?");
    return false;
  }

  // A "Version" line puts the header two lines further down.
  const bool versioned = Trim(SplitFields(lines[0], kHeaderFields).front()) == "Version";
  const std::size_t header_line = versioned ? 2 : 0;
  const std::size_t first_data = header_line + 1;
  const std::string header = header_line < lines.size() ? lines[header_line] : std::string();
  // The checked field is the third one after a Version line and the first one otherwise. A blank
  // or numeric field means the file has no header.
  const std::string checked = FieldAt(SplitFields(header, kHeaderFields), versioned ? 2 : 0);
  if (Trim(checked).empty() || IsNumber(checked)) {
    program_.dialogs.Message(
        "Header Line is mandatory.\n"
        "Valid Header Tags (FIRSTNAME, SURNAME mandatory) are:\n"
        "NBONO, FIRSTNAME, SURNAME, TAG, HOUSE, POSTCODE, TELH, TELM, EMAIL, MEMBER, "
        "EMAILLIST, HCP, STRAT, MPRANK, PARTNER, NOTES, PID");
    return false;
  }
  if (!MapHeader(header)) {
    program_.dialogs.Message("Heading Tag for FIRSTNAME,SURNAME are mandatory");
    return false;
  }

  const int data_lines = static_cast<int>(lines.size() - std::min(first_data, lines.size()));
  progress_.Start(1, data_lines + 1, 1);

  // Ids from the file are used only when the header has a PID column and the caller does not
  // ignore them. Otherwise new ids follow the records already in the file: with 120 records, the
  // first new player gets 121.
  const bool use_ids = pid_column_ && !ignore_ids_;
  int next_id = members_->RecordCount() + 1;
  if (use_ids) {
    const std::optional<int> largest = CheckIds(lines, first_data);
    if (!largest) return false;
    // Every slot up to the largest PID is first written as a deleted record, so ids missing from
    // the file leave deleted slots. This overwrites any existing record in those slots.
    MemberRecord free;
    InitialiseMember(free);
    free.Deleted = "Y";
    for (int n = 1; n <= *largest; ++n) {
      free.PlayerID = n;
      EncodeMemberRecord(free, bytes);
      members_->Write(n, bytes);
    }
  }

  int value = 1;
  for (std::size_t n = first_data; n < lines.size(); ++n) {
    progress_.Step();
    const std::vector<std::string> fields = SplitFields(lines[n], kHeaderFields);
    MemberRecord record;
    InitialiseMember(record);
    record.Deleted = "N";
    for (std::size_t i = 0; i < fields.size() && i < columns_.size(); ++i) {
      // When ids are not used, the PID column is skipped, and the id is set from next_id below.
      if (columns_[i] == Column::kPid && !use_ids) continue;
      // An importer cannot ask about each row, so control characters are left out.
      SetField(record, columns_[i], WithoutControlCharacters(fields[i]));
    }
    // What the file will hold: every text cut to its field's width.
    record = DecodeMemberRecord(EncodeMemberRecord(record));

    // The checks below compare the cut values that will be stored. OK skips this line; Cancel
    // makes Run return false, so ImportCSV reports no count and ImportCsvFile restores a backup if
    // it made one.
    if (Trim(record.FirstName).empty() || Trim(record.Surname).empty()) {
      const Answer answer = program_.dialogs.AskOkCancel(
          "Error - Missing FirstName or Surname on Line " + std::to_string(n) + "(" +
          record.FirstName + "," + record.Surname + ")");
      if (answer != Answer::Ok) return false;
      continue;
    }
    // A name match only warns; the player is still added.
    if (known_.names.count(NameKey(record)) != 0) {
      Report(record, "Warning. '" + Trim(record.FirstName) + " " + Trim(record.Surname) +
                         "' already exists in the Player Database");
    }
    // A duplicate national number is the only check that skips the line.
    if (!Trim(record.NBONumber).empty() && known_.numbers.count(TextKey(record.NBONumber)) != 0) {
      Report(record, "Not Added. NBO No " + Trim(record.NBONumber) + " duplicated");
      continue;
    }
    if (!Trim(record.Tag).empty() && known_.tags.count(TextKey(record.Tag)) != 0) {
      Report(record, "Warning. Tag " + Trim(record.Tag) + " duplicated");
    }
    if (!use_ids) {
      if (next_id > kMaxImportId) {
        program_.dialogs.Message("Player Database Full");
        break;
      }
      // Ids are given only to lines that pass the checks, so skipped lines leave no gaps in the
      // new ids.
      record.PlayerID = next_id++;
    }
    Write(record);
    progress_.SetValue(std::min(++value, data_lines + 1));
    // Remembering the new player makes a later line with the same number count as a duplicate.
    known_.Remember(record);
  }
  return true;
}

bool CsvImport::MapHeader(const std::string& header) {
  bool first_name = false;
  bool surname = false;
  for (const std::string& field : SplitFields(header, kHeaderFields)) {
    const Column column = ColumnOf(field);
    if (column == Column::kFirstName) first_name = true;
    if (column == Column::kSurname) surname = true;
    if (column == Column::kPid) pid_column_ = columns_.size();
    columns_.push_back(column);
  }
  return first_name && surname;
}

std::optional<int> CsvImport::CheckIds(const std::vector<std::string>& lines,
                                       std::size_t first_data) {
  int largest = 0;
  for (std::size_t n = first_data; n < lines.size(); ++n) {
    const std::vector<std::string> fields = SplitFields(lines[n], kPidFields);
    // Every data line must carry a positive integer PID. One bad or missing value stops the import
    // before any record is written, including the deleted slots.
    const std::optional<int> id = ToInt(FieldAt(fields, *pid_column_));
    if (!id || *id <= 0) {
      program_.dialogs.Message("Invalid PID on Line " + std::to_string(n) + " " +
                               FieldAt(fields, 1) + " " + FieldAt(fields, 2) +
                               "\nEither omit PID Header or specify the PID for every player");
      return std::nullopt;
    }
    largest = std::max(largest, *id);
  }
  if (largest > kMaxImportId) {
    program_.dialogs.Message("The file has an invalid PID > " + std::to_string(kMaxImportId));
    return std::nullopt;
  }
  return largest;
}

void CsvImport::SetField(MemberRecord& record, Column column, const std::string& value) {
  switch (column) {
    case Column::kIgnored:
      break;
    case Column::kNumber:
      record.NBONumber = Clean(Trim(value));
      break;
    case Column::kFirstName:
      record.FirstName = value;
      break;
    case Column::kSurname:
      record.Surname = value;
      break;
    case Column::kTag:
      record.Tag = value;
      break;
    case Column::kHouse:
      record.House = value;
      break;
    case Column::kPostCode:
      record.PostCode = value;
      break;
    case Column::kTelHome:
      record.TelHome = value;
      break;
    case Column::kTelMobile:
      record.TelMobile = value;
      break;
    case Column::kEmail:
      record.Email = value;
      break;
    case Column::kClubMember: {
      const std::string flag = Trim(value);
      // Only "Member", "Y" or "y" make a club member; any other text, blank included, gives "N".
      record.ClubMember = flag == "Member" || flag == "Y" || flag == "y" ? "Y" : "N";
      break;
    }
    case Column::kEmailResults:
      // Clamped so the value fits a byte: "-3" gives 0, "300" gives 255, and "2.7" is cut to 2.
      record.EmailResults = static_cast<uint8_t>(std::clamp(LeadingNumber(value), 0.0, 255.0));
      break;
    case Column::kHandicap:
      record.Handicap = static_cast<float>(LeadingNumber(value));
      break;
    case Column::kStrat:
      // A blank strat keeps the initialised value; otherwise only the first character is kept, so
      // "Bx" gives "B".
      if (!Trim(value).empty()) record.StratLevel = Trim(value).substr(0, 1);
      break;
    case Column::kRank: {
      // Anything but a rank code stands for code 1100.
      const std::string code = ToInt(value) ? value : "1100";
      record.MPRank = static_cast<int16_t>(MPLIndex(program_.nbo, code));
      break;
    }
    case Column::kPartner:
      record.Partner = Trim(value);
      break;
    case Column::kNotes:
      record.Notes = value;
      break;
    case Column::kPid:
      // A PID that is not an integer leaves the initialised id. When ids are used, CheckIds has
      // already refused such lines.
      if (const std::optional<int> id = ToInt(value)) record.PlayerID = *id;
      break;
  }
}

void CsvImport::Report(const MemberRecord& record, const std::string& message) {
  std::string line = Trim(record.Surname) + " " + Trim(record.FirstName) + ":  ";
  // A name too long for the message column puts the message at that column of the next
  // line.
  if (line.size() >= kReportMessageColumn) {
    report_ << line << "\r\n";
    line.clear();
  }
  // Example: "Smith John:  " is 13 characters, so 18 blanks are added and the message starts at
  // column 32.
  line.append(kReportMessageColumn - 1 - line.size(), ' ');
  report_ << line << message << "\r\n";
  reported_ = true;
}

void CsvImport::Write(const MemberRecord& record) {
  std::array<uint8_t, kMemberRecordLength> bytes;
  EncodeMemberRecord(record, bytes);
  // The record number is the player's id, so the id decides where in the file the player is
  // written.
  members_->Write(record.PlayerID, bytes);
  ++added_;
}

bool CsvImport::Finish() {
  if (members_) {
    // members_ is reset on both paths; when Close throws, the exception then goes on to
    // ImportCSV's trap.
    try {
      members_->Close();
    } catch (...) {
      members_.reset();
      throw;
    }
    members_.reset();
  }
  if (report_.is_open()) report_.close();
  return reported_;
}

}  // namespace

int ImportCSV(Program& program, const std::string& text, ImportProgress& progress, bool& done,
              bool ignore_ids) {
  done = false;
  CsvImport import(program, progress, ignore_ids);
  bool finished = false;
  // A trapped error counts as finished, so the records written before it are kept and counted.
  // Only a refused or cancelled run leaves done false.
  if (!ErrorTrap(program.dialogs, kImportSite, [&] { finished = import.Run(text); })) {
    finished = true;
  }
  bool reported = false;
  // Finish runs even after a failed Run, so both files are closed.
  if (!ErrorTrap(program.dialogs, kImportSite, [&] { reported = import.Finish(); })) {
    finished = true;
  }
  if (finished) {
    done = true;
    program.dialogs.Message(std::to_string(import.added()) + " entry(s) added to Player Database");
  }
  progress.Hide();
  // The name look-ups are built from the player file by each screen that opens, so the
  // new players are found from the next one on.
  const fs::path& report = import.report_path();
  // report_path is empty when Run failed before naming it. A report with no lines is deleted, and
  // the error_code form means a failed removal is ignored.
  if (!report.empty()) {
    std::error_code error;
    if (reported) {
      OpenNotepad(program, report);
    } else {
      fs::remove(report, error);
    }
  }
  return import.added();
}

fs::path MembersBackupPath(Program& program) {
  const LocalDateTime now = program.clock.Now();
  return program.paths.backups_folder /
         ("Members" + std::to_string(now.year) + "-" + TwoDigits(now.month) + "-" +
          TwoDigits(now.day) + "-" + TwoDigits(now.hour) + TwoDigits(now.minute));
}

bool BackUpAndRemoveMembers(Program& program, const fs::path& backup) {
  const fs::path& file = program.paths.members_file;
  // With no player file there is nothing to back up; false tells the caller that no restore is
  // needed.
  if (!FileExists(file)) return false;
  MakeFolder(backup.parent_path());
  // The file is copied and then removed, so a replacing import starts from an empty player file.
  fs::copy_file(file, backup, fs::copy_options::overwrite_existing);
  fs::remove(file);
  return true;
}

void RestoreMembers(Program& program, const fs::path& backup) {
  fs::copy_file(backup, program.paths.members_file, fs::copy_options::overwrite_existing);
  fs::remove(backup);
}

void ImportCsvFile(Program& program, const fs::path& path, bool replace, bool ignore_ids,
                   ImportProgress& progress) {
  UserDialogs& dialogs = program.dialogs;
  const fs::path backup = MembersBackupPath(program);
  bool backed_up = false;
  std::string text;
  const bool read = ErrorTrap(dialogs, kImportClickSite, [&] {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ProgramError(kErrorFileNotFound, "File not found " + path.string());
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The backup is made only after the CSV text has been read, so a file that cannot be opened
    // leaves the player file untouched.
    if (replace) backed_up = BackUpAndRemoveMembers(program, backup);
  });
  bool done = false;
  if (read) ImportCSV(program, text, progress, done, ignore_ids);
  // The backup is restored only when the import did not finish, that is after a refused text or a
  // cancel. A trapped error during the import keeps the partial result.
  if (!done && backed_up) {
    ErrorTrap(dialogs, kImportClickSite, [&] { RestoreMembers(program, backup); });
  }
}

bool ImportPlayersFromCsvFile(Program& program, ImportProgress& progress) {
  UserDialogs& dialogs = program.dialogs;
  const Answer answer = dialogs.AskYesNoCancel(
      "Import Players from a csv file using first line Header Tags.\n"
      "The Firstname and Surname are mandatory fields. Valid Tags are:\n"
      "\n"
      "NBONo\nFirstname\nSurname\nTag\nHouse\nPostcode\nTelH\nTelM\nEmail\nMember\nEmailList\n"
      "Hcp\nStrat\nMPRank\nPartner\nNotes\nPID\n"
      "\n"
      "\n"
      "Delete current Player Database Entries ?",
      /*default_no=*/true);
  // Cancel ends without importing; Yes replaces the player file and No adds to it.
  if (answer != Answer::Yes && answer != Answer::No) return false;
  const bool replace = answer == Answer::Yes;
  const fs::path backup = MembersBackupPath(program);
  if (!replace) {
    dialogs.Message("PIDs in the imported file will be ignored");
  } else if (FileExists(program.paths.members_file)) {
    dialogs.Message("The old Players Database will be preserved in " + backup.string());
  }

  const std::string start =
      ReadSetting(program.settings, kImportFolder, program.paths.program_folder.string());
  const std::string chosen =
      dialogs.ChooseOpenFile("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*", start);
  if (chosen.empty()) return false;
  const fs::path path(chosen);
  // The folder is remembered before the import, even if the import then fails.
  WriteSetting(program.settings, kImportFolder, path.parent_path().string());

  // Ids from the file are used only when the file is replaced; when adding, new players follow the
  // existing records.
  ImportCsvFile(program, path, replace, !replace, progress);
  return true;
}

}  // namespace pontaro
