/*
 * Runs the player database screen: a list of players filtered by letter, a one-row details grid
 * for the chosen player, print options, and panels for settings, transfers and a download site.
 * Edits in the grid set edited_ unless filling_ marks the change as the screen's own, and before
 * many actions that move away from the player KeepEdits asks whether to save them. DisplayPlayers
 * refills the list for a letter and can reselect an id, while SelectPlayer loads one stored record
 * into the grid. The buttons call free functions that take the Program and then refresh the list
 * and the grid. The current filter is kept in letter_, so these refreshes keep showing the same
 * letter.
 */
#include "ui/names/frm_members.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/name_text.h"
#include "base/text.h"
#include "members/member_codes.h"
#include "members/member_csv_import.h"
#include "members/member_file.h"
#include "names/member_list_print.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/letter_buttons.h"
#include "ui/names/frm_members_update.h"
#include "ui/names/member_settings_panel.h"
#include "ui/names/member_transfers_panel.h"
#include "ui/names/webs_site_box.h"
#include "ui/reports/grid_window.h"
#include "ui/units/import_progress_bar.h"

namespace pontaro {

namespace {

// Most actions report under the screen's site; the CSV import has a site of its own.
const ErrorSite kMembersSite{"frmMembers", OwnerKind::Form, "frmMembers"};
const ErrorSite kImportCsvSite{"cmdImportCSV_Click", OwnerKind::Form, "frmMembers"};

// Column order of the one-row details grid. kDetailColumns is the count, 19.
enum DetailColumn {
  kId,
  kClubMember,
  kTag,
  kFirstName,
  kSurname,
  kNumber,
  kCounty,
  kHouse,
  kPostCode,
  kTelHome,
  kTelMobile,
  kEmail,
  kPartner,
  kNotes,
  kHandicap,
  kRank,
  kStrat,
  kGrade,
  kEmailResults,
  kDetailColumns
};

// List columns; the last, the sort key, stays hidden.
constexpr int kListColumns = 7;

// Puts a named combo over row 0 of the given column. The grid takes the combo through
// setCellWidget.
QComboBox* ListCell(QTableWidget* grid, int column, const std::vector<std::string>& items,
                    const char* name) {
  auto* combo = new QComboBox(grid);
  combo->setObjectName(QString::fromLatin1(name));
  for (const std::string& item : items) combo->addItem(ToQString(item));
  grid->setCellWidget(0, column, combo);
  return combo;
}

}  // namespace

frmMembers::frmMembers(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmMembers"), parent) {
  setWindowTitle(QStringLiteral("Player Database"));
  auto* layout = new QVBoxLayout(this);

  auto* find_row = new QHBoxLayout;
  layout->addLayout(find_row);
  find_row->addWidget(new QLabel(QStringLiteral("Find"), this));
  txtFind_ = new QLineEdit(this);
  txtFind_->setObjectName(QStringLiteral("txtFind"));
  find_row->addWidget(txtFind_);
  lblCount_ = new QLabel(this);
  lblCount_->setObjectName(QStringLiteral("lblCount"));
  find_row->addWidget(lblCount_);
  find_row->addStretch();

  // Seven columns, read-only, with one whole row selected at a time.
  lstMembers_ = new QTableWidget(0, kListColumns, this);
  lstMembers_->setObjectName(QStringLiteral("lstMembers"));
  lstMembers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstMembers_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstMembers_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstMembers_->verticalHeader()->hide();
  lstMembers_->setColumnHidden(kListColumns - 1, true);
  layout->addWidget(lstMembers_, 1);

  // Unsaved grid edits are offered for saving before the list changes letter. The All button sends
  // letter 0.
  layout->addLayout(AddLetterButtons(*this, 14, [this](char letter) {
    KeepEdits();
    DisplayPlayers(std::nullopt, letter);
  }));

  grdDetails_ = new QTableWidget(1, kDetailColumns, this);
  grdDetails_->setObjectName(QStringLiteral("grdDetails"));
  grdDetails_->verticalHeader()->hide();
  grdDetails_->setMaximumHeight(90);
  // Every cell gets an item here, so the item(0, c) reads and writes below always find one.
  for (int c = 0; c < kDetailColumns; ++c) grdDetails_->setItem(0, c, new QTableWidgetItem);
  // No ItemIsEditable flag: the player ID can be shown but not typed over.
  grdDetails_->item(0, kId)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  // Club Member is a tick box only; its text cannot be edited.
  grdDetails_->item(0, kClubMember)
      ->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  grdDetails_->item(0, kClubMember)->setCheckState(Qt::Unchecked);
  // The rank list starts empty, and ShowOrganisation fills it for the current organisation.
  cboRank_ = ListCell(grdDetails_, kRank, {}, "cboRank");
  cboStrat_ = ListCell(grdDetails_, kStrat, {"A", "B", "C", "D"}, "cboStrat");
  cboGrade_ = ListCell(grdDetails_, kGrade, GradeListNames(), "cboGrade");
  cboEmailResults_ = ListCell(grdDetails_, kEmailResults, EmailResultsNames(), "cboEmailResults");
  layout->addWidget(grdDetails_);

  // The printed list: column groups and whom it lists.
  auto* printing = new QHBoxLayout;
  layout->addLayout(printing);
  const auto add_box = [&](const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    printing->addWidget(box);
    return box;
  };
  chkRank_ = add_box("chkRank", "+Rank");
  chkHouse_ = add_box("chkHouse", "+House/Tel");
  chkEmail_ = add_box("chkEmail", "+Email");
  chkPartner_ = add_box("chkPartner", "+Partner");
  chkNotes_ = add_box("chkNotes", "+Notes");
  chkNoNonMembers_ = add_box("chkNoNonMembers", "-NonMembers");
  QPushButton* print = AddButton(printing, "cmdPrint", QStringLiteral("Print List"));
  QPushButton* print_members =
      AddButton(printing, "cmdPrintMembers", QStringLiteral("Print Member List"));
  QPushButton* print_others =
      AddButton(printing, "cmdPrintNonMembers", QStringLiteral("Print Non-Member List"));
  // Each print button passes its own list kind, and PrintClick reads the ticks at click time.
  connect(print, &QPushButton::clicked, this, [this] { PrintClick(MemberListKind::kAll); });
  connect(print_members, &QPushButton::clicked, this,
          [this] { PrintClick(MemberListKind::kMembers); });
  connect(print_others, &QPushButton::clicked, this,
          [this] { PrintClick(MemberListKind::kNonMembers); });

  settings_panel_ = new MemberSettingsPanel(program, this);
  layout->addWidget(settings_panel_);
  connect(settings_panel_, &MemberSettingsPanel::organisationChanged, this, [this] {
    // Headings and ranks depend on the organisation, so both are redone before the list is
    // refreshed with the same selection and letter.
    ShowOrganisation();
    DisplayPlayers(SelectedId(), letter_);
  });

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  QPushButton* add = AddButton(buttons, "cmdNew", QStringLiteral("New Player"));
  QPushButton* save = AddButton(buttons, "cmdSave", QStringLiteral("Save Player"));
  QPushButton* remove = AddButton(buttons, "cmdDelete", QStringLiteral("Delete Player"));
  QPushButton* change = AddButton(buttons, "cmdChangePID", QStringLiteral("Change PID"));
  QPushButton* reassign =
      AddButton(buttons, "cmdAssignPIDs", QStringLiteral("Assign PIDs on Surname"));
  QPushButton* update =
      AddButton(buttons, "cmdUpdateDetails", QStringLiteral("Update Player Details"));
  QPushButton* database = AddButton(buttons, "cmdChangeDB", QStringLiteral("Change Database"));
  buttons->addStretch();

  transfers_panel_ = new MemberTransfersPanel(program, this);
  layout->addWidget(transfers_panel_);
  auto* transfers = new QHBoxLayout;
  layout->addLayout(transfers);
  cmdImportCSV_ = AddButton(transfers, "cmdImportCSV", QStringLiteral("Import PD from CSV File"));
  prgImport_ = new QProgressBar(this);
  prgImport_->setObjectName(QStringLiteral("prgImport"));
  prgImport_->hide();
  transfers->addWidget(prgImport_, 1);
  transfers->addStretch();
  QPushButton* back = AddButton(transfers, "cmdReturn", QStringLiteral("Return to Main Menu"));
  // The site box shares the import progress bar with the CSV import.
  webs_site_ = new WebsSiteBox(program, prgImport_, this);
  layout->addWidget(webs_site_);
  connect(webs_site_, &WebsSiteBox::downloaded, this, [this] {
    // After a download the grid is blanked and the list shows every player.
    ShowDetails(PlayerDetails{});
    DisplayPlayers(std::nullopt, 0);
  });

  connect(lstMembers_, &QTableWidget::cellClicked, this,
          [this](int row, int) { ListClicked(row); });
  // Sorting stays off on the table, since DisplayPlayers turns it off before filling. A heading
  // click therefore sorts once, in the order the header reports.
  connect(lstMembers_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    lstMembers_->sortItems(column, lstMembers_->horizontalHeader()->sortIndicatorOrder());
  });
  // Grid and combo changes count as edits only while filling_ is false. ShowDetails and
  // ShowOrganisation set filling_ so their own changes are not taken for the user's.
  connect(grdDetails_, &QTableWidget::itemChanged, this, [this] {
    if (!filling_) edited_ = true;
  });
  for (QComboBox* combo : {cboRank_, cboStrat_, cboGrade_, cboEmailResults_}) {
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
      if (!filling_) edited_ = true;
    });
  }
  connect(txtFind_, &QLineEdit::textEdited, this, &frmMembers::FindTyped);
  connect(add, &QPushButton::clicked, this, &frmMembers::NewClick);
  connect(save, &QPushButton::clicked, this, &frmMembers::SaveClick);
  connect(remove, &QPushButton::clicked, this, &frmMembers::DeleteClick);
  connect(change, &QPushButton::clicked, this, &frmMembers::ChangeIdClick);
  connect(reassign, &QPushButton::clicked, this, &frmMembers::ReassignClick);
  connect(update, &QPushButton::clicked, this, &frmMembers::UpdateDetailsClick);
  connect(database, &QPushButton::clicked, this, &frmMembers::ChangeDatabaseClick);
  connect(back, &QPushButton::clicked, this, &frmMembers::ReturnClick);
  connect(cmdImportCSV_, &QPushButton::clicked, this, &frmMembers::ImportCsvClick);
  connect(transfers_panel_, &MemberTransfersPanel::playersChanged, this, [this] {
    ShowDetails(PlayerDetails{});
    DisplayPlayers(std::nullopt, letter_);
  });
  // Room for the list's columns on a laptop; opening shrinks it to a smaller screen.
  resize(1240, 680);
}

