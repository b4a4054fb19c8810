/*
 * Carries out the event list's commands on the program's store, dialogs, settings and log:
 * opening, creating, retrieving, deleting, combining, printing and checking membership. Decisions
 * are mostly made from the cached ListEntry values in EventList rather than from records. Changes
 * go through EventStore, and the list is then updated with Remove or rebuilt with OpenEventList.
 * Combining runs CombineSelectedEvents, MultiValid (gathers components and totals),
 * ValidComponents, a confirmation, CombineEvents and a reopening of the list. Retrieving a control
 * event reruns ValidComponents with check_all off.
 */
#include "events/event_list_actions.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/current_event.h"
#include "base/daily_log.h"
#include "base/text.h"
#include "events/event_create.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

constexpr const char* kEventListSection = "EventList";
constexpr const char* kDateOrderKey = "chkDateOrder";
// Upper limit on tables for a control event, the last check in ValidComponents.
constexpr int kMaxTables = 500;

std::string Number(int n) {
  return std::to_string(n);
}

bool Contains(const std::array<uint8_t, kMaxComponents>& components, int n) {
  return std::find(components.begin(), components.end(), n) != components.end();
}

bool ValidNumber(int n) {
  return n >= 1 && n <= kMaxEvents;
}

}  // namespace

bool DateOrderChosen(SettingsStore& settings) {
  // Stored under the "TS" area with default "0"; only a trimmed "1" counts as set.
  return Trim(settings.Get("TS", kEventListSection, kDateOrderKey, "0")) == "1";
}

void StoreDateOrder(SettingsStore& settings, bool newest_first) {
  settings.Set("TS", kEventListSection, kDateOrderKey, newest_first ? "1" : "0");
}

void OpenEventList(Program& program, EventList& list) {
  program.window_title.clear();
  program.report_header.clear();
  list.Open(program.store, program.dialogs, DateOrderChosen(program.settings));
}

std::optional<int> CreateNewEvent(Program& program, const EventList& list) {
  std::optional<int> created;
  // CreateEvent is not tried on a full list, and a list with room whose CreateEvent returns none
  // gets the same "list is full" message. Only a created event is logged.
  if (!list.Full()) created = CreateEvent(program);
  if (!created) {
    program.dialogs.Message(kEventListFullText);
    return std::nullopt;
  }
  AppendLog(program.paths.log_file, program.clock, "Created Event " + Number(*created));
  return created;
}

bool RetrieveEvent(Program& program, const EventList& list, int n) {
  EventRecord& event = program.store.Events(n);
  // The store's copy of event n is overwritten by the file's record before anything else.
  event = program.store.ReadEventRecord(n);
  if (event.IsControlEvent()) {
    const ListEntry& entry = list.Entry(n);
    const int former_teams = event.Teams;
    // Components may have changed size since the event was combined.
    if (event.Teams != entry.teams) {
      event.Teams = static_cast<int16_t>(entry.teams);
      program.store.WriteEventRecord(n, event);
    }
    // ComponentCount is capped at the array size; the numbers themselves come from the list cache,
    // which Open copied from this record.
    const int count = std::min<int>(event.ComponentCount, kMaxComponents);
    const std::vector<int> components(entry.components.begin(), entry.components.begin() + count);
    if (!ValidComponents(program, list, false, components, event.EventKind, event.Sessions,
                         former_teams)) {
      return false;
    }
  }
  // Loading and logging happen only after a control event passes the checks; a refused one stays
  // read into the store but is not loaded.
  LoadNewEvent(program, n);
  AppendLog(program.paths.log_file, program.clock, "Retrieved Event " + Number(n));
  return true;
}

std::optional<int> RetrieveSelectedEvent(Program& program, const EventList& list,
                                         const std::vector<int>& selected) {
  if (selected.empty()) {
    program.dialogs.Message(kSelectEventText);
    return std::nullopt;
  }
  // back() is the number shown lowest; a selected number with no row sorts after all rows and
  // would be the one chosen.
  const int n = list.InListOrder(selected).back();
  if (!RetrieveEvent(program, list, n)) return std::nullopt;
  return n;
}

