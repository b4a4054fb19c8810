#pragma once

#include "app/data_files.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QLineEdit;

namespace pontaro {

// "Administration": the data files in use, backups, compression, clearing the output
// folders, resetting the settings, the unit log and the update check.
class frmAdmin : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmAdmin(Program& program, QWidget* parent = nullptr);

  // The options, the recipient and the files in use, as opening the screen shows them.
  void Open();

 signals:
  void returnToMainMenu();

 private:
  void ShowFiles();
  void ChangeFile(std::filesystem::path DataFiles::*file);
  void ChangeEventFile(std::filesystem::path StorePaths::*file);
  void PrefixSetClick();
  void CheckForUpdatesClick();
  void OkClick();
  void Leave();

  DataFiles files_;
  bool pending_change_ = false;
  QLineEdit* txtEventsFile_;
  QLineEdit* txtBoardsFile_;
  QLineEdit* txtContractsFile_;
  QLineEdit* txtUserMovementsFile_;
  QLineEdit* txtPrefix_;
  QLineEdit* txtRecipient_;
  QCheckBox* chkMAPI_;
  QCheckBox* chkBrowser_;
};

}  // namespace pontaro
