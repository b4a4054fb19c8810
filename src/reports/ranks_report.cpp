/*
 * Writes the ranks report file. ReportRanks opens the file, writes the page header or HTML links,
 * and stores a changed note back in the event. It then prints one table, or one per section when
 * the control event ranks its sections on their own. Each table comes from PrintRanks for teams,
 * or from PrintPairsRanks for players when the scoring method asks for a pairs view. PrintRanks
 * first marks the printed teams, which can lower the totals of teams outside a chosen section,
 * then ranks, fetches awards and prizes, and writes a heading row and one row per printed team in
 * rank order, with extra rows for further players.
 */
#include "reports/ranks_report.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "base/scoring_methods.h"
#include "base/text.h"
#include "names/combined_names.h"
#include "names/name_lookup.h"
#include "platform/error_trap.h"
#include "reports/ranks_awards.h"
#include "reports/report_numbers.h"
#include "reports/round_pairs.h"
#include "scoring/board_scoring.h"
#include "scoring/received_scores.h"
#include "setup/links.h"
#include "setup/prizes.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

// Total given to teams outside the chosen section. With carry-forward cleared, their figure of
// -30000 puts them after every team with a higher figure but ahead of missing teams at -32000.
inline constexpr float kOutsideSection = -30000;

// Results get two decimals only when the VP scale is WBF continuous and IMPs are converted to VPs.
bool WbfContinuous(const ScoringScope& scope) {
  return ScaleOf(scope.Event()) == VPScale::WBFContinuous && scope.ConvertsImpsToVPs();
}

bool PointMethod(ScoringMethod method) {
  return method == ScoringMethod::PointABoard || method == ScoringMethod::Pachabo ||
         method == ScoringMethod::PachaboPre2015 || method == ScoringMethod::Lederer;
}

// Order matters: a point method or aggregate is named before the VP flag is looked at.
std::string ScoreHeading(const ScoringScope& scope, const Totals& totals) {
  if (PointMethod(scope.method)) return " Points";
  if (scope.method == ScoringMethod::Aggregate) return "    Agg";
  if (totals.results_are_vps) return "    VPs";
  return "   IMPs";
}

// Whether a team's category occurs in the filter text, letter case ignored.
bool InFilter(const std::string& category, const std::string& filter) {
  // The test is a substring search: category "O" counts as in filter "Open", and a blank category
  // is never in any filter.
  const std::string trimmed = ToLower(Trim(category));
  return !trimmed.empty() && ToLower(filter).find(trimmed) != std::string::npos;
}

// Player numbers are 1-based and first..last is inclusive. Blank names are skipped without
// doubling the separator, so A, blank, C joined with "," give "A,C".
std::string JoinNames(const CombinedTeam& team, int first, int last, const std::string& sep) {
  std::string text;
  for (int p = first; p <= last; ++p) {
    const std::string name = Trim(team.players[static_cast<std::size_t>(p - 1)].name);
    if (name.empty()) continue;
    if (!text.empty()) text += sep;
    text += name;
  }
  return text;
}

// Sections of the event as event numbers, in list order.
std::vector<int> SectionEvents(EventStore& store, int n) {
  const EventRecord& event = store.Events(n);
  std::vector<int> sections;
  // A plain event is its own single section.
  if (!event.IsControlEvent()) return {n};
  for (int i = 1; i <= event.ComponentCount; ++i) sections.push_back(event.Components(i));
  return sections;
}

// The sections ranked on their own: in a multi-session event those of the sessions in
// the range, else every section of the list.
std::vector<int> InSectionRankingSections(EventStore& store, int current, int low_session,
                                          int high_session) {
  // Only a multi-session event narrows the list to the sessions in the range; any other event
  // keeps every section.
  if (store.Events(current).EventKind != kKindMultiSession) return SectionEvents(store, current);
  std::vector<int> sections;
  for (int s = low_session; s <= high_session; ++s) {
    const std::vector<int> session = SessionComponents(store, current, s);
    sections.insert(sections.end(), session.begin(), session.end());
  }
  return sections;
}

// The chosen section of event n as an event number; 0 for all.
int ChosenSectionEvent(EventStore& store, int n, int section) {
  const std::vector<int> sections = SectionEvents(store, n);
  // section is 1-based. Zero or a number past the list gives 0, which the callers read as no
  // section chosen.
  return section > 0 && section <= static_cast<int>(sections.size())
             ? sections[static_cast<std::size_t>(section - 1)]
             : 0;
}

