/*
 * Edits the masterpoint scale of the current event on two tabs: the scale, event type and size
 * choices, and three grids of special award values. Open loads an MPScaleForm through LoadMPScale,
 * and Show copies it into the controls. Gathered reads the controls back into a fresh form, so
 * Show and Gathered must stay mirror images of each other. Most fields map to list positions
 * rather than text, so the order of each list fixes the values stored. OK applies the gathered
 * form through ApplyMPScale and closes only when that succeeds; the default, clear and print
 * buttons each start from Gathered and, where they change the form, show it again.
 */
#include "ui/setup/frm_mp_scale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/text.h"
#include "masterpoints/award_preview.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/reports/grid_window.h"
#include "ui/setup/typed_grid_keys.h"

namespace pontaro {
namespace {

// Builds a named drop-down list whose positions follow the order of items.
QComboBox* AddList(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QLatin1String(name));
  for (const std::string& item : items) list->addItem(ToQString(item));
  return list;
}

// Columns follow the headings and size to their contents; the row header is hidden.
QTableWidget* AddGrid(QWidget* parent, const char* name, int rows, const QStringList& headings) {
  auto* grid = new QTableWidget(rows, static_cast<int>(headings.size()), parent);
  grid->setObjectName(QLatin1String(name));
  grid->setHorizontalHeaderLabels(headings);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grid->verticalHeader()->setVisible(false);
  return grid;
}

// A cell never filled has no item, so it reads as an empty string; text is converted with ToAnsi.
std::string Cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item != nullptr ? ToAnsi(item->text()) : std::string();
}

// Each call puts a new item in the cell, replacing whatever was there.
void SetCell(QTableWidget* grid, int row, int column, const std::string& text) {
  grid->setItem(row, column, new QTableWidgetItem(ToQString(text)));
}

// A label cell: shown, never typed into.
void SetLabel(QTableWidget* grid, int row, const std::string& text) {
  auto* item = new QTableWidgetItem(ToQString(text));
  // Only the enabled flag is set, so the cell can be neither selected nor edited.
  item->setFlags(Qt::ItemIsEnabled);
  grid->setItem(row, 0, item);
}

