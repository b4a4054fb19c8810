#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "base/settings_table.h"
#include "setup/details_form.h"

namespace pontaro {

// One club of an NBO's club list.
struct ClubEntry {
  std::string name;
  std::string number;
};
// The club list for the chosen country from the shared-data folder; none (after its
// message) for a country without a lookup. An absent file gives an empty list.
// Where the English and Scottish club lists are fetched from before each look-up; empty:
// the copy in the shared-data folder is used as it is.
inline constexpr StoredSetting kEnglishClubListAddress{"TS", "Downloads", "ClubsTAV", ""};
inline constexpr StoredSetting kScottishClubListAddress{"TS", "Downloads", "ClubsSBU", ""};

std::optional<std::vector<ClubEntry>> ClubList(Program& program, const std::string& country);
// The first club whose name begins with text (letter case ignored).
std::optional<std::size_t> FindClub(const std::vector<ClubEntry>& clubs, const std::string& text);
// A chosen club into the form: name, number without leading zeros, and for Scotland
// the event-code list that depends on the club.
void ApplyClub(const Program& program, DetailsForm& form, const ClubEntry& club);

}  // namespace pontaro
