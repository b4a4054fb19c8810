/*
 * Brings every live player in the members file up to date from the downloaded national list.
 * UpdateAllPlayers runs three checks in turn: the list file is there, the strat thresholds are in
 * order, and the user agrees. ReadNationalList then builds a lookup keyed by surname and national
 * number. BulkUpdate::Run loads all member records, updates the matched ones, gathers report lines
 * for the rest and writes the whole set back at once. The report lines go to a file in the reports
 * folder, which is opened only when it has lines.
 */
#include "members/nbo_bulk_update.h"

#include <fstream>
#include <unordered_map>

#include "base/file_helpers.h"
#include "base/name_text.h"
#include "base/text.h"
#include "members/county_names.h"
#include "members/grade_service.h"
#include "members/member_codes.h"
#include "members/member_file.h"
#include "members/mp_rank_codes.h"
#include "members/player_update.h"
#include "output/print_file.h"
#include "platform/error_trap.h"

namespace pontaro {

namespace fs = std::filesystem;

namespace {

// Identifies this command to ErrorTrap.
const ErrorSite kSite{"cmdUpdateAllPlayers", OwnerKind::Form, "frmMembers"};
// Report names are padded to 26 characters so the text after them lines up: "Smith John" (10
// characters) gets 16 spaces.
constexpr std::size_t kNameColumn = 26;
constexpr std::size_t kNumberWidth = 8;

struct ListEntry {
  std::string county;
  std::string rank_code;
};
using NationalList = std::unordered_map<std::string, ListEntry>;

// Both the list and the members file go through this key. The surname is trimmed, the number is
// trimmed and passed through Clean, and the whole is upper-cased, so differences of case or
// surrounding spaces never stop a match.
std::string ListKey(const std::string& surname, const std::string& number) {
  return AnsiUpper(Trim(surname) + " " + Clean(Trim(number)));
}

// Fields are taken by position: 0 number, 2 surname, 3 county, 5 rank code. Lines with fewer than
// six fields are skipped, and when two lines give the same key, emplace keeps the first.
NationalList ReadNationalList(const fs::path& file) {
  NationalList list;
  for (const std::string& line : ReadNboList(file)) {
    const std::vector<std::string> fields = SplitFields(line, 6);
    if (fields.size() < 6) continue;
    list.emplace(ListKey(fields[2], fields[0]), ListEntry{Trim(fields[3]), Trim(fields[5])});
  }
  return list;
}

// Only pads, never cuts, so a name longer than the width pushes the rest of its report line to the
// right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string ReportName(const MemberRecord& player) {
  return Padded(Trim(player.Surname) + " " + Trim(player.FirstName), kNameColumn);
}

// The threshold problem that stops the run, if any.
std::optional<std::string> ThresholdProblem(const MemberSettings& settings) {
  // Rank thresholds must not increase from B to C to D, and grade bands must not decrease along
  // the array; equal values pass. Example: ranks 40, 20, 10 pass, while 20, 40, 10 stop at the
  // first check.
  if (settings.strat_by_rank) {
    if (settings.strat[0] < settings.strat[1]) return "Error: Strat Level B MP Rank less than C";
    if (settings.strat[1] < settings.strat[2]) return "Error: Strat Level C MP Rank less than D";
  } else {
    if (settings.grade_band[1] < settings.grade_band[0]) {
      return "Error: Strat Level B Grade Band less than C";
    }
    if (settings.grade_band[2] < settings.grade_band[1]) {
      return "Error: Strat Level C Grade Band less than D";
    }
  }
  return std::nullopt;
}

// Holds references to the caller's grade server text and settings, so it must not outlive them;
// report_ collects lines in the order players are met.
class BulkUpdate {
 public:
  BulkUpdate(Program& program, const std::string& grade_server, const MemberSettings& settings)
      : program_(program), grade_server_(grade_server), settings_(settings) {}