void DeleteEvent(Program& program, EventList& list, int n) {
  EventStore& store = program.store;
  const ListEntry& entry = list.Entry(n);
  // The cached kind decides, so the list must reflect the file; free slots go straight to
  // deletion.
  if (entry.slot != 0 && entry.kind == kKindMultiSession) {
    // Its sessions' links go with it; the components keep their results.
    store.LoadEvent(n);
    const EventRecord& event = store.Events(n);
    // Components(i) is 1-based; each component's LinksSet is cleared in the store's copy of that
    // event.
    for (int i = 1; i <= event.ComponentCount; ++i) store.Events(event.Components(i)).LinksSet = 0;
    store.BackupEvent(n);
  }
  store.DeleteSlot(n);
  list.Remove(n);
  // A freed slot must not be saved back as the current event.
  if (store.CurrentEvent() == n) store.SetCurrentEvent(0);
}

int DeleteSelectedEvents(Program& program, EventList& list, const std::vector<int>& selected) {
  if (selected.empty()) {
    program.dialogs.Message(kSelectEventText);
    return 0;
  }
  std::vector<int> numbers = list.InListOrder(selected);
  // Reversing the list order works from the bottom row up: selected rows 2, 5 and 7 are handled as
  // 7, 5, 2.
  std::reverse(numbers.begin(), numbers.end());
  int deleted = 0;
  for (const int n : numbers) {
    // The first event still owned by a control event ends the whole loop, while a declined
    // confirmation skips only that event. Remove clears a deleted control event's components, so
    // components listed after their owner can be deleted in the same pass.
    if (const std::optional<int> owner = list.MultiComponent(n)) {
      program.dialogs.Message("Cannot delete Event " + Number(n) + " as it is used by Event " +
                              Number(*owner));
      break;
    }
    if (program.dialogs.Ask("Confirm you want to delete Event " + Number(n) + "?", true) ==
        Answer::Yes) {
      DeleteEvent(program, list, n);
      ++deleted;
    }
  }
  return deleted;
}

bool ValidComponents(Program& program, const EventList& list, bool check_all,
                     const std::vector<int>& components, int kind, int sessions, int teams) {
  UserDialogs& dialogs = program.dialogs;
  // Checks run in a fixed order and stop at the first refusal: existence, membership elsewhere,
  // equal sessions, session coverage, then the table count.
  for (const int c : components) {
    if (!ValidNumber(c) || list.Entry(c).slot == 0) {
      dialogs.Message("Component Event no longer exists");
      return false;
    }
  }
  // Retrieval passes check_all false, because a multi-session event being retrieved lists its own
  // components and would find itself as owner here.
  if (check_all) {
    for (const int c : components) {
      for (int j = 1; j <= kMaxEvents; ++j) {
        const ListEntry& owner = list.Entry(j);
        if (owner.slot != 0 && owner.kind == kKindMultiSession && Contains(owner.components, c)) {
          dialogs.Message("Error - Event " + Number(c) + " already part of Multisession Event " +
                          Number(j));
          return false;
        }
      }
    }
  }
  if (kind == kKindMultiSection && !components.empty()) {
    // Every component of a multi-section event must share the first component's session number.
    const int session = list.Entry(components.front()).session;
    for (const int c : components) {
      if (list.Entry(c).session != session) {
        dialogs.Message("MultiSection Event must have identical Session numbers");
        return false;
      }
    }
  }
  if (kind == kKindMultiSession) {
    // sessions is the highest component session in MultiValid, or the record's Sessions on
    // retrieval.
    if (sessions < 2) {
      dialogs.Message("Multisession Event must have more than one Session");
      return false;
    }
    std::array<bool, kMaxSessions + 1> present{};
    std::array<int, kMaxSessions + 1> session_teams{};
    for (const int c : components) {
      const ListEntry& entry = list.Entry(c);
      // Sessions above kMaxSessions refuse the event; sessions below 1 are ignored and do not
      // count as present.
      if (entry.session > kMaxSessions) {
        dialogs.Message("MultiSession Event Session > " + Number(kMaxSessions));
        return false;
      }
      if (entry.session < 1) continue;
      present[static_cast<std::size_t>(entry.session)] = true;
      session_teams[static_cast<std::size_t>(entry.session)] += entry.teams;
    }
    // Every session from 1 to sessions needs a component: sessions 1, 1 and 3 with sessions = 3
    // leave session 2 absent and are refused.
    for (int s = 1; s <= std::min(sessions, kMaxSessions); ++s) {
      if (!present[static_cast<std::size_t>(s)]) {
        dialogs.Message("Multisession Event must have consecutive Sessions 1,2...");
        return false;
      }
    }
    if (check_all) {
      // Only a warning: tables that differ from session 1 show one message and do not refuse the
      // event.
      for (int s = 2; s <= std::min(sessions, kMaxSessions); ++s) {
        if (session_teams[static_cast<std::size_t>(s)] != session_teams[1]) {
          dialogs.Message("Warning - Different number of tables in each Session?");
          break;
        }
      }
    }
  }
  if (teams == 0) {
    dialogs.Message("Error - Number of Tables = 0 ");
    return false;
  }
  if (teams > kMaxTables) {
    dialogs.Message("Error - Number of Tables > " + Number(kMaxTables));
    return false;
  }
  return true;
}

