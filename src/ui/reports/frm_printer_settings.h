#pragma once

#include <QWidget>
#include <array>

#include "base/program.h"
#include "output/print_file_settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace pontaro {

// The printer and display settings: text editor and web fonts, colours, margin, scroll
// speeds, browser choice and each report kind's printer font. "OK" stores them.
class frmPrinterSettings : public QWidget {
  Q_OBJECT

 public:
  explicit frmPrinterSettings(Program& program, QWidget* parent = nullptr);

  // Stores what the screen shows and closes it.
  void SaveAndClose();

 private:
  void Show(const PrinterSettings& values);
  PrinterSettings Gathered() const;

  Program& program_;
  QLineEdit* txtNotePadFont_;
  QSpinBox* txtNotePadFontSize_;
  QLineEdit* txtHTMRanksFont_;
  QSpinBox* txtHTMRanksFontSize_;
  QLineEdit* txtHTMNormalFont_;
  QSpinBox* txtHTMNormalFontSize_;
  QLineEdit* txtHTMTable_;
  QLineEdit* txtHTMCol_;
  QLineEdit* txtHTMRow_;
  QLineEdit* txtHTMBgd_;
  QLineEdit* txtMoveCardColor_;
  QComboBox* cboLeftMargin_;
  QComboBox* cboScrollLines_;
  QComboBox* cboScrollSpeed_;
  QComboBox* cboScrollWait_;
  QSpinBox* txtScrollTime_;
  QCheckBox* chkPCBrowser_;
  QComboBox* cboScorecardsPerPage_;
  std::array<QLineEdit*, kStoredPrintKinds> txtFont_{};
  std::array<QSpinBox*, kStoredPrintKinds> txtSize_{};
  std::array<QComboBox*, kStoredPrintKinds> cboOrt_{};
};

}  // namespace pontaro
