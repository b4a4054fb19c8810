/*
 * Builds the main menu: a window whose title names the product, version and support contact, with
 * a column of buttons that re-emit request signals for the window controller. Exit is handled
 * here: it stores the window's position, runs the automatic backup inside ErrorTrap and then asks
 * for the program to end.
 */
#include "ui/start/frm_main_menu.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "app/start_up.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/start/form_position.h"

namespace pontaro {

// The title joins the product name, a space, the version, then the support sentence and address.
QString MainMenuTitle(const Program& program) {
  return QString::fromLatin1(kProductName) + QLatin1Char(' ') + ToQString(program.version) +
         QStringLiteral(". For support, please Email ") + QString::fromLatin1(kSupportAddress);
}

frmMainMenu::frmMainMenu(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmMainMenu"), parent) {
  setWindowTitle(MainMenuTitle(program));
  // The icon is optional: a missing file leaves the default icon.
  const auto icon = program.paths.program_folder / "Tav.ico";
  std::error_code ignored;
  // The error_code overload keeps exists from throwing; an error counts as no icon.
  if (std::filesystem::exists(icon, ignored)) {
    // Built from UTF-16 so folder names outside Latin-1 reach Qt intact.
    setWindowIcon(QIcon(QString::fromStdU16String(icon.u16string())));
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(60, 24, 60, 24);
  layout->setSpacing(10);
  layout->addStrut(kMenuButtonWidth);
  // Main menu buttons ask for a minimum height of 36 instead of AddButton's 32.
  cmdTeamEvents_ = AddButton(layout, "cmdTeamEvents", QStringLiteral("&Team Events"), 36);
  cmdPlayerDatabase_ =
      AddButton(layout, "cmdPlayerDatabase", QStringLiteral("&Player Database"), 36);
  cmdMovementLibrary_ =
      AddButton(layout, "cmdMovementLibrary", QStringLiteral("&Movement Library"), 36);
  cmdImportExport_ =
      AddButton(layout, "cmdImportExport", QStringLiteral("&Import/Export Event"), 36);
  cmdMasterpoints_ = AddButton(layout, "cmdMasterpoints", QStringLiteral("Ma&sterpoints"), 36);
  cmdAdministration_ =
      AddButton(layout, "cmdAdministration", QStringLiteral("&Administration"), 36);
  layout->addSpacing(10);
  cmdExit_ = AddButton(layout, "cmdExit", QStringLiteral("E&xit"), 36);

  // The menu has them, but does not show them.
  lblVersion_ = new QLabel(ToQString(program.version), this);
  // Object names let the hidden labels be found by name even though the menu never shows them.
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));
  lblVersion_->hide();
  lblRelease_ = new QLabel(this);
  lblRelease_->setObjectName(QStringLiteral("lblRelease"));
  lblRelease_->hide();

  QWidget* order[] = {cmdTeamEvents_,   cmdPlayerDatabase_, cmdMovementLibrary_,
                      cmdImportExport_, cmdMasterpoints_,   cmdAdministration_,
                      cmdExit_};
  // Seven buttons give six links, from Team Events down to Exit.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // With auto-default buttons, Enter on opening the menu presses Team Events.
  cmdTeamEvents_->setFocus();

  connect(cmdTeamEvents_, &QPushButton::clicked, this, &frmMainMenu::teamEventsRequested);
  connect(cmdPlayerDatabase_, &QPushButton::clicked, this, &frmMainMenu::playerDatabaseRequested);
  connect(cmdMovementLibrary_, &QPushButton::clicked, this, &frmMainMenu::movementLibraryRequested);
  connect(cmdImportExport_, &QPushButton::clicked, this, &frmMainMenu::importExportRequested);
  connect(cmdMasterpoints_, &QPushButton::clicked, this, &frmMainMenu::masterpointsRequested);
  connect(cmdAdministration_, &QPushButton::clicked, this, &frmMainMenu::administrationRequested);
  // Exit goes to a member function, not straight to a signal, because it has work to do first.
  connect(cmdExit_, &QPushButton::clicked, this, &frmMainMenu::Exit);
}

void frmMainMenu::Exit() {
  // The position is stored before the backup starts.
  StoreFormPosition(*this, program().settings);
  ErrorTrap(program().dialogs, {"cmdExit_Click", OwnerKind::Form, "frmMainMenu"},
            [this] { AutomaticBackup(program()); });
  // Adopt in the window controller connects this signal to ExitProgram, which closes the windows
  // quietly.
  emit exitProgramRequested();
}

}  // namespace pontaro
