/*
 * Owns the program's top-level windows. Start takes the single-instance lock and shows the splash;
 * when the splash signals done, AfterSplash initialises and opens the main menu or the event menu.
 * The three screens are created on first use, wired to each other's navigation signals then, and
 * kept; ShowOnly shows one and hides the others. ExitProgram closes every visible window and emits
 * programEnded.
 */
#include "ui/program_windows.h"

#include <QApplication>
#include <QWidget>

#include "app/start_up.h"
#include "platform/error_trap.h"
#include "ui/frm_event_list.h"
#include "ui/frm_event_menu.h"
#include "ui/frm_main_menu.h"
#include "ui/frm_splash.h"

namespace pontaro {

ProgramWindows::ProgramWindows(Program& program, QObject* parent)
    : QObject(parent), program_(program) {}

ProgramWindows::~ProgramWindows() {
  // Deletes the splash only if it still exists.
  if (splash_) delete splash_.data();
}

bool ProgramWindows::Start() {
  // Kept in lock_, so the lock lasts as long as this object.
  lock_ = std::make_unique<InstanceLock>(program_.paths.program_folder);
  if (!lock_->acquired()) {
    const std::string question =
        std::string(kProgramFileName) + " is already running on this PC - Do you wish to continue?";
    // No is the default; any answer other than Yes ends start-up with false and no splash.
    if (program_.dialogs.Ask(question, false) != Answer::Yes) return false;
  }
  splash_ = new frmSplash(program_);
  // Connected before show, so the done signal cannot be missed.
  connect(splash_, &frmSplash::done, this, &ProgramWindows::AfterSplash);
  splash_->show();
  return true;
}

void ProgramWindows::AfterSplash() {
  bool go_on = true;
  FirstScreen first = FirstScreen::MainMenu;
  ErrorTrap(program_.dialogs, {"Main", OwnerKind::Module, "modMain"}, [&] {
    go_on = CommonInitialise(program_);
    // BOSStart runs only for a launched run and only after initialisation succeeded; otherwise the
    // main menu opens.
    if (go_on && program_.launch.launched) first = BOSStart(program_);
  });
  if (!go_on) {
    ExitProgram();
    return;
  }
  // The Details screen of a launched event without a movement comes later; until then
  // such an event opens at its menu, whose first button leads there.
  if (first == FirstScreen::MainMenu) {
    ShowMainMenu();
  } else {
    ShowEventMenu();
  }
}

void ProgramWindows::ShowOnly(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  // The casts put three screen types in one list; screens not yet created are null and skipped.
  for (QWidget* other :
       {static_cast<QWidget*>(main_menu_.get()), static_cast<QWidget*>(event_menu_.get()),
        static_cast<QWidget*>(event_list_.get())}) {
    if (other != nullptr && other != window) other->hide();
  }
}

void ProgramWindows::ShowMainMenu() {
  // Created once, so the connections below are made once each.
  if (!main_menu_) {
    main_menu_ = std::make_unique<frmMainMenu>(program_);
    connect(main_menu_.get(), &ProgramScreen::exitProgramRequested, this,
            &ProgramWindows::ExitProgram);
    connect(main_menu_.get(), &frmMainMenu::teamEventsRequested, this,
            &ProgramWindows::ShowEventList);
  }
  ShowOnly(main_menu_.get());
}

void ProgramWindows::ShowEventMenu() {
  if (!event_menu_) {
    event_menu_ = std::make_unique<frmEventMenu>(program_);
    connect(event_menu_.get(), &ProgramScreen::exitProgramRequested, this,
            &ProgramWindows::ExitProgram);
    connect(event_menu_.get(), &frmEventMenu::exitEventRequested, this,
            &ProgramWindows::ShowEventList);
  }
  // Refreshed on every showing, for the event opened since the last one.
  event_menu_->Refresh();
  ShowOnly(event_menu_.get());
}

void ProgramWindows::ShowEventList() {
  if (!event_list_) {
    event_list_ = std::make_unique<frmEventList>(program_);
    connect(event_list_.get(), &ProgramScreen::exitProgramRequested, this,
            &ProgramWindows::ExitProgram);
    connect(event_list_.get(), &frmEventList::mainMenuRequested, this,
            &ProgramWindows::ShowMainMenu);
    connect(event_list_.get(), &frmEventList::eventOpened, this, &ProgramWindows::ShowEventMenu);
  }
  ShowOnly(event_list_.get());
  event_list_->Reload();
}

void ProgramWindows::ExitProgram() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Hidden windows are skipped; program screens close without asking, other windows through
    // close().
    if (!window->isVisible()) continue;
    if (auto* screen = qobject_cast<ProgramScreen*>(window)) {
      screen->CloseWithoutAsking();
    } else {
      window->close();
    }
  }
  emit programEnded();
}

}  // namespace pontaro
