/*
 * Builds and keeps the event list: one ListEntry per event number, read from the event file when
 * the list opens, and one display row of text cells per event in use. Open fills the entries
 * first, then derives the table and board totals of control events from their components' entries,
 * then formats the rows and sorts them. Sorting is a stable, case-insensitive text sort on one
 * column. The column and direction are kept in sort_column_ and sort_ascending_ across reopenings,
 * which is why numbers are space-padded and dates get a yyyymmdd sort key. Remove keeps entries
 * and rows in step after a deletion.
 */
#include "events/event_list.h"

#include <algorithm>
#include <exception>

#include "base/dates.h"
#include "base/scoring_methods.h"
#include "base/text.h"
#include "events/event_list_fields.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

// Numbers are padded so that the list's text sort puts them in numeric order.
std::string RightAligned(int value, std::size_t width) {
  // A value wider than width is returned whole, never cut: RightAligned(7, 3) gives "  7" and
  // RightAligned(1234, 3) gives "1234". A space sorts before every digit, so "  9" comes before "
  // 10".
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// What a row shows of a record beyond the cache.
struct RecordSummary {
  int number = 0;
  std::string name;
  std::string date;
  int session = 0;
  std::string section;
  int low_board = 0;
  int high_board = 0;
  int method = 0;
  bool uploaded = false;
  bool results_written = false;
};

// Event numbers are 1-based, so 0, an empty component place, fails this test.
bool ValidNumber(int n) {
  return n >= 1 && n <= kMaxEvents;
}

}  // namespace

// Several methods share one code, and any value outside the listed enumerators gives a blank cell.
std::string ScoringMethodCode(int method) {
  using enum ScoringMethod;
  switch (static_cast<ScoringMethod>(method)) {
    case Imps:
    case Teamof8ImpAdd:
      return "Im";
    case PointABoard:
      return "Pb";
    case Pachabo:
    case PachaboPre2015:
      return "Pc";
    case Teamof8XImps:
      return "Xm";
    case Lederer:
      return "Pl";
    case Aggregate:
    case Teamof8AddImps:
    case Teamof8AddModifiedImps:
    case Teamof8Add:
      return "Ag";
    default:
      return "";
  }
}

std::string RevDate(const std::string& date) {
  // Year, month and day in that order, so a text comparison of two results follows the calendar.
  if (!DateToDays(date)) return "";
  return UYear(date) + UMonth(date) + UDay(date);
}

EventList::EventList() {
  entries_.fill(ListEntry{});
}

const ListEntry& EventList::Entry(int n) const {
  // entries_ is 0-based, so event n lives at index n - 1.
  if (!ValidNumber(n)) throw ProgramError(kErrorSubscript, "Subscript out of range");
  return entries_[static_cast<std::size_t>(n - 1)];
}

ListEntry& EventList::MutableEntry(int n) {
  // Reuses the const Entry, and with it its range check.
  return const_cast<ListEntry&>(static_cast<const EventList*>(this)->Entry(n));
}

