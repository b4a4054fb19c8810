#pragma once

#include "ui/start/program_screen.h"

class QTableWidget;

namespace pontaro {

// "Set Prizes": the prize table of the current event as a 20-row grid typed into
// directly. OK checks it, stores it and saves the event.
class frmPrizes : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmPrizes(Program& program, QWidget* parent = nullptr);

  // Fills the grid from the current event.
  void Open();

 signals:
  // The prizes were saved; the Details screen comes back.
  void prizesSaved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OkClick();
  void ClearClick();

  QTableWidget* grdPrizes_;
};

}  // namespace pontaro