  // Updates the players in memory, then writes them back in one pass.
  void Run(const NationalList& list, const UpdateMissingPlayer& update_missing) {
    const fs::path& file = program_.paths.members_file;
    std::vector<MemberRecord> players;
    // Every record the file yields is kept, live or not, so the write-back at the end carries the
    // skipped ones through unchanged.
    ForEachMember(file, [&](const MemberRecord& record) { players.push_back(record); });
    for (MemberRecord& player : players) {
      if (!player.IsLive() || (settings_.exclude_non_members && player.ClubMember == "N")) {
        continue;
      }
      const auto found = list.find(ListKey(player.Surname, player.NBONumber));
      if (found != list.end()) {
        Update(player, found->second);
      } else if (settings_.report_only || !update_missing) {
        Report(ReportName(player) + " TAV No " + Padded(player.NBONumber, kNumberWidth) +
               " not found in downloaded TAV database. ");
      } else {
        // The callback works on the file, not on this copy. Reading the record back keeps the
        // final WriteMemberFile from writing the older copy over what the screen saved.
        const bool go_on = update_missing(player);
        GetMember(file, player);  // the screen saves what it changes
        // Cancelling ends the loop, but the write below still runs, so players already updated
        // keep their changes and the rest are written as they were.
        if (!go_on) break;
      }
    }
    WriteMemberFile(file, std::move(players));
  }

  const std::vector<std::string>& report() const { return report_; }

 private:
  // The county is always replaced. The rank changes only when the list's code is an integer;
  // otherwise the stored MPRank stays. The grade is read only when strat levels or handicaps go by
  // grade, and a failed read leaves Grade as it was and adds a report line. SetStratAndHandicap
  // runs last, so it sees the new rank and grade.
  void Update(MemberRecord& player, const ListEntry& entry) {
    player.County = CountyName(entry.county);
    const bool rank_known = ToInt(entry.rank_code).has_value();
    if (rank_known) player.MPRank = static_cast<int16_t>(MPLIndex(program_.nbo, entry.rank_code));
    if (!settings_.strat_by_rank || settings_.handicaps_by_grade) {
      std::string grade_name, error_text;
      ReadGrade(grade_server_, player.NBONumber, grade_name, error_text);
      if (error_text.empty()) {
        player.Grade = static_cast<uint8_t>(GradeCode(grade_name));
      } else {
        Report(ReportName(player) + " Read Grade failed - " + error_text);
      }
    }
    SetStratAndHandicap(player, rank_known, settings_);
  }

  void Report(const std::string& line) { report_.push_back(line); }

  Program& program_;
  const std::string& grade_server_;
  const MemberSettings& settings_;
  std::vector<std::string> report_;
};

}  // namespace

// A failure at any of the checks returns nothing before the members file is read or written.
std::optional<fs::path> UpdateAllPlayers(Program& program, const std::string& grade_server,
                                         const UpdateMissingPlayer& update_missing) {
  UserDialogs& dialogs = program.dialogs;
  const std::string& nbo = program.nbo;
  if (!FileExists(program.paths.member_list_download)) {
    dialogs.Message("Please download the latest National " + nbo + " Member Database first");
    return std::nullopt;
  }
  const MemberSettings settings = LoadMemberSettings(program.settings, RankListSize(program));
  if (const auto problem = ThresholdProblem(settings)) {
    dialogs.Message(*problem);
    return std::nullopt;
  }
  if (dialogs.AskOkCancel("Update Player " + nbo +
                          " Details (County, Masterpoint Rank, Strat Level and optionally "
                          "Handicap) using the National " +
                          nbo + " Member Database.") != Answer::Ok) {
    return std::nullopt;
  }
  // The same name is used on every run, and the file is truncated when written, so only the latest
  // run's lines remain; it is written even when there are none.
  const fs::path report_file = program.paths.reports_folder / "Temp.tmp";
  BulkUpdate update(program, grade_server, settings);
  const bool ran = ErrorTrap(dialogs, kSite, [&] {
    update.Run(ReadNationalList(program.paths.member_list_download), update_missing);
    MakeFolder(report_file.parent_path());
    std::ofstream out(report_file, std::ios::binary | std::ios::trunc);
    // Lines end in CR LF, and binary mode keeps the stream from translating them.
    for (const std::string& line : update.report()) out << line << "\r\n";
  });
  if (!ran) return std::nullopt;
  if (!update.report().empty()) OpenNotepad(program, report_file);
  dialogs.Message("Update Complete");
  return report_file;
}

}  // namespace pontaro
