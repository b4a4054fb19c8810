#pragma once

#include <string>
#include <vector>

#include "setup/movement.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace pontaro {

inline constexpr const char* kCreateMoveTitle = "Create Move";
inline constexpr const char* kLinePrinterQuestion =
    "Confirm you wish to print the selected Movement Table Cards on the LinePrinter?";

// The "Create Move" screen of the current event: the scorer picks a generated or
// library movement and adjusts it; the movement core decides everything, the screen
// only keeps MovementChoices in step with its controls.
class frmCreateMove : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmCreateMove(Program& program, QWidget* parent = nullptr);

  // Fills the lists afresh from the current event, as opening the window does.
  void Open();

  const MovementChoices& Choices() const { return choices_; }
  const std::vector<MovementRow>& Rows() const { return rows_; }

 signals:
  // The movement was saved, or the scorer cancelled: back to the event menu.
  void finished();

 private:
  void TeamsChosen();
  void ListOptionChosen();
  // Lists the movements for the chosen team count; nothing is selected.
  void FillMovements();
  // Puts rows_ into the list view.
  void ShowRows();
  void RowClicked();
  void ScoreBreakMoveChosen();
  // Puts choices_ into the controls without their change signals firing.
  void ShowChoices();
  // Reads the setup lists and options into choices_.
  void TakeSetup();
  // The text of "Please select a Movement" and its kin for the card buttons; empty
  // when a movement is selected.
  std::string CardsRefusal() const;
  void Describe();
  void ShowTableCards(bool line_printer);
  void Ok();
  // "Swiss": the chosen teams in a Swiss event of the rounds and boards asked, round 1 drawn.
  void CreateSwiss();

  std::vector<MovementRow> rows_;
  MovementChoices choices_;
  std::string rounds_message_;  // shown in place of the rounds when they cannot be had

  QComboBox* cboTeams_;
  QComboBox* cboBoards_;
  QComboBox* cboLowBoard_;
  QComboBox* cboRounds_;
  QRadioButton* optStandard_;
  QRadioButton* optStandardClub_;
  QRadioButton* optClub_;
  QRadioButton* optSpecial_;
  QTreeWidget* lvwMovements_;
  QCheckBox* chkBoardsDown_;
  QCheckBox* chkEWDownTwo_;
  QCheckBox* chkReverse_;
  QGroupBox* fraScoreBreak_;
  QComboBox* cboInitialMove_;
  QComboBox* cboLaterMove_;
  QLabel* lblInitialRounds_;
  QLabel* lblLaterRounds_;
  QSpinBox* spnSwissRounds_;
  QSpinBox* spnSwissBoards_;
  QPushButton* cmdSwiss_;
  QPushButton* cmdDescribe_;
  QPushButton* cmdPrintCards_;
  QPushButton* cmdLinePrinter_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace pontaro
