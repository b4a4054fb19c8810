/*
 * Runs a three-tab screen over the movement library. The first tab lists library movements,
 * filtered by the tables index and sortable by column, and prints, edits or deletes the one
 * selected. The second tab builds a user movement: the four number lists go to
 * editor_.SetupMoveCard, and each table's card is then shown and stored back into editor_ on Next
 * or Previous. Each card holds an NS and EW team per round in grdCard_ and the set in the separate
 * grdSets_. AddNewUserMovement writes the result, and the third tab holds its description. editor_
 * holds the movement under construction, and rows_ holds the listed library rows, which list items
 * point into by index.
 */
#include "ui/setup/frm_update_movements.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <iterator>

#include "base/dates.h"
#include "base/settings_table.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "setup/movement_library.h"
#include "setup/user_movement.h"
#include "ui/editable_grid.h"
#include "ui/reports/grid_window.h"
#include "ui/reports/move_cards_print.h"

namespace pontaro {
namespace {

// Screen name, and the owner name in every ErrorTrap site on this screen.
constexpr const char* kForm = "frmUpdateMovements";
// Persists chkSets between visits, with default "0"; only a stored "1" ticks the box.
constexpr StoredSetting kSetsShownAsLetters{"KVR", "UpdateMovements", "chkSets", "0"};
// The tables list starts at 2, so its index 0 means 2 tables.
constexpr int kMinTables = 2;
// Card grid columns: column 0 holds the round number, and the team columns follow.
constexpr int kNsColumn = 1;
constexpr int kEwColumn = 2;

// Lists low to high with nothing chosen, so an untouched list reads as 0 through NumberOf.
QComboBox* NumberList(QWidget* parent, const char* name, int low, int high) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  for (int value = low; value <= high; ++value) combo->addItem(QString::number(value));
  combo->setMaxVisibleItems(20);
  combo->setCurrentIndex(-1);
  return combo;
}

int NumberOf(const QComboBox* combo, int low) {
  // Index plus the list's first value; for example, index 3 of the tables list (low 2) gives 5,
  // and no choice gives 0.
  return combo->currentIndex() < 0 ? 0 : combo->currentIndex() + low;
}

void ShowNumber(QComboBox* combo, int value, int low) {
  const int index = value - low;
  // A value outside the list leaves it with nothing chosen; for example, 1 in the tables list
  // gives index -1.
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// The three choices of a column exclude each other, and none may be ticked.
void ExcludeEachOther(const std::vector<QCheckBox*>& boxes) {
  for (QCheckBox* box : boxes) {
    // The box is the connection's context, so the link ends with that box; the captured copy of
    // the vector outlives this function.
    QObject::connect(box, &QCheckBox::toggled, box, [box, boxes](bool on) {
      if (!on) return;
      for (QCheckBox* other : boxes) {
        // Unticking the others fires their toggled with false, which returns at once, so the
        // handlers never loop.
        if (other != box) other->setChecked(false);
      }
    });
  }
}

AutoNumber ChoiceOf(const QCheckBox* up, const QCheckBox* down, const QCheckBox* copy) {
  // Checked in the order Up, Down, Copy; the first ticked box wins.
  if (up->isChecked()) return AutoNumber::Up;
  if (down->isChecked()) return AutoNumber::Down;
  if (copy->isChecked()) return AutoNumber::Copy;
  return AutoNumber::None;
}

QString CellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item == nullptr ? QString() : item->text();
}

void SetCellText(QTableWidget* grid, int row, int column, const QString& text) {
  // Cells get an item only when first written.
  if (grid->item(row, column) == nullptr) grid->setItem(row, column, new QTableWidgetItem);
  grid->item(row, column)->setText(text);
}

// A list row that sorts its number columns by value: 8 boards before 24.
class MovementItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;

  bool operator<(const QTreeWidgetItem& other) const override {
    // Outside a tree, column 0 is used.
    const int column = treeWidget() == nullptr ? 0 : treeWidget()->sortColumn();
    // Columns after Rounds fall back to Qt's text comparison.
    if (column > kLastNumberColumn) return QTreeWidgetItem::operator<(other);
    // Text that is not a whole number counts as 0 in the comparison.
    return text(column).trimmed().toInt() < other.text(column).trimmed().toInt();
  }