// The session and section line, then the director, scorer, note and received scores.
void PrintRanksHeader(Program& program, ReportWriter& writer, const RanksTable& table,
                      int section_event) {
  EventStore& store = program.store;
  const EventRecord& event = table.scope.Event();
  const bool multi = event.EventKind == kKindMultiSession;
  // A session number is shown only for a one-session range. Sessions 2..2 of a multi-session event
  // show 2, a plain event shows its own Session, and 2..3 show none (0).
  const int session =
      table.low_session == table.high_session ? (multi ? table.low_session : event.Session) : 0;
  std::vector<std::string> names;
  if (section_event != 0) names.push_back(Trim(store.Events(section_event).SectionName));
  // The section number and name are passed only when a section was chosen.
  writer.PrintHeader(event, session, section_event != 0 ? table.section : 0, false, names);
  std::string line;
  if (!Trim(event.Director).empty()) line += "Director: " + Trim(event.Director);
  if (!Trim(event.Scorer).empty()) line += "  Scorer: " + Trim(event.Scorer);
  if (!Trim(table.note).empty()) line += "  Note: " + Trim(table.note);
  // The received count is for the table's own scope event, so a section ranked on its own reports
  // its own scores.
  const ReceivedScores received = SetReceivedScores(store, table.scope.event);
  line += "   Received " + std::to_string(received.received) + " of " +
          std::to_string(received.expected) + " scores.";
  writer.Title(4, line);
  // HTML gets no blank line after the title line; text and CSV output do.
  if (!writer.html_mode()) writer.Line("");
}

// The pairs view a run's scoring method asks for, if any.
std::optional<PairsView> PairsViewOf(ScoringMethod method) {
  if (method == ScoringMethod::ButlerPairs) return PairsView::kButler;
  if (method == ScoringMethod::CrossImpPairs) return PairsView::kCrossImps;
  return std::nullopt;
}

}  // namespace

// Width of one match-score cell: 6 for two-decimal VPs or aggregate, 5 for point methods, else 4.
int ScoreWidth(const ScoringScope& scope) {
  if (WbfContinuous(scope) || scope.method == ScoringMethod::Aggregate) return 6;
  if (PointMethod(scope.method)) return 5;
  return 4;
}

std::string ResultText(const ScoringScope& scope, double value) {
  return WbfContinuous(scope) ? TwoDecimals(value) : FigureText(value);
}

// This function changes the totals as well as marking teams. Teams outside the chosen section get
// kOutsideSection and no carry-forward, so they rank after the section's teams. Missing and
// filtered-out teams are only hidden, and their totals and places are kept. Index 0 is never
// printed.
std::vector<bool> PrintedTeams(EventStore& store, const RanksTable& table, Totals& totals) {
  const EventRecord& event = table.scope.Event();
  const int section_event = ChosenSectionEvent(store, table.scope.event, table.section);
  const int n = totals.teams;
  std::vector<bool> printed(static_cast<std::size_t>(n) + 1, true);
  printed[0] = false;
  for (int t = 1; t <= n; ++t) {
    TeamTotal& team = totals.Team(t);
    // Teams are cut out by section only in a control event that is not team-of-8, and only when
    // one section was chosen.
    const bool outside = section_event != 0 && event.TeamOf8 == kFalse && event.IsControlEvent() &&
                         totals.links.TeamSection(t) != section_event;
    if (outside) {
      team.total = kOutsideSection;
      team.carry_forward = 0;
      printed[static_cast<std::size_t>(t)] = false;
    }
    if (team.missing) printed[static_cast<std::size_t>(t)] = false;
    if (!Trim(table.filter).empty() && !InFilter(team.category, table.filter)) {
      printed[static_cast<std::size_t>(t)] = false;
    }
  }
  return printed;
}

