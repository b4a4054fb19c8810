#pragma once

#include <array>

#include "setup/details_form.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pontaro {

class frmMPScale;
class frmDeal;
class frmPrizes;

// The Details screen of the current event: club, event and scoring options. OK saves
// the event; Cancel leaves it as it was on disk.
class frmDetails : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmDetails(Program& program, QWidget* parent = nullptr);

  // Fills every control from the current event and the settings.
  void Open();
  // The screen's contents as the core sees them.
  DetailsForm Form() const;

 signals:
  // OK saved the event.
  void detailsSaved();
  // Cancel: the event is to be read again from the files.
  void detailsCancelled();

 private:
  void Show(const DetailsForm& form);
  void FillEventCodes(const DetailsForm& form);
  void CountryChanged();
  void OkClick();
  void CancelClick();
  void StoreDefaultsClick();
  void RestoreDefaultsClick();
  void ClubLookupClick();
  void PrintVPScaleClick();
  void SetPrizesClick();
  void MasterpointsClick();
  void ImportDealClick();
  QLineEdit* AddText(const char* name, int max_length);
  QComboBox* AddList(const char* name);

  DetailsForm form_;  // as opened: what the lists' entries stand for
  int event_ = 0;
  frmPrizes* prizes_ = nullptr;
  frmMPScale* mp_scale_ = nullptr;
  frmDeal* deal_ = nullptr;

  QLineEdit* txtClubName_;
  QLineEdit* txtClubNumber_;
  QComboBox* cboCountry_;
  QLineEdit* txtContactName_;
  QLineEdit* txtContactPhone_;
  QLineEdit* txtContactEmail_;
  QLineEdit* txtWebSite_;
  QLineEdit* txtEventName_;
  QComboBox* cboDay_;
  QComboBox* cboMonth_;
  QComboBox* cboYear_;
  QComboBox* cboSession_;
  QLineEdit* txtSection_;
  QLineEdit* txtDirector_;
  QLineEdit* txtScorer_;
  QLabel* lblEventCode_;
  QComboBox* cboEventCode_;
  QComboBox* cboMethod_;
  QComboBox* cboVPScale_;
  QCheckBox* chkConvertVPs_;
  QCheckBox* chkFactorImps_;
  QLineEdit* txtCapMax_;
  QLineEdit* txtCapMin_;
  QComboBox* cboBoardsPerMatch_;
  QCheckBox* chkSingleMatch_;
  QCheckBox* chkInSectionRanking_;
  QGroupBox* fraSessions_;
  std::array<QCheckBox*, kMaxScoringSessions + 1> chkSessions_{};
  QLineEdit* txtBridgeWebsClub_;
  QLineEdit* txtBridgeWebsCode_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QPushButton* cmdStoreDefaults_;
  QPushButton* cmdRestoreDefaults_;
  QPushButton* cmdClubLookup_;
  QPushButton* cmdPrintVPScale_;
  QPushButton* cmdMasterpoints_;
  QPushButton* cmdImportDeal_;
  QPushButton* cmdSetPrizes_;
};

}  // namespace pontaro
