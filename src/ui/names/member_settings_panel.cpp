/*
 * Builds a frame of combos, radio buttons and check boxes for the national organisation and its
 * stratification and handicap settings, and writes every change straight back to the program's
 * settings. Load reads the stored settings and the current organisation's rank names and fills the
 * controls with filling_ set, so the change signals that filling raises reach Store and
 * OrganisationChosen but do nothing. Store reads every control and saves them together. Choosing
 * an organisation sets program_.nbo, stores, reloads so the threshold combos list the new ranks,
 * then emits organisationChanged.
 */
#include "ui/names/member_settings_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "members/member_codes.h"
#include "settings/ansi_text.h"

namespace pontaro {
namespace {

// The order fixes the index shared by cboStrat_, cboGradeBand_ and the strat and grade_band arrays
// of the settings.
constexpr std::array<const char*, 3> kLevels = {"B", "C", "D"};

QComboBox* NamedCombo(QWidget* parent, const QString& name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  return combo;
}

QCheckBox* NamedBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

MemberSettingsPanel::MemberSettingsPanel(Program& program, QWidget* parent)
    : QFrame(parent), program_(program) {
  setObjectName(QStringLiteral("fraMemberSettings"));
  setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(this);

  cboNBO_ = NamedCombo(this, QStringLiteral("cboNBO"));
  for (const NboEntry& entry : NboTable()) cboNBO_->addItem(ToQString(entry.name));
  grid->addWidget(cboNBO_, 0, 0, 1, 2);

  optRank_ = new QRadioButton(QStringLiteral("Strat Level by Rank"), this);
  optRank_->setObjectName(QStringLiteral("optRank"));
  optGradeBand_ = new QRadioButton(QStringLiteral("Strat Level by Grade"), this);
  optGradeBand_->setObjectName(QStringLiteral("optGradeBand"));
  grid->addWidget(optRank_, 1, 0);
  grid->addWidget(optGradeBand_, 2, 0);
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    // Level i takes two columns: B has its label in column 1 and combo in 2, C in 3 and 4, D in 5
    // and 6; column 7 takes the stretch.
    const int column = 1 + static_cast<int>(i) * 2;
    const QString level = QString::fromLatin1(kLevels[i]);
    grid->addWidget(new QLabel(level, this), 1, column, Qt::AlignRight);
    cboStrat_[i] = NamedCombo(this, QStringLiteral("cboStrat") + level);
    grid->addWidget(cboStrat_[i], 1, column + 1);
    grid->addWidget(new QLabel(level, this), 2, column, Qt::AlignRight);
    cboGradeBand_[i] = NamedCombo(this, QStringLiteral("cboGradeBand") + level);
    // Index i of each grade band combo holds GradeBand(i + 1), and the stored value is that index.
    for (int code = 1; code <= 16; ++code) cboGradeBand_[i]->addItem(ToQString(GradeBand(code)));
    grid->addWidget(cboGradeBand_[i], 2, column + 1);
  }
  chkSetHandicaps_ = NamedBox(this, "chkSetHandicaps", "Handicaps by Grade (-6 to 6)");
  chkExcNonMembers_ = NamedBox(this, "chkExcNonMembers", "Omit Non-Members");
  chkReportOnly_ = NamedBox(this, "chkReportOnly", "Non-Interactive - Only show Final Report");
  grid->addWidget(chkSetHandicaps_, 0, 2, 1, 2);
  grid->addWidget(chkExcNonMembers_, 0, 4, 1, 1);
  grid->addWidget(chkReportOnly_, 0, 5, 1, 2);
  grid->setColumnStretch(7, 1);

  // Connected only after the combos are filled, so adding their items calls neither handler.
  connect(cboNBO_, &QComboBox::currentIndexChanged, this, &MemberSettingsPanel::OrganisationChosen);
  for (QRadioButton* option : {optRank_, optGradeBand_}) {
    connect(option, &QRadioButton::toggled, this, &MemberSettingsPanel::Store);
  }
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    connect(cboStrat_[i], &QComboBox::currentIndexChanged, this, &MemberSettingsPanel::Store);
    connect(cboGradeBand_[i], &QComboBox::currentIndexChanged, this, &MemberSettingsPanel::Store);
  }
  for (QCheckBox* box : {chkSetHandicaps_, chkExcNonMembers_, chkReportOnly_}) {
    connect(box, &QCheckBox::toggled, this, &MemberSettingsPanel::Store);
  }
}

void MemberSettingsPanel::Load() {
  // An organisation with no entry in mp_ranks gives an empty name list.
  const auto ranks = program_.codes.mp_ranks.find(program_.nbo);
  const std::vector<std::string> names =
      ranks != program_.codes.mp_ranks.end() ? ranks->second : std::vector<std::string>{};
  const MemberSettings values =
      LoadMemberSettings(program_.settings, std::max<int>(static_cast<int>(names.size()), 1));
  // Without this flag each setChecked and setCurrentIndex below would call Store and save
  // half-filled controls, such as the strat combos just cleared.
  filling_ = true;
  cboNBO_->setCurrentIndex(std::max(NboPosition(values.nbo), 0));
  optRank_->setChecked(values.strat_by_rank);
  optGradeBand_->setChecked(!values.strat_by_rank);
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    cboStrat_[i]->clear();
    for (const std::string& name : names) cboStrat_[i]->addItem(ToQString(name));
    // With no rank names the combo gets a single "0" item, so index 0 exists.
    if (cboStrat_[i]->count() == 0) cboStrat_[i]->addItem(QStringLiteral("0"));
    // An index outside the list leaves no current item; Store then saves it as 0.
    cboStrat_[i]->setCurrentIndex(values.strat[i]);
    cboGradeBand_[i]->setCurrentIndex(values.grade_band[i]);
  }
  chkSetHandicaps_->setChecked(values.handicaps_by_grade);
  chkExcNonMembers_->setChecked(values.exclude_non_members);
  chkReportOnly_->setChecked(values.report_only);
  filling_ = false;
}

void MemberSettingsPanel::Store() {
  if (filling_) return;
  MemberSettings values;
  // Taken from program_.nbo, not the combo; OrganisationChosen sets it before calling Store.
  values.nbo = program_.nbo;
  values.strat_by_rank = optRank_->isChecked();
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    // A current index of -1 (no item chosen) is stored as 0.
    values.strat[i] = std::max(cboStrat_[i]->currentIndex(), 0);
    values.grade_band[i] = std::max(cboGradeBand_[i]->currentIndex(), 0);
  }
  values.handicaps_by_grade = chkSetHandicaps_->isChecked();
  values.exclude_non_members = chkExcNonMembers_->isChecked();
  values.report_only = chkReportOnly_->isChecked();
  SaveMemberSettings(program_.settings, values);
}

void MemberSettingsPanel::OrganisationChosen(int position) {
  // A negative position means no item is current.
  if (filling_ || position < 0) return;
  // The combo items were added in NboTable order, so the position indexes the table directly.
  program_.nbo = NboTable()[static_cast<std::size_t>(position)].code;
  Store();
  Load();  // the thresholds list the new organisation's ranks
  // Emitted after Load, so listeners see the panel already listing the new organisation's ranks.
  emit organisationChanged();
}

}  // namespace pontaro
