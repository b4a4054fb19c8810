/*
 * Writes the adjustments block for an event: a coloured title row over five columns, a heading
 * row, then one row per adjusted team in each section ComponentList gives. Cells are padded to
 * fixed widths so text layouts line up.
 */
#include "reports/adjustments_report.h"

#include <algorithm>

#include "base/text.h"
#include "reports/report_numbers.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

constexpr int kColumns = 5;
constexpr int kNamedPlayers = 4;

std::string FourPlayers(const EventRecord& section, int team, NameLookup& lookup) {
  std::string names;
  for (int p = 1; p <= kNamedPlayers; ++p) {
    // Names are trimmed after decoding and blank ones are skipped, so two named players give "A &
    // B" with no stray separators.
    const std::string name = Trim(lookup.DecodeNumber(section.PlayerNames(team, p)));
    if (name.empty()) continue;
    if (!names.empty()) names += " & ";
    names += name;
  }
  return names;
}

}  // namespace

void DisplayAdjusts(EventStore& store, int current, NameLookup& lookup, ReportWriter& writer) {
  writer.BeginTable(TableFont::Normal);
  writer.BeginRow(writer.style().table_colour);
  writer.HeadingColSpan("ADJUSTMENTS", kColumns);
  writer.EndRow();
  writer.BeginRow(writer.style().heading_colour);
  for (const char* heading : {"Team  ", "  Session", "  Section", "  Adjust ", "    Names"}) {
    writer.HeadingCell(heading);
  }
  writer.EndRow();
  for (const int n : ComponentList(store, current)) {
    const EventRecord& section = store.Events(n);
    // Clamping keeps the loop within 1..kMaxTeams; a negative count adds no rows.
    const int teams = std::clamp<int>(section.Teams, 0, kMaxTeams);
    for (int t = 1; t <= teams; ++t) {
      const float adjust = section.TeamAdjust(t);
      // Only nonzero adjustments print, so a section without any adds nothing.
      if (adjust == 0) continue;
      writer.BeginRow();
      writer.ValueLeft(" " + RightIn(std::to_string(t), 3) + "  ");
      writer.ValueLeft("    " + RightIn(std::to_string(section.Session), 5));
      writer.ValueLeft("  " + LeftIn(Trim(section.SectionName), 7));
      writer.ValueLeft("  " + RightIn(FigureText(adjust), 4) + "       ");
      writer.ValueLeft(LeftIn(FourPlayers(section, t, lookup), 92));
      writer.EndRow();
    }
  }
  // HTML closes the table; other layouts close the block with a blank line.
  writer.html_mode() ? writer.EndTable() : writer.Line("");
}

}  // namespace pontaro
