/*
 * Builds the club web service's results file for one event as semicolon-separated lines, each
 * ending in CR LF. The file has three parts: a block of "#key;value" headers, a "#Scores" table
 * with one row per ranked team, then a "#Travellers" block with one line per scored result of each
 * board. BWWriteFile gathers totals, ranking, optional master-point awards and combined names. It
 * then calls WriteHead, WriteTeams and, through ForEachSession, WriteTravellers in that order, all
 * appending to one WebsText. The column lines written by WriteHead and BWWriteFile must match the
 * field order that WriteTeams and WebsTravellerLine emit.
 */
#include "reports/webs_file.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/dates.h"
#include "base/file_helpers.h"
#include "base/text.h"
#include "base/whole_file.h"
#include "masterpoints/masterpoints.h"
#include "names/combined_names.h"
#include "reports/match_report_sessions.h"
#include "reports/ranking.h"
#include "reports/ranks_awards.h"
#include "reports/results_xml.h"
#include "reports/results_xml_layout.h"
#include "scoring/contract_codes.h"
#include "scoring/match_result.h"
#include "scoring/rounding.h"

namespace pontaro {
namespace {

constexpr const char* kSupportEmail = "support@pontaro.example";
// Travellers are looked for on boards 1 to 64 only, whatever the event's board range.
constexpr int kWebsBoards = 64;

// Keeps the file's lines; each ends in CR LF.
class WebsText {
 public:
  // CR LF follows every line, the last one included.
  void Line(const std::string& line) { text_ += line + "\r\n"; }
  void Header(const std::string& key, const std::string& value) { Line(key + ";" + value); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// No quoting is added, and an empty field still keeps its place, so {"a", "", "b"} gives "a;;b".
std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : ";") + fields[i];
  return line;
}

// Teams-of-eight events rank half the teams, rounded to nearest with ties to even under the
// default rounding mode: 5 teams give 2 (2.5) and 7 give 4 (3.5).
int RankedTeams(const EventRecord& event) {
  if (event.TeamOf8 == kFalse) return event.Teams;
  return static_cast<int>(std::nearbyint(event.Teams / 2.0));  // half to even
}

std::string Decimals2(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

// Red points for the Australian events whose code (the list's first when the event's
// own is not in it) is B4 or B5.
bool RedPoints(const Program& program, const EventRecord& event) {
  if (Trim(event.Country) != "Australia") return false;
  // With no Australian code list, or an empty one, the points are not red.
  const auto list = program.codes.event_codes.find("Australia");
  if (list == program.codes.event_codes.end() || list->second.empty()) return false;
  // Starts from the list's first code and switches to the event's own only when some entry matches
  // it, so an event code absent from the list falls back to the first entry.
  std::string code = Trim(list->second.front().code);
  for (const EventCodeEntry& entry : list->second) {
    if (Trim(entry.code) == Trim(event.EventCode)) code = Trim(entry.code);
  }
  return code == "B4" || code == "B5";
}

// All 30 characters of a name field, as the record holds it.
std::string AsStored(const std::string& text) {
  // Pads with blanks to exactly 30 characters, so "abc" gains 27 blanks; text of 30 or more
  // characters comes back unchanged.
  return text + std::string(30 - std::min<std::size_t>(30, text.size()), ' ');
}

// Optional headers (caps, stratification, blue points, description) are left out rather than
// written empty. The board count is inclusive, so boards 1 to 24 give 24.
void WriteHead(WebsText& out, const Program& program, const EventRecord& event, int n,
               bool master_points) {
  const std::string& date = event.EventDate;
  out.Header("#Version", std::string(kProductName) + " v" + program.version);
  out.Header("#Email", kSupportEmail);
  out.Header("#Date", UDay(date) + "/" + UMonth(date) + "/" + UYear(date));
  out.Header("#Title", Trim(event.EventName));
  out.Header("Event Number", std::to_string(n));
  out.Header("#Director", AsStored(event.Director));
  out.Header("#Scorer", AsStored(event.Scorer));
  out.Header(event.TeamOf8 != kFalse ? "#Teamseight" : "#Teams", WebsNumber(1));
  if (event.CapMax != 0) out.Header("#MaxCap", WebsNumber(event.CapMax));
  if (event.CapMin != 0) out.Header("#MinCap", WebsNumber(event.CapMin));
  if (event.Stratified != kFalse) out.Header("#StratTAV", "4");
  out.Header("#Boards", std::to_string(event.HighBoard - event.LowBoard + 1));
  out.Header("#Winners", "1");
  out.Header("#Tables", WebsNumber(event.Teams));
  out.Header("#Rounds", WebsNumber(event.Rounds));
  out.Header("#BoardsPerSet", WebsNumber(event.BoardsPerRound));
  out.Header("#Scoring", WebsNumber(event.ScoringMethod));
  out.Header("#ImpScoring", WebsNumber(event.NoVPConversion != kFalse ? -1 : 0));
  out.Header("#Matches", WebsNumber(RankedTeams(event)));
  if (event.BluePointed != kFalse) out.Header("#master_point_type", "blue");
  if (!Trim(event.ReportNote).empty()) out.Header("#Description", Trim(event.ReportNote));
  out.Line("#Scores");
  std::string columns =
      "Position;Team;Teamname;Name1;Name2;Name3;Name4;Name5;Name6;Name7;Name8;Cat;Adjust;Imps;"
      "Vps;Matches";
  // The MPTS and level award columns appear only with master points, matching WriteTeams, which
  // adds those fields only when awards exist.
  if (master_points)
    columns += std::string(";MPTS;") + (RedPoints(program, event) ? "Red" : "Green");
  if (event.Stratified != kFalse) {
    columns += ";Strat";
    if (master_points) columns += ";Mptsa;Mptsb;Mptsc;Mptsd";
  }
  out.Line(columns);
}

// Holds references only, so the objects passed in must outlive it; BWWriteFile builds it as a
// temporary argument.
struct Standing {
  const Totals& totals;
  const Ranking& ranking;
  const std::optional<MPAwards>& awards;
  const CombinedNames& names;
  bool vps = false;
};

void WriteTeams(WebsText& out, const EventRecord& event, const Standing& standing, int ranked) {
  const Totals& totals = standing.totals;
  // Walks ranking positions rather than team numbers, so rows come out in finishing order. A
  // position whose team is out of range or missing yields no row.
  for (int p = 1; p <= ranked; ++p) {
    const int t = standing.ranking.CompRanked(p);
    if (t <= 0 || t > totals.teams || totals.Team(t).missing) continue;
    const TeamTotal& team = totals.Team(t);
    std::vector<std::string> fields = {std::to_string(standing.ranking.RankTied(t)),
                                       std::to_string(t)};
    // Teams past the end of the names list still get a name column and eight player columns, all
    // empty, so every row has the same width. For a named team, players must hold eight entries or
    // at() throws std::out_of_range.
    const bool named = t <= standing.names.Count();
    fields.push_back(named ? standing.names.Team(t).name : "");
    for (int player = 0; player < 8; ++player) {
      fields.push_back(named ? standing.names.Team(t).players.at(player).name : "");
    }
    fields.push_back(Trim(team.category));
    fields.push_back(XmlNumber(team.adjustment));
    fields.push_back(XmlNumber(team.total_score));
    // Vps is the total less the adjustment, rounded to two places: total 52.5 with adjustment 3
    // gives 49.5. The field is empty when results are not VPs.
    fields.push_back(standing.vps ? XmlNumber(RoundAway(team.total - team.adjustment, 2)) : "");
    // One column per ranked opponent in team-number order, empty for any pair of teams with no
    // boards played against each other.
    for (int o = 1; o <= ranked; ++o) {
      const bool met = o <= totals.teams && totals.matches.Boards(t, o) > 0;
      fields.push_back(met ? XmlNumber(totals.matches.Result(t, o)) : "");
    }
    const TeamAwards* awards = standing.awards ? &standing.awards->Team(t) : nullptr;
    if (awards != nullptr) {
      fields.push_back(std::to_string(awards->local));
      fields.push_back(Decimals2(awards->green));
    }
    if (event.Stratified != kFalse) {
      // Only the level's first character is written; an empty level gives an empty field.
      fields.push_back(team.strat_level.substr(0, 1));
      if (awards != nullptr) {
        for (int level : awards->local_level) fields.push_back(std::to_string(level));
      }
    }
    out.Line(Join(fields));
  }
}

// "60%;40%", "50%;50%", ";420" or "420;".
std::string ScoreFields(int score) {
  // Scores of 10000 and up carry two percentages in their digits: 16040 gives "60%;40%", from
  // characters 1-2 and 3-4. Scores from 8001 to 9999 become an even split. Otherwise the sign
  // picks the side: -420 goes to EW as ";420", while 420 and 0 go to NS.
  if (score >= 10000) {
    const std::string code = std::to_string(score);
    return code.substr(1, 2) + "%;" + code.substr(3, 2) + "%";
  }
  if (score >= 8001) return "50%;50%";
  if (score < 0) return ";" + std::to_string(-score);
  return std::to_string(score) + ";";
}

int Tricks(int score, const std::string& contract, const std::string& result) {
  // Gives no tricks for an empty contract, a zero score or the coded scores from 8000 up.
  // Otherwise it is level + 6 + the result read as an integer, with a non-numeric result counting
  // as 0: "4H" with "-1" gives 9.
  if (Trim(contract).empty() || score == 0 || score >= 8000) return 0;
  return (contract[0] - '0') + 6 + ToInt(result).value_or(0);
}

void WriteTravellers(WebsText& out, EventStore& store, const SessionPass& pass) {
  // A single-session pass reports session 0, but the board line still names session 1.
  const int s = pass.session > 0 ? pass.session : 1;
  const ScoringSections& sections = *pass.sections;
  for (int b = 1; b <= kWebsBoards; ++b) {
    const BoardScores* scores = pass.Board(b);
    bool headed = false;
    for (int position = 1; position <= sections.Count(); ++position) {
      const int section = sections.Event(position);
      const int lines = store.Events(section).ResultsPerBoard(b);
      for (int l = 1; l <= lines; ++l) {
        const ResultLine& line = store.Boards(section).Result(b, l);
        // Skips missing scores, and every line when the pass holds no scores for this board.
        if (IsMissing(line.Score) || scores == nullptr) continue;
        const LinePoints& points = scores->Points(position, l);
        if (!points.Scored()) continue;
        // The board heading is written once, just before its first scored line, so a board with
        // nothing scored leaves no heading.
        if (!headed) out.Line("#Board;" + std::to_string(b) + ";" + WebsNumber(s));
        headed = true;
        // Line team numbers belong to the section; adding the section's offset before TotalsTeam
        // gives the numbering the totals use.
        const int offset = pass.Offset(position);
        out.Line(WebsTravellerLine(pass.TotalsTeam(line.NSTeam + offset),
                                   pass.TotalsTeam(line.EWTeam + offset), line.Score, points,
                                   store.Contracts(section).Contract(b, l)));
      }
    }
  }
}

}  // namespace

std::filesystem::path WebsFolder(const std::filesystem::path& program_folder) {
  return program_folder / "BridgeWebs";
}

std::string WebsFileName(const EventRecord& event, int n) {
  return DatedFileStem(event, n) + ".csv";
}

// Codes are looked up with at(), so a code outside the contract, result or lead tables throws
// std::out_of_range. Declarer 0 gives an empty field. Tricks are worked from the shown text, so a
// passed-out board gives 0.
std::string WebsTravellerLine(int ns, int ew, int score, const LinePoints& points,
                              const ContractLine& contract) {
  // A passed-out board reads PASS whatever contract was typed with it.
  const std::string text = score == 0 ? "PASS" : Trim(ContractCodes().at(contract.ContractCode));
  const std::string result = ResultCodes().at(contract.ResultCode);
  const std::string declarer = contract.Declarer == 0 ? "" : std::string(1, contract.Declarer);
  return Join({std::to_string(ns), std::to_string(ew), ScoreFields(score),
               XmlNumber(RoundAway(points.ns, 2)), XmlNumber(RoundAway(points.ew, 2)), text,
               std::to_string(Tricks(score, text, result)), Trim(declarer),
               Trim(LeadCodes().at(contract.LeadCode))});
}

std::string WebsNumber(int value) {
  return (value >= 0 ? " " : "") + std::to_string(value) + " ";
}

std::optional<std::filesystem::path> BWWriteFile(Program& program, int n, bool no_master_points) {
  EventStore& store = program.store;
  const ScoringScope scope = ScopeOf(store, n);
  const EventRecord& event = scope.Event();
  // Both the name and the date are needed because they feed the "#Title" and "#Date" headers.
  if (Trim(event.EventName).empty() || Trim(event.EventDate).empty()) {
    program.dialogs.Message(
        "Please use 'Event Details' to set Event Name & Date for Bridgewebs File");
    return std::nullopt;
  }
  const bool multi = scope.MultiSession();
  // Totals cover sessions 1..sessions; a single-session event, or one whose Sessions is 0, uses 1.
  const int sessions = multi ? std::max<int>(event.Sessions, 1) : 1;
  const Totals totals = GetTotals(program, scope, 1, sessions, false);
  // Rows are limited to the teams the totals hold: 7 ranked against 6 totalled gives 6.
  const int ranked = std::min(RankedTeams(event), totals.teams);
  const Ranking ranking = GetRanks(totals, 1, ranked);
  const std::string scale = Trim(event.MPScale);
  // Master points need the caller not to disable them and a scale that is neither "No" nor blank.
  // Awards are computed for every totalled team, not only the ranked ones.
  const bool master_points = !no_master_points && scale != "No" && !scale.empty();
  std::optional<MPAwards> awards;
  if (master_points) {
    awards =
        GetMasterpoints(program.dialogs, event, MasterpointField(totals, ranking), 1, totals.teams);
  }
  NameLookup lookup(program);
  const CombinedNames names = CombineNames(store, n, lookup);

  WebsText out;
  WriteHead(out, program, event, n, master_points);
  WriteTeams(out, event, {totals, ranking, awards, names, ResultsAreVPs(scope)}, ranked);
  out.Line("#Boardformat;Board;Session");
  out.Line("#Travellers");
  out.Line("NS;EW;NSScore;EWScore;NSPts;EWPts;Contract;Tricks;By;Lead");
  // Low and high session 0 mark a single-session pass. Multi-session events pass 1..sessions, so
  // WriteTravellers runs once per session and appends that session's boards.
  MatchReportScope report;
  report.scoring = scope;
  report.low_session = multi ? 1 : 0;
  report.high_session = multi ? sessions : 0;
  ForEachSession(program, report,
                 [&](const SessionPass& pass) { WriteTravellers(out, store, pass); });

  // The folder is made before writing, and an earlier file of the same name is replaced.
  const std::filesystem::path folder = WebsFolder(program.paths.program_folder);
  MakeFolder(folder);
  const std::filesystem::path path = folder / WebsFileName(event, n);
  ReplaceWholeFile(path, out.Text());
  return path;
}

}  // namespace pontaro
