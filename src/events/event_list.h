#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/user_dialogs.h"
#include "store/event_store.h"

namespace pontaro {

// Columns of the event list, in display order; RevDate is the hidden sort key of "Date".
enum class EventListColumn {
  kNo,
  kEventName,
  kDate,
  kSess,
  kSect,
  kTb,
  kRd,
  kBrds,
  kSc,
  kUpl,
  kComponents,
  kRevDate,
};
inline constexpr int kEventListColumnCount = 12;
inline constexpr int kEventListShownColumns = 11;  // every column but RevDate
inline constexpr std::array<const char*, kEventListColumnCount> kEventListHeaders = {
    "No", "Event Name", "Date", "Sess", "Sect",       "Tb",
    "Rd", "Brds",       "Sc",   "Upl",  "Components", "RevDate"};

// Sessions a multi-session event may have.
inline constexpr int kMaxSessions = 48;

inline constexpr const char* kEventListFullText = "Error - Event List is Full!";
inline constexpr const char* kSelectEventText = "Please select an Event Record";

// What the list knows of one event number, read when the list opens.
struct ListEntry {
  int slot = 0;  // the stored SlotNumber; 0 = free
  int kind = kKindNoMovement;
  int session = 1;
  int teams = 0;  // a control event: the totals of its components
  int rounds = 0;
  int boards = 0;  // a control event: the totals of its components
  std::array<uint8_t, kMaxComponents> components{};  // a control event's only
};

struct EventListRow {
  int number = 0;
  std::array<std::string, kEventListColumnCount> cells;

  const std::string& Cell(EventListColumn column) const {
    return cells[static_cast<std::size_t>(column)];
  }
};

// The event list: a cache of all 250 event numbers and one row per event in use,
// in the order shown.
class EventList {
 public:
  EventList();

  // Rebuilds the cache and rows from the event file and sorts them: newest first
  // when date_order, else as last sorted. A damaged record throws after the records
  // before it were listed.
  void Open(const EventStore& store, UserDialogs& dialogs, bool date_order);

  const ListEntry& Entry(int n) const;
  const std::vector<EventListRow>& Rows() const { return rows_; }
  bool Full() const { return rows_.size() >= static_cast<std::size_t>(kMaxEvents); }
  // Position of event n among the rows; none when it has no row.
  std::optional<std::size_t> RowOf(int n) const;
  // The numbers given, in the order their rows are shown; numbers without a row last.
  std::vector<int> InListOrder(std::vector<int> numbers) const;

  // A column header clicked: the same column again reverses the order, another
  // column sorts ascending. "Date" sorts by RevDate.
  void ClickColumn(EventListColumn column);
  void SortNewestFirst();
  EventListColumn SortColumn() const { return sort_column_; }
  bool SortAscending() const { return sort_ascending_; }

  // The event that lists n among its components; none when n is no component.
  std::optional<int> MultiComponent(int n) const;
  // Forgets slot n and its row after it was deleted.
  void Remove(int n);
  // The lowest free event number; none when every number is in use.
  std::optional<int> FreeNumber() const;

 private:
  ListEntry& MutableEntry(int n);
  void Sort();

  std::array<ListEntry, kMaxEvents> entries_{};
  std::vector<EventListRow> rows_;
  EventListColumn sort_column_ = EventListColumn::kNo;
  bool sort_ascending_ = true;
};

// The scoring-method column: "Im", "Pb", "Pc", "Xm", "Pl", "Ag" or blank.
std::string ScoringMethodCode(int method);
// yyyymmdd of a "dd/mm/yyyy" date; blank when it is not a valid date.
std::string RevDate(const std::string& date);

}  // namespace pontaro
