#pragma once

#include <optional>

#include "swiss/swiss_event.h"
#include "ui/start/program_screen.h"

class QPushButton;

namespace pontaro {

// The menu of the current event. Which buttons are enabled is the event's business
// (EnabledEventMenuButtons); the menu applies it whenever it is shown.
class frmEventMenu : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmEventMenu(Program& program, QWidget* parent = nullptr);

  // Title, unit-button caption and enabled buttons from the current event.
  void Refresh();

 signals:
  void eventDetailsRequested();
  void playerNamesRequested();
  void seatingLineupRequested();
  void selectMovementRequested();
  void multiSessionLinksRequested();
  void enterScoresRequested();
  void unitScoringRequested();
  void propertiesRequested();
  void reportsRequested();
  void assignmentsRequested();
  void matchResultsRequested();
  // Back to the event list.
  void exitEventRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // "Draw Next Round" and "Redraw Round" of a Swiss event: the draw, or why not, in a
  // message.
  void ShowDraw(const std::optional<SwissRound>& drawn);

  QPushButton* cmdEventDetails_;
  QPushButton* cmdPlayerNames_;
  QPushButton* cmdSeatingLineup_;
  QPushButton* cmdSelectMovement_;
  QPushButton* cmdMultiSessionLinks_;
  QPushButton* cmdEnterScores_;
  QPushButton* cmdBridgeUnit_;
  QPushButton* cmdProperties_;
  QPushButton* cmdReports_;
  QPushButton* cmdDrawNextRound_;
  QPushButton* cmdRedrawRound_;
  QPushButton* cmdAssignments_;
  QPushButton* cmdMatchResults_;
  QPushButton* cmdExitEvent_;
};

}  // namespace pontaro
