#pragma once

#include "masterpoints/mp_scale_form.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace pontaro {

// "MP Scale": the master-point scale of the current event and its parameters. OK checks
// the grids of the special scales, stores the choice and saves the event.
class frmMPScale : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmMPScale(Program& program, QWidget* parent = nullptr);

  // Fills the screen from the current event.
  void Open();

 signals:
  // OK or Cancel: the Details screen comes back.
  void returned();

 private:
  void Show(const MPScaleForm& form);
  MPScaleForm Gathered() const;
  void OkClick();
  void CancelClick();
  void StoreDefaultsClick();
  void RestoreDefaultsClick();
  void ClearGridsClick();
  void PrintSpecialClick();
  void PrintTavClick();
  const EventRecord& CurrentEvent();
  std::string EventName();

  QComboBox* cboMPEventType_;
  QComboBox* cboMPScale_;
  QCheckBox* chkBluePointed_;
  QCheckBox* chkStratified_;
  QComboBox* cboMPNumTables_;
  QComboBox* cboMPNumBoards_;
  QComboBox* cboMPWinAward_;
  QComboBox* cboClubFactor_;
  QTableWidget* grdAwards_;
  QTableWidget* grdSPScale_;
  QCheckBox* chkRoundUpQuarter_;
  QTableWidget* grdTAScale_;
  QComboBox* cboFullTables_;
};

}  // namespace pontaro
