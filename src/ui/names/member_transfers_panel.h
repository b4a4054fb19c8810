#pragma once

#include <QFrame>

#include "base/program.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pontaro {

// The player database's exports and imports and the national member list: the buttons
// call the core and say when the players changed, so the screen lists them again.
class MemberTransfersPanel : public QFrame {
  Q_OBJECT

 public:
  MemberTransfersPanel(Program& program, QWidget* parent);

  // The captions that name the chosen organisation, and for the TAV the warning when
  // its server has a newer list than the one downloaded.
  void ShowOrganisation();

 signals:
  void playersChanged();

 private:
  void DownloadClick();
  void UpdateAllClick();
  void SetGradesClick();

  Program& program_;
  QPushButton* cmdDownloadNBOList_;
  QCheckBox* chkAppendWBU_;
  QPushButton* cmdUpdateAllPlayers_;
  QLabel* lblWarning_;
  QLineEdit* txtClubNo_;
  QLineEdit* txtPassword_;
};

}  // namespace pontaro
