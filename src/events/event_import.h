#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/program.h"
#include "base/settings_table.h"

namespace pontaro {

inline constexpr StoredSetting kImportEventsFolder{"TS", "ImportEvent", "InitDirE", ""};
inline constexpr StoredSetting kImportFileFolder{"TS", "ImportEvent", "InitDir", ""};
inline constexpr const char* kNoForeignEventsText = "No Events found in imported file(s)?";

// The names of the three files of a set of event files, "TSEvents.dat" first.
std::vector<std::string> EventFileNames();
// The three files of the set in folder.
StorePaths EventFilesIn(const std::filesystem::path& folder);
// "Error - Selected Folder must contain files " and the three names.
std::string MissingEventFilesText();
// True when folder holds all three files.
bool HoldsEventFiles(const std::filesystem::path& folder);

// "Set Selected Events Folder": asks for a folder holding the three files (starting
// where the last one was), remembers it and returns it; none when the choice was empty
// or refused with the message naming the files.
std::optional<std::filesystem::path> SelectForeignFolder(Program& program);

// A file to import (a results file, a unit database) through the open dialog, starting
// where the last one was, which it remembers; none when cancelled.
std::optional<std::filesystem::path> ChooseImportFile(Program& program, const std::string& filter);

// One line of the import screen's lists.
struct ImportListRow {
  int number = 0;
  std::string no;  // right-aligned in three characters
  std::string name;
  std::string date;
  std::string session;  // "Multi" for a multi-session event
  std::string section;
  std::string rev_date;  // yyyymmdd, blank for a date that is not one
};

// Every event in use in the files, in number order.
std::vector<ImportListRow> ListCurrentEvents(const StorePaths& files);
// The events in use in a foreign set, control events left out: those cannot be copied
// alone, as their components would not come with them.
std::vector<ImportListRow> ListSelectedEvents(const StorePaths& foreign);
// ListSelectedEvents, telling the scorer when there is nothing to list.
std::vector<ImportListRow> ListSelectedEvents(Program& program, const StorePaths& foreign);

// The numbers `copies` new events take: each the first gap among the numbers in use
// (taken in order), or one past the last; no number beyond 250.
std::vector<int> AddTargets(std::vector<int> in_use, int copies);

// One event of a foreign set and the current number it is copied to.
struct EventCopy {
  int from = 0;
  int to = 0;
};

// The foreign events copied in, the event records given their own SlotNumber and first
// component. Everything is read before anything is written, and the records are written
// in one save: a failure leaves the current files as they were.
void CopyForeignEvents(EventStore& store, const StorePaths& foreign,
                       std::span<const EventCopy> copies);

// Foreign event `from` copied in as current event `to`: CopyForeignEvents of one.
void MoveEvent(EventStore& store, const StorePaths& foreign, int from, int to);

// "Add Event": asks for each foreign event, copies each `copies` times into free numbers
// (all in one save) and tells each copy. The numbers made, in order (none when refused or
// a question was answered No).
std::vector<int> AddForeignEvents(Program& program, const StorePaths& foreign,
                                  std::span<const ImportListRow> foreign_rows,
                                  std::span<const int> from, int copies);

// "Replace Event": foreign event `from` replaces current event `to` once confirmed
// (twice when the numbers differ). True when it was replaced.
bool ReplaceWithForeignEvent(Program& program, const StorePaths& foreign,
                             std::span<const ImportListRow> foreign_rows, std::optional<int> from,
                             std::optional<int> to);

}  // namespace pontaro
