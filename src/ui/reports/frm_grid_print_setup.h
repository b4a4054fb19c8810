#pragma once

#include <QDialog>

#include "ui/reports/grid_window.h"

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace pontaro {

// The grid window's print set-up: title, margins, orientation, copies and page numbers,
// asked before the system's print dialog.
class frmGridPrintSetup : public QDialog {
  Q_OBJECT

 public:
  frmGridPrintSetup(const std::string& title, QWidget* parent = nullptr);

  GridPrintOptions Options() const;
  // Orientation and copies as chosen, set on the printer before its own dialog.
  void ApplyTo(QPrinter& printer) const;

 private:
  QLineEdit* txtTitle_ = nullptr;
  QDoubleSpinBox* txtLeft_ = nullptr;
  QDoubleSpinBox* txtTop_ = nullptr;
  QDoubleSpinBox* txtBottom_ = nullptr;
  QRadioButton* optPortrait_ = nullptr;
  QRadioButton* optLandscape_ = nullptr;
  QSpinBox* txtCopies_ = nullptr;
  QCheckBox* chkPageNumbers_ = nullptr;
};

}  // namespace pontaro
