/*
 * Owns the program's screens and switches between them. Each ShowX method creates its screen the
 * first time, wires its signals to other ShowX methods, prepares it with Open, Refresh or Reload
 * and shows it alone, hiding every other adopted screen. Start takes the instance lock and shows
 * the splash; AfterSplash initialises the program and picks the first screen. Every adopted
 * screen's exit request goes to ExitProgram, which closes the visible top-level windows without
 * asking and emits programEnded. Screens stay in unique_ptrs and are reused, so state kept inside
 * a screen carries over between visits.
 */
#include "ui/start/program_windows.h"

#include <QApplication>
#include <QWidget>

#include "app/start_up.h"
#include "base/current_event.h"
#include "platform/error_trap.h"
#include "ui/admin/frm_admin.h"
#include "ui/events/frm_import_event.h"
#include "ui/masterpoints/frm_masterpoints.h"
#include "ui/names/frm_members.h"
#include "ui/names/frm_names.h"
#include "ui/names/frm_seating.h"
#include "ui/reports/frm_reports.h"
#include "ui/scores/frm_scores.h"
#include "ui/setup/frm_create_move.h"
#include "ui/setup/frm_details.h"
#include "ui/setup/frm_link.h"
#include "ui/setup/frm_properties.h"
#include "ui/setup/frm_update_movements.h"
#include "ui/start/frm_event_list.h"
#include "ui/start/frm_event_menu.h"
#include "ui/start/frm_main_menu.h"
#include "ui/start/frm_splash.h"
#include "ui/units/frm_bridge_unit.h"
#include "ui/units/frm_unit_settings.h"

