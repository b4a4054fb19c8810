/*
 * Writes an event's results as a USEBIO XML document plus a plain-text summary into the XML
 * folder. CreateResultsXml runs the checks first: scores received, line movements set and club
 * name and number filled. It then calls VQXWriteFile, which chooses the session range and gathers
 * pair totals, team totals, ranks, optional masterpoint awards and prizes. That function builds
 * the document through the header, teams and matches helpers and appends hand records. Finally it
 * saves both files and marks the event, and a control event's components, as written.
 */
#include "reports/results_xml.h"

#include <sstream>

#include "base/dates.h"
#include "base/file_helpers.h"
#include "base/text.h"
#include "base/whole_file.h"
#include "deals/deal_xml.h"
#include "deals/set_deal.h"
#include "masterpoints/masterpoints.h"
#include "output/print_file.h"
#include "reports/ranks_awards.h"
#include "reports/results_xml_header.h"
#include "reports/results_xml_layout.h"
#include "reports/results_xml_matches.h"
#include "reports/results_xml_teams.h"
#include "scoring/received_scores.h"
#include "setup/links.h"
#include "setup/prizes.h"

namespace pontaro {
namespace {

// A piece of a file name from the event's texts: nothing in it may lead elsewhere.
std::string NamePiece(const std::string& text) {
  // Trims, then replaces path separators, drive colons, wildcards, quotes, angle brackets, pipes
  // and control characters with '-'; for example "A/B:C" becomes "A-B-C".
  std::string out = Trim(text);
  for (char& c : out) {
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos ||
        static_cast<unsigned char>(c) < 32) {
      c = '-';
    }
  }
  return out;
}

int SessionsOf(const EventRecord& event) {
  // Single-session kinds count as one session, and a multi-session event with a Sessions of 0
  // still counts one.
  return event.EventKind == kKindMultiSession ? std::max<int>(event.Sessions, 1) : 1;
}

// The prize mark of every team in team order, by its place and category.
std::vector<std::string> TeamPrizes(UserDialogs& dialogs, const EventRecord& event,
                                    const Totals& totals, const Ranking& ranking) {
  std::vector<PrizeCompetitor> competitors;
  for (int t = 1; t <= totals.teams; ++t) {
    competitors.push_back(
        {totals.Team(t).missing ? 0 : ranking.RankTied(t), totals.Team(t).category});
  }
  // If SetPrizes yields nothing, every team gets an empty prize list.
  return SetPrizes(dialogs, event.Prizes, competitors).value_or(std::vector<std::string>{});
}

// The hands of each exported session's first section, when its file is in the Deals
// folder, after the event.
void VQXHandDetails(Program& program, int n, int low, int high, pugi::xml_node usebio) {
  EventStore& store = program.store;
  const bool multi = store.Events(n).EventKind == kKindMultiSession;
  for (int s = low; s <= high; ++s) {
    // A multi-session event takes each session's first section record, while a single event uses
    // itself. A result of 0 means no section, and that session is skipped.
    const int section = multi ? FirstSecRec(store, n, s) : n;
    if (section == 0) continue;
    const EventRecord& record = store.Events(section);
    const std::string name = Trim(record.HandRecordFile);
    // Sessions without a hand-record name, with the file absent from the Deals folder, or whose
    // deal fails to load are skipped silently.
    if (name.empty() || !FileExists(DealsFolder(program.paths.program_folder) / name)) continue;
    HandRecord hands;
    if (!SetDeal(program.paths.program_folder, name, 0, 0, hands, program.dialogs)) continue;
    // Boards past kDealBoards are not written, even if the hand record holds more.
    PrintDealXML(usebio, hands, hands.first, std::min(hands.last, kDealBoards), record);
  }
}

std::string SummaryText(std::vector<std::string> lines, const Program& program, int unmatched) {
  if (unmatched > 0) {
    // The note goes after the first two lines, so lines must already hold at least two. With 3
    // unmatched players it adds a blank line, then "...for the 3 UNMATCHED players before Upload".
    const std::vector<std::string> note = {"", "Please resolve " + program.nbo +
                                                   " numbers for the " + std::to_string(unmatched) +
                                                   " UNMATCHED players before Upload"};
    lines.insert(lines.begin() + 2, note.begin(), note.end());
  }
  std::string text;
  // Every line, the last included, ends with CRLF.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void MarkWritten(EventStore& store, int n) {
  // Components numbered 0 are skipped. Only event n itself is backed up, after all the flags are
  // set.
  store.Events(n).ResultsFileWritten = kTrue;
  EventRecord& event = store.Events(n);
  if (event.IsControlEvent()) {
    for (int c = 1; c <= event.ComponentCount; ++c) {
      if (event.Components(c) != 0) store.Events(event.Components(c)).ResultsFileWritten = kTrue;
    }
  }
  store.BackupEvent(n);
}

}  // namespace

