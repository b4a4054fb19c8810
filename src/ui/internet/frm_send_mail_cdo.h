#pragma once

#include "net/email_settings.h"
#include "net/send_mail_form.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

namespace pontaro {

// "Send Email": a message sent through a mail server, its settings kept for next time
// (the password in the secret store).
class frmSendMailCDO : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmSendMailCDO(Program& program, QWidget* parent = nullptr);

  // Loads the settings, then the message's fields from the form.
  void Open(const SendMailForm& form);

 private:
  void AddAttachmentClick();
  void RemoveAttachmentClick();
  void SendClick();
  void ReturnClick();
  void ShowServerFields();
  void AddAttachment(const std::filesystem::path& file);
  SendMailForm Form() const;
  EmailSettings Settings() const;
  void SetStatus(const char* text);

  QLineEdit* txtFrom_;
  QLineEdit* txtTo_;
  QLineEdit* txtBcc_;
  QLineEdit* txtSubject_;
  QPlainTextEdit* txtText_;
  QTreeWidget* lstAttachments_;
  QCheckBox* chkRemoteServer_;
  QLineEdit* txtServer_;
  QLineEdit* txtPort_;
  QLabel* lblPortHint_;
  QCheckBox* chkAuthorisation_;
  QLineEdit* txtUserName_;
  QLineEdit* txtPassword_;
  QCheckBox* chkSSL_;
  QLabel* lblStatus_;
};

}  // namespace pontaro
