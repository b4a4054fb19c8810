/*
 * Writes two reports. The movement report opens a report file, writes a heading and then, for each
 * section component of the chosen sessions, a title and that section's table-card text kept in a
 * <PRE> block, throwing ProgramError when the file cannot be opened. The VP-scale report asks the
 * dialogs for the scale that matches the scope's method and match length, then hands it as a grid
 * to the export for the chosen layout.
 */
#include "reports/movement_report.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "base/text.h"
#include "output/grid_export.h"
#include "output/report_writer.h"
#include "platform/error_trap.h"
#include "reports/grid_vp_scale.h"
#include "reports/totals.h"
#include "scoring/vp_scale_drawing.h"
#include "setup/links.h"
#include "setup/move_cards.h"
#include "setup/movement.h"
#include "store/component_list.h"

namespace pontaro {

void ReportMovement(Program& program, int current, const std::filesystem::path& file,
                    ReportLayout layout, int low_session, int high_session, bool printing) {
  EventStore& store = program.store;
  const EventRecord& event = store.Events(current);
  const bool multi = event.EventKind == kKindMultiSession;
  // Binary mode keeps line endings exactly as the writer emits them; trunc replaces any earlier
  // report in the file.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw ProgramError{kErrorFileAccess, "Path/File access error"};
  ReportWriter writer(out, layout, LoadReportStyle(program.settings));
  if (writer.html_mode()) writer.PrintHTMHeader("Movement", false, event.Country);
  writer.ReportHeading(program.report_header, "Movement");

  // Events that are not multi-session have only session 1, so the range arguments are ignored for
  // them; a low below 1 is raised to 1.
  const int low = multi ? std::max(low_session, 1) : 1;
  const int high = multi ? high_session : 1;
  // Keeps a page break from coming before the first section, so a printed report does not begin
  // with an empty page.
  bool first = true;
  for (int s = low; s <= high; ++s) {
    for (const int n : SessionComponents(store, current, s)) {
      const EventRecord& section = store.Events(n);
      if (!first && printing) writer.ForcedBreak();
      first = false;
      writer.Title(2, "Session " + std::to_string(section.Session) + " Section " +
                          Trim(section.SectionName));
      if (!writer.html_mode()) writer.Line("");
      // The cards are laid out in fixed pitch; a page keeps their columns in a <PRE>.
      writer.Markup("<PRE>");
      for (const std::string& line : MoveCardsText(EventMovement(section))) writer.Line(line);
      writer.Markup("</PRE>");
    }
  }
  writer.EndPage();
}

bool ReportVPScale(Program& program, const ScoringScope& scope, const std::filesystem::path& file,
                   ReportLayout layout) {
  EventStore& store = program.store;
  // Boards per match, found through the event's team links, picks the scale row length to show.
  const int boards = SetBoardsPerMatch(store, scope.event, SetLinks(store, scope.event), 0);
  const std::optional<VPScaleGrid> scale =
      DisplayVPScalesTM(program.dialogs, MethodCode(scope.method), scope.Event().VPScale, boards);
  // No scale means the dialogs could not show one; the file is not touched.
  if (!scale) return false;
  const GridModel grid = VPScaleGridModel(*scale);
  switch (layout) {
    case ReportLayout::HtmlTable:
      FlexToHTM(file, grid, false, LoadReportStyle(program.settings));
      break;
    case ReportLayout::Csv:
      FlexToCSV(file, grid);
      break;
    // Any other layout, plain text included, goes to the text export.
    default:
      FlexToTxt(file, grid, 2);
      break;
  }
  return true;
}

}  // namespace pontaro
