#pragma once

#include "store/event_record.h"

namespace pontaro {

// Which buttons of the event menu an event allows.
struct EventMenuButtons {
  bool event_details = true;
  bool player_names = false;
  bool seating_lineup = false;
  bool select_movement = false;
  bool multisession_links = false;
  bool enter_scores = false;
  bool unit_scoring = false;
  bool properties = false;
  bool reports = false;
  bool exit_event = true;
};

EventMenuButtons EnabledEventMenuButtons(const EventRecord& event);

}  // namespace pontaro
