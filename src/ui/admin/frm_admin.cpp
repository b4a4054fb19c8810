/*
 * Builds the administration screen: rows that each pair a change button with a read-only path box,
 * a block of housekeeping buttons, two mail and browser check boxes with a recipient address, and
 * OK and Cancel. Open loads the settings and the data files in use into the widgets and into a
 * working copy, files_; nothing in the constructor fills files_ or the path boxes. The change
 * buttons and the prefix picker edit only files_ and set pending_change_. OK hands files_ to
 * SwitchDataFiles only when something changed, stores the recipient and leaves. Cancel leaves
 * without switching, so edits to files_ are dropped, while each check box click writes its setting
 * at once.
 */
#include "ui/admin/frm_admin.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/admin_actions.h"
#include "app/clear_folders.h"
#include "app/email_messages.h"
#include "app/email_send.h"
#include "app/version_check.h"
#include "events/compress_event_data.h"
#include "events/restore.h"
#include "net/text_download.h"
#include "output/print_file_settings.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/internet/send_mail_window.h"
#include "ui/not_available.h"

namespace pontaro {
namespace {

// Passed to ProgramScreen as the screen name and used as the owner in every ErrorTrap context on
// this screen.
constexpr const char* kScreen = "frmAdmin";

// The box sits in column 1 of the given grid row, beside its button in column 0. It is read-only,
// so its text changes only through ShowFiles.
QLineEdit* AddPath(QGridLayout* grid, QWidget* parent, int row, const char* name) {
  auto* path = new QLineEdit(parent);
  path->setObjectName(QLatin1String(name));
  path->setReadOnly(true);
  path->setMinimumWidth(360);
  grid->addWidget(path, row, 1);
  return path;
}

QCheckBox* AddOption(QVBoxLayout* layout, QWidget* parent, const char* name, const QString& text) {
  auto* option = new QCheckBox(text, parent);
  option->setObjectName(QLatin1String(name));
  layout->addWidget(option);
  return option;
}

}  // namespace

// Four blocks are stacked in order: file rows, housekeeping buttons, options, then OK and Cancel.
// Every widget is parented to this screen.
frmAdmin::frmAdmin(Program& program, QWidget* parent)
    : ProgramScreen(program, QString::fromLatin1(kScreen), parent) {
  setWindowTitle(QStringLiteral("Administration"));
  auto* layout = new QVBoxLayout(this);

  auto* files = new QGridLayout;
  auto* movements = new QHBoxLayout;
  auto* change_movements =
      AddButton(movements, "cmdUserMovementsFile", QStringLiteral("User Movements File"));
  files->addLayout(movements, 0, 0);
  txtUserMovementsFile_ = AddPath(files, this, 0, "txtUserMovementsFile");
  auto* row = new QHBoxLayout;
  auto* change_events = AddButton(row, "cmdChangeEventsFile", QStringLiteral("Change Events File"));
  files->addLayout(row, 1, 0);
  txtEventsFile_ = AddPath(files, this, 1, "txtEventsFile");
  row = new QHBoxLayout;
  auto* change_boards = AddButton(row, "cmdChangeBoardsFile", QStringLiteral("Change Boards File"));
  files->addLayout(row, 2, 0);
  txtBoardsFile_ = AddPath(files, this, 2, "txtBoardsFile");
  row = new QHBoxLayout;
  auto* change_contracts =
      AddButton(row, "cmdChangeContractsFile", QStringLiteral("Change Contracts File"));
  files->addLayout(row, 3, 0);
  txtContractsFile_ = AddPath(files, this, 3, "txtContractsFile");
  row = new QHBoxLayout;
  auto* change_names = AddButton(row, "cmdChangeNamesFile", QStringLiteral("Change Names File"));
  files->addLayout(row, 4, 0);
  auto* names_file = AddPath(files, this, 4, "txtNamesFile");
  // Row 4 keeps its place in the grid, but its button and path box are both hidden.
  change_names->hide();
  names_file->hide();
  row = new QHBoxLayout;
  auto* prefix_set =
      AddButton(row, "cmdPrefixSet", QStringLiteral("Set Folder with files (Prefix set)"));
  txtPrefix_ = new QLineEdit(this);
  txtPrefix_->setObjectName(QStringLiteral("txtPrefix"));
  txtPrefix_->setMaximumWidth(80);
  row->addWidget(txtPrefix_);
  // The prefix row spans both grid columns (row 5, column 0, one row high, two columns wide), so
  // the prefix text box sits right after its button.
  files->addLayout(row, 5, 0, 1, 2);
  layout->addLayout(files);

  auto* housekeeping = new QGridLayout;
  // The order of this table fixes the indexes used with buttons below; for example, buttons[6] is
  // "Release Details" and buttons[9] is "Email Fault Report".
  const struct {
    const char* name;
    const char* caption;
  } kButtons[] = {
      {"cmdBackup", "Backup Data"},
      {"cmdRestore", "Restore Data"},
      {"cmdCompress", "Compress Event Data"},
      {"cmdClearFolders", "Clear Folders"},
      {"cmdResetReg", "Reset Reg Defaults"},
      {"cmdPrintLog", "Print Log"},
      {"cmdReleaseDetails", "Release Details"},
      {"cmdReleaseVersions", "Release Versions"},
      {"cmdCheckUpdates", "Check for Updates"},
      {"cmdEmailFault", "Email Fault Report"},
  };
  std::vector<QPushButton*> buttons;
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    auto* cell = new QHBoxLayout;
    buttons.push_back(AddButton(cell, kButtons[i].name, QString::fromLatin1(kButtons[i].caption)));
    // Four buttons per row: i / 4 gives the row and i % 4 the column. The ten buttons fill rows 0
    // and 1, and row 2 holds only two; i = 9 lands at row 2, column 1.
    housekeeping->addLayout(cell, static_cast<int>(i / 4), static_cast<int>(i % 4));
  }
  layout->addLayout(housekeeping);