 private:
  static constexpr int kLastNumberColumn = 3;  // "Tables", "Index", "Boards", "Rounds"
};

}  // namespace

frmUpdateMovements::frmUpdateMovements(Program& program, QWidget* parent)
    : ProgramScreen(program, QString::fromLatin1(kForm), parent) {
  setWindowTitle(QString::fromLatin1(kMovementsLibraryTitle));
  resize(940, 620);
  tabMovements_ = new QTabWidget(this);
  tabMovements_->setObjectName(QStringLiteral("tabMovements"));

  // "Current Movements"
  auto* current = new QWidget;
  auto* header = new QLabel(QStringLiteral("American Whist (with/without Scorebreak) and Stagger "
                                           "Movements may be generated from the Select Movement "
                                           "screen"),
                            current);
  header->setWordWrap(true);
  cboTablesIndex_ = new QComboBox(current);
  cboTablesIndex_->setObjectName(QStringLiteral("cboTablesIndex"));
  // "All" sits at index 0 and table count n at index n, so currentIndex is passed straight to
  // ListLibraryMovements.
  cboTablesIndex_->addItem(QStringLiteral("All"));
  for (int tables = 1; tables <= kMaxTeams; ++tables)
    cboTablesIndex_->addItem(QString::number(tables));
  cboTablesIndex_->setMaxVisibleItems(20);
  lvwMovements_ = new QTreeWidget(current);
  lvwMovements_->setObjectName(QStringLiteral("lvwMovements"));
  lvwMovements_->setHeaderLabels({QStringLiteral("Tables"), QStringLiteral("Index"),
                                  QStringLiteral("Boards"), QStringLiteral("Rounds"),
                                  QStringLiteral("Std"), QStringLiteral("Ref"),
                                  QString::fromLatin1(kLibraryDescriptionHeading)});
  lvwMovements_->setRootIsDecorated(false);
  lvwMovements_->setUniformRowHeights(true);
  lvwMovements_->setAllColumnsShowFocus(true);
  lvwMovements_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvwMovements_->setSortingEnabled(true);
  // The list opens sorted by Tables, ascending.
  lvwMovements_->sortByColumn(0, Qt::AscendingOrder);
  lvwMovements_->header()->setStretchLastSection(true);
  auto* list_buttons_top = new QHBoxLayout;
  auto* list_buttons_bottom = new QHBoxLayout;
  QPushButton* cmdPrintDescription =
      AddButton(list_buttons_top, "cmdPrintDescription", QStringLiteral("Print &Description"));
  QPushButton* cmdPrintList =
      AddButton(list_buttons_top, "cmdPrintList", QStringLiteral("Print &List of Movements"));
  QPushButton* cmdPrintCards =
      AddButton(list_buttons_top, "cmdPrintCards", QStringLiteral("Print &Table Cards"));
  QPushButton* cmdLinePrinter =
      AddButton(list_buttons_top, "cmdLinePrinter", QStringLiteral("LinePrinter Table &Cards"));
  QPushButton* cmdEdit =
      AddButton(list_buttons_bottom, "cmdEdit", QStringLiteral("&Edit Movement"));
  QPushButton* cmdDelete =
      AddButton(list_buttons_bottom, "cmdDelete", QStringLiteral("Delete  &Movement"));
  QPushButton* cmdReturn =
      AddButton(list_buttons_bottom, "cmdReturn", QStringLiteral("&Return to Main Menu"));
  auto* tables_row = new QHBoxLayout;
  tables_row->addWidget(new QLabel(QStringLiteral("Tables Index"), current));
  tables_row->addWidget(cboTablesIndex_);
  tables_row->addStretch();
  auto* current_box = new QVBoxLayout(current);
  current_box->addWidget(header);
  current_box->addLayout(tables_row);
  current_box->addWidget(lvwMovements_, 1);
  current_box->addLayout(list_buttons_top);
  current_box->addLayout(list_buttons_bottom);
  tabMovements_->addTab(current, QStringLiteral("Current Movements"));

  // "New Movement"
  auto* building = new QWidget;
  txtName_ = new QLineEdit(building);
  txtName_->setObjectName(QStringLiteral("txtName"));
  auto* hint = new QLabel(
      QStringLiteral("You may precede Movement Name by a Reference in square brackets ([ and ]). "
                     "You may set a Ref description in the textbox on the New Movement "
                     "Description form."),
      building);
  hint->setWordWrap(true);
  cboTables_ = NumberList(building, "cboTables", kMinTables, kMaxTeams);
  cboRounds_ = NumberList(building, "cboRounds", 1, kMaxRounds);
  cboSets_ = NumberList(building, "cboSets", 1, kMaxSets);
  cboBoards_ = NumberList(building, "cboBoards", 1, kMaxSetSize);
  chkXSection_ = Check(building, "chkXSection", "Team of 4 XSection Scoring");
  auto* setup = new QGridLayout;
  const std::pair<const char*, QComboBox*> lists[] = {{"Tables", cboTables_},
                                                      {"Rounds", cboRounds_},
                                                      {"Number of Sets", cboSets_},
                                                      {"Boards in a Set*", cboBoards_}};
  for (int r = 0; r < static_cast<int>(std::size(lists)); ++r) {
    setup->addWidget(new QLabel(QString::fromLatin1(lists[r].first), building), r, 0);
    setup->addWidget(lists[r].second, r, 1);
  }
  setup->addWidget(new QLabel(QStringLiteral("* Can change at run time"), building), 4, 0, 1, 2);
  setup->addWidget(chkXSection_, 5, 0, 1, 2);

  lblTable_ = new QLabel(building);
  lblTable_->setObjectName(QStringLiteral("lblTable"));
  grdCard_ = new EditableGrid(1, 3, 1, 1, building);
  grdCard_->setObjectName(QStringLiteral("grdCard"));
  // A paste writes its text into whatever card cell it targets, headings included.
  grdCard_->AddEditMenu([this](int row, int column, const std::string& text) {
    SetCellText(grdCard_, row, column, ToQString(text));
  });
  grdSets_ = new QTableWidget(1, 1, building);
  grdSets_->setObjectName(QStringLiteral("grdSets"));
  grdSets_->horizontalHeader()->hide();
  grdSets_->verticalHeader()->hide();
  // The sets column is never typed into; a click opens cboSet_ over the cell instead.
  grdSets_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // As a child of the viewport, cboSet_ can be placed with visualItemRect, which is in viewport
  // coordinates.
  cboSet_ = new QComboBox(grdSets_->viewport());
  cboSet_->setObjectName(QStringLiteral("cboSet"));
  cboSet_->hide();

  fraAutoNumber_ = new QGroupBox(building);
  fraAutoNumber_->setObjectName(QStringLiteral("fraAutoNumber"));
  chkNSUp_ = Check(fraAutoNumber_, "chkNSUp", "Up");
  chkNSDown_ = Check(fraAutoNumber_, "chkNSDown", "Down");
  chkNSCopy_ = Check(fraAutoNumber_, "chkNSCopy", "Copy");
  chkEWUp_ = Check(fraAutoNumber_, "chkEWUp", "Up");
  chkEWDown_ = Check(fraAutoNumber_, "chkEWDown", "Down");
  chkEWCopy_ = Check(fraAutoNumber_, "chkEWCopy", "Copy");
  chkSets_ = Check(fraAutoNumber_, "chkSets", "Sets");
  ExcludeEachOther({chkNSUp_, chkNSDown_, chkNSCopy_});
  ExcludeEachOther({chkEWUp_, chkEWDown_, chkEWCopy_});
  auto* auto_grid = new QGridLayout(fraAutoNumber_);
  auto_grid->addWidget(new QLabel(QStringLiteral("NS"), fraAutoNumber_), 0, 0);
  auto_grid->addWidget(new QLabel(QStringLiteral("EW"), fraAutoNumber_), 0, 1);
  const std::pair<QCheckBox*, QCheckBox*> auto_rows[] = {
      {chkNSUp_, chkEWUp_}, {chkNSDown_, chkEWDown_}, {chkNSCopy_, chkEWCopy_}};
  for (int r = 0; r < static_cast<int>(std::size(auto_rows)); ++r) {
    auto_grid->addWidget(auto_rows[r].first, r + 1, 0);
    auto_grid->addWidget(auto_rows[r].second, r + 1, 1);
  }
  auto_grid->addWidget(chkSets_, 4, 0, 1, 2);

  auto* card_buttons = new QHBoxLayout;
  cmdNext_ = AddButton(card_buttons, "cmdNext", QStringLiteral("Set Table Cards"));
  cmdPrevious_ = AddButton(card_buttons, "cmdPrevious", QStringLiteral("Previous Table Card"));
  cmdSwitch_ = AddButton(card_buttons, "cmdSwitch", QStringLiteral("Switch NS/EW"));
  QPushButton* cmdAdd = AddButton(card_buttons, "cmdAdd", QStringLiteral("&Add New User Movement"));
  QPushButton* cmdRestart = AddButton(card_buttons, "cmdRestart", QStringLiteral("Re&start"));

  auto* card_row = new QHBoxLayout;
  card_row->addLayout(setup);
  card_row->addWidget(grdCard_, 1);
  card_row->addWidget(grdSets_);
  card_row->addWidget(fraAutoNumber_);
  auto* name_row = new QHBoxLayout;
  name_row->addWidget(new QLabel(QStringLiteral("Movement Name"), building));
  name_row->addWidget(txtName_, 1);
  auto* building_box = new QVBoxLayout(building);
  building_box->addLayout(name_row);
  building_box->addWidget(hint);
  building_box->addWidget(lblTable_);
  building_box->addLayout(card_row, 1);
  building_box->addLayout(card_buttons);
  tabMovements_->addTab(building, QStringLiteral("New Movement"));

  // "New Movement Description"
  auto* describing = new QWidget;
  lblDescriptionName_ = new QLabel(describing);
  lblDescriptionName_->setObjectName(QStringLiteral("lblDescriptionName"));
  txtDescription_ = new QPlainTextEdit(describing);
  txtDescription_->setObjectName(QStringLiteral("txtDescription"));
  txtDescription_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* describing_box = new QVBoxLayout(describing);
  describing_box->addWidget(lblDescriptionName_);
  describing_box->addWidget(
      new QLabel(QStringLiteral("If you have supplied a Reference, then you may specify a "
                                "Movement Description in the box below."),
                 describing));
  describing_box->addWidget(txtDescription_, 1);
  tabMovements_->addTab(describing, QStringLiteral("New Movement Description"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabMovements_);

  // Changing the tables index reloads the list at once.
  connect(cboTablesIndex_, &QComboBox::currentIndexChanged, this,
          &frmUpdateMovements::ListMovements);
  connect(cmdPrintDescription, &QPushButton::clicked, this, &frmUpdateMovements::PrintDescription);
  connect(cmdPrintList, &QPushButton::clicked, this, &frmUpdateMovements::PrintList);
  connect(cmdPrintCards, &QPushButton::clicked, this, [this] { PrintTableCards(false); });
  connect(cmdLinePrinter, &QPushButton::clicked, this, [this] { PrintTableCards(true); });
  connect(cmdEdit, &QPushButton::clicked, this, &frmUpdateMovements::EditMovement);
  connect(cmdDelete, &QPushButton::clicked, this, &frmUpdateMovements::DeleteMovement);
  connect(cmdReturn, &QPushButton::clicked, this, &frmUpdateMovements::ReturnToMainMenu);
  // Before setup, Next and Previous both run SetupMoveCard through MoveCard.
  connect(cmdNext_, &QPushButton::clicked, this, [this] { MoveCard(true); });
  connect(cmdPrevious_, &QPushButton::clicked, this, [this] { MoveCard(false); });
  connect(cmdSwitch_, &QPushButton::clicked, this, &frmUpdateMovements::SwitchTeams);
  connect(cmdAdd, &QPushButton::clicked, this, &frmUpdateMovements::AddMovement);
  connect(cmdRestart, &QPushButton::clicked, this, &frmUpdateMovements::Restart);
  connect(
      grdCard_, &QTableWidget::currentCellChanged, this,
      [this](int, int, int previous_row, int previous_column) {
        // Only leaving round 1's NS or EW cell triggers the auto-numbering of later rounds.
        if (previous_row == 1 && (previous_column == kNsColumn || previous_column == kEwColumn)) {
          FirstTeamLeft(previous_column);
        }
      });
  connect(grdSets_, &QTableWidget::cellClicked, this,
          [this](int row, int) { SetCellClicked(row); });
  connect(cboSet_, &QComboBox::activated, this, &frmUpdateMovements::SetChosen);
  connect(chkSets_, &QCheckBox::toggled, this, &frmUpdateMovements::SetsFormChanged);
  connect(tabMovements_, &QTabWidget::currentChanged, this, [this](int tab) {
    // Tab 2 is the description tab; it shows the name typed on the New Movement tab.
    if (tab == 2) lblDescriptionName_->setText(txtName_->text());
  });
}

void frmUpdateMovements::Open() {
  chkSets_->setChecked(ReadSetting(program().settings, kSetsShownAsLetters) == "1");
  tabMovements_->setCurrentIndex(0);
  {
    // Blocked so that the list is loaded once, by the explicit ListMovements call below.
    const QSignalBlocker quiet(cboTablesIndex_);
    cboTablesIndex_->setCurrentIndex(0);
  }
  ListMovements();
  ResetMoveDetails();
}

void frmUpdateMovements::ListMovements() {
  lvwMovements_->clear();
  // Both are emptied before the trapped read, so a failed read leaves an empty list, not a stale
  // one.
  rows_.clear();
  ErrorTrap(program().dialogs, {"ListMovements", OwnerKind::Form, kForm}, [this] {
    rows_ = ListLibraryMovements(program().paths, cboTablesIndex_->currentIndex());
  });
  QList<QTreeWidgetItem*> items;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const LibraryRow& row = rows_[k];
    auto* item = new MovementItem;
    const QString cells[] = {ToQString(TablesCell(row)),
                             ToQString(IndexCell(row)),
                             QString::number(row.boards),
                             QString::number(row.rounds),
                             QString::fromLatin1(row.supplied ? "Y" : "N"),
                             ToQString(row.ref),
                             ToQString(row.description)};
    for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) item->setText(c, cells[c]);
    // Each item's position in rows_ is kept in UserRole, so the link survives sorting.
    item->setData(0, Qt::UserRole, static_cast<int>(k));
    items << item;
  }
  // With sorting enabled, the added items take the current sort order.
  lvwMovements_->addTopLevelItems(items);
  // Nothing starts selected, so ChosenRow asks for a choice until the user picks a row.
  lvwMovements_->setCurrentItem(nullptr);
  lvwMovements_->clearSelection();
  // The last column, the description, stretches instead of being sized.
  for (int c = 0; c < lvwMovements_->columnCount() - 1; ++c) {
    lvwMovements_->resizeColumnToContents(c);
  }
}

