#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/program.h"
#include "output/pagination.h"
#include "output/print_file.h"
#include "output/report_file.h"
#include "scoring/scoring_scope.h"

namespace pontaro {

// The reports screen's "Print Menu".
enum class ReportMenu {
  Ranks,
  MatchScores,
  ScoreCards,
  Travellers,
  CrossTable,
  StartLineUp,
  Movement,
  History,
  ClubPrint,
  VPScale,
  SwissDraw
};

// The reports screen's "Print To".
enum class PrintTo { Notepad, CsvFile, ExcelFile, WebTable, WebText };

// The four buttons that start a run.
enum class ReportButton { Display, Print, Scroll, Preview };

// "Butler Pairs" drops list positions: "1/8 drops", "No drops", "2 drops" ... "10 drops".
inline constexpr int kButlerDropsChoices = 7;

// The "Ranks ..." check boxes.
struct RanksOptions {
  bool exclude_adjusts = false;     // "Ranks / Exclude Adjusts"
  bool imp_quotient = false;        // "Ranks + Imp Quotient"
  bool current_match = false;       // "Ranks + Current Match"
  bool nbo_numbers = false;         // "Ranks + NBO Numbers"
  bool round_match_scores = false;  // "Ranks + Match Scores by Round ..."
  bool team_match_scores = false;   // "Ranks + Match Scores by Team"
  bool masterpoints = false;        // "Ranks + Masterpoints"
  bool prizes = false;              // "Ranks + Prizes/Qualifiers"
  bool session_totals = false;      // "Ranks + Session Totals"
  bool stratified_awards = false;   // "Ranks + Stratified Awards"
  bool team_names_only = false;     // "Ranks / TeamNames Only"
  bool wins_draws = false;          // "Ranks + Wins/Draws"
};

struct MatchScoresOptions {
  bool expanded = false;         // "Match Scores Expanded"
  bool total_imps_only = false;  // "Total IMPs only"
};

struct ScoreCardsOptions {
  bool exclude_adjusts = false;  // "Scorecards / Exclude Adjusts"
  bool condensed = false;        // "Scorecards / Condensed"
  bool expanded = false;         // "Scorecards / Expanded"
  bool partner_names = false;    // "Scorecards + Partner Names"
};

struct TravellersOptions {
  bool contract_info = false;   // "Travellers + Contract Info"
  bool group_sections = false;  // "Travellers / Group Sections"
  bool hand_records = false;    // "Travellers + Hand Records"
  bool play_order = false;      // "Travellers / Play Order "
  bool suit_order = false;      // "Travellers / Suit-Declarer Order"
};

struct CrossTableOptions {
  bool masterpoints = false;  // "CrossTable + Masterpoints"
  bool team_order = false;    // "CrossTable / Team Number Order"
};

struct ClubPrintOptions {
  bool cross_table = false;   // "Club Print + CrossTable"
  bool match_scores = false;  // "Club Print + Match Scores"
  bool score_cards = true;    // "Club Print + ScoreCards"
  bool travellers = false;    // "Club Print + Travellers"
};

// Everything chosen on the reports screen for one run. 0 stands for "All" in the
// session, section, team and From Board choices.
struct ReportRun {
  ReportMenu menu = ReportMenu::Ranks;
  PrintTo print_to = PrintTo::Notepad;
  int from_session = 0;
  int to_session = 0;
  int section = 0;  // position in the event's section list, 1-based
  int team = 0;     // overall team number
  int from_board = 0;
  int to_board = kMaxBoards;
  std::string note;             // "Note", up to 54 characters
  std::string category_filter;  // "Category"
  bool butler_pairs = false;
  int butler_drops = 0;  // drops list position
  bool ximp_pairs = false;
  bool imp_scoring = false;
  bool initial_teams_list = false;  // "StartLineUp / Initial Teams List"
  int swiss_round = 1;              // the round of a Swiss draw's report
  RanksOptions ranks;
  MatchScoresOptions match_scores;
  ScoreCardsOptions score_cards;
  TravellersOptions travellers;
  CrossTableOptions cross_table;
  ClubPrintOptions club_print;
};

// Where a finished run is shown.
enum class ReportOutput { None, Printer, Preview, Browser, AssociatedProgram, TextWindow, Scroll };

// What one report writer is asked to write.
struct ReportTarget {
  ScoringScope scope;  // the event reported and the method the run scores it by
  std::filesystem::path file;
  ReportLayout layout = ReportLayout::Text;
  bool append = false;      // a later part of a club print
  bool club_print = false;  // written inside a club print
  bool line_print = false;  // printed or previewed: break lines are written
  int low_session = 1;
  int high_session = 1;
};

// Writers of the reports another part of the program owns. An empty hook means that
// report is not available in this build; the run says so instead of writing it.
using ReportHook = std::function<void(Program&, const ReportRun&, const ReportTarget&)>;
struct ReportHooks {
  ReportHook match_scores;
  ReportHook total_imps_match_scores;
  ReportHook score_cards;
  ReportHook travellers;
  ReportHook start_line_up;
  ReportHook movement;
  ReportHook history;
  ReportHook vp_scale;
  ReportHook swiss_draw;
};

// Whether the build has the writer of a report (ranks and the cross table always).
bool HasReport(const ReportHooks& hooks, ReportMenu menu);

// The outcome of a run: the file written and the channel to open it with.
struct ReportOutcome {
  bool written = false;
  std::filesystem::path file;
  ReportLayout layout = ReportLayout::Text;
  ReportOutput output = ReportOutput::None;
  PrintKind print_kind = PrintKind::Ranks;
  bool paginate = false;  // printing or previewing a kind that is paginated first
};

// The file layout a run uses: the button first, then "Print To".
ReportLayout LayoutFor(ReportButton button, PrintTo print_to);
// The file a run writes, in the reports folder (club prints named by the event date).
std::filesystem::path ReportFileFor(Program& program, const ReportRun& run, ReportButton button);
// Sessions low..high of a run.
std::pair<int, int> ReportSessions(Program& program, const ReportRun& run);

// Checks the choices, writes the report file of the current event and says where to
// show it. The checks' messages go through program.dialogs and stop the run before any
// file is written; an error shows the common message. "Butler Pairs", "XImp Pairs" and
// "IMP Scoring" change the method the run scores by, never the stored event.
ReportOutcome DispatchReport(Program& program, const ReportRun& run, ReportButton button,
                             const ReportHooks& hooks = {});

// Paginates when asked and hands the file to its channel; says where a file went.
std::optional<ShownFile> ShowReport(Program& program, OutputWindows& windows,
                                    PrinterMetrics& printer, const ReportOutcome& outcome);

}  // namespace pontaro
