/*
 * Decides which event-menu buttons an event enables. Most follow whether its kind has a movement
 * (is not kKindNoMovement); movement selection needs a non-control event, and links need a
 * multisession event.
 */
#include "events/event_menu.h"

namespace pontaro {

EventMenuButtons EnabledEventMenuButtons(const EventRecord& event) {
  const bool has_movement = event.EventKind != kKindNoMovement;
  EventMenuButtons buttons;
  buttons.player_names = has_movement;
  buttons.seating_lineup = has_movement;
  buttons.select_movement = !event.IsControlEvent();
  buttons.multisession_links = event.EventKind == kKindMultiSession;
  buttons.enter_scores = has_movement;
  buttons.unit_scoring = has_movement;
  buttons.properties = has_movement;
  buttons.reports = has_movement;
  return buttons;
}

}  // namespace pontaro