void frmMembers::Open() {
  ShowOrganisation();
  settings_panel_->Load();
  webs_site_->Load();
  bool filtered = false;
  // When OpensFiltered fails, filtered stays false and the list opens on every player rather than
  // on 'A'.
  ErrorTrap(program().dialogs, kMembersSite,
            [&] { filtered = OpensFiltered(program().paths.members_file); });
  ShowDetails(PlayerDetails{});
  DisplayPlayers(std::nullopt, filtered ? 'A' : 0);
}

void frmMembers::ShowOrganisation() {
  // The organisation decides the list headings, the number column's label and the rank names.
  const std::string& nbo = program().nbo;
  transfers_panel_->ShowOrganisation();
  QStringList headings;
  for (const std::string& heading : PlayerListHeadings(nbo)) headings << ToQString(heading);
  lstMembers_->setHorizontalHeaderLabels(headings);
  grdDetails_->setHorizontalHeaderLabels(
      {QStringLiteral("Player ID"), QStringLiteral("Club Member"), QStringLiteral("Tag"),
       QStringLiteral("First Name"), QStringLiteral("Surname"), ToQString(nbo + " No"),
       QStringLiteral("County"), QStringLiteral("House"), QStringLiteral("PostCode"),
       QStringLiteral("TelH"), QStringLiteral("TelM"), QStringLiteral("Email"),
       QStringLiteral("Partner"), QStringLiteral("Notes"), QStringLiteral("Handicap"),
       QStringLiteral("Rank"), QStringLiteral("Strat"), QStringLiteral("KPG"),
       QStringLiteral("Email Results")});
  // filling_ is set around the refill, because clearing and adding ranks fires
  // currentIndexChanged.
  filling_ = true;
  cboRank_->clear();
  const auto ranks = program().codes.mp_ranks.find(nbo);
  if (ranks != program().codes.mp_ranks.end()) {
    for (const std::string& rank : ranks->second) cboRank_->addItem(ToQString(rank));
  }
  // A single "0" keeps the combo from ever being empty. ShowDetails clamps the rank to count - 1,
  // which would be -1 for an empty list.
  if (cboRank_->count() == 0) cboRank_->addItem(QStringLiteral("0"));
  filling_ = false;
}

