/*
 * Builds a two-row frame: a row of buttons for player database exports and imports, the national
 * list download and the all-players update, then a club grades group with club number, password
 * and a warning label. Each button hands program_ to a core function and emits playersChanged
 * where the player data may have changed, so the screen can list the players again. The
 * organisation-dependent captions and the TAV-only check box and warning are set by
 * ShowOrganisation, at construction and on each later call. The club number and password are
 * stored only when Return is pressed in their boxes.
 */
#include "ui/names/member_transfers_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "base/settings_table.h"
#include "members/club_grades.h"
#include "members/grade_service.h"
#include "members/member_csv_export.h"
#include "members/nbo_bulk_update.h"
#include "members/nbo_list_download.h"
#include "net/internet_connected.h"
#include "reports/member_list_xml.h"
#include "settings/ansi_text.h"
#include "ui/names/frm_members_update.h"
#include "units/national_names_update.h"

namespace pontaro {

namespace {

// Every button of the panel: named, at least 32 pixels high and added to the layout in call order,
// so the call order below is the order on screen.
QPushButton* Button(QWidget* parent, QLayout* layout, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setMinimumHeight(32);
  layout->addWidget(button);
  return button;
}

}  // namespace

MemberTransfersPanel::MemberTransfersPanel(Program& program, QWidget* parent)
    : QFrame(parent), program_(program) {
  setObjectName(QStringLiteral("fraTransfers"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* layout = new QHBoxLayout;
  rows->addLayout(layout);
  QPushButton* export_csv =
      Button(this, layout, "cmdExportCSV", QStringLiteral("Export PD to CSV File"));
  QPushButton* import_xml =
      Button(this, layout, "cmdImportXML", QStringLiteral("Import PD from Pianola"));
  QPushButton* export_xml =
      Button(this, layout, "cmdExportXML", QStringLiteral("Export PD to Pianola"));
  // Left without a caption here; ShowOrganisation at the end of the constructor names the
  // organisation in it, as for cmdUpdateAllPlayers_.
  cmdDownloadNBOList_ = Button(this, layout, "cmdDownloadNBOList", QString());
  chkAppendWBU_ = new QCheckBox(this);
  chkAppendWBU_->setObjectName(QStringLiteral("chkAppendWBU"));
  chkAppendWBU_->setToolTip(
      QStringLiteral("Check this box to append WBU database when downloading TAV database"));
  layout->addWidget(chkAppendWBU_);
  cmdUpdateAllPlayers_ = Button(this, layout, "cmdUpdateAllPlayers", QString());
  auto* grades = new QGroupBox(QStringLiteral("Club Grades"), this);
  grades->setObjectName(QStringLiteral("fraClubGrades"));
  auto* grades_layout = new QHBoxLayout(grades);
  grades_layout->addWidget(new QLabel(QStringLiteral("Club No."), grades));
  txtClubNo_ = new QLineEdit(ToQString(StoredClubId(program_)), grades);
  txtClubNo_->setObjectName(QStringLiteral("txtClubNo"));
  // Accepts up to eight digits; an empty box is allowed.
  txtClubNo_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,8}")), txtClubNo_));
  grades_layout->addWidget(txtClubNo_);
  grades_layout->addWidget(new QLabel(QStringLiteral("Password"), grades));
  txtPassword_ = new QLineEdit(grades);
  txtPassword_->setObjectName(QStringLiteral("txtPassword"));
  txtPassword_->setEchoMode(QLineEdit::Password);
  txtPassword_->setMaxLength(15);
  // The stored password is read through the settings and program_.secrets under
  // kClubGradesPassword.
  txtPassword_->setText(
      ToQString(ReadStoredPassword(program_.settings, *program_.secrets, kClubGradesPassword)));
  grades_layout->addWidget(txtPassword_);
  QPushButton* set_grades =
      Button(grades, grades_layout, "cmdSetKPGs", QStringLiteral("Set Club Member KPGs"));
  layout->addStretch();
  auto* grades_row = new QHBoxLayout;
  rows->addLayout(grades_row);
  grades_row->addWidget(grades);
  lblWarning_ = new QLabel(this);
  lblWarning_->setObjectName(QStringLiteral("lblWarning"));
  grades_row->addWidget(lblWarning_);
  grades_row->addStretch();

  // Only Return stores the edited club number or password; "Set Club Member KPGs" reads the boxes
  // directly, so an unsaved edit is still used for that click.
  connect(txtClubNo_, &QLineEdit::returnPressed, this,
          [this] { StoreClubId(program_, ToAnsi(txtClubNo_->text())); });
  connect(txtPassword_, &QLineEdit::returnPressed, this, [this] {
    SaveStoredPassword(program_.settings, *program_.secrets, kClubGradesPassword,
                       ToAnsi(txtPassword_->text()));
  });
  connect(set_grades, &QPushButton::clicked, this, &MemberTransfersPanel::SetGradesClick);
  connect(export_csv, &QPushButton::clicked, this, [this] { ExportPlayersToCsvFile(program_); });
  connect(export_xml, &QPushButton::clicked, this, [this] { ExportPlayersToXmlFile(program_); });
  connect(import_xml, &QPushButton::clicked, this, [this] {
    // The exports leave the players unchanged and emit nothing; an import emits only when it
    // reports success.
    if (ImportPlayersFromXmlFile(program_)) emit playersChanged();
  });
  connect(cmdDownloadNBOList_, &QPushButton::clicked, this, &MemberTransfersPanel::DownloadClick);
  connect(cmdUpdateAllPlayers_, &QPushButton::clicked, this, &MemberTransfersPanel::UpdateAllClick);
  ShowOrganisation();
}

void MemberTransfersPanel::ShowOrganisation() {
  const QString nbo = ToQString(program_.nbo);
  cmdDownloadNBOList_->setText(QStringLiteral("Download ") + nbo + QStringLiteral(" Database"));
  cmdDownloadNBOList_->setToolTip(QStringLiteral("Download ") + nbo +
                                  QStringLiteral(" Member Database"));
  cmdUpdateAllPlayers_->setText(QStringLiteral("Set All Player ") + nbo +
                                QStringLiteral(" Details"));
  // The WBU check box shows only for TAV, and the warning is filled only for TAV while connected;
  // otherwise the label is cleared.
  const bool tav = program_.nbo == "TAV";
  chkAppendWBU_->setVisible(tav);
  lblWarning_->setText(tav && InternetConnected(program_, false)
                           ? ToQString(TavListWarning(program_, StoredNboServer(program_, "TAV")))
                           : QString());
}

void MemberTransfersPanel::DownloadClick() {
  const std::string server = StoredNboServer(program_, program_.nbo);
  // A failed download stops here: no WBU append, no recorded list time and no SetAccessDatabase.
  if (!DownloadNBOList(program_, server)) return;
  // The WBU list is appended only for TAV with the box ticked, from the server in the kWbuServer
  // setting.
  if (program_.nbo == "TAV" && chkAppendWBU_->isChecked()) {
    AppendWbuList(program_, ReadSetting(program_.settings, kWbuServer));
  }
  // The warning is cleared only when RecordTavListTime returns true.
  if (program_.nbo == "TAV" && RecordTavListTime(program_, server)) lblWarning_->clear();
  SetAccessDatabase(program_);
}

void MemberTransfersPanel::UpdateAllClick() {
  // One run at a time: the national-details screen it opens lets clicks through.
  cmdUpdateAllPlayers_->setEnabled(false);
  // Called by UpdateAllPlayers per player; it returns false once UpdatePlayer has set stop_all.
  const auto update_missing = [this](const MemberRecord& player) {
    bool stop_all = false;
    UpdatePlayer(program_, player.PlayerID, stop_all, window());
    return !stop_all;
  };
  UpdateAllPlayers(program_, ReadSetting(program_.settings, kGradeServer), update_missing);
  // Re-enabled when UpdateAllPlayers returns, and playersChanged is emitted whether the run
  // finished or was stopped.
  cmdUpdateAllPlayers_->setEnabled(true);
  emit playersChanged();
}

void MemberTransfersPanel::SetGradesClick() {
  // Uses the club number and password as typed now, saved or not; playersChanged is emitted only
  // when the grades were set.
  if (SetClubMemberGrades(program_, ReadSetting(program_.settings, kGradeServer),
                          ToAnsi(txtClubNo_->text()), ToAnsi(txtPassword_->text()))) {
    emit playersChanged();
  }
}

}  // namespace pontaro