// totals is taken by value because PrintedTeams rewrites it, which leaves the caller's copy
// unchanged.
void PrintRanks(Program& program, ReportWriter& writer, Totals totals, const RanksTable& table) {
  EventStore& store = program.store;
  const ScoringScope& scope = table.scope;
  const EventRecord& event = scope.Event();
  const bool multi = event.EventKind == kKindMultiSession;
  const RanksOptions& options = table.options;
  const int n = totals.teams;
  const int width = ScoreWidth(scope);

  const int section_event = ChosenSectionEvent(store, scope.event, table.section);
  // This must run before GetRanks below, so the lowered totals of outside-section teams decide the
  // order.
  const std::vector<bool> printed = PrintedTeams(store, table, totals);
  auto is_printed = [&](int t) { return t > 0 && t <= n && printed[static_cast<std::size_t>(t)]; };

  if (table.header) PrintRanksHeader(program, writer, table, section_event);

  // Names of every team.
  NameLookup lookup(program);
  const CombinedNames names = CombineNames(store, scope.event, lookup);
  // The names list can hold fewer teams than the totals. Such a team gets null, and its names cell
  // stays blank.
  auto team_of = [&](int t) -> const CombinedTeam* {
    return t >= 1 && t <= names.Count() ? &names.Team(t) : nullptr;
  };
  bool any_team_name = false;
  for (int t = 1; t <= names.Count(); ++t) {
    if (!Trim(names.Team(t).name).empty()) any_team_name = true;
  }
  // Team names replace player names only if the event uses them and at least one team has one.
  const bool show_team_names = event.UseTeamNames != kFalse && any_team_name;

  bool any_category = false;
  for (int t = 1; t <= n; ++t) {
    if (is_printed(t) && !Trim(totals.Team(t).category).empty()) any_category = true;
  }
  const bool stratified = event.Stratified != kFalse;
  const bool show_adj = totals.adjustments_present && !options.exclude_adjusts;
  // Per-session columns appear only in a multi-session event, over a range of more than one
  // session, with session totals asked for.
  const bool multi_range =
      multi && table.high_session > table.low_session && options.session_totals;

  // Every team is ranked, printed or not, so ranks shown in a filtered table keep gaps: 1, 4, 5 if
  // teams at positions 2 and 3 are hidden.
  const Ranking ranking = GetRanks(totals, 1, n);
  const std::optional<AwardColumns> awards =
      options.masterpoints ? RanksAwardColumns(program.dialogs, event, totals, ranking, printed,
                                               options.stratified_awards)
                           : std::nullopt;

  std::vector<std::string> prizes;
  if (options.prizes) {
    std::vector<PrizeCompetitor> competitors;
    for (int p = 1; p <= n; ++p) {
      const int t = ranking.CompRanked(p);
      // Competitors go in position order and hidden teams get rank 0, so prizes[p - 1] belongs to
      // position p.
      competitors.push_back({is_printed(t) ? ranking.RankTied(t) : 0, totals.Team(t).category});
    }
    // If SetPrizes returns nothing, prizes stays empty and every Prize cell is blank.
    prizes = SetPrizes(program.dialogs, event.Prizes, competitors).value_or(prizes);
  }

  // The heading.
  writer.BeginTable(TableFont::Ranks);
  writer.BeginHeadingRow();
  writer.HeadingCentre("Rank ");
  writer.HeadingCentre("Team");
  if (any_category) writer.HeadingLeft(" Caty");
  if (stratified) writer.HeadingCentre(" St");
  if (stratified && awards) awards->StratHeadings(writer);
  const std::string names_heading =
      options.team_names_only ? std::string(18, ' ') + " Names" : std::string(62, ' ') + " Names";
  writer.HeadingLeft(names_heading);
  const int strat_ranks_width = stratified && awards && awards->strat_ranks ? 9 : 0;
  // Width of the cells left of the names. The rank cell is 4 characters ("=" or blank, then the
  // rank in 3) and the team cell is 5, giving 9. A category adds 5 (a blank plus 4), strat adds 3,
  // and strat ranks add 9 for the three 3-wide B, C and D cells.
  const int lead_width = 9 + (any_category ? 5 : 0) + (stratified ? 3 : 0) + strat_ranks_width;
  if (multi_range) {
    for (int s = table.low_session; s <= table.high_session; ++s) {
      writer.HeadingCentre(RightIn(std::to_string(s) + " Sess", 7));
    }
  }
  if (show_adj) writer.HeadingCentre("   Adj");
  const std::string score_heading = ScoreHeading(scope, totals);
  writer.HeadingCentre(score_heading);
  if (totals.carry_forward_present) {
    writer.HeadingCentre("    C/F");
    writer.HeadingCentre(score_heading);
  }
  writer.HeadingCentre(" Bds");
  if (options.current_match) {
    writer.HeadingCentre(RightIn(" CRd", width));
    writer.HeadingCentre(" Pld");
  }
  if (options.team_match_scores) {
    writer.HeadingCentre(" ");
    // Team columns follow rank order and skip hidden teams, the same way as the rows, so the grid
    // reads the same down and across.
    for (int p = 1; p <= n; ++p) {
      const int t = ranking.CompRanked(p);
      if (!is_printed(t)) continue;
      writer.HeadingCentre(RightIn(std::to_string(t) + " T", width));
    }
  }
  // The by-team columns take the place of the by-round ones when both are asked for.
  const bool by_round = options.round_match_scores && !options.team_match_scores;
  // The round tables are loaded only when the by-round columns are printed.
  const RoundTables rounds = by_round ? SetArrayPair(store, scope.event) : RoundTables();
  // A plain event shows only session 1's rounds. A multi-session event uses the chosen range and
  // numbers rounds on through its sessions, so 3 rounds in each of sessions 1 and 2 give headings
  // 1 R to 6 R.
  const int first_round_session = multi ? table.low_session : 1;
  const int last_round_session = multi ? table.high_session : 1;
  if (by_round) {
    writer.HeadingCentre(" ");
    int number = 0;
    for (int s = first_round_session; s <= last_round_session; ++s) {
      for (int r = 1; r <= rounds.RoundsInSession(s); ++r) {
        writer.HeadingCentre(RightIn(std::to_string(++number) + " R", width));
      }
    }
  }
  if (options.wins_draws) {
    writer.HeadingCentre(" Wins");
    writer.HeadingCentre(" Draws");
  }
  if (awards) awards->Headings(writer);
  if (options.imp_quotient) writer.HeadingCentre(" ImpQuotn");
  if (options.prizes) writer.HeadingCentre(" Prize");
  if (options.nbo_numbers) {
    for (int i = 0; i < 4; ++i) writer.HeadingCentre("  MemNo");
  }
  writer.EndHeadingRow();

  const std::string separator = writer.csv_mode() ? ";" : ",";
  for (int p = 1; p <= n; ++p) {
    const int t = ranking.CompRanked(p);
    if (!is_printed(t)) continue;
    const TeamTotal& team = totals.Team(t);
    const CombinedTeam* combined = team_of(t);
    writer.BeginRow();
    // For a team sharing rank 3 this gives "=  3"; for an unshared rank the first character is a
    // blank.
    writer.ValueCentre(ranking.RankShown(t).substr(0, 1) +
                       RightIn(std::to_string(ranking.RankTied(t)), 3));
    writer.ValueCentre(RightIn(std::to_string(t), 5));
    if (any_category) writer.ValueLeft(" " + LeftIn(Trim(team.category), 4));
    if (stratified) writer.ValueCentre(RightIn(Trim(team.strat_level), 3));
    if (stratified && awards) awards->StratCells(writer, t);

    const std::string team_name = combined != nullptr ? Trim(combined->name) : std::string();
    bool names_cell_team_name = false;
    std::string names_text;
    if (options.team_names_only) {
      writer.ValueLeft(" " + LeftIn(team_name, 23));
    } else {
      names_cell_team_name = show_team_names;
      if (show_team_names) {
        names_text = team_name;
      } else if (combined != nullptr) {
        names_text = JoinNames(*combined, 1, 4, separator);
      }
      writer.ValueLeft(" " + LeftIn(names_text, 67));
      // Only plain text wraps here. When the names pass 67 characters, the row breaks and the new
      // line is padded with lead_width + 68 blanks (the leading blank plus the 67-wide cell), so
      // the later cells stay under their headings.
      if (writer.text_mode() && names_text.size() > 67) {
        writer.Line("");
        writer.ValueLeft(std::string(static_cast<std::size_t>(lead_width + 68), ' '));
      }
    }
    if (multi_range) {
      for (int s = table.low_session; s <= table.high_session; ++s) {
        writer.ValueCentre(RightIn(ResultText(scope, team.SessionTotal(s)), 7));
      }
    }
    if (show_adj) {
      // A zero adjustment is left blank at the same width as a value.
      writer.ValueCentre(team.adjustment == 0 ? std::string(6, ' ')
                                              : RightIn(ResultText(scope, team.adjustment), 6));
    }
    if (totals.carry_forward_present) {
      // With carry-forward present, the total, the carry-forward and their sum each get a column,
      // matching the three headings; otherwise only the sum is shown.
      writer.ValueCentre(RightIn(ResultText(scope, team.total), 7));
      writer.ValueCentre(team.carry_forward == 0
                             ? std::string(7, ' ')
                             : RightIn(ResultText(scope, team.carry_forward), 7));
    }
    writer.ValueCentre(RightIn(ResultText(scope, team.total + team.carry_forward), 7));
    writer.ValueCentre(RightIn(std::to_string(team.boards_played), 4));
    if (options.current_match) {
      // current_opponent is indexed by team. A team past its end, or with no opponent, or with no
      // match found, shows "--".
      const int o = t < static_cast<int>(table.current_opponent.size())
                        ? table.current_opponent[static_cast<std::size_t>(t)]
                        : 0;
      const MatchCell* cell = o > 0 ? totals.matches.Find(t, o) : nullptr;
      if (cell != nullptr) {
        writer.ValueCentre(RightIn(ResultText(scope, cell->result), width));
        writer.ValueCentre(RightIn(std::to_string(cell->boards), 4));
      } else {
        writer.ValueCentre(RightIn("--", width));
        writer.ValueCentre(std::string(4, ' '));
      }
    }
    if (options.team_match_scores) {
      writer.ValueCentre(" ");
      for (int q = 1; q <= n; ++q) {
        const int o = ranking.CompRanked(q);
        if (!is_printed(o)) continue;
        // A team's own cell on the diagonal always shows "--", as does a pair with no boards
        // between them.
        const MatchCell* cell = o != t ? totals.matches.Find(t, o) : nullptr;
        writer.ValueCentre(RightIn(cell != nullptr && cell->boards > 0
                                       ? ResultText(scope, cell->result)
                                       : std::string("--"),
                                   width));
      }
    }
    if (by_round) {
      writer.ValueCentre(" ");
      for (int s = first_round_session; s <= last_round_session; ++s) {
        for (int r = 1; r <= rounds.RoundsInSession(s); ++r) {
          const int o = rounds.Opponent(t, s, r);
          // Each round cell shows that session's result against that round's opponent, not the
          // match total.
          const MatchCell* cell = o > 0 && o != t ? totals.matches.Find(t, o) : nullptr;
          writer.ValueCentre(RightIn(cell != nullptr && cell->boards > 0
                                         ? ResultText(scope, cell->SessionResult(s))
                                         : std::string("--"),
                                     width));
        }
      }
    }
    if (options.wins_draws) {
      writer.ValueCentre(RightIn(std::to_string(team.wins), 5));
      writer.ValueCentre(RightIn(std::to_string(team.draws), 6));
    }
    if (awards) awards->Cells(writer, t);
    if (options.imp_quotient) writer.ValueCentre(RightIn(FigureText(team.imp_quotient), 9));
    if (options.prizes) {
      const std::string code =
          p - 1 < static_cast<int>(prizes.size()) ? prizes[static_cast<std::size_t>(p - 1)] : "";
      const bool digit = code.size() == 1 && code[0] >= '0' && code[0] <= '9';
      // A single-digit code gets a "Q" before it, so "3" prints as "Q3"; other codes print as
      // given.
      writer.ValueCentre(RightIn(digit ? "Q" + code : code, 6));
    }
    if (options.nbo_numbers) {
      std::vector<std::string> numbers;
      // At most four numbers are taken; players with no entry or no number are skipped.
      for (int k = 1; k <= kMaxPlayers && numbers.size() < 4 && combined != nullptr; ++k) {
        const std::string entry = combined->players[static_cast<std::size_t>(k - 1)].entry;
        if (Trim(entry).empty()) continue;
        const std::string number = Trim(lookup.GetNameDetails(entry).NBONumber);
        if (!number.empty()) numbers.push_back(number);
      }
      // resize pads with empty strings, so every row has exactly four MemNo cells under the four
      // headings.
      numbers.resize(4);
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string cell = RightIn(numbers[i], 6);
        // Outside HTML, every cell after the first starts with "/" so the numbers read as one
        // joined list.
        writer.ValueCentre(i > 0 && !writer.html_mode() ? "/" + cell : " " + cell);
      }
    }
    writer.EndRow();

    // The rest of the players, four a row.
    if (!options.team_names_only && combined != nullptr) {
      // If the names cell held the team name, players are listed from player 1. Otherwise the
      // first four were already in the row, so the listing starts at 5. A group of four with no
      // names prints no row.
      for (int first = names_cell_team_name ? 1 : 5; first <= kMaxPlayers; first += 4) {
        const std::string more = JoinNames(*combined, first, first + 3, separator);
        if (more.empty()) continue;
        writer.BeginRow();
        // The blanks stand under the rank, team, category and strat columns, so the
        // names start under "Names" in a table or a CSV file too, and stay one field there.
        writer.ValueColSpanLeft(std::string(static_cast<std::size_t>(lead_width + 1), ' '),
                                2 + (any_category ? 1 : 0) + (stratified ? 1 : 0));
        writer.ValueColSpanLeft(more, 10);
        writer.EndRow();
      }
    }
  }
  writer.EndTable();
}