void frmMembers::DisplayPlayers(std::optional<int> select_id, char letter) {
  // letter_ is recorded even when the load fails; rows then stay empty and the list is cleared.
  letter_ = letter;
  std::vector<PlayerListRow> rows;
  ErrorTrap(program().dialogs, kMembersSite,
            [&] { rows = pontaro::DisplayPlayers(program().paths.members_file, letter); });
  lstMembers_->setUpdatesEnabled(false);
  // With sorting on, each setItem could move rows while the table is filling, and cells would land
  // in the wrong rows.
  lstMembers_->setSortingEnabled(false);
  lstMembers_->clearContents();
  lstMembers_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const PlayerListRow& row = rows[static_cast<std::size_t>(r)];
    // The column order is: 0 PID, 1 first name, 2 surname, 3 tag, 4 number, 5 club member, 6 sort
    // key. FindTyped reads columns 1 and 2 by these positions.
    const std::string texts[] = {row.PidText(),  row.first_name,  row.surname, row.tag,
                                 row.nbo_number, row.club_member, row.sort_key};
    for (int c = 0; c < kListColumns; ++c) {
      auto* cell = new QTableWidgetItem(ToQString(texts[c]));
      // Each cell carries the player id in UserRole, so any cell of a row identifies the player
      // for RowOf, SelectedId and ListClicked.
      cell->setData(Qt::UserRole, row.id);
      lstMembers_->setItem(r, c, cell);
    }
  }
  lstMembers_->setUpdatesEnabled(true);
  lblCount_->setText(QString::number(rows.size()));
  lstMembers_->clearSelection();
  // An id not in this letter's rows leaves nothing selected.
  if (select_id) {
    const int row = RowOf(*select_id);
    if (row >= 0) {
      lstMembers_->selectRow(row);
      lstMembers_->scrollToItem(lstMembers_->item(row, 0));
    }
  }
}

