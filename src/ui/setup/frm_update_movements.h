#pragma once

#include <optional>
#include <vector>

#include "setup/movement_editor.h"
#include "setup/movement_library_edit.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace pontaro {

class EditableGrid;

inline constexpr const char* kMovementsLibraryTitle = "Movements Library";

// The "Movements Library" screen: browses the supplied and club libraries and builds a
// new club movement card by card. The editor and the library core decide; the screen
// keeps the card grid in step with the editor.
class frmUpdateMovements : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmUpdateMovements(Program& program, QWidget* parent = nullptr);

  // Lists every movement and clears the new movement, as opening the window does.
  void Open();

 signals:
  void returnToMainMenu();

 private:
  void ListMovements();
  // The row chosen in the list; none (and its message shown) for an empty list or no choice.
  std::optional<LibraryRow> ChosenRow();
  void PrintDescription();
  void PrintList();
  void PrintTableCards(bool line_printer);
  void EditMovement();
  void DeleteMovement();
  void ReturnToMainMenu();

  void ResetMoveDetails();
  bool SetupMoveCard();
  void DisplayMoveCard(int table);
  // The card as the grids show it.
  std::vector<CardRow> ShownCard() const;
  void MoveCard(bool next);
  void SwitchTeams();
  void AddMovement();
  void Restart();
  // A round-1 team cell left: checked, and the later rounds filled by the column's choice.
  void FirstTeamLeft(int column);
  void SetCellClicked(int row);
  void SetChosen(int index);
  void SetsFormChanged();
  void ShowSetCell(int round, int set);
  // The set drop-down: every set's display in the current form, and an empty entry.
  void FillSetChoices();

  // The new movement's tab without a card, as before "Set Table Cards".
  void ShowNotSetUp();

  std::vector<LibraryRow> rows_;
  MovementEditor editor_;
  int set_round_ = 0;  // the round whose set the drop-down is choosing

  QTabWidget* tabMovements_;
  QComboBox* cboTablesIndex_;
  QTreeWidget* lvwMovements_;
  QLineEdit* txtName_;
  QComboBox* cboTables_;
  QComboBox* cboRounds_;
  QComboBox* cboSets_;
  QComboBox* cboBoards_;
  QCheckBox* chkXSection_;
  QLabel* lblTable_;
  EditableGrid* grdCard_;
  QTableWidget* grdSets_;
  QComboBox* cboSet_;
  QWidget* fraAutoNumber_;
  QCheckBox* chkNSUp_;
  QCheckBox* chkNSDown_;
  QCheckBox* chkNSCopy_;
  QCheckBox* chkEWUp_;
  QCheckBox* chkEWDown_;
  QCheckBox* chkEWCopy_;
  QCheckBox* chkSets_;
  QPushButton* cmdNext_;
  QPushButton* cmdPrevious_;
  QPushButton* cmdSwitch_;
  QLabel* lblDescriptionName_;
  QPlainTextEdit* txtDescription_;
};

}  // namespace pontaro