void EventList::Open(const EventStore& store, UserDialogs& dialogs, bool date_order) {
  // Clearing both the cache and the rows means numbers freed since the last opening read as free
  // and have no row.
  entries_.fill(ListEntry{});
  rows_.clear();

  std::vector<RecordSummary> in_use;
  std::exception_ptr failure;
  try {
    ScanListedFields(store, [&](int n, const EventRecord& record) {
      ListEntry& entry = MutableEntry(n);
      entry.slot = record.SlotNumber;
      // A free slot keeps the defaults from the fill above and gets no row; returning true lets
      // the scan go on.
      if (record.SlotNumber == 0) return true;
      entry.teams = record.Teams;
      entry.kind = record.EventKind;
      entry.session = record.Session;
      entry.rounds = record.Rounds;
      // Boards 1 to 24 give 24. Control events have these values replaced by derived totals below.
      entry.boards = record.HighBoard - record.LowBoard + 1;
      if (record.IsControlEvent()) {
        // Only control events copy their component numbers; other entries keep zeros.
        std::copy(record.Components.begin(), record.Components.end(), entry.components.begin());
      }
      in_use.push_back({n, Trim(record.EventName), record.EventDate, record.Session,
                        Trim(record.SectionName), record.LowBoard, record.HighBoard,
                        record.ScoringMethod, record.BridgeWebsUploaded != 0,
                        record.ResultsFileWritten != 0});
      return true;
    });
  } catch (...) {
    // What was read before the damaged record is still listed.
    failure = std::current_exception();
  }

  // Control events show the totals of their components, which all had to be read first.
  for (const RecordSummary& summary : in_use) {
    ListEntry& entry = MutableEntry(summary.number);
    if (entry.kind != kKindMultiSection && entry.kind != kKindMultiSession) continue;
    // Reset because the scan stored the control record's own Teams and board range here.
    entry.teams = 0;
    entry.boards = 0;
    // Indexed directly by session number 1..kMaxSessions; index 0 is unused.
    std::array<int, kMaxSessions + 1> session_teams{};
    std::array<int, kMaxSessions + 1> session_boards{};
    for (const uint8_t x : entry.components) {
      // Empty places and components whose slot is free add nothing.
      if (!ValidNumber(x) || Entry(x).slot == 0) continue;
      const ListEntry& component = Entry(x);
      if (entry.kind == kKindMultiSection) {
        entry.teams += component.teams;
        entry.boards = std::max(entry.boards, component.boards);
        continue;
      }
      // A session above kMaxSessions would index past the arrays, so it is reported and skipped; a
      // session below 1 is skipped silently.
      if (component.session > kMaxSessions) {
        dialogs.Message("Multisession has invalid Session in Event " + std::to_string(x));
        continue;
      }
      if (component.session < 1) continue;
      const auto s = static_cast<std::size_t>(component.session);
      session_teams[s] += component.teams;
      session_boards[s] = std::max(session_boards[s], component.boards);
    }
    if (entry.kind == kKindMultiSession) {
      // Session 1 with sections of 6 and 5 tables on 24 boards and session 2 with 10 tables on 27
      // boards give per-session 11/24 and 10/27. Boards then add up across sessions and tables
      // take the maximum, giving 11 tables and 51 boards.
      for (std::size_t s = 1; s <= kMaxSessions; ++s) {
        entry.boards += session_boards[s];
        entry.teams = std::max(entry.teams, session_teams[s]);
      }
    }
  }

  for (const RecordSummary& summary : in_use) {
    const ListEntry& entry = Entry(summary.number);
    const bool control = entry.kind == kKindMultiSection || entry.kind == kKindMultiSession;
    EventListRow row;
    row.number = summary.number;
    auto cell = [&row](EventListColumn column) -> std::string& {
      return row.cells[static_cast<std::size_t>(column)];
    };
    // Right-aligned widths make the text sort order the number, table and round columns
    // numerically.
    cell(EventListColumn::kNo) = RightAligned(summary.number, 3);
    cell(EventListColumn::kEventName) = summary.name;
    cell(EventListColumn::kDate) = ShortDate(summary.date);
    cell(EventListColumn::kSess) =
        entry.kind == kKindMultiSession ? "M" : std::to_string(summary.session);
    cell(EventListColumn::kSect) = summary.section;
    cell(EventListColumn::kTb) = RightAligned(entry.teams, 4);
    if (control) {
      // Control events show their board total and component numbers, each followed by a space,
      // e.g. "3 4 7 ", with Rd left blank. Other events show a range such as " 1 - 24".
      cell(EventListColumn::kBrds) = std::to_string(entry.boards);
      for (const uint8_t x : entry.components) {
        if (x != 0) cell(EventListColumn::kComponents) += std::to_string(x) + " ";
      }
    } else {
      cell(EventListColumn::kRd) = RightAligned(entry.rounds, 2);
      cell(EventListColumn::kBrds) =
          RightAligned(summary.low_board, 2) + " - " + RightAligned(summary.high_board, 2);
    }
    cell(EventListColumn::kSc) = ScoringMethodCode(summary.method);
    // "P" when a results file was written and "B" when uploaded, giving "PB", "P", "B" or blank.
    cell(EventListColumn::kUpl) =
        std::string(summary.results_written ? "P" : "") + (summary.uploaded ? "B" : "");
    cell(EventListColumn::kRevDate) = RevDate(summary.date);
    rows_.push_back(std::move(row));
  }

  // Without date order, the column and direction last used by this object are reused.
  if (date_order) {
    SortNewestFirst();
  } else {
    Sort();
  }
  // Rethrown only after the rows read so far are built and sorted, so the caller still has a
  // partial list.
  if (failure) std::rethrow_exception(failure);
}

std::optional<std::size_t> EventList::RowOf(int n) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].number == n) return i;
  }
  return std::nullopt;
}

std::vector<int> EventList::InListOrder(std::vector<int> numbers) const {
  std::stable_sort(numbers.begin(), numbers.end(), [this](int a, int b) {
    // Numbers without a row rank as rows_.size(), after every shown row. The stable sort keeps
    // equal ranks, such as duplicates or several missing numbers, in the given order.
    return RowOf(a).value_or(rows_.size()) < RowOf(b).value_or(rows_.size());
  });
  return numbers;
}

void EventList::ClickColumn(EventListColumn column) {
  // RevDate and Date are treated as one column, so clicking either toggles the same state.
  if (column == EventListColumn::kRevDate) column = EventListColumn::kDate;
  sort_ascending_ = column == sort_column_ ? !sort_ascending_ : true;
  sort_column_ = column;
  Sort();
}

void EventList::SortNewestFirst() {
  sort_column_ = EventListColumn::kDate;
  sort_ascending_ = false;
  Sort();
}

void EventList::Sort() {
  // Date cells use a short form that does not sort by time, so Date sorts on the hidden yyyymmdd
  // cell. Blank invalid dates come first ascending and last when newest first.
  const EventListColumn key =
      sort_column_ == EventListColumn::kDate ? EventListColumn::kRevDate : sort_column_;
  // The list sorts its texts as the user reads them: without regard to case.
  auto text = [key](const EventListRow& row) { return ToLower(row.Cell(key)); };
  std::stable_sort(rows_.begin(), rows_.end(), [&](const EventListRow& a, const EventListRow& b) {
    // Descending swaps the arguments instead of negating the test, so equal keys still compare
    // false and keep the order of the previous sort as a tie-breaker.
    return sort_ascending_ ? text(a) < text(b) : text(b) < text(a);
  });
}

std::optional<int> EventList::MultiComponent(int n) const {
  // Every entry is scanned, free ones included, and the lowest owner number is returned.
  for (int owner = 1; owner <= kMaxEvents; ++owner) {
    const auto& components = Entry(owner).components;
    if (std::find(components.begin(), components.end(), n) != components.end()) return owner;
  }
  return std::nullopt;
}

void EventList::Remove(int n) {
  ListEntry& entry = MutableEntry(n);
  // Clearing the components too stops MultiComponent from reporting the deleted event as an owner,
  // so its components become deletable.
  entry.slot = 0;
  entry.components.fill(0);
  if (const auto row = RowOf(n)) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*row));
}

std::optional<int> EventList::FreeNumber() const {
  // Only the cache is consulted, so the answer is as current as the last Open or Remove.
  for (int n = 1; n <= kMaxEvents; ++n) {
    if (Entry(n).slot == 0) return n;
  }
  return std::nullopt;
}

}  // namespace pontaro