  auto* options = new QVBoxLayout;
  chkMAPI_ =
      AddOption(options, this, "chkMAPI", QStringLiteral("Use MAPI based Email (non Web Based)"));
  chkBrowser_ =
      AddOption(options, this, "chkBrowser", QStringLiteral("Use PCs default Browser for Reports"));
  auto* recipient = new QFormLayout;
  txtRecipient_ = new QLineEdit(this);
  txtRecipient_->setObjectName(QStringLiteral("txtRecipient"));
  recipient->addRow(QStringLiteral("Recipient Email Address"), txtRecipient_);
  options->addLayout(recipient);
  layout->addLayout(options);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  auto* ok = AddButton(bottom, "cmdOK", QStringLiteral("OK"));
  auto* cancel = AddButton(bottom, "cmdCancel", QStringLiteral("Cancel"));
  layout->addLayout(bottom);

  // The release pages have no address to read from; the update check reads only the
  // version text.
  MarkNotAvailable(*buttons[6]);
  MarkNotAvailable(*buttons[7]);

  // The member pointer picks which path is overwritten. The user movements path lives directly in
  // DataFiles, while the events, boards and contracts paths live in files_.store, so they go
  // through ChangeEventFile.
  connect(change_movements, &QPushButton::clicked, this,
          [this] { ChangeFile(&DataFiles::user_movements); });
  connect(change_events, &QPushButton::clicked, this,
          [this] { ChangeEventFile(&StorePaths::events); });
  connect(change_boards, &QPushButton::clicked, this,
          [this] { ChangeEventFile(&StorePaths::boards); });
  connect(change_contracts, &QPushButton::clicked, this,
          [this] { ChangeEventFile(&StorePaths::contracts); });
  connect(prefix_set, &QPushButton::clicked, this, &frmAdmin::PrefixSetClick);
  connect(buttons[0], &QPushButton::clicked, this, [this] { BackupDataAsked(this->program()); });
  connect(buttons[1], &QPushButton::clicked, this, [this] { RestoreData(this->program()); });
  connect(buttons[2], &QPushButton::clicked, this, [this] { CompressEventData(this->program()); });
  connect(buttons[3], &QPushButton::clicked, this, [this] { ClearFolders(this->program()); });
  connect(buttons[4], &QPushButton::clicked, this, [this] { ResetSettings(this->program()); });
  connect(buttons[5], &QPushButton::clicked, this, [this] {
    // The named context is what ErrorTrap reports through the program's dialogs if showing the log
    // fails.
    ErrorTrap(this->program().dialogs, {"cmdPrintLog_Click", OwnerKind::Form, kScreen},
              [this] { ShowDailyLog(this->program()); });
  });
  connect(buttons[8], &QPushButton::clicked, this, &frmAdmin::CheckForUpdatesClick);
  connect(buttons[9], &QPushButton::clicked, this, [this] {
    ErrorTrap(this->program().dialogs, {"cmdEmailFault_Click", OwnerKind::Form, kScreen}, [this] {
      // The recipient is read from the box at the moment of the click, so an address typed but not
      // yet saved with OK is the one used.
      EmailFaultReport(this->program(), ToAnsi(txtRecipient_->text()),
                       SendMailWindow(this->program(), *this));
    });
  });
  connect(chkMAPI_, &QCheckBox::clicked, this, [this](bool checked) {
    // Written at once as "1" or "0"; neither OK nor Cancel touches it afterwards.
    WriteSetting(this->program().settings, kUseDesktopMail, checked ? "1" : "0");
  });
  connect(chkBrowser_, &QCheckBox::clicked, this, [this](bool checked) {
    WriteSetting(this->program().settings, kUseSystemBrowser, checked ? "1" : "0");
  });
  connect(ok, &QPushButton::clicked, this, &frmAdmin::OkClick);
  connect(cancel, &QPushButton::clicked, this, &frmAdmin::Leave);
}

