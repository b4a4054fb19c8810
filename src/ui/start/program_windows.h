#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/program.h"
#include "platform/instance_lock.h"

namespace pontaro {

class frmAdmin;
class frmBridgeUnit;
class frmCreateMove;
class frmDetails;
class frmEventList;
class frmEventMenu;
class frmImportEvent;
class frmLink;
class frmMainMenu;
class frmMasterpoints;
class frmMembers;
class frmNames;
class frmProperties;
class frmReports;
class frmScores;
class frmSeating;
class frmSplash;
class frmUnitSettings;
class frmUpdateMovements;
class ProgramScreen;

inline constexpr const char* kProgramFileName = "pontaro-teams";

// The road through the program's windows: start window, start-up, then the main menu
// or the launched event, and the end of the program. Used by main() and by the screen
// tests, which drive the same road.
class ProgramWindows : public QObject {
  Q_OBJECT

 public:
  explicit ProgramWindows(Program& program, QObject* parent = nullptr);
  ~ProgramWindows() override;

  // Warns when another copy runs on the program folder, then shows the start window.
  // False when the user chose not to go on.
  bool Start();
  // How long the start window shows (two seconds unless a test asks for less).
  void SetStartWindowTime(int milliseconds) { start_window_milliseconds_ = milliseconds; }

  void ShowMainMenu();
  void ShowEventMenu();
  // The event list, read afresh from the event file.
  void ShowEventList();
  // "Create Move" for the current event; it returns to the event menu.
  void ShowCreateMove();
  // The Details screen of the current event: OK goes on to the event menu, Cancel reads
  // the event again and goes there too.
  void ShowDetails();
  // The score entry screen of the current event; "Return" goes back to the event menu.
  void ShowScores();
  // The seating line-ups of the current event.
  void ShowSeating();
  // The session links of a multi-session event.
  void ShowLinks();
  // The unit options and database set-up; OK goes on to receiving when a database is in
  // use, else back to the event menu, as Cancel does.
  void ShowUnitSettings();
  // Receiving from the unit database; "Return" goes back to the event menu.
  void ShowBridgeUnit(const std::filesystem::path& database, int session);
  // The reports screen of the current event.
  void ShowReports();
  void ShowProperties();
  // "Enter Names" for the current event.
  void ShowNames();
  // The player database, from the main menu or from the names screen (it returns there).
  void ShowMembers(QWidget* return_to);
  // "Electronic Masterpoints", from the main menu.
  void ShowMasterpoints();
  // "Import/Export Event", from the main menu.
  void ShowImportEvent();
  // "Administration", from the main menu.
  void ShowAdmin();
  // "Movement Library", from the main menu.
  void ShowMovementLibrary();
  // Closes every window; the program ends.
  void ExitProgram();

  frmMainMenu* MainMenu() const { return main_menu_.get(); }
  frmEventMenu* EventMenu() const { return event_menu_.get(); }
  frmEventList* EventListScreen() const { return event_list_.get(); }
  frmDetails* DetailsScreen() const { return details_.get(); }
  frmCreateMove* CreateMoveScreen() const { return create_move_.get(); }
  frmScores* ScoresScreen() const { return scores_.get(); }
  frmUnitSettings* UnitSettingsScreen() const { return unit_settings_.get(); }
  frmBridgeUnit* BridgeUnitScreen() const { return bridge_unit_.get(); }

 signals:
  // Every window is closed: the application should quit.
  void programEnded();

 private:
  void AfterSplash();
  // Shows one window and puts the others away, so one window is in front.
  void ShowOnly(QWidget* window);
  // A screen made for the first time: Exit closes the program, and ShowOnly knows it.
  void Adopt(ProgramScreen* screen);

  Program& program_;
  std::unique_ptr<InstanceLock> lock_;
  QPointer<frmSplash> splash_;
  int start_window_milliseconds_;
  std::unique_ptr<frmMainMenu> main_menu_;
  std::unique_ptr<frmEventMenu> event_menu_;
  std::unique_ptr<frmEventList> event_list_;
  std::unique_ptr<frmDetails> details_;
  // A created event opens at its Details screen, a retrieved one at its menu.
  void EventOpened();
  std::unique_ptr<frmCreateMove> create_move_;
  // Kept while the program runs: each remembers its choices (session, section) between visits.
  std::unique_ptr<frmScores> scores_;
  std::unique_ptr<frmSeating> seating_;
  std::unique_ptr<frmLink> links_;
  std::unique_ptr<frmReports> reports_;
  std::unique_ptr<frmProperties> properties_;
  std::unique_ptr<frmNames> names_;
  std::unique_ptr<frmMembers> members_;
  std::unique_ptr<frmMasterpoints> masterpoints_;
  std::unique_ptr<frmImportEvent> import_event_;
  std::unique_ptr<frmAdmin> admin_;
  std::unique_ptr<frmUpdateMovements> movement_library_;
  QPointer<QWidget> members_return_;
  // Holds the unit database in use for the whole run.
  std::unique_ptr<frmUnitSettings> unit_settings_;
  std::unique_ptr<frmBridgeUnit> bridge_unit_;
  std::vector<QWidget*> screens_;
};

}  // namespace pontaro