std::string DatedFileStem(const EventRecord& event, int n) {
  // A month that does not parse as a number is passed to ShMonth as 0.
  const std::string month = ShMonth(ToInt(UMonth(event.EventDate)).value_or(0));
  return "TS" + month + UDay(event.EventDate) + "-" + UYear(event.EventDate) + "-" +
         std::to_string(n);
}

std::string ResultsFileCaption(const std::string& nbo) {
  if (nbo == "TAV") return "Create TAV DRF File";
  if (nbo == "WBU") return "Create WBU Masterpoints File";
  if (nbo == "SBU") return "Create SBU MEMPAD File";
  return "Create " + nbo + " XML File";
}

// The list positions match ResultsXmlOptions::session. With 3 sessions there are 5 entries: 0
// "All", 1 to 3 the sessions, and 4 "Results Only", which VQXWriteFile treats as above Sessions.
std::vector<std::string> ResultsSessionChoices(const EventRecord& event) {
  if (event.EventKind != kKindMultiSession) return {};
  std::vector<std::string> choices = {"All (Not used for Pianola)"};
  for (int s = 1; s <= event.Sessions; ++s) choices.push_back("Session " + std::to_string(s));
  choices.push_back("Results Only (No DRF charge)");
  return choices;
}

bool ChangeXmlFolder(Program& program) {
  const std::string folder = program.dialogs.ChooseFolder("Select a Folder for storing XML Files",
                                                          program.paths.xml_folder.string());
  // A blank or cancelled choice changes neither the setting nor the path.
  if (Trim(folder).empty()) return false;
  WriteSetting(program.settings, kXmlFolderSetting, folder);
  program.paths.xml_folder = folder;
  return true;
}

std::string ResultsFileName(const Program& program, const EventRecord& event, int n, int session) {
  // Scottish names use the club number, the date parts, the event code and its description, empty
  // when the code has no entry. No session suffix is added.
  if (Trim(event.Country) == "Scotland") {
    const EventCodeEntry* code = EventCodeOf(program, event);
    const std::string& date = event.EventDate;
    return "TSXML-" + NamePiece(event.ClubNumber) + "-" + UYear(date) + "-" + UMonth(date) + "-" +
           UDay(date) + "-" + NamePiece(event.EventCode) + "-" +
           NamePiece(code ? code->description : "") + ".xml";
  }
  // Any non-zero session adds the suffix, so results only on a 3-session event (session 4) gives
  // "-S4".
  return DatedFileStem(event, n) + (session != 0 ? "-S" + std::to_string(session) : "") + ".xml";
}

std::string SummaryFileName(const EventRecord& event, int n) {
  return DatedFileStem(event, n) + ".txt";
}

