#pragma once

#include <QLineEdit>
#include <QWidget>

#include "base/program.h"
#include "net/ftp_upload.h"

namespace pontaro {

// The live results' FTP settings on the scoring-unit screen: host, user, remote page and
// password. The password goes to the secret store, never to the settings file, and is
// never shown.
class UploadSettingsBox : public QWidget {
  Q_OBJECT

 public:
  explicit UploadSettingsBox(Program& program, QWidget* parent = nullptr);

  // Fills the boxes from the settings and the secret store.
  void Load();
  // Stores what is typed. False when the password could not be kept safely: it then lasts
  // until the program closes, and the scorer is told so (once).
  bool Save();
  // What is typed now, for a test upload before anything is saved.
  FtpUploadSettings Values() const;

 private:
  QLineEdit* AddLine(const char* name, const QString& caption);

  Program& program_;
  QLineEdit* host_name_;
  QLineEdit* user_name_;
  QLineEdit* web_page_;
  QLineEdit* password_;
  bool told_not_kept_ = false;
};

}  // namespace pontaro