int CombineEvents(Program& program, const EventList& list, const std::vector<int>& components,
                  int kind, int sessions, int teams, int boards) {
  const std::optional<int> free = list.FreeNumber();
  // CombineSelectedEvents turns away a full list before this point, so a missing free number here
  // is raised as a program error instead of a user message.
  if (!free || components.empty() || components.size() > kMaxComponents) {
    throw ProgramError(kErrorInvalidCall, "No room for a combined event");
  }
  const int n = *free;
  // Club, contact, name, date and scoring settings of the new record come from the first component
  // only.
  const EventRecord first = program.store.ReadEventRecord(components.front());

  EventRecord event;
  int i = 0;
  // Components(i) is 1-based, so the numbers fill places 1 to components.size() in the given
  // order.
  for (const int c : components) event.Components(++i) = static_cast<uint8_t>(c);

  event.BridgeWebsClub = first.BridgeWebsClub;
  event.BridgeWebsCode = first.BridgeWebsCode;
  event.ClubNumber = first.ClubNumber;
  event.ClubName = first.ClubName;
  event.ContactEmail = first.ContactEmail;
  event.ContactName = first.ContactName;
  event.ContactPhone = first.ContactPhone;
  event.Country = first.Country;
  event.Director = first.Director;
  event.StratLowestAward = first.StratLowestAward;
  event.StratTopAward = first.StratTopAward;
  event.StratPercentOfField = first.StratPercentOfField;
  event.ChargeCode = first.ChargeCode;
  event.EventDate = first.EventDate;
  event.EventName = first.EventName;
  event.EventCode = first.EventCode;
  event.RoundUpQuarter = first.RoundUpQuarter;
  event.BluePointed = first.BluePointed;
  event.ClubFactor = first.ClubFactor;
  event.MPScale = first.MPScale;
  event.Scorer = first.Scorer;
  event.ScoringMethod = first.ScoringMethod;
  event.Stratified = first.Stratified;
  event.ButlerDrops = first.ButlerDrops;
  event.CapMax = first.CapMax;
  event.CapMin = first.CapMin;
  event.FactorImps = first.FactorImps;
  event.NoVPConversion = first.NoVPConversion;
  event.SingleMatch = first.SingleMatch;
  event.VPBoardsPerMatch = first.VPBoardsPerMatch;
  event.VPScale = first.VPScale;

  event.EventKind = static_cast<uint8_t>(kind);
  event.ComponentCount = static_cast<uint8_t>(components.size());
  event.Sessions = static_cast<uint8_t>(sessions);
  event.Teams = static_cast<int16_t>(teams);
  event.HighBoard = static_cast<int16_t>(boards);
  // With LowBoard 1 and HighBoard set to the board total, HighBoard - LowBoard + 1 gives that
  // total back, as Open computes it.
  event.LowBoard = 1;
  event.MaxPlayers = 4;
  event.DeductGreenAwards = kTrue;
  event.UseTeamNames = kTrue;
  event.TeamStratLevel.Fill("A");
  event.TeamNames.Fill(" ");
  event.TeamCategory.Fill("    ");
  if (kind == kKindMultiSession) {
    event.Session = 0;
    // More components than sessions means some session has several sections: 3 components over 2
    // sessions give "Multi", while 2 over 2 keep the first component's section name.
    const bool several_sections = static_cast<int>(components.size()) > sessions;
    event.SectionName = several_sections ? "Multi" : first.SectionName;
  } else {
    event.Session = first.Session;
    event.SectionName = "Multi";
  }
  // A nonzero SlotNumber is what makes the slot count as used when the list is read.
  event.SlotNumber = static_cast<int16_t>(n);
  // The control event has no results of its own; its components keep theirs.
  program.store.WriteEventRecord(n, event);
  return n;
}