// Linear search of column 0's ids; returns -1 when the id is not listed.
int frmMembers::RowOf(int id) const {
  for (int r = 0; r < lstMembers_->rowCount(); ++r) {
    if (lstMembers_->item(r, 0)->data(Qt::UserRole).toInt() == id) return r;
  }
  return -1;
}

// Selection is one whole row, so the first selected cell's id is the row's id.
std::optional<int> frmMembers::SelectedId() const {
  const QList<QTableWidgetItem*> selected = lstMembers_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return selected.first()->data(Qt::UserRole).toInt();
}

// Writes the details into the grid with filling_ set, then clears edited_ so the shown values
// count as unchanged.
void frmMembers::ShowDetails(const PlayerDetails& details) {
  filling_ = true;
  const std::pair<int, const std::string*> texts[] = {{kId, &details.id},
                                                      {kTag, &details.tag},
                                                      {kFirstName, &details.first_name},
                                                      {kSurname, &details.surname},
                                                      {kNumber, &details.nbo_number},
                                                      {kCounty, &details.county},
                                                      {kHouse, &details.house},
                                                      {kPostCode, &details.post_code},
                                                      {kTelHome, &details.tel_home},
                                                      {kTelMobile, &details.tel_mobile},
                                                      {kEmail, &details.email},
                                                      {kPartner, &details.partner},
                                                      {kNotes, &details.notes},
                                                      {kHandicap, &details.handicap}};
  for (const auto& [column, text] : texts) grdDetails_->item(0, column)->setText(ToQString(*text));
  grdDetails_->item(0, kClubMember)
      ->setCheckState(details.club_member ? Qt::Checked : Qt::Unchecked);
  // A rank out of range is held to the list: rank 7 with five ranks shows index 4, and a negative
  // rank shows 0.
  cboRank_->setCurrentIndex(std::clamp(details.rank, 0, cboRank_->count() - 1));
  // A strat not among A to D makes findText return -1, which shows as index 0, "A".
  cboStrat_->setCurrentIndex(std::max(0, cboStrat_->findText(ToQString(details.strat))));
  cboGrade_->setCurrentIndex(std::clamp(details.grade, 0, cboGrade_->count() - 1));
  cboEmailResults_->setCurrentIndex(std::clamp(details.email_results, 0, 2));
  filling_ = false;
  edited_ = false;
}

