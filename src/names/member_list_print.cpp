/*
 * Builds the printed player-list grid from the live member file. The headings start with six fixed
 * columns; each option box then adds its column group in a fixed order, and each player row
 * appends the matching values in that same order, which keeps cells under their headings. The list
 * kind and the no_non_members box decide which players are skipped.
 */
#include "names/member_list_print.h"

#include <algorithm>
#include <cstdio>

#include "base/dates.h"
#include "members/member_codes.h"
#include "members/member_file.h"
#include "members/mp_rank_codes.h"

namespace pontaro {

GridModel MemberListGrid(Program& program, const MemberListOptions& options, MemberListKind kind) {
  std::vector<std::string> headings{"PID", "FIRSTNAME", "SURNAME", "TAG", program.nbo + "No", "M"};
  const auto add = [&](bool on, std::initializer_list<const char*> names) {
    if (on) headings.insert(headings.end(), names.begin(), names.end());
  };
  add(options.rank, {"RANK", "STRL", "GRADE", "HCP"});
  add(options.house, {"HOUSEID", "P/C", "County", "TEL(Home)", "TEL(Mob)"});
  add(options.email, {"EMAIL", "EMAIL LIST"});
  add(options.partner, {"PARTNER"});
  add(options.notes, {"NOTES"});

  GridModel grid = MakeGrid(static_cast<int>(headings.size()));
  grid.AddRow({"Player List " + FormatDate(program.clock.Now())}, true);
  grid.AddRow(headings);
  for (const MemberRecord& player : LiveMembers(program.paths.members_file)) {
    const bool member = player.ClubMember == "Y";
    // kMembers, or the no_non_members box, drops non-members; kNonMembers drops members; kAll
    // without the box keeps everyone.
    if ((kind == MemberListKind::kMembers || options.no_non_members) && !member) continue;
    if (kind == MemberListKind::kNonMembers && member) continue;
    std::vector<std::string> row{std::to_string(player.PlayerID),
                                 player.FirstName,
                                 player.Surname,
                                 player.Tag,
                                 player.NBONumber,
                                 member ? "Y" : "N"};
    // The put calls must stay in the same order and size as the add calls above, or values shift
    // under the wrong headings.
    const auto put = [&](bool on, std::initializer_list<std::string> texts) {
      if (on) row.insert(row.end(), texts.begin(), texts.end());
    };
    char handicap[32];
    // "%g" gives the shortest form: 12.5 prints "12.5" and 3.0 prints "3".
    std::snprintf(handicap, sizeof handicap, "%g", static_cast<double>(player.Handicap));
    put(options.rank, {MasterPointLevel(program.codes, program.nbo, player.MPRank),
                       player.StratLevel, GradeBand(player.Grade), handicap});
    put(options.house,
        {player.House, player.PostCode, player.County, player.TelHome, player.TelMobile});
    put(options.email, {player.Email, EmailResultsReportName(player.EmailResults)});
    put(options.partner, {player.Partner});
    put(options.notes, {player.Notes});
    grid.AddRow(row);
  }
  return grid;
}

}  // namespace pontaro