std::optional<LibraryRow> frmUpdateMovements::ChosenRow() {
  if (rows_.empty()) {
    program().dialogs.Message("Movements File empty");
    return std::nullopt;
  }
  const QList<QTreeWidgetItem*> selected = lvwMovements_->selectedItems();
  if (selected.isEmpty()) {
    program().dialogs.Message("Please select a Movement");
    return std::nullopt;
  }
  // The selected item's stored index leads back to its row in rows_.
  return rows_[static_cast<std::size_t>(selected.front()->data(0, Qt::UserRole).toInt())];
}

void frmUpdateMovements::PrintDescription() {
  if (const std::optional<LibraryRow> row = ChosenRow()) {
    ShowMovementDescription(program(), row->ref);
  }
}

void frmUpdateMovements::PrintList() {
  if (rows_.empty()) {
    program().dialogs.Message("Movements File empty");
    return;
  }
  std::vector<LibraryRow> shown;
  for (int k = 0; k < lvwMovements_->topLevelItemCount(); ++k) {
    // Rows are gathered in on-screen order, so the print follows the current sort.
    const int position = lvwMovements_->topLevelItem(k)->data(0, Qt::UserRole).toInt();
    shown.push_back(rows_[static_cast<std::size_t>(position)]);
  }
  ShowGrid(program(), MovementListGrid(shown),
           "Movements List " + FormatDate(program().clock.Now()), "Movements");
}

