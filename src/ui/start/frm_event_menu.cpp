/*
 * Builds the event menu as one column of buttons; most of them only re-emit a request signal for
 * the window controller, while the two Swiss round buttons do their work here. Refresh reads the
 * current event from the program's store and sets the title, the unit-scoring caption, which
 * buttons are enabled and whether the Swiss buttons show. It runs once at construction and again
 * whenever the program, not the window system, shows the menu. The draw buttons run their draw
 * inside ErrorTrap and hand the result to ShowDraw, which shows a message only when a round was
 * drawn.
 */
#include "ui/start/frm_event_menu.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <iterator>

#include "events/event_menu.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "swiss/swiss_rounds.h"

namespace pontaro {

frmEventMenu::frmEventMenu(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmEventMenu"), parent) {
  // The layout and every button are parented to the menu, so Qt deletes them with the window.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(60, 20, 60, 20);
  layout->setSpacing(8);
  // In a vertical layout a strut sets the minimum width, so each stacked button is at least
  // kMenuButtonWidth (240) wide.
  layout->addStrut(kMenuButtonWidth);
  cmdEventDetails_ = AddButton(layout, "cmdEventDetails", QStringLiteral("Event &Details"));
  cmdPlayerNames_ = AddButton(layout, "cmdPlayerNames", QStringLiteral("Player &Names"));
  cmdSeatingLineup_ = AddButton(layout, "cmdSeatingLineup", QStringLiteral("Seating &Lineup"));
  cmdSelectMovement_ = AddButton(layout, "cmdSelectMovement", QStringLiteral("Select &Movement"));
  cmdMultiSessionLinks_ =
      AddButton(layout, "cmdMultiSessionLinks", QStringLiteral("Multi&Session Links"));
  cmdEnterScores_ = AddButton(layout, "cmdEnterScores", QStringLiteral("&Enter Scores"));
  // The caption starts empty; Refresh sets it from the program's bridge unit each time the menu is
  // refreshed.
  cmdBridgeUnit_ = AddButton(layout, "cmdBridgeUnit", QString());
  cmdProperties_ = AddButton(layout, "cmdProperties", QStringLiteral("&Properties"));
  cmdReports_ = AddButton(layout, "cmdReports", QStringLiteral("&Reports"));
  cmdDrawNextRound_ = AddButton(layout, "cmdDrawNextRound", QStringLiteral("Draw Next R&ound"));
  cmdRedrawRound_ = AddButton(layout, "cmdRedrawRound", QStringLiteral("Redraw Round"));
  // The menu has these two, but never shows them.
  cmdAssignments_ = AddButton(layout, "cmdAssignments", QStringLiteral("Assignments"));
  // Hidden, but still wired to their signals below, and left out of the tab chain.
  cmdAssignments_->hide();
  cmdMatchResults_ = AddButton(layout, "cmdMatchResults", QStringLiteral("Match Results"));
  cmdMatchResults_->hide();
  layout->addSpacing(8);
  cmdExitEvent_ = AddButton(layout, "cmdExitEvent", QStringLiteral("E&xit Event"));

  // Only the twelve buttons that can be seen take part in the Tab order; Assignments and Match
  // Results are not in it.
  QWidget* order[] = {cmdEventDetails_,   cmdPlayerNames_,       cmdSeatingLineup_,
                      cmdSelectMovement_, cmdMultiSessionLinks_, cmdEnterScores_,
                      cmdBridgeUnit_,     cmdProperties_,        cmdReports_,
                      cmdDrawNextRound_,  cmdRedrawRound_,       cmdExitEvent_};
  // Each button is linked to the next: with twelve entries i runs from 1 to 11, giving eleven
  // links from Event Details down to Exit Event.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // Each pair is a button and the signal its click re-emits; Draw Next Round and Redraw Round are
  // missing here because they are handled in this file.
  const std::pair<QPushButton*, void (frmEventMenu::*)()> requests[] = {
      {cmdEventDetails_, &frmEventMenu::eventDetailsRequested},
      {cmdPlayerNames_, &frmEventMenu::playerNamesRequested},
      {cmdSeatingLineup_, &frmEventMenu::seatingLineupRequested},
      {cmdSelectMovement_, &frmEventMenu::selectMovementRequested},
      {cmdMultiSessionLinks_, &frmEventMenu::multiSessionLinksRequested},
      {cmdEnterScores_, &frmEventMenu::enterScoresRequested},
      {cmdBridgeUnit_, &frmEventMenu::unitScoringRequested},
      {cmdProperties_, &frmEventMenu::propertiesRequested},
      {cmdReports_, &frmEventMenu::reportsRequested},
      {cmdAssignments_, &frmEventMenu::assignmentsRequested},
      {cmdMatchResults_, &frmEventMenu::matchResultsRequested},
      {cmdExitEvent_, &frmEventMenu::exitEventRequested},
  };
  // clicked carries a bool, and Qt drops the extra argument when connecting to these signals that
  // take none.
  for (const auto& [button, request] : requests)
    connect(button, &QPushButton::clicked, this, request);
  connect(cmdDrawNextRound_, &QPushButton::clicked, this, [this] {
    Program& p = this->program();
    std::optional<SwissRound> drawn;
    // drawn is set only if DrawNextSwissRound returns; otherwise it stays empty and ShowDraw shows
    // nothing.
    ErrorTrap(p.dialogs, {"cmdDrawNextRound_Click", OwnerKind::Form, "frmEventMenu"},
              [&] { drawn = DrawNextSwissRound(p, p.store.CurrentEvent()); });
    ShowDraw(drawn);
  });
  connect(cmdRedrawRound_, &QPushButton::clicked, this, [this] {
    Program& p = this->program();
    std::optional<SwissRound> drawn;
    // Same pattern as the draw: drawn stays empty unless RedrawSwissRound returns a round.
    ErrorTrap(p.dialogs, {"cmdRedrawRound_Click", OwnerKind::Form, "frmEventMenu"},
              [&] { drawn = RedrawSwissRound(p, p.store.CurrentEvent()); });
    ShowDraw(drawn);
  });

  // Sets the captions and enabled states before the menu is first shown.
  Refresh();
}

void frmEventMenu::Refresh() {
  setWindowTitle(ToQString(program().window_title));
  // The caption is the bridge unit's caption with " Scoring" after it, so it follows the program's
  // current setting on every refresh.
  cmdBridgeUnit_->setText(ToCaption(program().bridge_unit) + QStringLiteral(" Scoring"));

  // Event number 0 stands for no open event.
  const int current = program().store.CurrentEvent();
  // No event open: nothing to work on but the way back.
  const EventMenuButtons enabled = current != 0
                                       ? EnabledEventMenuButtons(program().store.Events(current))
                                       : EventMenuButtons{.event_details = false};
  cmdEventDetails_->setEnabled(enabled.event_details);
  cmdPlayerNames_->setEnabled(enabled.player_names);
  cmdSeatingLineup_->setEnabled(enabled.seating_lineup);
  cmdSelectMovement_->setEnabled(enabled.select_movement);
  cmdMultiSessionLinks_->setEnabled(enabled.multisession_links);
  cmdEnterScores_->setEnabled(enabled.enter_scores);
  cmdBridgeUnit_->setEnabled(enabled.unit_scoring);
  cmdProperties_->setEnabled(enabled.properties);
  cmdReports_->setEnabled(enabled.reports);
  cmdExitEvent_->setEnabled(enabled.exit_event);
  // The short-circuit means Events is never asked for event 0; with no event the Swiss buttons are
  // hidden.
  const bool swiss = current != 0 && program().store.Events(current).EventKind == kKindSwiss;
  // Visibility, not enablement, is used, so events that are not Swiss never see these two buttons.
  cmdDrawNextRound_->setVisible(swiss);
  cmdRedrawRound_->setVisible(swiss);
}

void frmEventMenu::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, such as restoring from the taskbar; only
  // a show by the program re-reads the event.
  if (!event->spontaneous()) Refresh();
  ProgramScreen::showEvent(event);
}

void frmEventMenu::ShowDraw(const std::optional<SwissRound>& drawn) {
  // An empty optional shows nothing; a drawn round is turned into message text by
  // SwissDrawnMessage.
  if (drawn) program().dialogs.Message(SwissDrawnMessage(*drawn));
}

}  // namespace pontaro