ResultsXmlFiles VQXWriteFile(Program& program, int n, const ResultsXmlOptions& options) {
  EventStore& store = program.store;
  const ScoringScope scope = ScopeOf(store, n);
  const EventRecord& event = scope.Event();
  const int sessions = SessionsOf(event);
  // With 3 sessions, session 4 is results only and exports the whole range 1 to 3, as session 0
  // does.
  const bool results_only = options.session > sessions;
  const bool whole = options.session == 0 || results_only;
  const int low = whole ? 1 : options.session;
  const int high = whole ? sessions : options.session;

  const PairsTotals pairs = GetPairsTotals(store, scope, PairsView::kCrossImps, low, high);
  const bool pairing = pairs.all_seats_known;
  // Without a full seating line-up the export goes on; only the grading and the cross-IMP scores
  // below are left out.
  if (!pairing) {
    program.dialogs.Message(
        "Warning - Results will not be graded as the full Seating Lineup has not been set!");
  }
  const Totals totals = GetTotals(program, scope, low, high, false);
  const Ranking ranking = GetRanks(totals, 1, totals.teams);
  // Masterpoints are awarded only for whole exports whose MPScale is neither blank nor "No".
  const bool scale = Trim(event.MPScale) != "No" && !Trim(event.MPScale).empty();
  std::optional<MPAwards> awards;
  if (whole && scale) {
    awards =
        GetMasterpoints(program.dialogs, event, MasterpointField(totals, ranking), 1, totals.teams);
  }
  // Prize marks are computed only when both version 1.2 and "Include Prize Awards" are chosen.
  const std::vector<std::string> prizes = options.version_12 && options.prize_awards
                                              ? TeamPrizes(program.dialogs, event, totals, ranking)
                                              : std::vector<std::string>{};

  XmlExport facts;
  facts.n = n;
  facts.whole = whole;
  facts.results_only = results_only;
  facts.session = whole ? 0 : options.session;
  std::tie(facts.board_method, facts.match_method) = XmlMethods(event);
  facts.pairing_available = pairing;
  facts.boards_played = totals.max_boards_played;

  MakeFolder(program.paths.xml_folder);
  ResultsXmlFiles files;
  // An explicit results_file overrides the name, but the summary always goes to the XML folder.
  files.results = options.results_file.value_or(
      program.paths.xml_folder / ResultsFileName(program, event, n, options.session));
  files.summary = program.paths.xml_folder / SummaryFileName(event, n);

  pugi::xml_document document;
  pugi::xml_node head = VQXBegin(document, program, event, options, facts);
  NameLookup lookup(program);
  const CombinedNames names = CombineNames(store, n, lookup);
  const XmlTeamsSource source{event, options, names, lookup, pairing};
  XmlSummary summary;
  bool first_block = true;
  // Awards and the players' summary lines go with the first block only.
  const auto participants = [&](pugi::xml_node session, const Totals& block_totals,
                                const Ranking& block_ranking, const PairsTotals& block_pairs) {
    // first_block is captured by reference and cleared after the first call, so later sessions get
    // no awards and no summary.
    XmlStanding standing{block_totals, block_ranking, block_pairs,
                         first_block ? awards : std::nullopt, prizes};
    WriteParticipants(session, source, standing, first_block ? &summary : nullptr);
    first_block = false;
  };

  const bool multi = scope.MultiSession();
  // The "All" block is written for results only, where it is the only block, and for a whole
  // multi-session export. A single-session export has no such block.
  if (results_only || (options.session == 0 && multi)) {
    pugi::xml_node session = XMLOpen(head, "SESSION");
    session.append_attribute("SESSION_ID") = "All";
    XMLElement(session, "VQX_CHARGE_RATE", "02");
    participants(session, totals, ranking, pairs);
  }
  if (!results_only) {
    MatchReportScope report;
    report.scoring = scope;
    // A single-session event passes 0 for both bounds and is labelled session 1 below.
    report.low_session = multi ? low : 0;
    report.high_session = multi ? high : 0;
    const XmlMatchOptions match_options{options.version_12, facts.board_method == "IMPS", pairing};
    ForEachSession(program, report, [&](const SessionPass& pass) {
      const int j = multi ? pass.session : 1;
      pugi::xml_node session = XMLOpen(head, "SESSION");
      session.append_attribute("SESSION_ID") = j;
      const Ranking session_ranking = GetRanks(*pass.totals, 1, pass.totals->teams);
      // A whole multi-session export scores pairs per session. Otherwise the overall pair totals
      // already cover exactly this block.
      const PairsTotals session_pairs =
          multi && whole ? GetPairsTotals(store, scope, PairsView::kCrossImps, j, j) : pairs;
      participants(session, *pass.totals, session_ranking, session_pairs);
      std::vector<BoardScores> cross_imps;
      // Cross-IMP board scores are fetched only when the seating is known.
      if (pairing) {
        ScoringScope cross = *pass.scope;
        cross.method = PairsMethod(PairsView::kCrossImps);
        cross_imps = GetMatchPoints(store, cross);
      }
      WriteMatches(session, store, pass, match_options, cross_imps);
    });
  }
  // Hand records go under the USEBIO root after all sessions.
  VQXHandDetails(program, n, low, high, document.child("USEBIO"));

  std::vector<std::string> lines = SummaryHead(program, event, facts, files.results);
  if (!awards) lines.push_back("No Masterpoints Awarded");
  lines.insert(lines.end(), summary.lines.begin(), summary.lines.end());
  files.unmatched = summary.unmatched;

  std::ostringstream text;
  // Saved as Latin-1 with three-space indentation.
  document.save(text, "   ", pugi::format_indent, pugi::encoding_latin1);
  // The summary is written after the results, and the event is marked only after both files are
  // replaced.
  ReplaceWholeFile(files.results, text.str());
  ReplaceWholeFile(files.summary, SummaryText(lines, program, summary.unmatched));
  MarkWritten(store, n);
  if (options.show_summary) OpenNotepad(program, files.summary);
  return files;
}

bool ReceivedScoresConfirmed(Program& program, int n) {
  const ReceivedScores counts = SetReceivedScores(program.store, n);
  // Equal counts pass without asking; otherwise only an OK answer lets the export go on.
  return counts.expected == counts.received ||
         program.dialogs.AskOkCancel("Only Received " + std::to_string(counts.received) + " of " +
                                     std::to_string(counts.expected) + " scores - Continue?") ==
             Answer::Ok;
}

std::optional<ResultsXmlFiles> CreateResultsXml(Program& program, int n,
                                                const ResultsXmlOptions& options) {
  EventStore& store = program.store;
  // The checks run in order, and the first one that fails stops the export before anything is
  // written.
  if (!ReceivedScoresConfirmed(program, n)) return std::nullopt;
  const EventRecord& event = store.Events(n);
  if (event.EventKind == kKindMultiSession && !Linked(store, n)) {
    program.dialogs.Message(
        "Please set Session Line Movements. Only Session 1 results currently available");
    return std::nullopt;
  }
  if (Trim(event.ClubName).empty() || Trim(event.ClubNumber).empty()) {
    program.dialogs.Message("Please set Club Name and Club Number in Event Details");
    return std::nullopt;
  }
  return VQXWriteFile(program, n, options);
}

}  // namespace pontaro