void frmUpdateMovements::PrintTableCards(bool line_printer) {
  const std::optional<LibraryRow> row = ChosenRow();
  if (!row) return;
  const char* procedure = line_printer ? "cmdLinePrinter_Click" : "cmdPrintCards_Click";
  ErrorTrap(program().dialogs, {procedure, OwnerKind::Form, kForm}, [&] {
    // A working copy of its own: the movement being built stays as it is.
    Movement movement;
    // An empty message means the cards were read.
    const std::string message = ReadLibraryCards(program().paths, *row, movement);
    if (!message.empty()) {
      program().dialogs.Message(message);
      return;
    }
    ShowOrPrintMoveCards(program(), this, movement, row->description, line_printer);
  });
}

void frmUpdateMovements::EditMovement() {
  const std::optional<LibraryRow> row = ChosenRow();
  if (!row) return;
  std::optional<EditedMovement> edited;
  ErrorTrap(program().dialogs, {"cmdEdit_Click", OwnerKind::Form, kForm},
            [&] { edited = EditLibraryMovement(program(), editor_, *row); });
  if (!edited) return;
  // The build tab goes back to its not-set-up look before the edited values are shown.
  ShowNotSetUp();
  // When the movement is not found, setup runs with whatever the lists already show.
  if (edited->found) {
    txtName_->setText(ToQString(edited->text.name));
    ShowNumber(cboTables_, edited->setup.tables, kMinTables);
    ShowNumber(cboSets_, edited->setup.sets, 1);
    ShowNumber(cboBoards_, edited->setup.set_size, 1);
    ShowNumber(cboRounds_, edited->setup.rounds, 1);
    txtDescription_->setPlainText(ToQString(edited->text.description));
  }
  // A refused setup shows its message, and the tab keeps the not-set-up look.
  SetupMoveCard();
  tabMovements_->setCurrentIndex(1);
}

