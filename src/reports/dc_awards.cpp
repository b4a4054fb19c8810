/*
 * Builds the masterpoint awards of an event and writes its certificate file. EventDCAwards totals
 * the event over all its sessions, ranks the teams, asks the masterpoint code for the awards and
 * pairs each ranked team with its named players' member details. WriteCertificateFile first runs
 * the event checks, then takes the first number from the certificate counter and writes the
 * certificates. The counter file is read here, but it is not advanced.
 */
#include "reports/dc_awards.h"

#include "base/text.h"
#include "base/whole_file.h"
#include "masterpoints/masterpoints.h"
#include "names/combined_names.h"
#include "reports/ranks_awards.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// The next certificate number; an emptied counter starts again from 0.
int NextCertificate(Program& program, const fs::path& file) {
  // A number read from the counter file is used as is; only when ReadCounter gives nothing is the
  // user told, and the counter rewritten as 0.
  if (const std::optional<int> number = ReadCounter(file, 0)) return *number;
  program.dialogs.Message("Empty MP Certificate File (MPCertNo.txt) - Resetting to 0");
  WriteCounter(file, 0);
  return 0;
}

// Refuses, with a message, a multisession event whose line movement is not set and an event whose
// trimmed masterpoint scale reads "No"; only the first failing check is reported.
bool Certifiable(Program& program, const EventRecord& event) {
  if (event.EventKind == kKindMultiSession && event.LinksSet == kFalse) {
    program.dialogs.Message("Please set Line Movement for this Multisession Event");
    return false;
  }
  if (Trim(event.MPScale) == "No") {
    program.dialogs.Message("Please set Masterpoint Scale on Event Details Screen");
    return false;
  }
  return true;
}

}  // namespace

std::optional<DCAwards> EventDCAwards(Program& program, int n) {
  EventStore& store = program.store;
  const EventRecord& event = store.Events(n);
  // Other event kinds are totalled as one session, and a multisession event with Sessions of 0 or
  // less is still totalled over session 1.
  const int sessions = event.EventKind == kKindMultiSession ? std::max<int>(event.Sessions, 1) : 1;
  const Totals totals = GetTotals(program, ScopeOf(store, n), 1, sessions, false);
  const Ranking ranking = GetRanks(totals, 1, totals.teams);
  const MPAwards awards =
      GetMasterpoints(program.dialogs, event, MasterpointField(totals, ranking), 1, totals.teams);
  // A refusal from GetMasterpoints ends the run before any names are looked up.
  if (awards.refused) return std::nullopt;

  NameLookup lookup(program);
  const CombinedNames names = CombineNames(store, n, lookup);
  DCAwards out;
  out.tav = awards.tav;
  // Walks ranks 1 to teams, so out.teams comes out in rank order; a team number outside the
  // combined names is skipped rather than indexed.
  for (int p = 1; p <= totals.teams; ++p) {
    const int t = ranking.CompRanked(p);
    if (t < 1 || t > names.Count()) continue;
    DCTeam team{awards.Team(t), {}};
    for (const CombinedPlayer& player : names.Team(t).players) {
      // Blank name entries get no member lookup and add no player.
      if (Trim(player.entry).empty()) continue;
      const MemberRecord details = lookup.GetNameDetails(player.entry);
      team.players.push_back(
          {details.PlayerID, details.NBONumber, details.FirstName, details.Surname, player.name});
    }
    out.teams.push_back(std::move(team));
  }
  return out;
}

std::optional<CertificateFile> WriteCertificateFile(Program& program, int n, CertificateRun run) {
  const EventRecord& event = program.store.Events(n);
  if (!Certifiable(program, event)) return std::nullopt;
  const std::optional<DCAwards> awards = EventDCAwards(program, n);
  if (!awards) return std::nullopt;
  CertificateFile out;
  out.counter = CertNoFile(MasterpointFolder(program));
  // The counter's value becomes this run's first certificate number; the number after the last
  // certificate comes back in next_number for the caller to store.
  run.first_number = NextCertificate(program, out.counter);
  run.offices = LoadMPOffices(program.settings);
  const Certificates certificates = WriteMasterPoints(event, *awards, run);
  std::string text;
  for (const std::string& line : certificates.lines) text += line + "\r\n";
  out.file = program.paths.reports_folder / "MasterPoints.txt";
  fs::create_directories(out.file.parent_path());
  ReplaceWholeFile(out.file, text);
  // The file is replaced even when it holds no certificates; only after that is the empty run
  // reported and refused.
  if (certificates.count == 0) {
    program.dialogs.Message("No Masterpoint awards");
    return std::nullopt;
  }
  out.next_number = certificates.next_number;
  return out;
}

}  // namespace pontaro
