#include "ui/names/member_transfers_panel.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "base/settings_table.h"
#include "members/grade_service.h"
#include "members/member_csv_export.h"
#include "members/nbo_bulk_update.h"
#include "members/nbo_list_download.h"
#include "reports/member_list_xml.h"
#include "settings/ansi_text.h"
#include "ui/names/frm_members_update.h"
#include "units/national_names_update.h"

namespace pontaro {

namespace {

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
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  QPushButton* export_csv =
      Button(this, layout, "cmdExportCSV", QStringLiteral("Export PD to CSV File"));
  QPushButton* import_xml =
      Button(this, layout, "cmdImportXML", QStringLiteral("Import PD from Pianola"));
  QPushButton* export_xml =
      Button(this, layout, "cmdExportXML", QStringLiteral("Export PD to Pianola"));
  cmdDownloadNBOList_ = Button(this, layout, "cmdDownloadNBOList", QString());
  cmdUpdateAllPlayers_ = Button(this, layout, "cmdUpdateAllPlayers", QString());
  layout->addStretch();

  connect(export_csv, &QPushButton::clicked, this, [this] { ExportPlayersToCsvFile(program_); });
  connect(export_xml, &QPushButton::clicked, this, [this] { ExportPlayersToXmlFile(program_); });
  connect(import_xml, &QPushButton::clicked, this, [this] {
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
}

void MemberTransfersPanel::DownloadClick() {
  if (DownloadNBOList(program_, StoredNboServer(program_, program_.nbo))) {
    SetAccessDatabase(program_);
  }
}

void MemberTransfersPanel::UpdateAllClick() {
  // One run at a time: the national-details screen it opens lets clicks through.
  cmdUpdateAllPlayers_->setEnabled(false);
  const auto update_missing = [this](const MemberRecord& player) {
    bool stop_all = false;
    UpdatePlayer(program_, player.PlayerID, stop_all, window());
    return !stop_all;
  };
  UpdateAllPlayers(program_, ReadSetting(program_.settings, kGradeServer), update_missing);
  cmdUpdateAllPlayers_->setEnabled(true);
  emit playersChanged();
}

}  // namespace pontaro
