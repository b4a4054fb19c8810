#pragma once

#include <QGroupBox>

#include "base/program.h"

class QLineEdit;
class QProgressBar;

namespace pontaro {

// The Player Database screen's "BridgeWebs Site" frame: the club code and password the
// player database is exchanged with the web service under, the service's address, and
// its two buttons.
class WebsSiteBox : public QGroupBox {
  Q_OBJECT

 public:
  // progress: the screen's bar, which a download drives.
  WebsSiteBox(Program& program, QProgressBar* progress, QWidget* parent = nullptr);

  // Shows the club code and password kept.
  void Load();

 signals:
  // A member list replaced the player database: the list is to be filled again.
  void downloaded();

 private:
  void Exchange(bool download);

  Program& program_;
  QProgressBar* progress_;
  QLineEdit* txtClub_;
  QLineEdit* txtPassword_;
  QLineEdit* txtHost_;  // the service's address, for every exchange with it
};

}  // namespace pontaro