namespace pontaro {

// The splash time starts at frmSplash::kShowMilliseconds, 2000.
ProgramWindows::ProgramWindows(Program& program, QObject* parent)
    : QObject(parent),
      program_(program),
      start_window_milliseconds_(frmSplash::kShowMilliseconds) {}

ProgramWindows::~ProgramWindows() {
  // The splash deletes itself when it closes, so it is deleted here only if splash_ still holds
  // one.
  if (splash_) delete splash_.data();
}

bool ProgramWindows::Start() {
  // The lock is kept in a member so it is held for the controller's lifetime.
  lock_ = std::make_unique<InstanceLock>(program_.paths.program_folder);
  if (!lock_->acquired()) {
    std::string question = kProgramFileName;
    question += " is already running on this PC - Do you wish to continue?";
    // If the lock is held elsewhere, any answer but Yes stops the start-up before the splash
    // appears.
    if (program_.dialogs.Ask(question, false) != Answer::Yes) return false;
  }
  splash_ = new frmSplash(program_, start_window_milliseconds_);
  // The rest of the start-up waits for the splash's done signal.
  connect(splash_, &frmSplash::done, this, &ProgramWindows::AfterSplash);
  splash_->show();
  return true;
}

void ProgramWindows::AfterSplash() {
  // If the ErrorTrap lambda does not finish, go_on and first keep these defaults and the main menu
  // is shown.
  bool go_on = true;
  FirstScreen first = FirstScreen::MainMenu;
  ErrorTrap(program_.dialogs, {"Main", OwnerKind::Module, "modMain"}, [&] {
    go_on = CommonInitialise(program_);
    // BOSStart picks the first screen only when the program was launched that way; otherwise the
    // main menu stays.
    if (go_on && program_.launch.launched) first = BOSStart(program_);
  });
  if (!go_on) {
    ExitProgram();
    return;
  }
  if (first == FirstScreen::MainMenu) {
    ShowMainMenu();
  } else if (first == FirstScreen::EventDetails) {
    ShowDetails();  // no movement chosen yet
  } else {
    ShowEventMenu();
  }
}

// The new window is shown first, and so placed from the stored position, before the others are
// hidden and store their own positions.
void ProgramWindows::ShowOnly(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  // Only adopted screens are hidden; windows such as the splash are left alone.
  for (QWidget* other : screens_) {
    if (other != window) other->hide();
  }
}

void ProgramWindows::Adopt(ProgramScreen* screen) {
  // Every screen's confirmed close-box exit ends the whole program.
  connect(screen, &ProgramScreen::exitProgramRequested, this, &ProgramWindows::ExitProgram);
  screens_.push_back(screen);
}

void ProgramWindows::ShowMainMenu() {
  // Created and wired once; later calls only show it again.
  if (!main_menu_) {
    main_menu_ = std::make_unique<frmMainMenu>(program_);
    Adopt(main_menu_.get());
    connect(main_menu_.get(), &frmMainMenu::teamEventsRequested, this,
            &ProgramWindows::ShowEventList);
    connect(main_menu_.get(), &frmMainMenu::playerDatabaseRequested, this,
            [this] { ShowMembers(main_menu_.get()); });
    connect(main_menu_.get(), &frmMainMenu::masterpointsRequested, this,
            &ProgramWindows::ShowMasterpoints);
    connect(main_menu_.get(), &frmMainMenu::importExportRequested, this,
            &ProgramWindows::ShowImportEvent);
    connect(main_menu_.get(), &frmMainMenu::administrationRequested, this,
            &ProgramWindows::ShowAdmin);
    connect(main_menu_.get(), &frmMainMenu::movementLibraryRequested, this,
            &ProgramWindows::ShowMovementLibrary);
  }
  ShowOnly(main_menu_.get());
}

void ProgramWindows::ShowEventMenu() {
  if (!event_menu_) {
    event_menu_ = std::make_unique<frmEventMenu>(program_);
    Adopt(event_menu_.get());
    connect(event_menu_.get(), &frmEventMenu::exitEventRequested, this,
            &ProgramWindows::ShowEventList);
    connect(event_menu_.get(), &frmEventMenu::eventDetailsRequested, this,
            &ProgramWindows::ShowDetails);
    connect(event_menu_.get(), &frmEventMenu::selectMovementRequested, this,
            &ProgramWindows::ShowCreateMove);
    connect(event_menu_.get(), &frmEventMenu::enterScoresRequested, this,
            &ProgramWindows::ShowScores);
    connect(event_menu_.get(), &frmEventMenu::seatingLineupRequested, this,
            &ProgramWindows::ShowSeating);
    connect(event_menu_.get(), &frmEventMenu::multiSessionLinksRequested, this,
            &ProgramWindows::ShowLinks);
    connect(event_menu_.get(), &frmEventMenu::reportsRequested, this, &ProgramWindows::ShowReports);
    connect(event_menu_.get(), &frmEventMenu::propertiesRequested, this,
            &ProgramWindows::ShowProperties);
    connect(event_menu_.get(), &frmEventMenu::playerNamesRequested, this,
            &ProgramWindows::ShowNames);
    connect(event_menu_.get(), &frmEventMenu::unitScoringRequested, this,
            &ProgramWindows::ShowUnitSettings);
  }
  // The menu is refreshed here as well as in its own showEvent.
  event_menu_->Refresh();
  ShowOnly(event_menu_.get());
}

void ProgramWindows::ShowEventList() {
  if (!event_list_) {
    event_list_ = std::make_unique<frmEventList>(program_);
    Adopt(event_list_.get());
    connect(event_list_.get(), &frmEventList::mainMenuRequested, this,
            &ProgramWindows::ShowMainMenu);
    connect(event_list_.get(), &frmEventList::eventOpened, this, &ProgramWindows::EventOpened);
  }
  ShowOnly(event_list_.get());
  // The list is reloaded after the window is shown, so each visit reads the event file afresh.
  event_list_->Reload();
}

void ProgramWindows::ShowCreateMove() {
  if (!create_move_) {
    create_move_ = std::make_unique<frmCreateMove>(program_);
    Adopt(create_move_.get());
    connect(create_move_.get(), &frmCreateMove::finished, this, &ProgramWindows::ShowEventMenu);
  }
  create_move_->Open();
  ShowOnly(create_move_.get());
}

void ProgramWindows::EventOpened() {
  // The list is read before "Create New Event", so a created event is not in it yet.
  const int n = program_.store.CurrentEvent();
  // A created event is not yet in the list read before creation: with events 1 to 5 listed and 6
  // created, RowOf(6) finds nothing and Event Details opens; a retrieved event is found and the
  // event menu opens.
  if (n != 0 && event_list_ && !event_list_->List().RowOf(n)) {
    ShowDetails();
  } else {
    ShowEventMenu();
  }
}

void ProgramWindows::ShowDetails() {
  if (!details_) {
    details_ = std::make_unique<frmDetails>(program_);
    Adopt(details_.get());
    connect(details_.get(), &frmDetails::detailsSaved, this, &ProgramWindows::ShowEventMenu);
    connect(details_.get(), &frmDetails::detailsCancelled, this, [this] {
      const int n = program_.store.CurrentEvent();
      // A new event never saved has nothing on disk to go back to.
      ErrorTrap(program_.dialogs, {"cmdCancel_Click", OwnerKind::Form, "frmDetails"}, [&] {
        // A record with slot 0 has never been saved, so only a saved event is reloaded from disk
        // to drop the cancelled edits.
        if (n != 0 && program_.store.ReadEventRecord(n).SlotNumber != 0) LoadNewEvent(program_, n);
      });
      ShowEventMenu();
    });
  }
  details_->Open();
  ShowOnly(details_.get());
}

void ProgramWindows::ShowScores() {
  if (!scores_) {
    scores_ = std::make_unique<frmScores>(program_);
    Adopt(scores_.get());
    connect(scores_.get(), &frmScores::returned, this, &ProgramWindows::ShowEventMenu);
  }
  scores_->Open();
  ShowOnly(scores_.get());
}

void ProgramWindows::ShowSeating() {
  if (!seating_) {
    seating_ = std::make_unique<frmSeating>(program_);
    Adopt(seating_.get());
    connect(seating_.get(), &frmSeating::returnToEventMenu, this, &ProgramWindows::ShowEventMenu);
  }
  seating_->Open();
  ShowOnly(seating_.get());
}

void ProgramWindows::ShowLinks() {
  if (!links_) {
    links_ = std::make_unique<frmLink>(program_);
    Adopt(links_.get());
    connect(links_.get(), &frmLink::returned, this, &ProgramWindows::ShowEventMenu);
  }
  links_->Open();
  ShowOnly(links_.get());
}

void ProgramWindows::ShowUnitSettings() {
  if (!unit_settings_) {
    unit_settings_ = std::make_unique<frmUnitSettings>(program_);
    Adopt(unit_settings_.get());
    connect(unit_settings_.get(), &frmUnitSettings::accepted, this,
            [this](const std::filesystem::path& database) {
              // Nothing to receive from until a database is in use.
              if (database.empty()) {
                ShowEventMenu();
              } else {
                // The session comes from the settings screen's state at the moment it was
                // accepted.
                ShowBridgeUnit(database, unit_settings_->state().session);
              }
            });
    connect(unit_settings_.get(), &frmUnitSettings::cancelled, this,
            &ProgramWindows::ShowEventMenu);
  }
  unit_settings_->Open();
  ShowOnly(unit_settings_.get());
}

void ProgramWindows::ShowBridgeUnit(const std::filesystem::path& database, int session) {
  if (!bridge_unit_) {
    bridge_unit_ = std::make_unique<frmBridgeUnit>(program_);
    Adopt(bridge_unit_.get());
    connect(bridge_unit_.get(), &frmBridgeUnit::returnRequested, this,
            &ProgramWindows::ShowEventMenu);
    // A restart stops receiving; the settings screen offers "Create Database" again.
    connect(bridge_unit_.get(), &frmBridgeUnit::restarted, this, [this] {
      // Puts the settings screen back to its start, if it exists.
      if (unit_settings_) unit_settings_->BMInitialise();
    });
  }
  bridge_unit_->Open(database, session);
  ShowOnly(bridge_unit_.get());
}

void ProgramWindows::ShowReports() {
  if (!reports_) {
    reports_ = std::make_unique<frmReports>(program_);
    Adopt(reports_.get());
    connect(reports_.get(), &frmReports::returned, this, &ProgramWindows::ShowEventMenu);
  }
  reports_->Open();
  ShowOnly(reports_.get());
}

void ProgramWindows::ShowProperties() {
  if (!properties_) {
    properties_ = std::make_unique<frmProperties>(program_);
    Adopt(properties_.get());
    connect(properties_.get(), &frmProperties::returned, this, &ProgramWindows::ShowEventMenu);
  }
  properties_->Open();
  ShowOnly(properties_.get());
}

void ProgramWindows::ShowNames() {
  if (!names_) {
    names_ = std::make_unique<frmNames>(program_);
    Adopt(names_.get());
    connect(names_.get(), &frmNames::returnToEventMenu, this, &ProgramWindows::ShowEventMenu);
    connect(names_.get(), &frmNames::playerDatabaseRequested, this,
            [this] { ShowMembers(names_.get()); });
  }
  names_->Open();
  ShowOnly(names_.get());
}

void ProgramWindows::ShowMembers(QWidget* return_to) {
  if (!members_) {
    members_ = std::make_unique<frmMembers>(program_);
    Adopt(members_.get());
    connect(members_.get(), &frmMembers::returnToMainMenu, this, [this] {
      // Returns to the screen that opened the database, such as Player Names, without calling its
      // Open again, so that screen keeps its state; from the main menu or with no screen recorded
      // it goes through ShowMainMenu.
      if (members_return_ && members_return_ != main_menu_.get()) {
        ShowOnly(members_return_);
      } else {
        ShowMainMenu();
      }
    });
  }
  // Recorded on every call, so the return target is the latest caller.
  members_return_ = return_to;
  members_->Open();
  ShowOnly(members_.get());
}

void ProgramWindows::ShowImportEvent() {
  if (!import_event_) {
    import_event_ = std::make_unique<frmImportEvent>(program_);
    Adopt(import_event_.get());
    connect(import_event_.get(), &frmImportEvent::returnToMainMenu, this,
            &ProgramWindows::ShowMainMenu);
  }
  import_event_->Open();
  ShowOnly(import_event_.get());
}

void ProgramWindows::ShowAdmin() {
  if (!admin_) {
    admin_ = std::make_unique<frmAdmin>(program_);
    Adopt(admin_.get());
    connect(admin_.get(), &frmAdmin::returnToMainMenu, this, &ProgramWindows::ShowMainMenu);
  }
  admin_->Open();
  ShowOnly(admin_.get());
}

void ProgramWindows::ShowMasterpoints() {
  if (!masterpoints_) {
    masterpoints_ = std::make_unique<frmMasterpoints>(program_);
    Adopt(masterpoints_.get());
    connect(masterpoints_.get(), &frmMasterpoints::returnToMainMenu, this,
            &ProgramWindows::ShowMainMenu);
  }
  masterpoints_->Open();
  ShowOnly(masterpoints_.get());
}

void ProgramWindows::ShowMovementLibrary() {
  if (!movement_library_) {
    movement_library_ = std::make_unique<frmUpdateMovements>(program_);
    Adopt(movement_library_.get());
    connect(movement_library_.get(), &frmUpdateMovements::returnToMainMenu, this,
            &ProgramWindows::ShowMainMenu);
  }
  movement_library_->Open();
  ShowOnly(movement_library_.get());
}

void ProgramWindows::ExitProgram() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Hidden windows are left as they are.
    if (!window->isVisible()) continue;
    if (auto* screen = qobject_cast<ProgramScreen*>(window)) {
      // Screens close without the exit question, so ending the program does not ask once per
      // window.
      screen->CloseWithoutAsking();
    } else {
      window->close();
    }
  }
  // Emitted after every visible window has been asked to close.
  emit programEnded();
}

}  // namespace pontaro
