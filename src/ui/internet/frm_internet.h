#pragma once

#include <functional>

#include "reports/report_run.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QPushButton;

namespace pontaro {

class ResultsFileBox;

// The publishing buttons of the current event: the results file for the national
// organisation, its and the club's web sites, the e-mails, the connection check. The
// web-service buttons wait for their own screens.
class frmInternet : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmInternet(Program& program, QWidget* parent = nullptr);

  // Captions from the organisation's code and the current event; the results e-mail is
  // written with the reports screen's choices and writers.
  void Open(const ReportRun& run, const ReportHooks& hooks);

 signals:
  void returned();

 private:
  void CheckConnectionClick();
  // Each button's work inside the error trap, named for the message.
  void Run(const char* procedure, const std::function<void()>& work);

  QGroupBox* fraNBO_;
  QGroupBox* fraBridgeWebs_;
  QRadioButton* optCSV_;
  QRadioButton* optXML_;
  QCheckBox* chkDisableMP_;
  QCheckBox* chkOpenBW_;
  ResultsFileBox* results_file_;
  QPushButton* cmdNBOWebsite_;
  QPushButton* cmdEmailEventData_;
  QPushButton* cmdEmailMempad_;
  QPushButton* cmdCheckInternet_;
  ReportRun run_;
  ReportHooks hooks_;
};

}  // namespace pontaro
