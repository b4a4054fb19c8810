#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "ui/start/program_screen.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_settings.h"
#include "units/unit_setup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace pontaro {

// The unit kind's " Options" screen: every unit option with its club and team defaults,
// and the database set-up that has to happen before receiving can start (create the
// database, launch the control program, update the movement, send names, reset units).
// It holds the unit database in use for this run, so it lives as long as the program.
class frmUnitSettings : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmUnitSettings(Program& program, QWidget* parent = nullptr);

  // Loads the options ("TS" "Settings", screen defaults) and shows the screen. A new
  // current event forgets the database of the previous one.
  void Open();

  // The options as the controls hold them, by stored value name.
  UnitSettings Values() const;
  // Puts values into their controls; options not in values stay as they are.
  void SetValues(const UnitSettings& values);

  const UnitDatabaseState& state() const { return state_; }

 public slots:
  // The state before any database: "Create Database" enabled, the buttons that need a
  // database disabled, the session list open again and no session remembered.
  void BMInitialise();

 signals:
  // OK: the options are saved. The database is empty when none was created in this run.
  void accepted(const std::filesystem::path& database);
  // Cancel: nothing saved.
  void cancelled();

 private:
  UnitContext Context() { return UnitContext{program(), database_, state_}; }
  bool IsMultiSession();
  // The session chosen in the session list, 0 when none.
  int ChosenSession() const;
  void ShowKind();
  void ShowDatabaseButtons();

  void StoreClubDefaults();
  void RestoreClubDefaults();
  void RestoreTavDefaults();
  void Accept();
  void Cancel();
  void CreateDatabase();
  void LaunchBcs();
  void UpdateMovement();
  void WriteNames();
  void BrowseBcsProgram();
  void CopyPlayerNames();
  void CopyNationalNames();
  void BrowseNationalNames();
  void ChangeUnitKind(const QString& kind);

  SqliteUnitDatabase database_;
  UnitDatabaseState state_;
  int event_ = 0;                // the event state_ belongs to
  bool database_ready_ = false;  // created or resumed in this run

  std::map<std::string, QCheckBox*, std::less<>> checks_;
  std::map<std::string, QComboBox*, std::less<>> lists_;
  QLineEdit* txtPin_ = nullptr;
  QComboBox* cboBridgeUnit_ = nullptr;
  QComboBox* cboSession_ = nullptr;
  QComboBox* cboUpdateRound_ = nullptr;
  QCheckBox* chkResetServer_ = nullptr;
  QLabel* lblDatabase_ = nullptr;
  QLabel* lblBcsProgram_ = nullptr;
  QPushButton* cmdCreateDatabase_ = nullptr;
  QPushButton* cmdLaunchBCS_ = nullptr;
  QPushButton* cmdUpdateMovement_ = nullptr;
  QPushButton* cmdWriteNames_ = nullptr;
  QPushButton* cmdResetBridgemates_ = nullptr;
  QPushButton* cmdCopyPlayerNames_ = nullptr;
  QPushButton* cmdCopyNationalNames_ = nullptr;
  QLineEdit* txtNationalNames_ = nullptr;
  QProgressBar* prgImport_ = nullptr;
};

}  // namespace pontaro