void frmUpdateMovements::DeleteMovement() {
  const std::optional<LibraryRow> row = ChosenRow();
  if (!row) return;
  bool deleted = false;
  ErrorTrap(program().dialogs, {"DeleteMovement", OwnerKind::Form, kForm},
            [&] { deleted = DeleteLibraryMovement(program(), *row); });
  if (deleted) ListMovements();
}

void frmUpdateMovements::ReturnToMainMenu() {
  // The setting is written only when leaving by this button.
  WriteSetting(program().settings, kSetsShownAsLetters, chkSets_->isChecked() ? "1" : "0");
  emit returnToMainMenu();
}

void frmUpdateMovements::ResetMoveDetails() {
  editor_.ResetMoveDetails();
  ShowNotSetUp();
}

void frmUpdateMovements::ShowNotSetUp() {
  cmdNext_->setText(QStringLiteral("Set Table Cards"));
  cmdPrevious_->hide();
  cmdSwitch_->hide();
  for (QComboBox* list : {cboTables_, cboRounds_, cboSets_, cboBoards_}) list->setEnabled(true);
  lblTable_->clear();
  grdCard_->EditBox()->hide();
  grdCard_->hide();
  grdSets_->hide();
  cboSet_->hide();
  fraAutoNumber_->hide();
}