void PrintPairsRanks(Program& program, ReportWriter& writer, const PairsTotals& totals,
                     const RanksTable& table) {
  EventStore& store = program.store;
  const EventRecord& event = table.scope.Event();
  const bool butler = totals.view == PairsView::kButler;
  const bool multi_range = event.EventKind == kKindMultiSession &&
                           table.high_session > table.low_session && table.options.session_totals;

  if (table.header) {
    PrintRanksHeader(program, writer, table,
                     ChosenSectionEvent(store, table.scope.event, table.section));
  }

  NameLookup lookup(program);
  const CombinedNames names = CombineNames(store, table.scope.event, lookup);
  // A position number encodes both a team and a player. A team outside the names list gives a
  // blank name.
  auto short_name = [&](int position) {
    const int t = PairsTotals::TeamOf(position);
    if (t < 1 || t > names.Count()) return std::string();
    return Trim(
        names.Team(t).players[static_cast<std::size_t>(PairsTotals::PlayerOf(position) - 1)].name);
  };
  // Cross-IMPs are fractions; Butler IMPs are whole.
  auto score_text = [&](double value) { return butler ? FigureText(value) : TwoDecimals(value); };

  writer.BeginTable(TableFont::Ranks);
  writer.BeginHeadingRow();
  writer.HeadingCentre("Rank ");
  writer.HeadingCentre("Player");
  writer.HeadingLeft(std::string(20, ' ') + " Names");
  if (multi_range) {
    for (int s = table.low_session; s <= table.high_session; ++s) {
      writer.HeadingCentre(RightIn(std::to_string(s) + " Sess", 8));
    }
  }
  writer.HeadingCentre(butler ? "   Total" : "   XImps");
  writer.HeadingCentre("  Boards");
  writer.HeadingCentre(butler ? " ButlerPts" : " XImps/Bd");
  writer.EndHeadingRow();

  const int players = totals.Players();
  const Ranking ranking = GetPairsRanks(totals, 1, players);
  for (int p = 1; p <= players; ++p) {
    const int k = ranking.CompRanked(p);
    // Positions that RankByKeys or GetPairsRanks left at 0, or out of range, are skipped.
    if (k < 1 || k > players) continue;
    const PlayerTotal& player = totals.Player(k);
    // Players with no boards are not shown, but their positions still count in the ranks of the
    // others.
    if (player.boards <= 0) continue;
    writer.BeginRow();
    writer.ValueCentre(ranking.RankShown(k).substr(0, 1) +
                       RightIn(std::to_string(ranking.RankTied(k)), 3));
    // Team and player are shown as team/player, for example "  5/2 ".
    writer.ValueCentre(" " + RightIn(std::to_string(PairsTotals::TeamOf(k)), 3) + "/" +
                       LeftIn(std::to_string(PairsTotals::PlayerOf(k)), 2));
    const std::string name = short_name(k);
    writer.ValueLeft(LeftIn(name.empty() ? " " : name, 25));
    if (multi_range) {
      for (int s = table.low_session; s <= table.high_session; ++s) {
        writer.ValueCentre(RightIn(score_text(player.SessionScore(s)), 8));
      }
    }
    writer.ValueCentre(RightIn(score_text(totals.Score(k)), 8));
    writer.ValueCentre(RightIn(std::to_string(player.boards), 8));
    // A player with no average shows 0.00. The Butler cell is 10 wide to fit its longer heading.
    writer.ValueCentre(RightIn(TwoDecimals(totals.Average(k).value_or(0)), butler ? 10 : 9));
    writer.EndRow();
  }
  writer.EndTable();
}

