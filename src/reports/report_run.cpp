/*
 * Turns the choices made on the reports screen into one written report file and a decision about
 * where to show it. DispatchReport checks the choices and builds a ReportTarget from them: a copy
 * of the event's scoring scope with any method override, the layout from LayoutFor, the file from
 * ReportFileFor and the session range from ReportSessions. It then calls either the writers here
 * or the caller's hooks inside ErrorTrap, and fills a ReportOutcome with the output channel and
 * pagination. ShowReport consumes that outcome afterwards and shows only a written one, so
 * DispatchReport must run first.
 */
#include "reports/report_run.h"

#include <fstream>

#include "output/scroll_page.h"
#include "platform/error_trap.h"
#include "reports/club_print.h"
#include "reports/cross_table_report.h"
#include "reports/ranks_report.h"
#include "reports/totals.h"
#include "scoring/board_scoring.h"
#include "setup/links.h"

namespace pontaro {
namespace {

// Only the event kind decides this; the Sessions count is not looked at here.
bool MultiSession(const EventRecord& event) {
  return event.EventKind == kKindMultiSession;
}

// The print kind drives pagination and printing; Ranks, VPScale and SwissDraw all fall to the
// default Ranks.
PrintKind KindOf(ReportMenu menu) {
  switch (menu) {
    case ReportMenu::MatchScores:
      return PrintKind::Match;
    case ReportMenu::ScoreCards:
      return PrintKind::ScoreCards;
    case ReportMenu::Travellers:
      return PrintKind::Boards;
    case ReportMenu::CrossTable:
      return PrintKind::Cross;
    case ReportMenu::StartLineUp:
      return PrintKind::Start;
    case ReportMenu::Movement:
      return PrintKind::Move;
    case ReportMenu::History:
      return PrintKind::History;
    case ReportMenu::ClubPrint:
      return PrintKind::ClubPrint;
    default:
      return PrintKind::Ranks;
  }
}

// Picks the file-name stem. For Ranks, Butler Pairs wins over XImp Pairs when both are set. A club
// print's stem also varies with the event date, multi-session kind and first session.
std::string StemOf(const ReportRun& run, const EventRecord& event) {
  switch (run.menu) {
    case ReportMenu::Ranks:
      if (run.butler_pairs) return kStemButlerRanks;
      if (run.ximp_pairs) return kStemXImpRanks;
      return kStemRanks;
    case ReportMenu::MatchScores:
      return run.match_scores.total_imps_only ? kStemTotalImpsMatchScores : kStemMatchScores;
    case ReportMenu::ScoreCards:
      return kStemScoreCards;
    case ReportMenu::Travellers:
      return kStemTravellers;
    case ReportMenu::CrossTable:
      return kStemCrossTable;
    case ReportMenu::StartLineUp:
      return kStemLineUp;
    case ReportMenu::Movement:
      return kStemMoveCards;
    case ReportMenu::History:
      return kStemTeamHistory;
    case ReportMenu::ClubPrint:
      return ClubPrintStem(event.EventDate, MultiSession(event), run.from_session);
    case ReportMenu::VPScale:
      return kStemVPScale;
    case ReportMenu::SwissDraw:
      return SwissDrawStem(run.swiss_round);
  }
  // Reached only for a value outside the enumerators, since each enumerator returns above.
  return kStemRanks;
}

void RunHook(const ReportHook& hook, Program& program, const ReportRun& run,
             const ReportTarget& target) {
  // Throwing instead of returning lets DispatchReport's ErrorTrap report the missing writer, and
  // the run then stays unwritten.
  if (!hook) throw ProgramError{kErrorInvalidCall, "Report not available"};
  hook(program, run, target);
}

}  // namespace

// Hook-backed menus count as available only when their hook is set. Ranks, CrossTable and
// ClubPrint are written by code called directly from DispatchReport, so they fall through to true.
bool HasReport(const ReportHooks& hooks, ReportMenu menu) {
  switch (menu) {
    case ReportMenu::MatchScores:
      return static_cast<bool>(hooks.match_scores);
    case ReportMenu::ScoreCards:
      return static_cast<bool>(hooks.score_cards);
    case ReportMenu::Travellers:
      return static_cast<bool>(hooks.travellers);
    case ReportMenu::StartLineUp:
      return static_cast<bool>(hooks.start_line_up);
    case ReportMenu::Movement:
      return static_cast<bool>(hooks.movement);
    case ReportMenu::History:
      return static_cast<bool>(hooks.history);
    case ReportMenu::VPScale:
      return static_cast<bool>(hooks.vp_scale);
    case ReportMenu::SwissDraw:
      return static_cast<bool>(hooks.swiss_draw);
    case ReportMenu::Ranks:
    case ReportMenu::CrossTable:
    case ReportMenu::ClubPrint:
      break;
  }
  return true;
}

// The button wins over "Print To": Scroll gives the scroll layout, and Print or Preview always
// give text. Only Display looks at print_to; for example ExcelFile gives HtmlTable, while Notepad
// or WebText give Text.
ReportLayout LayoutFor(ReportButton button, PrintTo print_to) {
  if (button == ReportButton::Scroll) return ReportLayout::Scroll;
  if (button == ReportButton::Print || button == ReportButton::Preview) return ReportLayout::Text;
  switch (print_to) {
    case PrintTo::WebTable:
    case PrintTo::ExcelFile:
      return ReportLayout::HtmlTable;
    case PrintTo::CsvFile:
      return ReportLayout::Csv;
    default:
      return ReportLayout::Text;
  }
}

std::filesystem::path ReportFileFor(Program& program, const ReportRun& run, ReportButton button) {
  const int n = program.store.CurrentEvent();
  const EventRecord& event = program.store.Events(n);
  const ReportLayout layout = LayoutFor(button, run.print_to);
  // WebTable and ExcelFile share the HtmlTable layout, so this flag is what lets ReportFilePath
  // tell them apart.
  const bool excel = layout == ReportLayout::HtmlTable && run.print_to == PrintTo::ExcelFile;
  return ReportFilePath(program.paths.reports_folder, StemOf(run, event), n, layout, excel);
}

std::pair<int, int> ReportSessions(Program& program, const ReportRun& run) {
  // An explicit first session never yields a high below it: from 3 with to 0 ("All") gives {3,3};
  // from 2 to 4 gives {2,4}.
  if (run.from_session > 0) return {run.from_session, std::max(run.to_session, run.from_session)};
  const EventRecord& event = program.store.Events(program.store.CurrentEvent());
  // With "All" sessions the cross table starts its range at 0; every other report starts at 1.
  const int low = run.menu == ReportMenu::CrossTable ? 0 : 1;
  if (run.menu == ReportMenu::Movement || run.menu == ReportMenu::StartLineUp) {
    // Movement cards and start line-ups cover every planned session of a multi-session event (at
    // least 1), even unstarted ones. Other reports stop at the last session started.
    return {low, MultiSession(event) ? std::max<int>(event.Sessions, 1) : 1};
  }
  return {low, LastSessionStarted(program.store, program.store.CurrentEvent())};
}

ReportOutcome DispatchReport(Program& program, const ReportRun& run, ReportButton button,
                             const ReportHooks& hooks) {
  ReportOutcome outcome;
  // Any answer but Yes returns the default outcome, whose written flag is false, so ShowReport
  // does nothing with it.
  if (button == ReportButton::Preview &&
      program.dialogs.Ask(std::string("Do you want to preview the Line Printer Output?\r\n") +
                          "This shows the page layout on the printer with dotted lines marking a "
                          "new page.") != Answer::Yes) {
    return outcome;
  }
  EventStore& store = program.store;
  // The scope is a local value; the method changes below alter only this run's scoring.
  ScoringScope scope = ScopeOf(store, store.CurrentEvent());
  const EventRecord& event = scope.Event();
  const bool match_or_cross =
      run.menu == ReportMenu::CrossTable || run.menu == ReportMenu::MatchScores;

  // Butler is tested first, so with both boxes ticked the run scores by Butler Pairs and XImp is
  // ignored.
  if (run.butler_pairs) {
    if (match_or_cross) {
      program.dialogs.Message("Butler Scoring not applicable to Match Scores or CrossTable");
      return outcome;
    }
    scope.method = ScoringMethod::ButlerPairs;
  } else if (run.ximp_pairs) {
    if (match_or_cross) {
      program.dialogs.Message("XImp Pairs Scoring not applicable to Match Scores or CrossTable");
      return outcome;
    }
    scope.method = ScoringMethod::CrossImpPairs;
  }
  // IMP scoring only stops the VP conversion and works alongside either pairs method.
  if (run.imp_scoring) scope.convert_vps = false;

  if (run.menu == ReportMenu::Travellers && run.travellers.suit_order &&
      run.travellers.play_order) {
    program.dialogs.Message("Travellers Suit and Play Order cannot both be set");
    return outcome;
  }
  const bool session_report =
      run.menu == ReportMenu::Travellers || run.menu == ReportMenu::MatchScores ||
      run.menu == ReportMenu::CrossTable || run.menu == ReportMenu::ScoreCards;
  // Only the four session reports are refused for an unstarted session; from_session 0 ("All") can
  // never exceed the last session started.
  if (session_report && run.from_session > LastSessionStarted(store, scope.event)) {
    program.dialogs.Message("Session not yet started");
    return outcome;
  }
  // For an unlinked multi-session event every menu is refused unless from_session is exactly 1, so
  // "All" (0) is refused too.
  if (MultiSession(event) && !Linked(store, scope.event) && run.from_session != 1) {
    program.dialogs.Message(
        "Multisession Event needs line movement setting. Only Session 1 results available");
    return outcome;
  }
  const bool line_print = button == ReportButton::Print || button == ReportButton::Preview;
  // Only Print, not Preview, asks for confirmation before printing every session of a
  // multi-session event.
  if (button == ReportButton::Print && MultiSession(event) && run.from_session == 0 &&
      (session_report || run.menu == ReportMenu::StartLineUp ||
       run.menu == ReportMenu::ClubPrint)) {
    if (program.dialogs.Ask("Warning!  - Do you really want to print for **ALL** Sessions?") !=
        Answer::Yes) {
      return outcome;
    }
  }

  ReportTarget target;
  target.scope = scope;
  target.layout = LayoutFor(button, run.print_to);
  // Built from the same run and button as the layout above, so the file's extension and layout
  // agree.
  target.file = ReportFileFor(program, run, button);
  target.line_print = line_print;
  std::tie(target.low_session, target.high_session) = ReportSessions(program, run);
  outcome.file = target.file;
  outcome.layout = target.layout;
  outcome.print_kind = KindOf(run.menu);

  // Stays true for every report except VPScale and SwissDraw, where the file's presence after the
  // hook decides.
  bool written = true;
  const bool ok =
      ErrorTrap(program.dialogs, {"cmdDisplay_Click", OwnerKind::Form, "frmReports"}, [&] {
        switch (run.menu) {
          case ReportMenu::ClubPrint:
            // Set before ClubPrint runs so the writers it calls know they are part of a club
            // print.
            target.club_print = true;
            ClubPrint(program, run, target, hooks);
            break;
          case ReportMenu::Ranks: {
            ReportRanks(program, RanksRequestOf(run, target));
            break;
          }
          case ReportMenu::CrossTable: {
            // The cross table takes the target's scope, file, layout and sessions, plus the run's
            // section and cross-table check boxes.
            CrossTableRequest cross;
            cross.scope = target.scope;
            cross.file = target.file;
            cross.layout = target.layout;
            cross.section = run.section;
            cross.low_session = target.low_session;
            cross.high_session = target.high_session;
            cross.team_order = run.cross_table.team_order;
            cross.masterpoints = run.cross_table.masterpoints;
            cross.line_print = line_print;
            ReportCrossTable(program, cross);
            break;
          }
          case ReportMenu::MatchScores:
            // "Total IMPs only" switches to a separate hook, matching the separate stem chosen in
            // StemOf.
            RunHook(run.match_scores.total_imps_only ? hooks.total_imps_match_scores
                                                     : hooks.match_scores,
                    program, run, target);
            break;
          case ReportMenu::ScoreCards:
            RunHook(hooks.score_cards, program, run, target);
            break;
          case ReportMenu::Travellers:
            RunHook(hooks.travellers, program, run, target);
            break;
          case ReportMenu::StartLineUp:
            RunHook(hooks.start_line_up, program, run, target);
            break;
          case ReportMenu::Movement:
            RunHook(hooks.movement, program, run, target);
            break;
          case ReportMenu::History:
            RunHook(hooks.history, program, run, target);
            break;
          // A scale that cannot be drawn, or a round not drawn, says why and writes
          // nothing: an older file must not be shown in its place.
          case ReportMenu::VPScale:
          case ReportMenu::SwissDraw: {
            std::error_code ignored;
            std::filesystem::remove(target.file, ignored);
            RunHook(run.menu == ReportMenu::VPScale ? hooks.vp_scale : hooks.swiss_draw, program,
                    run, target);
            // The hook is expected to create the file only when it has something to show, since
            // any older copy was removed just above.
            written = std::filesystem::exists(target.file);
            break;
          }
        }
        // Every report is written as text first; the scroll layout shows it as the
        // scrolling page.
        if (written && target.layout == ReportLayout::Scroll) {
          WriteJavaScript(program, target.file, true);
        }
      });
  // The file, layout and print kind stay filled even here, but with written false ShowReport shows
  // nothing.
  if (!ok || !written) return outcome;
  outcome.written = true;

  if (button == ReportButton::Print) {
    outcome.output = ReportOutput::Printer;
  } else if (button == ReportButton::Preview) {
    outcome.output = ReportOutput::Preview;
  } else if (button == ReportButton::Scroll) {
    outcome.output = ReportOutput::Scroll;
  } else {
    // Display follows "Print To". WebTable and WebText both open in the browser, although their
    // layouts differ (HtmlTable and Text).
    switch (run.print_to) {
      case PrintTo::WebTable:
      case PrintTo::WebText:
        outcome.output = ReportOutput::Browser;
        break;
      case PrintTo::ExcelFile:
      case PrintTo::CsvFile:
        outcome.output = ReportOutput::AssociatedProgram;
        break;
      case PrintTo::Notepad:
        outcome.output = ReportOutput::TextWindow;
        break;
    }
  }
  if (line_print) {
    // Only printed or previewed runs can paginate, and only these kinds; Ranks, Move and History
    // never do. Score cards are then left to the settings instead.
    outcome.paginate =
        outcome.print_kind == PrintKind::ClubPrint || outcome.print_kind == PrintKind::Cross ||
        outcome.print_kind == PrintKind::Start || outcome.print_kind == PrintKind::Match ||
        outcome.print_kind == PrintKind::Boards || outcome.print_kind == PrintKind::ScoreCards;
    if (outcome.print_kind == PrintKind::ScoreCards) {
      outcome.paginate = NeedsPagination(PrintKind::ScoreCards, program.settings);
    }
  }
  return outcome;
}

std::optional<ShownFile> ShowReport(Program& program, OutputWindows& windows,
                                    PrinterMetrics& printer, const ReportOutcome& outcome) {
  // An unwritten run shows nothing, even when a file path is set.
  if (!outcome.written) return std::nullopt;
  // Pagination runs before the file is handed on, using the print values the settings give for its
  // kind.
  if (outcome.paginate) {
    FilePaginate(outcome.file, program.paths.reports_folder,
                 SetPrintValues(program.settings, outcome.print_kind), printer);
  }
  switch (outcome.output) {
    case ReportOutput::Printer:
      PrintFile(program, windows, outcome.file, PrintMode::Printer, outcome.print_kind);
      // Printing and previewing return no ShownFile; only windowed channels report whether the
      // file opened.
      return std::nullopt;
    case ReportOutput::Preview:
      PrintFile(program, windows, outcome.file, PrintMode::Preview, outcome.print_kind);
      return std::nullopt;
    case ReportOutput::Browser:
      return ShownFile{outcome.file, OpenBrowser(program, windows, outcome.file)};
    case ReportOutput::AssociatedProgram:
      return ShownFile{outcome.file, OpenFile(program, outcome.file)};
    case ReportOutput::TextWindow:
      OpenNotepad(program, outcome.file);
      // The text window is reported as opened whatever OpenNotepad did.
      return ShownFile{outcome.file, true};
    case ReportOutput::Scroll:
      return ShownFile{outcome.file, OpenScroller(program, windows, outcome.file)};
    case ReportOutput::None:
      break;
  }
  // ReportOutput::None, and any value outside the enumerators, shows nothing.
  return std::nullopt;
}

}  // namespace pontaro
