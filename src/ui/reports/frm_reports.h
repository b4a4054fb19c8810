#pragma once

#include <map>
#include <memory>
#include <string>

#include "output/pagination.h"
#include "output/print_file.h"
#include "reports/report_run.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QButtonGroup;

namespace pontaro {

class SavedFileNotice;
class frmInternet;

// The reports screen: the scorer picks a report, where it goes and its options, and one
// of the four run buttons. The run itself (checks, file, writers) is DispatchReport's;
// the screen gathers the choices, keeps them between visits and shows the result.
class frmReports : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmReports(Program& program, QWidget* parent = nullptr);
  ~frmReports() override;

  // Restores the remembered choices, selects "Ranks", fills the lists from the current
  // event and shows the window.
  void Open();

  // The choices as they stand, as one run.
  ReportRun Choices() const;
  // The single dispatcher behind the four run buttons.
  void cmdDisplay_Click(bool line_print, bool scroll, bool preview);
  // Where finished reports are shown and how printed pages are counted; the screen's own
  // Qt windows and the system printer unless replaced (tests record instead).
  void SetOutputs(OutputWindows* windows, PrinterMetrics* printer);
  // Writers for the reports other parts of the program provide.
  void SetHooks(ReportHooks hooks) { hooks_ = std::move(hooks); }

 signals:
  // "Return": back to the event menu.
  void returned();

 private:
  void BuildLayout();
  void AddSavedFileNotice();
  void FillLists();
  void ShowChoices(const ReportRun& run);
  void MenuChosen();
  void ShowOptions();
  void FromSessionChosen();
  void ReturnClick();
  // "Internet": the publishing screen, with the choices as they stand.
  void InternetClick();
  // "Find Player": the history of every team the typed player belongs to.
  void cmdFindPlayer_Click();
  ReportMenu Menu() const;

  std::map<std::string, QCheckBox*> boxes_;
  std::map<ReportMenu, QRadioButton*> menu_buttons_;
  std::map<PrintTo, QRadioButton*> print_to_buttons_;
  QButtonGroup* menu_group_;
  QButtonGroup* print_to_group_;
  QComboBox* cboFromSession_;
  QComboBox* cboToSession_;
  QComboBox* cboSection_;
  QComboBox* cboTeam_;
  QComboBox* cboFromBoard_;
  QComboBox* cboToBoard_;
  QComboBox* cboButlerDrops_;
  QComboBox* cboRound_;
  QLineEdit* txtNote_;
  QLineEdit* txtCategory_;
  QLineEdit* txtFindPlayer_;
  QCheckBox* chkButlerPairs_;
  QCheckBox* chkXimpPairs_;
  QCheckBox* chkImpScoring_;
  QLabel* lblFromSession_;
  QLabel* lblToSession_;
  QLabel* lblSection_;
  QLabel* lblTeam_;
  QLabel* lblBoards_;
  QLabel* lblNote_;
  QLabel* lblCategory_;
  QLabel* lblRound_;
  QPushButton* cmdDisplay_;
  QPushButton* cmdFindPlayer_;
  SavedFileNotice* saved_ = nullptr;
  frmInternet* internet_ = nullptr;

  // Choices kept for the rest of the program run; empty until the first Return.
  std::unique_ptr<ReportRun> remembered_;
  ReportHooks hooks_;
  std::unique_ptr<OutputWindows> own_windows_;
  std::unique_ptr<PrinterMetrics> own_printer_;
  OutputWindows* windows_ = nullptr;
  PrinterMetrics* printer_ = nullptr;
  int saved_drops_ = 0;  // the event's drops position as stored
  bool multi_session_ = false;
  bool filling_ = false;
};

}  // namespace pontaro