// Builds an optional first entry followed by low through high. ("Unused", 1, 500) gives 501
// entries, with position n meaning n tables; ("", 4, 6) gives just 4, 5 and 6.
std::vector<std::string> NumberList(const std::string& first, int low, int high) {
  std::vector<std::string> items;
  if (!first.empty()) items.push_back(first);
  for (int i = low; i <= high; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace

frmMPScale::frmMPScale(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmMPScale"), parent) {
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  layout->addWidget(pages);

  // The scale and the event's size.
  auto* information = new QGroupBox(QStringLiteral("TAV Masterpoints Information"));
  auto* form = new QFormLayout(information);
  cboMPEventType_ = AddList(information, "cboMPEventType", MPEventTypeList());
  form->addRow(QStringLiteral("Type of Event"), cboMPEventType_);
  cboMPScale_ = AddList(information, "cboMPScale", MPScaleList());
  form->addRow(QStringLiteral("Masterpoint Scale"), cboMPScale_);
  form->addRow(new QLabel(
      QStringLiteral("NB Events with Match Won/Drawn Awards should be set to Quali-Final Scale")));
  chkBluePointed_ = new QCheckBox(QStringLiteral("Blue Pointed Event"), information);
  chkBluePointed_->setObjectName(QStringLiteral("chkBluePointed"));
  form->addRow(chkBluePointed_);
  chkStratified_ = new QCheckBox(QStringLiteral("Stratified Event"), information);
  chkStratified_->setObjectName(QStringLiteral("chkStratified"));
  form->addRow(chkStratified_);
  // Position 0 is "Unused", so the stored tables value is 0 for unused and otherwise the table
  // count itself.
  cboMPNumTables_ = AddList(information, "cboMPNumTables", NumberList("Unused", 1, 500));
  form->addRow(QStringLiteral("(Original/Override) Number of Tables  (in 1st Qualifier for Pairs)"),
               cboMPNumTables_);
  cboMPNumBoards_ = AddList(information, "cboMPNumBoards", MPBoardsList());
  form->addRow(QStringLiteral("Total Boards Played (Override)"), cboMPNumBoards_);
  cboMPWinAward_ = AddList(information, "cboMPWinAward", MPWinAwardList());
  form->addRow(QStringLiteral("Match Win Award Increase (for Special Qual Events [AF-EF]    "),
               cboMPWinAward_);
  auto* first_page = new QWidget;
  auto* first_layout = new QHBoxLayout(first_page);
  first_layout->addWidget(information, 1);
  auto* factor = new QGroupBox(QStringLiteral("CBAI Club Factor"));
  auto* factor_layout = new QVBoxLayout(factor);
  // The factor list holds 4 to 6, so a factor is stored as its position plus 4.
  cboClubFactor_ = AddList(factor, "cboClubFactor", NumberList("", 4, 6));
  factor_layout->addWidget(cboClubFactor_);
  factor_layout->addStretch();
  first_layout->addWidget(factor, 0, Qt::AlignTop);
  pages->addTab(first_page, QStringLiteral("TAV Masterpoints"));

  // The grids of the special scales.
  auto* second_page = new QWidget;
  auto* grids = new QHBoxLayout(second_page);
  auto* awards = new QGroupBox(QStringLiteral("Local Rank / Match Win Awards"));
  auto* awards_layout = new QVBoxLayout(awards);
  // Column 0 holds fixed row names from AwardGridRowNames, and column 1 holds the award typed
  // against each.
  grdAwards_ = AddGrid(awards, "grdAwards", kAwardGridRows,
                       {QStringLiteral("MP AWARDS UPDATE"), QStringLiteral("AWARD")});
  for (int row = 0; row < kAwardGridRows; ++row) {
    SetLabel(grdAwards_, row, AwardGridRowNames()[static_cast<std::size_t>(row)]);
  }
  // This grid's column 0 holds labels and 1 is passed here; the SP grid has no label column and
  // gets 0.
  new TypedGridKeys(grdAwards_, 1);
  awards_layout->addWidget(grdAwards_);
  grids->addWidget(awards);

  auto* sp = new QGroupBox(QStringLiteral("SP Scale GP Rank Award"));
  auto* sp_layout = new QVBoxLayout(sp);
  // Every column of the SP grid is data: low place, top award and decrement for each row.
  grdSPScale_ =
      AddGrid(sp, "grdSPScale", kSpGridRows,
              {QStringLiteral("Low Place"), QStringLiteral("Top"), QStringLiteral("Decrement")});
  new TypedGridKeys(grdSPScale_, 0);
  sp_layout->addWidget(grdSPScale_);
  chkRoundUpQuarter_ = new QCheckBox(QStringLiteral("Round Up to 0.25"), sp);
  chkRoundUpQuarter_->setObjectName(QStringLiteral("chkRoundUpQuarter"));
  sp_layout->addWidget(chkRoundUpQuarter_);
  grids->addWidget(sp);

  auto* ta = new QGroupBox(QStringLiteral("TAV Scale GP Rank Award"));
  auto* ta_layout = new QVBoxLayout(ta);
  grdTAScale_ = AddGrid(ta, "grdTAScale", kTaGridRows,
                        {QStringLiteral("Strat Level"), QStringLiteral("Top Award"),
                         QStringLiteral("Lowest Award"), QStringLiteral("Percent of Field")});
  for (int row = 0; row < kTaGridRows; ++row) {
    // Rows are labelled by letter from 'A' upward, row 0 being A.
    SetLabel(grdTAScale_, row, std::string(1, static_cast<char>('A' + row)));
  }
  new TypedGridKeys(grdTAScale_, 1);
  ta_layout->addWidget(grdTAScale_);
  auto* full_tables = new QFormLayout;
  // Full tables run 1 to 300 and are stored as position plus 1.
  cboFullTables_ = AddList(ta, "cboFullTables", NumberList("", 1, 300));
  full_tables->addRow(QStringLiteral("Full Tables"), cboFullTables_);
  ta_layout->addLayout(full_tables);
  ta_layout->addStretch();
  grids->addWidget(ta);
  auto* grid_buttons = new QVBoxLayout;
  QPushButton* clear =
      AddButton(grid_buttons, "cmdClearGrids", QStringLiteral("Clear All Grid Entries"));
  QPushButton* print_sp =
      AddButton(grid_buttons, "cmdPrintSpecial", QStringLiteral("Print Special Awards"));
  QPushButton* print_ta =
      AddButton(grid_buttons, "cmdPrintTAV", QStringLiteral("Print TAV Scale GP Rank Awards"));
  grid_buttons->addStretch();
  grids->addLayout(grid_buttons);
  pages->addTab(second_page, QStringLiteral("SP/TA Scale"));

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  QPushButton* ok = AddButton(buttons, "cmdOK", QStringLiteral("OK"));
  QPushButton* cancel = AddButton(buttons, "cmdCancel", QStringLiteral("Cancel"));
  QPushButton* store =
      AddButton(buttons, "cmdStoreDefaults", QStringLiteral("Store as Club Defaults"));
  QPushButton* restore =
      AddButton(buttons, "cmdRestoreDefaults", QStringLiteral("Restore Club Defaults"));

  connect(ok, &QPushButton::clicked, this, &frmMPScale::OkClick);
  connect(cancel, &QPushButton::clicked, this, &frmMPScale::CancelClick);
  connect(store, &QPushButton::clicked, this, &frmMPScale::StoreDefaultsClick);
  connect(restore, &QPushButton::clicked, this, &frmMPScale::RestoreDefaultsClick);
  connect(clear, &QPushButton::clicked, this, &frmMPScale::ClearGridsClick);
  connect(print_sp, &QPushButton::clicked, this, &frmMPScale::PrintSpecialClick);
  connect(print_ta, &QPushButton::clicked, this, &frmMPScale::PrintTavClick);
}

void frmMPScale::Open() {
  setWindowTitle(ToQString(program().window_title));
  Show(LoadMPScale(program(), program().store.CurrentEvent()));
}

void frmMPScale::Show(const MPScaleForm& form) {
  // Combo choices are set straight from the form's values as positions, so reordering any list
  // would shift their meaning.
  cboMPScale_->setCurrentIndex(form.scale);
  cboMPEventType_->setCurrentIndex(form.event_type);
  chkBluePointed_->setChecked(form.blue_pointed);
  chkStratified_->setChecked(form.stratified);
  cboMPNumTables_->setCurrentIndex(form.tables);
  cboMPNumBoards_->setCurrentIndex(form.boards);
  cboMPWinAward_->setCurrentIndex(form.win_award);
  // Reverses the plus-4 mapping: a factor of 5 selects position 1.
  cboClubFactor_->setCurrentIndex(form.club_factor - 4);
  for (int row = 0; row < kAwardGridRows; ++row) {
    SetCell(grdAwards_, row, 1, form.awards[static_cast<std::size_t>(row)]);
  }
  for (int row = 0; row < kSpGridRows; ++row) {
    for (int column = 0; column < 3; ++column) {
      SetCell(grdSPScale_, row, column,
              form.sp[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    }
  }
  chkRoundUpQuarter_->setChecked(form.round_up_quarter);
  for (int row = 0; row < kTaGridRows; ++row) {
    // TA values go to columns 1 to 3, leaving the letter labels in column 0.
    for (int column = 0; column < 3; ++column) {
      SetCell(grdTAScale_, row, column + 1,
              form.ta[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    }
  }
  // The value is clamped into the list first: 0 selects 1 table at position 0, and 450 selects 300
  // at position 299.
  cboFullTables_->setCurrentIndex(std::clamp(form.full_tables, 1, 300) - 1);
}

// Reads every control into a new form, undoing the offsets Show applied.
MPScaleForm frmMPScale::Gathered() const {
  MPScaleForm form;
  form.scale = cboMPScale_->currentIndex();
  form.event_type = cboMPEventType_->currentIndex();
  form.blue_pointed = chkBluePointed_->isChecked();
  form.stratified = chkStratified_->isChecked();
  form.tables = cboMPNumTables_->currentIndex();
  form.boards = cboMPNumBoards_->currentIndex();
  form.win_award = cboMPWinAward_->currentIndex();
  // Position plus 4 recovers the factor, e.g. position 2 gives 6.
  form.club_factor = cboClubFactor_->currentIndex() + 4;
  for (int row = 0; row < kAwardGridRows; ++row) {
    form.awards[static_cast<std::size_t>(row)] = Cell(grdAwards_, row, 1);
  }
  for (int row = 0; row < kSpGridRows; ++row) {
    for (int column = 0; column < 3; ++column) {
      form.sp[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          Cell(grdSPScale_, row, column);
    }
  }
  form.round_up_quarter = chkRoundUpQuarter_->isChecked();
  for (int row = 0; row < kTaGridRows; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Column 0 is the letter label and is not read back.
      form.ta[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          Cell(grdTAScale_, row, column + 1);
    }
  }
  form.full_tables = cboFullTables_->currentIndex() + 1;
  return form;
}

void frmMPScale::OkClick() {
  bool stored = false;
  // stored stays false unless ApplyMPScale returns true inside ErrorTrap, and only then does the
  // screen close.
  ErrorTrap(program().dialogs, {"cmdOK_Click", OwnerKind::Form, "frmMPScale"},
            [&] { stored = ApplyMPScale(program(), program().store.CurrentEvent(), Gathered()); });
  if (!stored) return;
  CloseWithoutAsking();
  emit returned();
}

// Closes without applying anything, so edits on screen are dropped; the next Open reloads from the
// event.
void frmMPScale::CancelClick() {
  CloseWithoutAsking();
  emit returned();
}

void frmMPScale::StoreDefaultsClick() {
  // Saves what is on screen now, applied or not, as the club defaults in the settings.
  StoreMPClubDefaults(program().settings, Gathered());
}

void frmMPScale::RestoreDefaultsClick() {
  // Starts from the screen's current contents, lets RestoreMPClubDefaults change that form in
  // place from the settings, then shows the result.
  MPScaleForm form = Gathered();
  RestoreMPClubDefaults(program().settings, form);
  Show(form);
}

void frmMPScale::ClearGridsClick() {
  // Same round trip as restoring defaults: gather, let ClearMPScaleGrids change the form with the
  // dialogs at hand, then show it.
  MPScaleForm form = Gathered();
  ClearMPScaleGrids(program().dialogs, form);
  Show(form);
}

void frmMPScale::PrintSpecialClick() {
  // An empty preview shows nothing; otherwise the grid is passed to ShowGrid with the event name
  // and the GPLayout layout name.
  std::optional<GridModel> grid = SpecialAwardsPreview(program().dialogs, Gathered());
  if (grid) ShowGrid(program(), std::move(*grid), EventName(), "GPLayout");
}

void frmMPScale::PrintTavClick() {
  std::optional<GridModel> grid =
      TavAwardsPreview(program().dialogs, Gathered(), CurrentEvent().TeamOf8 != kFalse);
  if (grid) ShowGrid(program(), std::move(*grid), EventName(), "GPLayout");
}

// Looks the record up again on each call, so it follows any change of current event.
const EventRecord& frmMPScale::CurrentEvent() {
  return program().store.Events(program().store.CurrentEvent());
}

std::string frmMPScale::EventName() {
  // Trims the stored event name before it is used for the print previews.
  return Trim(CurrentEvent().EventName);
}

}  // namespace pontaro
