#pragma once

#include "ui/start/program_screen.h"

class QLabel;
class QPushButton;

namespace pontaro {

inline constexpr const char* kSupportAddress = "support@pontaro.example";

// "Pontaro Teams " + version + ". For support, please Email " + the support address.
QString MainMenuTitle(const Program& program);

// The main menu: the way to every part of the program, and Exit.
class frmMainMenu : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmMainMenu(Program& program, QWidget* parent = nullptr);

 signals:
  void teamEventsRequested();
  void playerDatabaseRequested();
  void movementLibraryRequested();
  void importExportRequested();
  void masterpointsRequested();
  void administrationRequested();

 private:
  void Exit();

  QPushButton* cmdTeamEvents_;
  QPushButton* cmdPlayerDatabase_;
  QPushButton* cmdMovementLibrary_;
  QPushButton* cmdImportExport_;
  QPushButton* cmdMasterpoints_;
  QPushButton* cmdAdministration_;
  QPushButton* cmdExit_;
  QLabel* lblVersion_;
  QLabel* lblRelease_;
};

}  // namespace pontaro
