/*
 * Prints a section's weighted scores for a board range. PrintAssignedScores collects the slots in
 * use first, then writes each through SlotItems either as an HTML table row or as one text line.
 */
#include "reports/assigned_scores_report.h"

#include <string>
#include <vector>

#include "base/text.h"

namespace pontaro {
namespace {

// The items of one slot, in the order they are printed.
std::vector<std::string> SlotItems(const WeightedScore& slot, const BoardsRecord& results) {
  // The result line the slot points at supplies the NS and EW team numbers.
  const ResultLine& line = results.Result(slot.Board, slot.Line);
  std::vector<std::string> items = {"Board " + std::to_string(slot.Board),
                                    std::to_string(line.NSTeam) + "  NS",
                                    std::to_string(line.EWTeam) + "  EW"};
  for (const WeightedPart& part : slot.Parts) {
    // Parts with 0 percent add nothing; each other part adds three items, so two parts give nine
    // items.
    if (part.Percent == 0) continue;
    items.push_back("  " + std::to_string(part.Percent) + "% ");
    items.push_back("Score = " + std::to_string(part.Score));
    items.push_back(" to " + part.Side);
  }
  return items;
}

}  // namespace

void PrintAssignedScores(ReportWriter& writer, const EventRecord& section,
                         const BoardsRecord& results, int low_board, int high_board) {
  std::vector<const WeightedScore*> slots;
  for (int i = 1; i <= kMaxWeightedScores; ++i) {
    const WeightedScore& slot = section.WeightedScores(i);
    // Slots must be in use, on a board inside low..high inclusive and point at a positive line.
    if (slot.InUse != 0 && slot.Board >= low_board && slot.Board <= high_board && slot.Line > 0) {
      slots.push_back(&slot);
    }
  }
  // With no matching slot, no heading is written either.
  if (slots.empty()) return;
  if (writer.html_mode()) {
    writer.BeginTable(TableFont::Normal);
    writer.BeginHeadingRow();
    // The heading spans six cells.
    writer.HeadingColSpanLeft("Assigned Scores: ", 6);
    writer.EndRow();
    for (const WeightedScore* slot : slots) {
      writer.BeginRow();
      for (const std::string& item : SlotItems(*slot, results)) writer.ValueLeft(item);
      writer.EndRow();
    }
    writer.EndTable();
    return;
  }
  writer.Line("Assigned Scores: ");
  writer.Line("");
  for (const WeightedScore* slot : slots) {
    writer.Line("");
    std::string text;
    for (const std::string& item : SlotItems(*slot, results)) {
      // In CSV each item is trimmed and followed by a comma, so "  50% " becomes "50%,"; other
      // layouts join items unchanged.
      text += writer.csv_mode() ? Trim(item) + "," : item;
    }
    writer.Line(text);
  }
}

}  // namespace pontaro