std::optional<int> MultiValid(Program& program, EventList& list, const std::vector<int>& selected,
                              int kind) {
  UserDialogs& dialogs = program.dialogs;
  std::vector<int> components;
  std::string selected_text;
  int rows = 0;
  // Each selected event counts as one row, even when it contributes several components.
  for (const int d : selected) {
    const ListEntry& entry = list.Entry(d);
    if (entry.kind == kKindMultiSession) {
      dialogs.Message("MultiSession Events may not be combined");
      return std::nullopt;
    }
    std::vector<int> offered;
    if (entry.kind == kKindMultiSection) {
      // A multi-section event contributes its components instead of itself; its empty places, 0,
      // are skipped below.
      offered.assign(entry.components.begin(), entry.components.end());
    } else {
      offered.push_back(d);
    }
    for (const int x : offered) {
      // Duplicates are dropped, so two selections sharing a component add it once.
      if (x <= 0 || std::find(components.begin(), components.end(), x) != components.end()) {
        continue;
      }
      if (components.size() == kMaxComponents) {
        dialogs.Message("Max " + Number(kMaxComponents) + " Combined EventNos");
        return std::nullopt;
      }
      components.push_back(x);
    }
    selected_text += Number(d) + " ";
    ++rows;
  }
  // Counted per selected event, so one multi-section event alone is refused whatever its component
  // count.
  if (rows < 2) {
    dialogs.Message("Please select more than one Event Record");
    return std::nullopt;
  }

  int sessions = 1;
  int teams = 0;
  int boards = 0;
  if (kind == kKindMultiSection) {
    // Multi-section totals: tables add up, and boards take the largest component's count.
    for (const int c : components) {
      boards = std::max(boards, list.Entry(c).boards);
      teams += list.Entry(c).teams;
    }
  } else {
    // Any other kind is totalled per session as in EventList::Open. sessions ends as the highest
    // component session, e.g. components in sessions 1, 1 and 2 give 2.
    sessions = 0;
    std::array<int, kMaxSessions + 1> session_teams{};
    std::array<int, kMaxSessions + 1> session_boards{};
    for (const int c : components) {
      const ListEntry& entry = list.Entry(c);
      sessions = std::max(sessions, entry.session);
      // Sessions out of range are refused by ValidComponents below.
      if (entry.session < 1 || entry.session > kMaxSessions) continue;
      const auto s = static_cast<std::size_t>(entry.session);
      session_boards[s] = std::max(session_boards[s], entry.boards);
      session_teams[s] += entry.teams;
    }
    for (int s = 1; s <= std::min(sessions, kMaxSessions); ++s) {
      boards += session_boards[static_cast<std::size_t>(s)];
      teams = std::max(teams, session_teams[static_cast<std::size_t>(s)]);
    }
  }

  // check_all is on, so events already in a multi-session event are refused and unequal sessions
  // are warned about.
  if (!ValidComponents(program, list, true, components, kind, sessions, teams)) {
    return std::nullopt;
  }
  // The question defaults to no; nothing is written unless the user answers yes.
  if (dialogs.Ask("Combine Events " + selected_text + "?", false) != Answer::Yes) {
    return std::nullopt;
  }
  const int n = CombineEvents(program, list, components, kind, sessions, teams, boards);
  // Reopened so the new control event gets its entry, derived totals and row.
  OpenEventList(program, list);
  dialogs.Message("Combined to Multi-Event " + Number(n));
  return n;
}

std::optional<int> CombineSelectedEvents(Program& program, EventList& list,
                                         const std::vector<int>& selected, int kind) {
  // CombineEvents needs a free number and throws without one, so a full list is turned away here
  // with a message.
  if (list.Full()) {
    program.dialogs.Message(kEventListFullText);
    return std::nullopt;
  }
  return MultiValid(program, list, selected, kind);
}

GridModel EventListGrid(const EventList& list) {
  GridModel grid;
  // The count and headers stop before RevDate, the last column, so the hidden sort key is never
  // printed.
  grid.alignments.assign(kEventListShownColumns, GridAlign::Left);
  grid.AddRow({kEventListHeaders.begin(), kEventListHeaders.begin() + kEventListShownColumns});
  for (const EventListRow& row : list.Rows()) {
    grid.AddRow({row.cells.begin(), row.cells.begin() + kEventListShownColumns});
  }
  return grid;
}

bool MultiPart(const EventStore& store, int n) {
  bool found = false;
  // Unlike MultiComponent, this reads the event file instead of the list cache and skips record n
  // itself; returning false ends the scan at the first match.
  store.ScanEvents([&](int i, const EventRecord& record) {
    if (i != n && std::find(record.Components.begin(), record.Components.end(), n) !=
                      record.Components.end()) {
      found = true;
    }
    return !found;
  });
  return found;
}

}  // namespace pontaro
