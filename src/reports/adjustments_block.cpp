/*
 * Writes the adjustments block for an event: a title row spanning the five columns, a heading row,
 * then one row per adjusted team of each section ComponentList gives. Rows are padded to fixed
 * widths so text layouts line up.
 */
#include "reports/adjustments_block.h"

#include <algorithm>

#include "base/text.h"
#include "reports/report_numbers.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

constexpr int kColumns = 5;
constexpr int kNamesWidth = 92;

std::string PlayersOf(NameLookup& lookup, const EventRecord& section, int team) {
  std::string names;
  // All four player slots are joined, so an empty slot still leaves its " & " separator in the
  // names.
  for (int p = 1; p <= 4; ++p) {
    if (p > 1) names += " & ";
    names += lookup.DecodeNumber(Trim(section.PlayerNames(team, p)));
  }
  return names;
}

}  // namespace

void DisplayAdjusts(EventStore& store, int event, NameLookup& lookup, ReportWriter& writer) {
  writer.BeginTable(TableFont::Normal);
  writer.BeginRow();
  writer.ValueColSpanCentre("ADJUSTMENTS", kColumns);
  writer.EndRow();
  writer.BeginHeadingRow();
  for (const char* heading : {"Team  ", "  Session", "  Section", "  Adjust ", "    Names"}) {
    writer.HeadingLeft(heading);
  }
  writer.EndHeadingRow();
  for (const int e : ComponentList(store, event)) {
    const EventRecord& section = store.Events(e);
    // The count is clamped to 0..kMaxTeams, so a negative count adds no rows and a large one stops
    // at kMaxTeams.
    for (int t = 1; t <= std::clamp<int>(section.Teams, 0, kMaxTeams); ++t) {
      const float adjust = section.TeamAdjust(t);
      // Teams with no adjustment are skipped; a section with none adds no rows.
      if (adjust == 0) continue;
      writer.BeginRow();
      writer.ValueLeft(" " + RightIn(std::to_string(t), 3) + "  ");
      writer.ValueLeft("    " + RightIn(std::to_string(section.Session), 5));
      writer.ValueLeft("  " + LeftIn(Trim(section.SectionName), 7));
      writer.ValueLeft("  " + RightIn(FigureText(adjust), 4) + "       ");
      writer.ValueLeft(LeftIn(PlayersOf(lookup, section, t), kNamesWidth));
      writer.EndRow();
    }
  }
  // HTML closes the table; other layouts end the block with a blank line instead.
  if (writer.html_mode()) {
    writer.EndTable();
  } else {
    writer.Line("");
  }
}

}  // namespace pontaro
