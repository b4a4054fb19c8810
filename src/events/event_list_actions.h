#pragma once

#include <optional>
#include <vector>

#include "base/program.h"
#include "events/event_list.h"
#include "output/grid_model.h"

namespace pontaro {

// TS/EventList/chkDateOrder: the list opens newest first when set.
bool DateOrderChosen(SettingsStore& settings);
void StoreDateOrder(SettingsStore& settings, bool newest_first);

// Opens the list afresh: the header texts of the last event are cleared, and the
// rows are sorted as the user last chose.
void OpenEventList(Program& program, EventList& list);

// "Create New Event": a new current event in the lowest free slot, logged. None,
// after telling the user, when the list is full. The record is not written.
std::optional<int> CreateNewEvent(Program& program, const EventList& list);

// Reads event n; a control event first gets its team total from the list and its
// components checked. Then loads it with its headers and logs it. False when the
// checks refused it.
bool RetrieveEvent(Program& program, const EventList& list, int n);
// "Retrieve Event" on the selected events (in list order): the lowest row is opened.
std::optional<int> RetrieveSelectedEvent(Program& program, const EventList& list,
                                         const std::vector<int>& selected);

// Frees slot n. A multi-session control event first releases the session links of
// its components; components of a control event stay as single events.
void DeleteEvent(Program& program, EventList& list, int n);
// "Delete Event" on the selected events (in list order), from the bottom up, each
// after confirmation; stops at an event used by a control event. Returns how many
// were deleted.
int DeleteSelectedEvents(Program& program, EventList& list, const std::vector<int>& selected);

// Whether components (in order) may form a control event of kind (9 multi-section,
// 10 multi-session) with the given sessions and teams; the first failure is shown.
// check_all adds the "already part of a multi-session event" test and the warning
// about sessions of different sizes.
bool ValidComponents(Program& program, const EventList& list, bool check_all,
                     const std::vector<int>& components, int kind, int sessions, int teams);

// Writes a new control event of kind over components in the lowest free slot and
// returns its number. Its details come from the first component; only its event
// record is written.
int CombineEvents(Program& program, const EventList& list, const std::vector<int>& components,
                  int kind, int sessions, int teams, int boards);

// Combines the selected events (in list order) into a control event of kind after
// checking them and asking; the list is reopened. The new number, or none when
// refused or not confirmed.
std::optional<int> MultiValid(Program& program, EventList& list, const std::vector<int>& selected,
                              int kind);
// "Merge Sections" (kind 9) and "Combine Sessions" (kind 10): refused on a full list,
// otherwise MultiValid.
std::optional<int> CombineSelectedEvents(Program& program, EventList& list,
                                         const std::vector<int>& selected, int kind);

// "Print Event List": every column but the sort key RevDate, in the list's order, for
// the grid print window.
GridModel EventListGrid(const EventList& list);

// Whether any record of the event file other than n lists n among its components.
bool MultiPart(const EventStore& store, int n);

}  // namespace pontaro