bool frmUpdateMovements::SetupMoveCard() {
  // Unchosen lists are passed as 0; a non-empty message is the editor's refusal.
  const std::string message =
      editor_.SetupMoveCard({NumberOf(cboTables_, kMinTables), NumberOf(cboSets_, 1),
                             NumberOf(cboBoards_, 1), NumberOf(cboRounds_, 1)});
  if (!message.empty()) {
    program().dialogs.Message(message);
    return false;
  }
  cmdNext_->setText(QStringLiteral("Next Table Card"));
  cmdPrevious_->show();
  cmdSwitch_->show();
  // The sizes stay locked once setup succeeds, until ShowNotSetUp runs after Restart or Edit.
  for (QComboBox* list : {cboTables_, cboRounds_, cboSets_, cboBoards_}) list->setEnabled(false);
  DisplayMoveCard(1);
  return true;
}

void frmUpdateMovements::DisplayMoveCard(int table) {
  // Filling the card is no scorer leaving a cell.
  const QSignalBlocker quiet(grdCard_);
  // The editor must be moved to the table before it builds that table's card.
  editor_.DisplayTable(table);
  lblTable_->setText(QStringLiteral("Table ") + QString::number(table));
  const std::vector<CardRow> card = editor_.DisplayMoveCard(chkSets_->isChecked());
  // One extra row for the headings in row 0.
  const int rows = static_cast<int>(card.size()) + 1;
  grdCard_->setRowCount(rows);
  // The sets grid keeps the same rows as the card, so round r sits on row r in both.
  grdSets_->setRowCount(rows);
  const QString headings[] = {QStringLiteral("Rd"), QStringLiteral("NS"), QStringLiteral("EW")};
  for (int c = 0; c < 3; ++c) SetCellText(grdCard_, 0, c, headings[c]);
  SetCellText(grdSets_, 0, 0, QStringLiteral("Set"));
  for (int round = 1; round < rows; ++round) {
    const CardRow& row = card[static_cast<std::size_t>(round - 1)];
    SetCellText(grdCard_, round, 0, QString::number(round));
    SetCellText(grdCard_, round, kNsColumn, ToQString(row.ns));
    SetCellText(grdCard_, round, kEwColumn, ToQString(row.ew));
    SetCellText(grdSets_, round, 0, ToQString(row.set));
  }
  // Set choices are rebuilt from the editor's set count for this card.
  FillSetChoices();
  cboSet_->hide();
  grdCard_->show();
  grdSets_->show();
  fraAutoNumber_->show();
  grdCard_->SetCurrent(1, kNsColumn);
  grdCard_->setFocus();
}

