/*
 * Builds a form of four text lines for the FTP upload settings, fills it from the stored settings
 * and the secret store, and stores what is typed through the shared FTP settings functions. Values
 * reads the boxes directly, so a caller can use text not yet saved; Save goes through Values and
 * tells the scorer, at most once per box, when the password could not be kept.
 */
#include "ui/units/upload_settings_box.h"

#include <QFormLayout>

#include "base/text.h"
#include "settings/ansi_text.h"

namespace pontaro {
namespace {

constexpr const char* kPasswordNotKeptText =
    "The FTP password could not be kept in the computer's password store. It will be used "
    "until the program closes; type it again the next time.";

}  // namespace

UploadSettingsBox::UploadSettingsBox(Program& program, QWidget* parent)
    : QWidget(parent), program_(program) {
  setObjectName(QStringLiteral("UploadSettingsBox"));
  auto* layout = new QFormLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  host_name_ = AddLine("txtHostName", QStringLiteral("Host Name"));
  user_name_ = AddLine("txtUserName", QStringLiteral("User Name"));
  web_page_ = AddLine("txtWebPage", QStringLiteral("Web Page"));
  password_ = AddLine("txtPassword", QStringLiteral("Password"));
  password_->setEchoMode(QLineEdit::Password);
}

QLineEdit* UploadSettingsBox::AddLine(const char* name, const QString& caption) {
  auto* line = new QLineEdit(this);
  line->setObjectName(QLatin1String(name));
  // The constructor sets a QFormLayout on the widget before its first AddLine call, so this cast
  // holds only while AddLine is called after that.
  static_cast<QFormLayout*>(layout())->addRow(caption, line);
  return line;
}

void UploadSettingsBox::Load() {
  const FtpUploadSettings settings = ReadFtpUploadSettings(program_);
  host_name_->setText(ToQString(settings.host_name));
  user_name_->setText(ToQString(settings.user_name));
  web_page_->setText(ToQString(settings.web_page));
  password_->setText(ToQString(settings.password));
}

bool UploadSettingsBox::Save() {
  const FtpUploadSettings values = Values();
  const bool kept = SaveFtpUploadSettings(program_.settings, *program_.secrets, values);
  // The message needs a failed save, a non-empty password and no earlier message from this box; a
  // failed removal of an empty password says nothing.
  if (!kept && !values.password.empty() && !told_not_kept_) {
    told_not_kept_ = true;
    program_.dialogs.Message(kPasswordNotKeptText);
  }
  return kept;
}

FtpUploadSettings UploadSettingsBox::Values() const {
  FtpUploadSettings values;
  // Host and page are trimmed; user name and password are kept exactly as typed.
  values.host_name = Trim(ToAnsi(host_name_->text()));
  values.user_name = ToAnsi(user_name_->text());
  values.web_page = Trim(ToAnsi(web_page_->text()));
  values.password = ToAnsi(password_->text());
  return values;
}

}  // namespace pontaro
