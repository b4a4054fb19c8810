/*
 * Updates a stored player from a chosen line of the national member list. ReadNboList and
 * NboListAvailable supply that list. SaveNboMember loads the stored record for an id, copies the
 * names and number from the candidate, and adds fields that depend on the organisation. It then
 * checks the result with ValidDetails, asks before replacing differing names, and writes it with
 * SaveMember. For TAV the rank position comes from MPLIndex, and SetStratAndHandicap then derives
 * strat and handicap using settings sized by RankListSize.
 */
#include "members/player_update.h"

#include <filesystem>

#include "base/file_helpers.h"
#include "base/text.h"
#include "members/member_codes.h"
#include "members/member_file.h"
#include "members/mp_rank_codes.h"

namespace pontaro {

std::string RankNameOfCode(const CodeTables& codes, const std::string& nbo,
                           const std::string& code) {
  // A code that is not a whole number after trimming gives no name, and MPLIndex is never reached.
  if (!ToInt(Trim(code))) return {};
  const auto list = codes.mp_ranks.find(nbo);
  if (list == codes.mp_ranks.end()) return {};
  // A negative position converts to a very large size_t, so it fails the bounds test below and
  // also gives an empty name.
  const auto position = static_cast<std::size_t>(MPLIndex(nbo, code));
  return position < list->second.size() ? list->second[position] : std::string();
}

std::vector<std::string> ReadNboList(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload makes a failed filesystem query count as "no file" instead of
  // throwing.
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return {};
  std::vector<std::string> lines = SetFileLines(file, true);
  for (std::string& line : lines) line = WithoutControlCharacters(line);
  return lines;
}

bool NboListAvailable(Program& program) {
  // Only the presence of the downloaded list is tested; its contents are not read here.
  if (FileExists(program.paths.member_list_download)) return true;
  program.dialogs.Message("Unable to download latest NBO Numbers List");
  return false;
}

std::string UpdatePlayerHeading(const MemberRecord& player, const std::string& nbo) {
  return Trim(player.Surname) + " " + Trim(player.FirstName) + "   from the list of " + nbo +
         " Members below:";
}

void SetStratAndHandicap(MemberRecord& player, bool rank_known, const MemberSettings& settings) {
  // With strat_by_rank set but the rank not known, the strat letter is left as it was stored.
  if (settings.strat_by_rank) {
    if (rank_known) player.StratLevel = StratFromRank(player.MPRank, settings);
  } else {
    player.StratLevel = StratFromGrade(player.Grade, settings);
  }
  // The handicap is set independently of how the strat was chosen.
  if (settings.handicaps_by_grade) player.Handicap = HandicapFromGrade(player.Grade);
}

int RankListSize(const Program& program) {
  const auto list = program.codes.mp_ranks.find(program.nbo);
  // An organisation with no entry in the rank tables falls back to a size of 49.
  return list == program.codes.mp_ranks.end() ? 49 : static_cast<int>(list->second.size());
}

std::optional<MemberRecord> SaveNboMember(Program& program, int id, const NboCandidate& chosen) {
  const std::filesystem::path& file = program.paths.members_file;
  const std::string& nbo = program.nbo;
  MemberRecord record;
  record.PlayerID = id;
  // The id is placed in the record before GetMember reads it; a failed read saves nothing.
  if (!GetMember(file, record)) return std::nullopt;
  // The stored copy is kept so names can be compared and, on No, restored.
  MemberRecord updated = record;
  updated.FirstName = chosen.first_name;
  updated.Surname = chosen.surname;
  updated.NBONumber = Clean(chosen.number);
  if (nbo == "SBU" || nbo == "WBU") {
    updated.County = chosen.county;
    // For these organisations the list's place goes into the post code field.
    updated.PostCode = chosen.place;
  } else if (nbo == "TAV") {
    const MemberSettings settings = LoadMemberSettings(program.settings, RankListSize(program));
    const int position = MPLIndex(nbo, chosen.rank_code);
    // The MPLIndex position is narrowed to the record's 16-bit rank field.
    updated.MPRank = static_cast<int16_t>(position);
    updated.County = chosen.county;
    // The grade stays as held: it comes from the grading service, not the list.
    SetStratAndHandicap(updated, ToInt(Trim(chosen.rank_code)).has_value(), settings);
  }

  // The check runs on the new names, tag and number against this id; any result other than kValid
  // stops without saving.
  const DetailsCheck check = ValidDetails(file, program.dialogs, updated.FirstName, updated.Surname,
                                          updated.Tag, updated.NBONumber, id);
  if (check.code != DetailsCheck::kValid) return std::nullopt;
  // Trimmed names are compared, so a difference only in surrounding blanks asks nothing.
  if (Trim(updated.FirstName) != Trim(record.FirstName) ||
      Trim(updated.Surname) != Trim(record.Surname)) {
    const std::string question = "Set \"" + updated.FirstName + " " + updated.Surname +
                                 "\" rather than \"" + record.FirstName + " " + record.Surname +
                                 "\" as the player name ?";
    const Answer answer = program.dialogs.AskYesNoCancel(question, true);
    if (answer == Answer::Cancel || answer == Answer::Closed) return std::nullopt;
    // No keeps the old names but still saves the other updated fields.
    if (answer == Answer::No) {
      updated.FirstName = record.FirstName;
      updated.Surname = record.Surname;
    }
  }
  // The record is returned as written, including any names restored above.
  SaveMember(file, updated);
  return updated;
}

}  // namespace pontaro