std::vector<CardRow> frmUpdateMovements::ShownCard() const {
  std::vector<CardRow> card;
  for (int round = 1; round < grdCard_->rowCount(); ++round) {
    // Team cells are trimmed; the set text is taken as shown.
    card.push_back({ToAnsi(CellText(grdCard_, round, kNsColumn).trimmed()),
                    ToAnsi(CellText(grdCard_, round, kEwColumn).trimmed()),
                    ToAnsi(CellText(grdSets_, round, 0))});
  }
  return card;
}

void frmUpdateMovements::MoveCard(bool next) {
  // Next or Previous before setup only attempts the setup.
  if (!editor_.IsSetUp()) {
    SetupMoveCard();
    return;
  }
  grdCard_->EditBox()->hide();
  // A problem with the card is shown as a question; Yes moves on anyway, and anything else stays
  // on this table.
  const std::string message = editor_.StoreMoveCard(ShownCard());
  if (!message.empty() && program().dialogs.Ask(message + (next ? ". Move To Next Board?"
                                                                : ". Move To Previous Board?"),
                                                true) != Answer::Yes) {
    return;
  }
  DisplayMoveCard(next ? editor_.NextTable() : editor_.PreviousTable());
}

void frmUpdateMovements::SwitchTeams() {
  std::vector<CardRow> card = ShownCard();
  // Only the NS and EW cells are rewritten; the sets column stays as it is.
  MovementEditor::SwitchTeams(card);
  for (int round = 1; round <= static_cast<int>(card.size()); ++round) {
    const CardRow& row = card[static_cast<std::size_t>(round - 1)];
    SetCellText(grdCard_, round, kNsColumn, ToQString(row.ns));
    SetCellText(grdCard_, round, kEwColumn, ToQString(row.ew));
  }
}

void frmUpdateMovements::AddMovement() {
  grdCard_->EditBox()->hide();
  std::optional<LibraryRow> retrieved;
  const QList<QTreeWidgetItem*> selected = lvwMovements_->selectedItems();
  if (!selected.isEmpty()) {
    // The movement selected on the list tab, if any, is passed along as retrieved.
    retrieved = rows_[static_cast<std::size_t>(selected.front()->data(0, Qt::UserRole).toInt())];
  }
  const NewMovementText text{ToAnsi(txtName_->text()), ToAnsi(txtDescription_->toPlainText()),
                             chkXSection_->isChecked()};
  bool added = false;
  ErrorTrap(program().dialogs, {"cmdAdd_Click", OwnerKind::Form, kForm},
            [&] { added = AddNewUserMovement(program(), editor_, text, ShownCard(), retrieved); });
  // The list is reloaded only when the movement was added.
  if (added) ListMovements();
}

