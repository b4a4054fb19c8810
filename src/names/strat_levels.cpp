/*
 * Derives each team's default strat level from its players' own strat letters and writes it into
 * the section records, optionally with matching category flags. SetDefaultStratsAsked asks its two
 * questions and then calls SetDefaultStrats. SetDefaultStrats walks NameSections in order and
 * pairs each section team with the next team of CombineNames' list by a running count across
 * sections.
 */
#include "names/strat_levels.h"

#include <algorithm>

#include "base/text.h"
#include "names/names_grid.h"

namespace pontaro {
namespace {

constexpr int kStratPlayers = 4;

}  // namespace

std::string SetStratLevel(NameLookup& lookup, const CombinedTeam& team) {
  int rated_a = 0;
  int rated_b = 0;
  int rated_c = 0;
  for (int p = 0; p < kStratPlayers; ++p) {
    const MemberRecord player =
        lookup.GetNameDetails(team.players[static_cast<std::size_t>(p)].entry);
    const std::string letter = ToUpper(Trim(player.StratLevel));
    // A visitor's standard is unknown: the team stays in the top level.
    if (player.PlayerID == 0 || letter.empty()) return "A";
    rated_a += letter == "A";
    rated_b += letter == "B";
    rated_c += letter == "C";
  }
  // Worked cases: A,B,B,C gives B; B,B,C,C gives B; C,C,C,D gives C; C,D,D,D gives D.
  std::string level = "A";
  if (rated_a < 2) level = "B";
  if (rated_a == 0 && rated_b < 2) level = "C";
  if (rated_a == 0 && rated_b == 0 && rated_c < 2) level = "D";
  return level;
}

std::string StratEligibility(const std::string& level) {
  if (level == "B") return "B";
  if (level == "C") return "BC";
  if (level == "D") return "BCD";
  return "";
}

void SetDefaultStrats(Program& program, int event, bool copy_to_category) {
  EventStore& store = program.store;
  NameLookup lookup(program);
  const CombinedNames names = CombineNames(store, event, lookup);
  int overall = 0;
  for (const int section : NameSections(store, event)) {
    EventRecord& record = store.Events(section);
    for (int k = 1; k <= std::clamp<int>(record.Teams, 0, kMaxTeams); ++k) {
      // The running count continues across sections, so section 2's team 1 is combined team
      // (section 1's team count + 1).
      const std::string level = SetStratLevel(lookup, names.Team(++overall));
      record.TeamStratLevel(k) = level;
      if (copy_to_category) {
        std::string category = StratEligibility(level);
        // Pads or cuts to four characters: "BC" becomes "BC  ", and level A's empty text becomes
        // four spaces.
        category.resize(4, ' ');
        record.TeamCategory(k) = category;
      }
    }
  }
  // Marks the event passed in, not its sections.
  store.Events(event).StratLevelsSet = -1;
}

bool SetDefaultStratsAsked(Program& program, int event) {
  UserDialogs& dialogs = program.dialogs;
  if (dialogs.AskOkCancel(
          "Set default combined Strat Levels based on individual Player Strat Levels?") !=
      Answer::Ok) {
    return false;
  }
  const bool copy = dialogs.Ask(
                        "Copy strat levels to Category Flags?\nWarning: This will remove any "
                        "existing flags!",
                        false) == Answer::Yes;
  SetDefaultStrats(program, event, copy);
  dialogs.Message("Strat Levels have been set");
  return true;
}

}  // namespace pontaro
