/*
 * Writes the links report of a multi-session event through a ReportWriter in two tables. The first
 * holds a heading, the linked status and each session's stored link rows in words. The second has
 * one row per event team giving its position in every session, as SetLinks works it out.
 */
#include "setup/links_report.h"

#include <algorithm>

#include "base/text.h"
#include "setup/links.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

constexpr const char* kEnDash = "\x96";  // in the report file's code page

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string SectionNameAt(EventStore& store, int event, int session, int place) {
  const std::vector<int> list = SessionComponents(store, event, session);
  // place is a 1-based section number within the session; a number outside the session's sections
  // yields an empty name.
  if (place < 1 || place > static_cast<int>(list.size())) return "";
  return Trim(store.Events(list[static_cast<std::size_t>(place - 1)]).SectionName);
}

void TextRow(ReportWriter& writer, const std::string& text) {
  writer.BeginRow();
  writer.ValueColSpanLeft(text, 2);
  writer.EndRow();
}

}  // namespace

void DisplayLinks(EventStore& store, int current, ReportWriter& writer) {
  const EventRecord& event = store.Events(current);
  if (event.EventKind != kKindMultiSession) return;
  const int sessions = event.Sessions;

  writer.BeginTable(TableFont::Normal);
  TextRow(writer, "");
  writer.BeginRow();
  writer.ValueColSpanCentre("MULTISESSION LINKS", 2);
  writer.EndRow();
  TextRow(writer, Linked(store, current) ? "MultiSession Event is fully linked"
                                         : "Warning: Multisession Event is NOT fully linked");
  for (int s = 1; s < sessions; ++s) {
    // The extra blank line appears only in text output.
    if (writer.text_mode()) writer.Line("");
    TextRow(writer, "");
    TextRow(writer, "Session " + std::to_string(s) + " to " + std::to_string(s + 1));
    const int g = FirstSecRec(store, current, s);
    if (g == 0) continue;
    for (int h = 1; h <= kMaxLinkEntries; ++h) {
      const LinkEntry& link = store.Events(g).Links[static_cast<std::size_t>(h)];
      // Unused slots, with neither section set, are skipped just as SetLineMovement skips them.
      if (link.FromSection == 0 && link.ToSection == 0) continue;
      TextRow(writer, "Section " + SectionNameAt(store, current, s, link.FromSection) + " " +
                          std::to_string(link.FromLow) + kEnDash + std::to_string(link.FromHigh) +
                          " move to Section " +
                          SectionNameAt(store, current, s + 1, link.ToSection) + " " +
                          std::to_string(link.ToLow) + kEnDash + std::to_string(link.ToHigh));
    }
  }
  writer.EndTable();

  writer.BeginTable(TableFont::Normal);
  TextRow(writer, "Competitor No in Session " + std::to_string(sessions));
  const TeamLinks links = SetLinks(store, current);
  writer.BeginRow();
  // Each heading is right-aligned in 7 characters, matching the 3 spaces plus 4-wide number of the
  // values below.
  for (int s = 1; s <= sessions; ++s) writer.ValueLeft(RightAligned("Sess" + std::to_string(s), 7));
  writer.EndRow();
  // Rows run over the teams of the numbering, which for a team-of-8 event is half the tables. A
  // session the links never reach shows position 0.
  for (int t = 1; t <= links.Teams(); ++t) {
    writer.BeginRow();
    for (int s = 1; s <= sessions; ++s) {
      writer.ValueLeft("   " + RightAligned(std::to_string(links.TeamPosition(s, t)), 4));
    }
    writer.EndRow();
  }
  writer.EndTable();
}

}  // namespace pontaro