// A box is checked for any stored value other than "0". The prefix box is reset to kFilePrefix on
// every opening, and pending_change_ is cleared so that edits left from an earlier visit are
// forgotten.
void frmAdmin::Open() {
  chkMAPI_->setChecked(ReadSetting(program().settings, kUseDesktopMail) != "0");
  chkBrowser_->setChecked(ReadSetting(program().settings, kUseSystemBrowser) != "0");
  txtRecipient_->setText(ToQString(ReadSetting(program().settings, kFaultReportRecipient)));
  txtPrefix_->setText(QString::fromLatin1(kFilePrefix));
  files_ = DataFilesInUse(program());
  pending_change_ = false;
  ShowFiles();
}

// Shows the working copy in files_, not the files currently in use, so the boxes reflect choices
// not yet applied with OK.
void frmAdmin::ShowFiles() {
  txtEventsFile_->setText(ToQString(files_.store.events.string()));
  txtBoardsFile_->setText(ToQString(files_.store.boards.string()));
  txtContractsFile_->setText(ToQString(files_.store.contracts.string()));
  txtUserMovementsFile_->setText(ToQString(files_.user_movements.string()));
}

// When ChooseDataFile returns no path, nothing changes and pending_change_ keeps its value.
void frmAdmin::ChangeFile(std::filesystem::path DataFiles::*file) {
  if (const auto chosen = ChooseDataFile(program(), true)) {
    files_.*file = *chosen;
    pending_change_ = true;
    ShowFiles();
  }
}

void frmAdmin::ChangeEventFile(std::filesystem::path StorePaths::*file) {
  if (const auto chosen = ChooseDataFile(program(), false)) {
    files_.store.*file = *chosen;
    pending_change_ = true;
    ShowFiles();
  }
}

// The chosen folder and prefix replace the whole store at once (events, boards and contracts
// together), unlike the single-file buttons.
void frmAdmin::PrefixSetClick() {
  ErrorTrap(program().dialogs, {"cmdPrefixSet_Click", OwnerKind::Form, kScreen}, [this] {
    if (const auto chosen = ChoosePrefixFolder(program(), ToAnsi(txtPrefix_->text()))) {
      files_.store = *chosen;
      pending_change_ = true;
      ShowFiles();
    }
  });
}

void frmAdmin::CheckForUpdatesClick() {
  ErrorTrap(program().dialogs, {"cmdCheckUpdates_Click", OwnerKind::Form, kScreen}, [this] {
    // The update check gets its text through this callback, which downloads the given address.
    CheckForUpdates(program(), [](const std::string& address) { return DownloadText(address); });
  });
}

void frmAdmin::OkClick() {
  // pending_change_ is cleared whether or not a switch happened, while the recipient is saved on
  // every OK.
  if (pending_change_) SwitchDataFiles(program(), files_);
  pending_change_ = false;
  WriteSetting(program().settings, kFaultReportRecipient, ToAnsi(txtRecipient_->text()));
  Leave();
}

// Shared by OK and Cancel: the screen closes without asking, then the main menu is signalled.
void frmAdmin::Leave() {
  CloseWithoutAsking();
  emit returnToMainMenu();
}

}  // namespace pontaro
