#include "members/player_update.h"

#include <array>
#include <filesystem>

#include "base/file_helpers.h"
#include "base/text.h"
#include "members/member_codes.h"
#include "members/member_file.h"

namespace pontaro {
namespace {

// The TAV/WBU rank code of each list position 0..48.
int RankCode(int position) {
  static constexpr std::array<int, 8> kTop{18000, 17500, 17000, 16500, 16000, 15000, 14000, 13000};
  if (position >= 0 && position <= 7) return kTop[static_cast<std::size_t>(position)];
  if (position <= 12) return 12007 - position;
  if (position == 13) return 11000;
  if (position <= 17) return 10013 - position;
  if (position == 18) return 9995;
  if (position == 19) return 9500;
  if (position <= 23) return 9419 - position;
  if (position == 24) return 9395;
  if (position == 25) return 9300;
  if (position <= 29) return 9225 - position;
  if (position == 30) return 9195;
  if (position == 31) return 9000;
  if (position <= 35) return 8031 - position;
  if (position == 36) return 7995;
  if (position == 37) return 7000;
  if (position <= 41) return 6037 - position;
  if (position == 42) return 5995;
  static constexpr std::array<int, 6> kLow{5000, 4000, 3000, 2000, 1000, 500};
  if (position <= 48) return kLow[static_cast<std::size_t>(position - 43)];
  return 0;
}

}  // namespace

int RankPositionFromCode(const std::string& nbo, const std::string& code) {
  const std::optional<int> value = ToInt(Trim(code));
  if (!value) return 0;
  if (nbo != "TAV" && nbo != "WBU") return *value >= 0 && *value < 500 ? *value : 0;
  for (int p = 0; p <= 48; ++p) {
    if (RankCode(p) == *value) return p;
  }
  // The "5+" star ranks cover a band of codes below the listed ones.
  struct Band {
    int low, high, position;
  };
  static constexpr std::array<Band, 5> kBands{
      {{9901, 9995, 18}, {9301, 9395, 24}, {9101, 9195, 30}, {7901, 7995, 36}, {5901, 5995, 42}}};
  for (const Band& band : kBands) {
    if (*value >= band.low && *value <= band.high) return band.position;
  }
  return 0;
}

std::string RankNameOfCode(const CodeTables& codes, const std::string& nbo,
                           const std::string& code) {
  if (!ToInt(Trim(code))) return {};
  const auto list = codes.mp_ranks.find(nbo);
  if (list == codes.mp_ranks.end()) return {};
  const auto position = static_cast<std::size_t>(RankPositionFromCode(nbo, code));
  return position < list->second.size() ? list->second[position] : std::string();
}

std::vector<std::string> ReadNboList(const std::filesystem::path& file) {
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return {};
  std::vector<std::string> lines = SetFileLines(file, true);
  for (std::string& line : lines) line = WithoutControlCharacters(line);
  return lines;
}

bool NboListAvailable(Program& program) {
  if (FileExists(program.paths.member_list_download)) return true;
  program.dialogs.Message("Unable to download latest NBO Numbers List");
  return false;
}

std::string UpdatePlayerHeading(const MemberRecord& player, const std::string& nbo) {
  return Trim(player.Surname) + " " + Trim(player.FirstName) + "   from the list of " + nbo +
         " Members below:";
}

std::optional<MemberRecord> SaveNboMember(Program& program, int id, const NboCandidate& chosen) {
  const std::filesystem::path& file = program.paths.members_file;
  const std::string& nbo = program.nbo;
  MemberRecord record;
  record.PlayerID = id;
  if (!GetMember(file, record)) return std::nullopt;
  MemberRecord updated = record;
  updated.FirstName = chosen.first_name;
  updated.Surname = chosen.surname;
  updated.NBONumber = Clean(chosen.number);
  if (nbo == "SBU" || nbo == "WBU") {
    updated.County = chosen.county;
    updated.PostCode = chosen.place;
  } else if (nbo == "TAV") {
    const int rank_count = [&] {
      const auto list = program.codes.mp_ranks.find(nbo);
      return list == program.codes.mp_ranks.end() ? 49 : static_cast<int>(list->second.size());
    }();
    const MemberSettings settings = LoadMemberSettings(program.settings, rank_count);
    const int position = RankPositionFromCode(nbo, chosen.rank_code);
    updated.MPRank = static_cast<int16_t>(position);
    updated.County = chosen.county;
    // The grade stays as held: it comes from the grading service, not the list.
    if (settings.strat_by_rank) {
      if (ToInt(Trim(chosen.rank_code))) updated.StratLevel = StratFromRank(position, settings);
    } else {
      updated.StratLevel = StratFromGrade(updated.Grade, settings);
    }
    if (settings.handicaps_by_grade) updated.Handicap = HandicapFromGrade(updated.Grade);
  }

  const DetailsCheck check = ValidDetails(file, program.dialogs, updated.FirstName, updated.Surname,
                                          updated.Tag, updated.NBONumber, id);
  if (check.code != DetailsCheck::kValid) return std::nullopt;
  if (Trim(updated.FirstName) != Trim(record.FirstName) ||
      Trim(updated.Surname) != Trim(record.Surname)) {
    const std::string question = "Set \"" + updated.FirstName + " " + updated.Surname +
                                 "\" rather than \"" + record.FirstName + " " + record.Surname +
                                 "\" as the player name ?";
    const Answer answer = program.dialogs.AskYesNoCancel(question, true);
    if (answer == Answer::Cancel || answer == Answer::Closed) return std::nullopt;
    if (answer == Answer::No) {
      updated.FirstName = record.FirstName;
      updated.Surname = record.Surname;
    }
  }
  SaveMember(file, updated);
  return updated;
}

}  // namespace pontaro