void ReportRanks(Program& program, const RanksRequest& request) {
  EventStore& store = program.store;
  const int current = request.scope.event;
  // The file is opened binary and truncated, so any earlier report is overwritten and line ends
  // are written as given.
  std::ofstream file(request.file, std::ios::binary | std::ios::trunc);
  if (!file) throw ProgramError{kErrorFileAccess, "Path/File access error"};
  ReportWriter writer(file, request.layout, LoadReportStyle(program.settings));
  EventRecord& event = store.Events(current);

  if (writer.html_mode()) {
    writer.PrintHTMHeader("Ranks", request.htm_refresh, event.Country);
    if (request.header) writer.Title(2, program.report_header);
    if (request.club_print) {
      // The anchor links list only the parts this request also prints.
      std::string links = "<h2><b><a name=Ranks>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>";
      if (request.cross_table)
        links += "<a href='#CrossTable'>CrossTable</a>&nbsp;&nbsp;&nbsp;&nbsp;";
      if (request.match_scores) {
        links += "<a href='#MatchScores'>MatchScores</a>&nbsp;&nbsp;&nbsp;&nbsp;";
      }
      if (request.travellers)
        links += "<a href='#Travellers'>Travellers</a>&nbsp;&nbsp;&nbsp;&nbsp;";
      if (request.score_cards) links += "<a href='#ScoreCards'>ScoreCards</a>";
      writer.Markup(links + "<br>");
    } else if (request.header) {
      writer.Title(2, "Ranks");
    }
  } else if (request.header) {
    writer.Line(Trim(program.report_header));
  }

  // The note is written back to the event record only when it differs, so an unchanged note causes
  // no write.
  if (request.note != event.ReportNote) {
    event.ReportNote = request.note;
    store.WriteEventRecord(current, event);
  }

  RanksTable table;
  table.scope = request.scope;
  table.header = request.header;
  table.low_session = request.low_session;
  table.high_session = request.high_session;
  table.section = request.section;
  table.options = request.options;
  table.filter = request.filter;
  table.note = request.note;
  table.current_opponent = request.current_opponent;

  // A pairs view is the run's method on the combined event; a section ranked on its own
  // keeps its own method, so the view is decided here.
  const std::optional<PairsView> pairs = PairsViewOf(request.scope.method);
  auto print_table = [&](const RanksTable& one) {
    if (pairs) {
      PrintPairsRanks(
          program, writer,
          GetPairsTotals(store, one.scope, *pairs, request.low_session, request.high_session), one);
    } else {
      PrintRanks(program, writer,
                 GetTotals(program, one.scope, request.low_session, request.high_session,
                           request.options.exclude_adjusts),
                 one);
    }
  };

  // Sections are taken in list order. request.section keeps just the section at that 1-based
  // place, and 0 keeps them all.
  if (event.IsControlEvent() && event.InSectionRanking != kFalse) {
    const std::vector<int> sections =
        InSectionRankingSections(store, current, request.low_session, request.high_session);
    for (std::size_t i = 0; i < sections.size(); ++i) {
      if (request.section != 0 && request.section != static_cast<int>(i) + 1) continue;
      RanksTable one = table;
      // The scope is now the section itself, so section 0 stops PrintedTeams and the header from
      // filtering or naming a section again.
      one.section = 0;
      one.scope = ScopeOf(store, sections[i]);
      print_table(one);
    }
  } else {
    print_table(table);
  }

  // The footer is written only when the header was.
  if (request.header) writer.Footer(program.clock.Now(), kProductName, program.version);
  // A club print gets no page end, only a forced break when printing to a line printer.
  if (request.club_print) {
    if (request.line_print) writer.ForcedBreak();
  } else {
    writer.EndPage();
  }
}

}  // namespace pontaro
