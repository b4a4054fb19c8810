/*
 * Runs the "Send Email" screen. Open first loads the saved mail settings, including the password
 * from the secret store, and then fills the message fields from a SendMailForm; an empty From
 * falls back to the saved address. ShowServerFields enables the server and login fields from the
 * two ticks; it runs on each toggle and at the end of Open. Sending reads the settings and message
 * as they stand on screen and calls SendSmtpMail while the screen waits. Return saves the
 * on-screen settings, even if nothing was sent, and closes.
 */
#include "ui/internet/frm_send_mail_cdo.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/text.h"
#include "net/email_settings.h"
#include "settings/ansi_text.h"
#include "ui/named_widget.h"

namespace pontaro {

frmSendMailCDO::frmSendMailCDO(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmSendMailCDO"), parent) {
  setWindowTitle(QStringLiteral("Send Email"));
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  layout->addLayout(fields);
  txtFrom_ = NewNamed<QLineEdit>("txtFrom", this);
  txtTo_ = NewNamed<QLineEdit>("txtTo", this);
  txtBcc_ = NewNamed<QLineEdit>("txtBcc", this);
  txtSubject_ = NewNamed<QLineEdit>("txtSubject", this);
  txtText_ = new QPlainTextEdit(this);
  txtText_->setObjectName(QStringLiteral("txtText"));
  fields->addRow(QStringLiteral("From:"), txtFrom_);
  fields->addRow(QStringLiteral("To:"), txtTo_);
  fields->addRow(QStringLiteral("Bcc:"), txtBcc_);
  fields->addRow(QStringLiteral("Subject:"), txtSubject_);
  fields->addRow(QStringLiteral("Text:"), txtText_);

  lstAttachments_ = new QTreeWidget(this);
  lstAttachments_->setObjectName(QStringLiteral("lstAttachments"));
  lstAttachments_->setHeaderLabels({QStringLiteral("File Name"), QStringLiteral("Folder")});
  lstAttachments_->setRootIsDecorated(false);
  lstAttachments_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* attachments = new QHBoxLayout;
  attachments->addWidget(lstAttachments_);
  auto* attachment_buttons = new QVBoxLayout;
  attachments->addLayout(attachment_buttons);
  connect(AddButton(attachment_buttons, "cmdAddAttachment", QStringLiteral("+")),
          &QPushButton::clicked, this, &frmSendMailCDO::AddAttachmentClick);
  connect(AddButton(attachment_buttons, "cmdRemoveAttachment", QStringLiteral("-")),
          &QPushButton::clicked, this, &frmSendMailCDO::RemoveAttachmentClick);
  layout->addLayout(attachments);

  auto* server = new QFormLayout;
  layout->addLayout(server);
  chkRemoteServer_ = NewNamed<QCheckBox>("chkRemoteServer", QStringLiteral("Remote Server"), this);
  txtServer_ = NewNamed<QLineEdit>("txtServer", this);
  txtPort_ = NewNamed<QLineEdit>("txtPort", this);
  // Gives no object name; it is only enabled or disabled along with the server fields.
  lblPortHint_ = new QLabel(QStringLiteral("Gmail requires Port 465, AOL requires Port 587"), this);
  server->addRow(chkRemoteServer_);
  server->addRow(QStringLiteral("Server"), txtServer_);
  server->addRow(QStringLiteral("Port"), txtPort_);
  server->addRow(lblPortHint_);
  chkAuthorisation_ = NewNamed<QCheckBox>(
      "chkAuthorisation", QStringLiteral("Authorisation against a Remote Server"), this);
  txtUserName_ = NewNamed<QLineEdit>("txtUserName", this);
  txtPassword_ = NewNamed<QLineEdit>("txtPassword", this);
  // The password is masked on screen but is still read as plain text by Settings.
  txtPassword_->setEchoMode(QLineEdit::Password);
  chkSSL_ = NewNamed<QCheckBox>("chkSSL", QStringLiteral("Use SSL"), this);
  server->addRow(chkAuthorisation_);
  server->addRow(QStringLiteral("User Name"), txtUserName_);
  server->addRow(QStringLiteral("Password"), txtPassword_);
  server->addRow(chkSSL_);
  // Both ticks lead to the same refresh, since the login fields depend on both.
  connect(chkRemoteServer_, &QCheckBox::toggled, this, &frmSendMailCDO::ShowServerFields);
  connect(chkAuthorisation_, &QCheckBox::toggled, this, &frmSendMailCDO::ShowServerFields);

  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  layout->addWidget(lblStatus_);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  connect(AddButton(buttons, "cmdSend", QStringLiteral("Send Email")), &QPushButton::clicked, this,
          &frmSendMailCDO::SendClick);
  connect(AddButton(buttons, "cmdReturn", QStringLiteral("Return")), &QPushButton::clicked, this,
          &frmSendMailCDO::ReturnClick);
}

void frmSendMailCDO::Open(const SendMailForm& form) {
  const EmailSettings settings = ReadEmailSettings(program().settings, *program().secrets);
  // The form's From wins; the saved address is used only when it is empty.
  txtFrom_->setText(ToQString(form.from.empty() ? settings.from_address : form.from));
  txtServer_->setText(ToQString(settings.smtp));
  txtPort_->setText(QString::number(settings.port));
  txtUserName_->setText(ToQString(settings.user_name));
  txtPassword_->setText(ToQString(settings.password));
  chkRemoteServer_->setChecked(settings.remote_server);
  chkAuthorisation_->setChecked(settings.authorisation);
  chkSSL_->setChecked(settings.ssl);
  txtTo_->setText(ToQString(form.to));
  txtBcc_->setText(ToQString(form.bcc));
  txtSubject_->setText(ToQString(form.subject));
  txtText_->setPlainText(ToQString(form.text));
  lstAttachments_->clear();
  // The attachment list is cleared and refilled on every Open, so none carry over from the last
  // message.
  for (const auto& file : form.attachments) AddAttachment(file);
  lblStatus_->clear();
  // setChecked emits toggled only when the state changes. This explicit call makes sure the
  // enabled fields match the loaded ticks either way.
  ShowServerFields();
}

void frmSendMailCDO::ShowServerFields() {
  const bool remote = chkRemoteServer_->isChecked();
  // Login fields need both ticks. For example, with Remote Server off and Authorisation ticked,
  // every field below is disabled. The disabled Authorisation box keeps its tick, and Settings
  // still reads it.
  const bool login = remote && chkAuthorisation_->isChecked();
  for (QWidget* field :
       {static_cast<QWidget*>(txtServer_), static_cast<QWidget*>(txtPort_),
        static_cast<QWidget*>(lblPortHint_), static_cast<QWidget*>(chkAuthorisation_)}) {
    field->setEnabled(remote);
  }
  for (QWidget* field : {static_cast<QWidget*>(txtUserName_), static_cast<QWidget*>(txtPassword_),
                         static_cast<QWidget*>(chkSSL_)}) {
    field->setEnabled(login);
  }
}

void frmSendMailCDO::AddAttachment(const std::filesystem::path& file) {
  // The file name and its folder go in separate columns. Form joins them back into a path.
  lstAttachments_->addTopLevelItem(new QTreeWidgetItem(
      {ToQString(file.filename().string()), ToQString(file.parent_path().string())}));
}

void frmSendMailCDO::AddAttachmentClick() {
  const std::string chosen = program().dialogs.ChooseOpenFile(
      "All Files (*.*)|*.*", program().paths.reports_folder.string());
  // An empty or blank answer, as from a cancelled dialog, adds nothing.
  if (!Trim(chosen).empty()) AddAttachment(chosen);
}

void frmSendMailCDO::RemoveAttachmentClick() {
  // Several rows can be selected. Deleting a QTreeWidgetItem also removes it from its tree, so all
  // selected rows go at once.
  qDeleteAll(lstAttachments_->selectedItems());
}

SendMailForm frmSendMailCDO::Form() const {
  // Aggregate order is from, to, bcc, subject, text and then the attachments filled in below.
  SendMailForm form{ToAnsi(txtFrom_->text()),        ToAnsi(txtTo_->text()),
                    ToAnsi(txtBcc_->text()),         ToAnsi(txtSubject_->text()),
                    ToAnsi(txtText_->toPlainText()), {}};
  for (int row = 0; row < lstAttachments_->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = lstAttachments_->topLevelItem(row);
    // Folder column first, then file name, rebuilding the path that AddAttachment split.
    form.attachments.push_back(std::filesystem::path(ToAnsi(item->text(1))) /
                               ToAnsi(item->text(0)));
  }
  return form;
}

void frmSendMailCDO::SetStatus(const char* text) {
  lblStatus_->setText(QLatin1String(text));
  // Processing events lets the label repaint before the send blocks the screen.
  QApplication::processEvents();
}

EmailSettings frmSendMailCDO::Settings() const {
  EmailSettings settings;
  settings.from_address = ToAnsi(txtFrom_->text());
  settings.smtp = ToAnsi(txtServer_->text());
  // toInt gives 0 for text that is not a number, so "465" becomes 465 and "abc" becomes 0.
  settings.port = txtPort_->text().toInt();
  settings.user_name = ToAnsi(txtUserName_->text());
  settings.password = ToAnsi(txtPassword_->text());
  settings.remote_server = chkRemoteServer_->isChecked();
  settings.authorisation = chkAuthorisation_->isChecked();
  settings.ssl = chkSSL_->isChecked();
  return settings;
}

void frmSendMailCDO::SendClick() {
  SetStatus("Setting Message Configuration...");
  // Both the server and the message are taken from the screen as it stands, not from the saved
  // settings.
  const SmtpServer server = SmtpServerOf(Settings());
  const MailMessage message = MessageOf(Form());
  SetStatus("Adding Attachments...");
  SetStatus("Sending Email...");
  // The wait cursor covers only the blocking send and is restored before any message box appears.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const MailOutcome outcome = SendSmtpMail(server, message);
  QApplication::restoreOverrideCursor();
  if (outcome.sent) {
    program().dialogs.Message("Email Sent Successfully!");
    SetStatus("Email sent successfully");
  } else {
    // The failure text is built from the outcome and shown before the status line changes.
    program().dialogs.Message(SendFailureText(outcome));
    SetStatus("Error sending Email");
  }
}

void frmSendMailCDO::ReturnClick() {
  // The settings are saved on Return rather than on Send, so edits are kept even when no mail was
  // sent.
  SaveEmailSettings(program().settings, *program().secrets, Settings());
  CloseWithoutAsking();
}

}  // namespace pontaro
