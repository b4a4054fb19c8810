/*
 * Loads a national club list for England, Scotland or Wales, first refreshing the file from a
 * configured address when one is set. It finds a club by name prefix and copies the chosen club
 * into the details form. Wales has no address setting, so its file is always used as found.
 */
#include "setup/club_lookup.h"

#include "base/file_helpers.h"
#include "base/text.h"
#include "net/text_download.h"

namespace pontaro {
std::optional<std::vector<ClubEntry>> ClubList(Program& program, const std::string& country) {
  std::string file;
  std::string address;
  if (country == "England") {
    file = "ClubsTAV.csv";
    address = ReadSetting(program.settings, kEnglishClubListAddress);
  } else if (country == "Scotland") {
    file = "ClubsSBU.csv";
    address = ReadSetting(program.settings, kScottishClubListAddress);
  } else if (country == "Wales") {
    file = "ClubsWBU.csv";
  } else {
    program.dialogs.Message("Lookup only available if Country = England, Scotland or Wales!");
    return std::nullopt;
  }
  std::vector<ClubEntry> clubs;
  const std::filesystem::path path = program.paths.shared_data_folder / file;
  // A failed fetch is silent: the earlier copy, if any, stays in use.
  if (!Trim(address).empty()) DownloadFile(Trim(address), path);
  if (!FileExists(path)) return clubs;
  for (const std::string& line : SetFileLines(path, false)) {
    if (Trim(line).empty()) continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The line is split on at most three commas, so the remainder, commas and all, lands in the
    // fourth field: "A,B,C,D,E" gives A, B, C and "D,E". Shorter lines are padded to four fields
    // with empty strings.
    while (fields.size() < 3) {
      const std::size_t at = line.find(',', start);
      if (at == std::string::npos) break;
      fields.push_back(line.substr(start, at - start));
      start = at + 1;
    }
    fields.push_back(line.substr(start));
    fields.resize(4);
    // Scotland's file has the number first and the name second; the others have the name first and
    // the number third.
    if (country == "Scotland") {
      clubs.push_back({Trim(fields[1]), Trim(fields[0])});
    } else {
      clubs.push_back({Trim(fields[0]), Trim(fields[2])});
    }
  }
  return clubs;
}

std::optional<std::size_t> FindClub(const std::vector<ClubEntry>& clubs, const std::string& text) {
  const std::string wanted = ToUpper(text);
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    // An empty text matches the first club of a non-empty list.
    if (ToUpper(clubs[i].name).starts_with(wanted)) return i;
  }
  return std::nullopt;
}

void ApplyClub(const Program& program, DetailsForm& form, const ClubEntry& club) {
  form.club_name = club.name;
  // Leading zeros are dropped: "00123" becomes "123", and "000" becomes empty.
  const std::size_t digits = club.number.find_first_not_of('0');
  form.club_number = digits == std::string::npos ? std::string() : club.number.substr(digits);
  // Reapplying Scotland rebuilds its event-code list for the new club name and resets the chosen
  // code to the first entry.
  if (form.country == "Scotland") ChangeCountry(program, form, form.country);
}

}  // namespace pontaro
