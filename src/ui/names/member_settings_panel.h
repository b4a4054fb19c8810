#pragma once

#include <QFrame>
#include <array>

#include "base/program.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace pontaro {

// The player database's national organisation and its stratification and handicap
// settings ("KVR" "Members"): every change is stored at once.
class MemberSettingsPanel : public QFrame {
  Q_OBJECT

 public:
  MemberSettingsPanel(Program& program, QWidget* parent);

  // Shows the stored settings; the thresholds list the chosen organisation's ranks.
  void Load();

 signals:
  // Another organisation was chosen: program.nbo holds its code.
  void organisationChanged();

 private:
  void Store();
  void OrganisationChosen(int position);

  Program& program_;
  QComboBox* cboNBO_;
  QRadioButton* optRank_;
  QRadioButton* optGradeBand_;
  std::array<QComboBox*, 3> cboStrat_{};
  std::array<QComboBox*, 3> cboGradeBand_{};
  QCheckBox* chkSetHandicaps_;
  QCheckBox* chkExcNonMembers_;
  QCheckBox* chkReportOnly_;
  bool filling_ = false;
};

}  // namespace pontaro
