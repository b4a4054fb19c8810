/*
 * Carries out the Links screen's actions on the link rows kept in the first section record of each
 * session. The LinksSet flag on that record marks whether the session's rows passed validation,
 * and Linked reads these flags back. The control event's own flag is decided by ReturnFromLinks,
 * which also writes the control record on leaving.
 */
#include "setup/links_edit.h"

#include <fstream>

#include "output/report_writer.h"
#include "setup/links.h"
#include "setup/links_report.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps kLineEnd exactly as given, and trunc replaces any earlier list.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << kLineEnd;
}

}  // namespace

std::vector<LinkEntry> StoredLinks(EventStore& store, int event, int s) {
  std::vector<LinkEntry> rows;
  const int g = FirstSecRec(store, event, s);
  if (g == 0 || store.Events(g).LinksSet == 0) return rows;
  for (int h = 1; h <= kMaxLinkEntries; ++h) {
    const LinkEntry& link = store.Events(g).Links[static_cast<std::size_t>(h)];
    // Only rows with a source section are returned, so unused slots do not show as blank rows.
    if (link.FromSection != 0) rows.push_back(link);
  }
  return rows;
}

bool SaveLineMovement(Program& program, int event, int s, const std::vector<LinkEntry>& rows) {
  EventStore& store = program.store;
  const int g = FirstSecRec(store, event, s);
  if (g == 0) return false;
  EventRecord& first = store.Events(g);
  for (int h = 1; h <= kMaxLinkEntries; ++h) {
    const std::size_t i = static_cast<std::size_t>(h - 1);
    // Slot h takes row h - 1. Rows beyond kMaxLinkEntries are dropped, and slots beyond the last
    // row are cleared.
    first.Links[static_cast<std::size_t>(h)] = i < rows.size() ? rows[i] : LinkEntry{};
  }
  // The flag is cleared before validating, so a failed or declined save leaves the session
  // counting as unlinked in the store.
  first.LinksSet = 0;

  const LineMovement movement = SetLineMovement(store, event, s);
  if (!movement.message.empty()) {
    program.dialogs.Message(movement.message);
    return false;
  }
  const std::vector<std::string> unlinked = UnlinkedTeams(store, event, s, movement);
  if (!unlinked.empty()) {
    const std::filesystem::path file = program.paths.reports_folder / "TempLinks";
    WriteLines(file, unlinked);
    program.shell.ShowTextFile(file);
    if (program.dialogs.Ask("Save this Linkage (Number of Teams different in each Session)?") !=
        Answer::Yes) {
      return false;
    }
  }
  first.LinksSet = kTrue;
  store.BackupEvent(g);
  program.dialogs.Message("Session " + std::to_string(s) + " to " + std::to_string(s + 1) +
                          " Line Movement saved");
  return true;
}

bool KeepSameLinePositions(Program& program, int current) {
  EventStore& store = program.store;
  if (program.dialogs.Ask("Please confirm Line Position is retained between sessions") !=
      Answer::Yes) {
    return false;
  }
  const int sessions = store.Events(current).Sessions;
  for (int s = 1; s <= sessions; ++s) {
    const int g = FirstSecRec(store, current, s);
    if (g == 0) continue;
    const std::vector<int> sections = SessionComponents(store, current, s);
    EventRecord& first = store.Events(g);
    for (int h = 1; h <= kMaxLinkEntries; ++h) {
      LinkEntry& link = first.Links[static_cast<std::size_t>(h)];
      link = {};
      // Slots past the session's section count keep the cleared value.
      if (h > static_cast<int>(sections.size())) continue;
      const auto i = static_cast<uint8_t>(h);
      const auto teams =
          static_cast<uint8_t>(store.Events(sections[static_cast<std::size_t>(h - 1)]).Teams);
      // Positions 1..teams of section h move to positions 1..teams of section h in the next
      // session, using this session's team count for both sides.
      link = {i, 1, teams, i, 1, teams};
    }
    first.LinksSet = kTrue;
  }
  return true;
}

bool ReturnFromLinks(Program& program, int current) {
  EventStore& store = program.store;
  EventRecord& control = store.Events(current);
  if (Linked(store, current)) {
    // The control event's flag mirrors Linked, so any session left unsaved clears it.
    control.LinksSet = kTrue;
    SetMultiSessionNames(store, current);
    program.dialogs.Message("All Line Movements set and Session 1 names copied to later Sessions");
  } else {
    control.LinksSet = 0;
    if (program.dialogs.Ask("Line Movements incomplete (NB You must use the Save Movement button "
                            "to store them). Do you still wish to return?") != Answer::Yes) {
      return false;
    }
  }
  // This line is reached only when leaving; declining above returns without writing the control
  // record.
  store.BackupEvent(current);
  return true;
}

std::filesystem::path PrintSavedLineMovements(Program& program, int event) {
  const std::filesystem::path file = program.paths.reports_folder / "Links.txt";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // writer is declared after out, so on return it is destroyed first. The stream is then flushed
  // and closed before the caller opens the returned path.
  ReportWriter writer(out, ReportLayout::Text);
  DisplayLinks(program.store, event, writer);
  return file;
}

}  // namespace pontaro
