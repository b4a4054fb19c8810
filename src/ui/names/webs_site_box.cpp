/*
 * Builds the group of club code, password and site address boxes with import and export buttons.
 * Load fills the boxes from the stored account; each button first saves the boxes as the account,
 * reads it back and then uploads or downloads with it. Both run inside ErrorTrap, so failures are
 * reported through program_.dialogs under the procedure names given.
 */
#include "ui/names/webs_site_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "members/webs_members.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/named_widget.h"
#include "ui/units/import_progress_bar.h"

namespace pontaro {
namespace {

QLineEdit* AddBox(QWidget* parent, const char* name, int width) {
  auto* box = NewNamed<QLineEdit>(name, parent);
  box->setMaxLength(width);
  return box;
}

}  // namespace

WebsSiteBox::WebsSiteBox(Program& program, QProgressBar* progress, QWidget* parent)
    : QGroupBox(QStringLiteral("BridgeWebs Site"), parent), program_(program), progress_(progress) {
  setObjectName(QStringLiteral("fraBridgeWebs"));
  auto* layout = new QGridLayout(this);
  // Lengths: club code 25, password 15, site address 200 characters.
  txtClub_ = AddBox(this, "txtBWClub", 25);
  txtPassword_ = AddBox(this, "txtBWPassword", 15);
  txtPassword_->setEchoMode(QLineEdit::Password);
  txtHost_ = AddBox(this, "txtBWHost", 200);
  layout->addWidget(new QLabel(QStringLiteral("Club Code"), this), 0, 0);
  layout->addWidget(txtClub_, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Password"), this), 1, 0);
  layout->addWidget(txtPassword_, 1, 1);
  layout->addWidget(new QLabel(QStringLiteral("Site address"), this), 2, 0);
  layout->addWidget(txtHost_, 2, 1);
  auto* import =
      NewNamed<QPushButton>("cmdBWImport", QStringLiteral("Import PD from BridgeWebs"), this);
  auto* export_ =
      NewNamed<QPushButton>("cmdBWExport", QStringLiteral("Export PD to BridgeWebs"), this);
  layout->addWidget(import, 0, 2);
  layout->addWidget(export_, 1, 2);
  connect(import, &QPushButton::clicked, this, [this] { Exchange(true); });
  connect(export_, &QPushButton::clicked, this, [this] { Exchange(false); });
}

void WebsSiteBox::Load() {
  ErrorTrap(program_.dialogs, {"Form_Load", OwnerKind::Form, "frmMembers"}, [&] {
    const WebsAccount account = MembersWebsAccount(program_);
    txtClub_->setText(ToQString(account.club));
    txtPassword_->setText(ToQString(account.password));
    txtHost_->setText(ToQString(account.host));
  });
}

void WebsSiteBox::Exchange(bool download) {
  bool replaced = false;
  const char* procedure = download ? "cmdBWImport_Click" : "cmdBWExport_Click";
  ErrorTrap(program_.dialogs, {procedure, OwnerKind::Form, "frmMembers"}, [&] {
    // Saved before every exchange so edited boxes take effect; the exchange then uses the account
    // as MembersWebsAccount reads it back.
    SaveMembersWebsAccount(program_, {ToAnsi(txtHost_->text()), ToAnsi(txtClub_->text()),
                                      ToAnsi(txtPassword_->text())});
    const WebsAccount account = MembersWebsAccount(program_);
    if (!download) {
      BWUploadCSV(program_, account);
      return;
    }
    // Wraps the screen's bar so the download can drive it.
    ImportProgressBar progress(progress_);
    replaced = BWDownloadCSV(program_, account, progress);
  });
  // Runs once ErrorTrap returns, for an upload too; replaced stays false unless the download
  // returned true.
  progress_->hide();
  if (replaced) emit downloaded();
}

}  // namespace pontaro