// Reads the grid back into details. A combo index of -1 (nothing chosen) becomes 0.
PlayerDetails frmMembers::GridDetails() const {
  const auto text = [&](int column) { return ToAnsi(grdDetails_->item(0, column)->text()); };
  PlayerDetails details;
  details.id = text(kId);
  details.club_member = grdDetails_->item(0, kClubMember)->checkState() == Qt::Checked;
  details.tag = text(kTag);
  details.first_name = text(kFirstName);
  details.surname = text(kSurname);
  details.nbo_number = text(kNumber);
  details.county = text(kCounty);
  details.house = text(kHouse);
  details.post_code = text(kPostCode);
  details.tel_home = text(kTelHome);
  details.tel_mobile = text(kTelMobile);
  details.email = text(kEmail);
  details.partner = text(kPartner);
  details.notes = text(kNotes);
  details.handicap = text(kHandicap);
  details.rank = std::max(0, cboRank_->currentIndex());
  details.strat = ToAnsi(cboStrat_->currentText());
  details.grade = std::max(0, cboGrade_->currentIndex());
  details.email_results = std::max(0, cboEmailResults_->currentIndex());
  return details;
}

// edited_ is cleared before asking, so a No answer drops the edits rather than asking again. A
// grid whose id is not a number, such as the blank grid, is skipped without asking. Example: first
// name "Ann" and an empty surname ask about "Ann".
void frmMembers::KeepEdits() {
  if (!edited_) return;
  const PlayerDetails details = GridDetails();
  edited_ = false;
  if (!ToInt(Trim(details.id))) return;
  const std::string names = Trim(Trim(details.first_name) + " " + Trim(details.surname));
  if (program().dialogs.Ask("Save the changes for " + names + "?", false) == Answer::Yes) {
    ErrorTrap(program().dialogs, kMembersSite, [&] { SavePlayer(program(), details, false); });
  }
}

// Only a record that is found and IsLive is shown; otherwise the grid keeps what it had.
void frmMembers::SelectPlayer(int id) {
  MemberRecord record;
  record.PlayerID = id;
  bool found = false;
  ErrorTrap(program().dialogs, kMembersSite,
            [&] { found = GetMember(program().paths.members_file, record) && record.IsLive(); });
  if (found) ShowDetails(DetailsOf(record));
}

void frmMembers::ListClicked(int row) {
  const QTableWidgetItem* cell = lstMembers_->item(row, 0);
  if (cell == nullptr) return;
  const int id = cell->data(Qt::UserRole).toInt();
  // Saving may change the list, so it is refreshed at the same letter with the clicked id
  // reselected, whatever the answer was.
  if (edited_) {
    KeepEdits();
    DisplayPlayers(id, letter_);
  }
  SelectPlayer(id);
}

// The first listed player whose surname (or first name and surname) starts with the text.
void frmMembers::FindTyped(const QString& text) {
  const std::string wanted = AnsiUpper(Trim(ToAnsi(text)));
  if (wanted.empty()) return;
  for (int r = 0; r < lstMembers_->rowCount(); ++r) {
    const std::string surname = AnsiUpper(Trim(ToAnsi(lstMembers_->item(r, 2)->text())));
    const std::string full =
        AnsiUpper(Trim(ToAnsi(lstMembers_->item(r, 1)->text())) + " " + surname);
    if (surname.rfind(wanted, 0) == 0 || full.rfind(wanted, 0) == 0) {
      lstMembers_->selectRow(r);
      lstMembers_->scrollToItem(lstMembers_->item(r, 0));
      // The grid still holds the previous player here, so it is that player's edits that are
      // offered for saving.
      KeepEdits();
      SelectPlayer(lstMembers_->item(r, 0)->data(Qt::UserRole).toInt());
      return;
    }
  }
}

void frmMembers::NewClick() {
  KeepEdits();
  int id = 0;
  ErrorTrap(program().dialogs, kMembersSite, [&] { id = NewPlayer(program()); });
  // An id of 0 or less means no new player. Otherwise the grid shows only the new id and nothing
  // is stored until Save.
  if (id <= 0) return;
  PlayerDetails details;
  details.id = std::to_string(id);
  ShowDetails(details);
  lstMembers_->clearSelection();
}

void frmMembers::SaveClick() {
  const PlayerDetails details = GridDetails();
  bool saved = false;
  ErrorTrap(program().dialogs, kMembersSite,
            [&] { saved = SavePlayer(program(), details, false); });
  // On success the list is reloaded at the same letter and the saved id is reselected. A
  // non-numeric id gives 0, which selects nothing.
  if (!saved) return;
  edited_ = false;
  const int id = ToInt(Trim(details.id)).value_or(0);
  DisplayPlayers(id, letter_);
  SelectPlayer(id);
}

