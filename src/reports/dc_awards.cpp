#include "reports/dc_awards.h"

#include "base/text.h"
#include "masterpoints/masterpoints.h"
#include "names/combined_names.h"
#include "reports/ranks_awards.h"

namespace pontaro {

std::optional<DCAwards> EventDCAwards(Program& program, int n) {
  EventStore& store = program.store;
  const EventRecord& event = store.Events(n);
  const int sessions = event.EventKind == kKindMultiSession ? std::max<int>(event.Sessions, 1) : 1;
  const Totals totals = GetTotals(program, ScopeOf(store, n), 1, sessions, false);
  const Ranking ranking = GetRanks(totals, 1, totals.teams);
  const MPAwards awards =
      GetMasterpoints(program.dialogs, event, MasterpointField(totals, ranking), 1, totals.teams);
  if (awards.refused) return std::nullopt;

  NameLookup lookup(program);
  const CombinedNames names = CombineNames(store, n, lookup);
  DCAwards out;
  out.tav = awards.tav;
  for (int p = 1; p <= totals.teams; ++p) {
    const int t = ranking.CompRanked(p);
    if (t < 1 || t > names.Count()) continue;
    DCTeam team{awards.Team(t), {}};
    for (const CombinedPlayer& player : names.Team(t).players) {
      if (Trim(player.entry).empty()) continue;
      const MemberRecord details = lookup.GetNameDetails(player.entry);
      team.players.push_back(
          {details.PlayerID, details.NBONumber, details.FirstName, details.Surname, player.name});
    }
    out.teams.push_back(std::move(team));
  }
  return out;
}

}  // namespace pontaro