void frmUpdateMovements::Restart() {
  if (program().dialogs.Ask("Confirm you want to restart this new Movement?", true) ==
      Answer::Yes) {
    ResetMoveDetails();
  }
}

void frmUpdateMovements::FirstTeamLeft(int column) {
  // Round 1's cell in the column just left.
  const std::string text = ToAnsi(CellText(grdCard_, 1, column).trimmed());
  if (text.empty()) return;
  const std::string refusal = editor_.CheckFirstTeam(text);
  if (!refusal.empty()) {
    program().dialogs.Message(refusal);
    return;
  }
  const AutoNumber choice = column == kNsColumn ? ChoiceOf(chkNSUp_, chkNSDown_, chkNSCopy_)
                                                : ChoiceOf(chkEWUp_, chkEWDown_, chkEWCopy_);
  if (choice == AutoNumber::None) return;
  // Element 0 is round 1, which keeps the typed team; the rounds from 2 onward are overwritten.
  const std::vector<int> teams = editor_.FillTeams(std::stoi(text), choice);
  for (int round = 2; round <= static_cast<int>(teams.size()); ++round) {
    SetCellText(grdCard_, round, column,
                QString::number(teams[static_cast<std::size_t>(round - 1)]));
  }
}

void frmUpdateMovements::SetCellClicked(int row) {
  // Row 0 holds the heading.
  if (row < 1) return;
  // The round is remembered for SetChosen, which gets only the chosen index.
  set_round_ = row;
  const int set = editor_.GetIndex(ToAnsi(CellText(grdSets_, row, 0)));
  cboSet_->setGeometry(grdSets_->visualItemRect(grdSets_->item(row, 0)));
  // Sets 1 to n sit at indexes 0 to n-1, and the blank last item stands for set 0; for example,
  // with 4 sets, set 3 is index 2 and set 0 is index 4.
  cboSet_->setCurrentIndex(set == 0 ? editor_.Sets() : set - 1);
  cboSet_->show();
  cboSet_->showPopup();
}

void frmUpdateMovements::SetChosen(int index) {
  cboSet_->hide();
  if (set_round_ < 1) return;
  // The inverse of the mapping in SetCellClicked: the blank last item gives 0.
  const int set = index < editor_.Sets() ? index + 1 : 0;
  ShowSetCell(set_round_, set);
  // Only a real set chosen in round 1 fills the later rounds.
  if (set_round_ != 1 || set == 0) return;
  const std::vector<int> sets = editor_.FillSets(set);
  for (int round = 2; round <= static_cast<int>(sets.size()); ++round) {
    ShowSetCell(round, sets[static_cast<std::size_t>(round - 1)]);
  }
}

void frmUpdateMovements::ShowSetCell(int round, int set) {
  SetCellText(grdSets_, round, 0, ToQString(editor_.GetDisplay(set, chkSets_->isChecked())));
}

void frmUpdateMovements::SetsFormChanged() {
  if (!editor_.IsSetUp()) return;
  for (int round = 1; round < grdSets_->rowCount(); ++round) {
    // Each cell is read back with the editor's GetIndex and shown again in the form now chosen by
    // chkSets.
    ShowSetCell(round, editor_.GetIndex(ToAnsi(CellText(grdSets_, round, 0))));
  }
  // The combo's selection is kept across the refill, since the order of the items does not change.
  const int chosen = cboSet_->currentIndex();
  FillSetChoices();
  cboSet_->setCurrentIndex(chosen);
}

void frmUpdateMovements::FillSetChoices() {
  cboSet_->clear();
  for (int set = 1; set <= editor_.Sets(); ++set) {
    cboSet_->addItem(ToQString(editor_.GetDisplay(set, chkSets_->isChecked())));
  }
  cboSet_->addItem(QString());  // set 0: no boards
}

}  // namespace pontaro
