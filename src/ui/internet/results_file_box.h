#pragma once

#include <QWidget>

#include "base/program.h"
#include "reports/results_xml.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace pontaro {

// The results-file part of the Internet screen: the button that writes the file for the
// national organisation, its session box and ticks, and the XML folder.
class ResultsFileBox : public QWidget {
  Q_OBJECT

 public:
  explicit ResultsFileBox(Program& program, QWidget* parent = nullptr);

  // Shows the choices for event n, the ticks as each opening of the screen sets them.
  void Open(int n);
  // The choices as the box shows them: what the results file is written with.
  ResultsXmlOptions Options() const;

 private:
  void CreateClick();
  void ChangeFolderClick();
  void ShowFolder();

  Program& program_;
  int n_ = 0;
  QPushButton* cmdCreateXML_;
  QComboBox* cboSession_;
  QCheckBox* chkUsebio12_;
  QCheckBox* chkSectionName_;
  QCheckBox* chkPrizeCategory_;
  QCheckBox* chkPrizeAwards_;
  QCheckBox* chkOpenXML_;
  QLabel* lblXMLFolder_;
};

}  // namespace pontaro