void frmMembers::DeleteClick() {
  const std::optional<int> selected = SelectedId();
  // The row is found before deleting, so the list can be updated in place without rereading the
  // file.
  const int row = selected ? RowOf(*selected) : -1;
  bool deleted = false;
  ErrorTrap(program().dialogs, kMembersSite,
            [&] { deleted = DeletePlayer(program(), lstMembers_->rowCount(), selected); });
  if (!deleted) return;
  delete lstMembers_->takeItem(row, 0);
  lstMembers_->removeRow(row);
  lblCount_->setText(QString::number(lstMembers_->rowCount()));
  // The next player moves into the deleted row's place and is shown. When the last row was
  // deleted, the grid is blanked.
  if (row < lstMembers_->rowCount()) {
    lstMembers_->selectRow(row);
    SelectPlayer(lstMembers_->item(row, 0)->data(Qt::UserRole).toInt());
  } else {
    lstMembers_->clearSelection();
    ShowDetails(PlayerDetails{});
  }
}

void frmMembers::ChangeIdClick() {
  std::optional<int> moved;
  ErrorTrap(program().dialogs, kMembersSite,
            [&] { moved = ChangePlayerId(program(), lstMembers_->rowCount(), SelectedId()); });
  if (!moved) return;
  // The player is reselected under the id returned by the change.
  DisplayPlayers(*moved, letter_);
  SelectPlayer(*moved);
}

void frmMembers::ReassignClick() {
  KeepEdits();
  std::optional<std::filesystem::path> backup;
  ErrorTrap(program().dialogs, kMembersSite, [&] { backup = ReassignPlayerIds(program()); });
  // Only the presence of the returned backup path is checked before the grid is blanked and the
  // list reloaded.
  if (!backup) return;
  ShowDetails(PlayerDetails{});
  DisplayPlayers(std::nullopt, letter_);
}

void frmMembers::ChangeDatabaseClick() {
  KeepEdits();
  bool changed = false;
  ErrorTrap(program().dialogs, kMembersSite, [&] { changed = ChangePlayerDatabase(program()); });
  if (!changed) return;
  ShowDetails(PlayerDetails{});
  DisplayPlayers(std::nullopt, 0);
}

void frmMembers::UpdateDetailsClick() {
  const std::optional<int> selected = SelectedId();
  // A selection is required before any pending edits are offered for saving.
  if (!selected) {
    program().dialogs.Message("Please select an entry");
    return;
  }
  KeepEdits();
  bool stop_all = false;
  if (UpdatePlayer(program(), *selected, stop_all, this)) {
    DisplayPlayers(*selected, letter_);
    SelectPlayer(*selected);
  }
}

void frmMembers::ImportCsvClick() {
  KeepEdits();
  // The import lets the screen answer clicks between lines: no second import meanwhile.
  cmdImportCSV_->setEnabled(false);
  ImportProgressBar progress(prgImport_);
  bool imported = false;
  ErrorTrap(program().dialogs, kImportCsvSite,
            [&] { imported = ImportPlayersFromCsvFile(program(), progress); });
  prgImport_->hide();
  cmdImportCSV_->setEnabled(true);
  if (!imported) return;
  bool filtered = false;
  // After an import the list opens the same way Open does: on 'A' when OpensFiltered says so,
  // otherwise on every player.
  ErrorTrap(program().dialogs, kImportCsvSite,
            [&] { filtered = OpensFiltered(program().paths.members_file); });
  ShowDetails(PlayerDetails{});
  DisplayPlayers(std::nullopt, filtered ? 'A' : 0);
}

void frmMembers::PrintClick(MemberListKind kind) {
  MemberListOptions options;
  options.rank = chkRank_->isChecked();
  options.house = chkHouse_->isChecked();
  options.email = chkEmail_->isChecked();
  options.partner = chkPartner_->isChecked();
  options.notes = chkNotes_->isChecked();
  options.no_non_members = chkNoNonMembers_->isChecked();
  ErrorTrap(program().dialogs, kMembersSite, [&] {
    // The ticks and the list kind choose the grid's columns and players, and the shown grid is
    // kept in report_.
    report_ =
        ShowGrid(program(), MemberListGrid(program(), options, kind), "Player List", "PlayerList");
  });
}

void frmMembers::ReturnClick() {
  // Pending edits are offered for saving before the screen closes.
  KeepEdits();
  CloseWithoutAsking();
  emit returnToMainMenu();
}

}  // namespace pontaro
