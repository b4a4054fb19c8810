#pragma once

#include <vector>

#include "setup/properties.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QComboBox;
class QListWidget;

namespace pontaro {

class EditableGrid;

// "Properties": each team's missing mark, adjustment, category, strat level, grading
// exemption and carry-forward, one section at a time.
class frmProperties : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmProperties(Program& program, QWidget* parent = nullptr);

  // Saves the current event, then lists its sessions and shows the first section.
  void Open();

 signals:
  // OK or Cancel left the screen; the event menu comes back.
  void returned();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SessionChosen(int index);
  void SectionChosen(int row);
  void FillGrid();
  // The shown section's grid into its record.
  void StoreGrid();
  std::vector<PropertyRow> GridRows() const;
  // Enter, Up or Down in the edit box of a number column: false (after the message, the
  // cell cleared) when the typed number is refused.
  bool AcceptTypedNumber(int row, int column);
  void CellClicked(int row, int column);
  void OkClick();
  void CancelClick();
  void DefaultStratsClick();
  void CarryForwardClick();
  void PrintClick();

  QCheckBox* chkRank_;
  QCheckBox* chkStrat_;
  QComboBox* cboSession_;
  QListWidget* lstSection_;
  EditableGrid* msgProps_;
  QPushButton* cmdDefaultStrats_;
  int event_ = 0;
  std::vector<PropertySection> session_sections_;  // those of the chosen session
  PropertySection shown_;                          // event 0 while none is shown
};

}  // namespace pontaro
