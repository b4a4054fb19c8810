/*
 * Edits the per-team properties of the current event's sections, one section at a time, in a grid
 * whose row 0 holds headings and whose row t holds team t. Open remembers the event, backs it up
 * and lists its sessions. Choosing a session lists that session's sections. Choosing a section
 * first writes the grid back into the section shown until then (StoreGrid) and then fills it for
 * the new one (FillGrid), so edits stay with the section they were typed for. AllPropertyColumns,
 * asked for the event and session, decides between all eleven columns and only Team through Adj.
 * Number cells are checked both when typed and when stored, and check cells hold a box glyph
 * toggled by click or space. OK stores the grid and backs up the event, while Cancel reloads the
 * event.
 */
#include "ui/setup/frm_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "base/current_event.h"
#include "base/text.h"
#include "names/name_lookup.h"
#include "names/properties_print.h"
#include "names/strat_levels.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "setup/carry_forward_xml.h"
#include "ui/editable_grid.h"
#include "ui/reports/grid_window.h"

namespace pontaro {
namespace {

// Error site passed to every ErrorTrap on this screen.
const ErrorSite kSite{"frmProperties", OwnerKind::Form, "frmProperties"};

// kName1 is 1, so the four names take columns 1 to 4; the rest follow from kMiss = 5 up to kCarry
// = 10, and kAllColumns = 11 is the full column count.
enum Column { kTeam, kName1, kMiss = 5, kAdj, kCat, kStr, kKpx, kCarry, kAllColumns };
// Later sessions show columns Team through Adj, 7 columns in all.
constexpr int kLaterSessionColumns = kAdj + 1;
// Player names are cut to this many characters, and the name columns are this many characters
// wide.
constexpr int kNameWidth = 31;

// The check-box columns show a box, ticked or empty.
const QString kTicked = QStringLiteral("\u2611");
const QString kEmpty = QStringLiteral("\u2610");

bool IsCheckColumn(int column) {
  return column == kMiss || column == kKpx;
}

bool IsNumberColumn(int column) {
  return column == kAdj || column == kCarry;
}

QString CheckText(bool ticked) {
  return ticked ? kTicked : kEmpty;
}

}  // namespace

frmProperties::frmProperties(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmProperties"), parent) {
  setWindowTitle(QStringLiteral("Properties"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  layout->addLayout(top);

  auto* choices = new QGridLayout;
  top->addLayout(choices);
  cboSession_ = new QComboBox(this);
  cboSession_->setObjectName(QStringLiteral("cboSession"));
  lstSection_ = new QListWidget(this);
  lstSection_->setObjectName(QStringLiteral("lstSection"));
  lstSection_->setMaximumHeight(90);
  choices->addWidget(new QLabel(QStringLiteral("Session"), this), 0, 0);
  choices->addWidget(cboSession_, 0, 1);
  choices->addWidget(new QLabel(QStringLiteral("Section"), this), 1, 0, Qt::AlignTop);
  choices->addWidget(lstSection_, 1, 1);

  auto* legend = new QLabel(QStringLiteral("Adj:    Adjust - Rounded down to 2 dps\n"
                                           "Cat:    Category - Up to 4 characters.\n"
                                           "C/F:    Carry Forward\n"
                                           "Miss:  Missing competitor\n"
                                           "KPx: Exclude from KPR Rating\n"
                                           "Str: Strat Level A,B,C or D"),
                            this);
  legend->setObjectName(QStringLiteral("lblLegend"));
  top->addWidget(legend);

  auto* boxes = new QVBoxLayout;
  top->addLayout(boxes);
  chkRank_ = new QCheckBox(QStringLiteral("+ Masterpoint Rank"), this);
  chkRank_->setObjectName(QStringLiteral("chkRank"));
  chkStrat_ = new QCheckBox(QStringLiteral("+ Player Strat Levels"), this);
  chkStrat_->setObjectName(QStringLiteral("chkStrat"));
  boxes->addWidget(chkRank_);
  boxes->addWidget(chkStrat_);
  boxes->addStretch();

  msgProps_ = new EditableGrid(1, kAllColumns, 1, kMiss, this);
  msgProps_->setObjectName(QStringLiteral("msgProps"));
  msgProps_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(msgProps_, 1);

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  QPushButton* ok = AddButton(buttons, "cmdOK", QStringLiteral("OK"));
  QPushButton* cancel = AddButton(buttons, "cmdCancel", QStringLiteral("Cancel"));
  cmdDefaultStrats_ =
      AddButton(buttons, "cmdDefaultStrats", QStringLiteral("Set Default Strat Levels"));
  QPushButton* carry =
      AddButton(buttons, "cmdCarryForward", QStringLiteral("Set Carry-Forward (from XML File)"));
  QPushButton* print = AddButton(buttons, "cmdPrint", QStringLiteral("Print Properties"));

  connect(cboSession_, &QComboBox::currentIndexChanged, this, &frmProperties::SessionChosen);
  connect(lstSection_, &QListWidget::currentRowChanged, this, &frmProperties::SectionChosen);
  connect(msgProps_, &QTableWidget::cellClicked, this, &frmProperties::CellClicked);
  connect(ok, &QPushButton::clicked, this, &frmProperties::OkClick);
  connect(cancel, &QPushButton::clicked, this, &frmProperties::CancelClick);
  connect(cmdDefaultStrats_, &QPushButton::clicked, this, &frmProperties::DefaultStratsClick);
  connect(carry, &QPushButton::clicked, this, &frmProperties::CarryForwardClick);
  connect(print, &QPushButton::clicked, this, &frmProperties::PrintClick);
  // Pasted text goes only into editable text cells of team rows.
  msgProps_->AddEditMenu([this](int row, int column, const std::string& text) {
    // Team and player columns are shown only; a check box is ticked, never pasted.
    if (row < 1 || column < kMiss || IsCheckColumn(column)) return;
    if (QTableWidgetItem* item = msgProps_->item(row, column)) item->setText(ToQString(text));
  });
  // Seen before the grid's own handling, so a refused number never moves on.
  msgProps_->EditBox()->installEventFilter(this);
  // The grid itself is filtered too, for Delete, space and typing on cells that are not edited
  // through the box.
  msgProps_->installEventFilter(this);
  resize(1000, 600);
}

void frmProperties::Open() {
  event_ = program().store.CurrentEvent();
  // Clearing shown_ makes the StoreGrid called on the first section choice return at once, so no
  // earlier grid is written into a section.
  shown_ = {};
  const PropertiesOptions options = LoadPropertiesOptions(program().settings);
  chkRank_->setChecked(options.rank);
  chkStrat_->setChecked(options.strat);
  // The event is backed up before any editing starts.
  ErrorTrap(program().dialogs, kSite, [&] { program().store.BackupEvent(event_); });
  // The blocker keeps clear, addItem and setCurrentIndex from firing SessionChosen; it is called
  // once, explicitly, below.
  const QSignalBlocker block(cboSession_);
  cboSession_->clear();
  for (const int s : PropertySessions(program().store.Events(event_))) {
    cboSession_->addItem(QString::number(s), s);
  }
  cboSession_->setCurrentIndex(0);
  SessionChosen(0);
}

void frmProperties::SessionChosen(int index) {
  if (index < 0) return;
  // Item data holds the session number itself, which need not equal the list index.
  const int session = cboSession_->itemData(index).toInt();
  EventStore& store = program().store;
  session_sections_.clear();
  for (const PropertySection& section : PropertySections(store, event_)) {
    if (section.session == session) session_sections_.push_back(section);
  }
  {
    // The blocker stops currentRowChanged while the list is rebuilt, so SectionChosen runs exactly
    // once, below.
    const QSignalBlocker block(lstSection_);
    lstSection_->clear();
    for (const PropertySection& section : session_sections_) {
      // Section names are shown cut to 30 characters.
      lstSection_->addItem(ToQString(store.Events(section.event).SectionName.substr(0, 30)));
    }
    lstSection_->setCurrentRow(session_sections_.empty() ? -1 : 0);
  }
  // With no sections in the session, row 0 fails the range check in SectionChosen and the grid
  // keeps what it showed.
  SectionChosen(0);
}

void frmProperties::SectionChosen(int row) {
  if (row < 0 || row >= static_cast<int>(session_sections_.size())) return;
  ErrorTrap(program().dialogs, kSite, [&] {
    // The grid is stored under the old shown_ before shown_ moves to the new section.
    StoreGrid();
    shown_ = session_sections_[static_cast<std::size_t>(row)];
    FillGrid();
  });
}

void frmProperties::FillGrid() {
  msgProps_->EditBox()->hide();
  const EventRecord& section = program().store.Events(shown_.event);
  // The column set is decided from the main event record and the session, not from the section's
  // own record.
  const bool all = AllPropertyColumns(program().store.Events(event_), shown_.session);
  const std::vector<PropertyRow> rows = LoadPropertyRows(section, all);
  const int columns = all ? kAllColumns : kLaterSessionColumns;
  msgProps_->clearContents();
  // One extra row for the headings in row 0.
  msgProps_->setRowCount(static_cast<int>(rows.size()) + 1);
  msgProps_->setColumnCount(columns);

  const char* headings[] = {"Team", "Name1", "Name2", "Name3", "Name4", "Miss",
                            "Adj",  "Cat",   "Str",   "KPx",   "C/F"};
  const auto set = [&](int r, int c, const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    // A read-only cell keeps only ItemIsEnabled, so it can be neither selected nor edited.
    if (!editable) item->setFlags(Qt::ItemIsEnabled);
    if (IsCheckColumn(c) || r == 0) item->setTextAlignment(Qt::AlignCenter);
    msgProps_->setItem(r, c, item);
  };
  for (int c = 0; c < columns; ++c) set(0, c, QString::fromLatin1(headings[c]), false);

  NameLookup lookup(program());
  for (int t = 1; t <= static_cast<int>(rows.size()); ++t) {
    const PropertyRow& row = rows[static_cast<std::size_t>(t - 1)];
    set(t, kTeam, ToQString(PropertyTeamText(section, t)), false);
    for (int p = 1; p <= 4; ++p) {
      // Stored player fields pass through NameLookup::DecodeNumber before display and are cut to
      // kNameWidth.
      const std::string name = lookup.DecodeNumber(Trim(section.PlayerNames(t, p)));
      set(t, kName1 + p - 1, ToQString(name.substr(0, kNameWidth)), false);
    }
    set(t, kMiss, CheckText(row.missing), true);
    set(t, kAdj, ToQString(row.adjust), true);
    // Later sessions show only Miss and Adj besides team and names.
    if (!all) continue;
    set(t, kCat, ToQString(row.category), true);
    set(t, kStr, ToQString(row.strat), true);
    set(t, kKpx, CheckText(row.exempt), true);
    set(t, kCarry, ToQString(row.carry), true);
  }

  // Widths in characters of the grid's fixed-pitch font.
  const int character = msgProps_->fontMetrics().horizontalAdvance(QLatin1Char('M'));
  // Column widths in characters, index by index with the Column enum; the first `columns` entries
  // are used, so 7 or 11.
  const int widths[] = {26, kNameWidth, kNameWidth, kNameWidth, kNameWidth, 5, 9, 5, 4, 4, 9};
  // Each width is multiplied by the advance of 'M'; for example, a name column is 31 times that
  // advance in pixels.
  for (int c = 0; c < columns; ++c) msgProps_->setColumnWidth(c, widths[c] * character);
  // Editing starts on the first team's Adj cell.
  if (!rows.empty()) msgProps_->SetCurrent(1, kAdj);
}

std::vector<PropertyRow> frmProperties::GridRows() const {
  const auto text = [&](int r, int c) {
    const QTableWidgetItem* item = msgProps_->item(r, c);
    return item != nullptr ? item->text() : QString();
  };
  // The layout is inferred from the column count that FillGrid set, so this stays in step with
  // what is shown.
  const bool all = msgProps_->columnCount() == kAllColumns;
  std::vector<PropertyRow> rows;
  for (int r = 1; r < msgProps_->rowCount(); ++r) {
    PropertyRow& row = rows.emplace_back();
    // Only the exact ticked glyph counts as ticked; any other text reads as false.
    row.missing = text(r, kMiss) == kTicked;
    row.adjust = ToAnsi(text(r, kAdj));
    if (!all) continue;
    row.category = ToAnsi(text(r, kCat));
    row.strat = ToAnsi(text(r, kStr));
    row.exempt = text(r, kKpx) == kTicked;
    row.carry = ToAnsi(text(r, kCarry));
  }
  return rows;
}

void frmProperties::StoreGrid() {
  // Nothing has been shown yet, so there is nothing to store.
  if (shown_.event == 0) return;
  // A refused number was cleared when typed; one still standing is checked again here.
  std::vector<PropertyRow> rows = GridRows();
  for (PropertyRow& row : rows) {
    // A still-refused Adj or C/F value is stored as empty rather than blocking the store.
    if (AdjustProblem(row.adjust)) row.adjust.clear();
    if (AdjustProblem(row.carry)) row.carry.clear();
  }
  StorePropertyRows(program().store.Events(shown_.event), rows,
                    AllPropertyColumns(program().store.Events(event_), shown_.session));
}

bool frmProperties::AcceptTypedNumber(int row, int column) {
  QTableWidgetItem* item = msgProps_->item(row, column);
  // A cell without an item has nothing to refuse.
  if (item == nullptr) return true;
  const std::optional<std::string> problem = AdjustProblem(ToAnsi(item->text()));
  if (!problem) return true;
  msgProps_->EditBox()->hide();
  program().dialogs.Message(*problem);
  // The refused number is cleared, and focus goes back to the grid so the edit box stays closed.
  item->setText(QString());
  msgProps_->setFocus();
  return false;
}

void frmProperties::CellClicked(int row, int column) {
  // Clicks on the heading row, on non-check columns, or on KPx (column 9) when a later session
  // shows only 7 columns are ignored.
  if (row < 1 || !IsCheckColumn(column) || column >= msgProps_->columnCount()) return;
  QTableWidgetItem* item = msgProps_->item(row, column);
  // Toggles: a ticked box becomes empty, and anything else becomes ticked.
  if (item != nullptr) item->setText(CheckText(item->text() != kTicked));
}

bool frmProperties::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return ProgramScreen::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const int row = msgProps_->currentRow();
  const int column = msgProps_->currentColumn();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // Only the edit box of Adj or C/F is checked; Up and Down are checked too, so a bad number
  // cannot be left by moving the row. An accepted Up or Down falls through to normal handling.
  if (watched == msgProps_->EditBox() && IsNumberColumn(column) &&
      (enter || key == Qt::Key_Up || key == Qt::Key_Down)) {
    if (!AcceptTypedNumber(row, column)) return true;
    if (enter) {
      // A valid number moves one row down, never past the last.
      msgProps_->EditBox()->hide();
      // Clamped to the last team row; for example, with 12 grid rows it never goes past row 11.
      msgProps_->SetCurrent(std::min(row + 1, msgProps_->rowCount() - 1), column);
      msgProps_->setFocus();
      return true;
    }
  }
  // Row 0 holds the headings and is never edited.
  if (watched == msgProps_ && row >= 1) {
    if (key == Qt::Key_Delete && !IsCheckColumn(column)) {
      if (QTableWidgetItem* item = msgProps_->item(row, column)) item->setText(QString());
      return true;
    }
    // A check box is ticked by a click or the space bar; neither it nor a name is typed into.
    if ((IsCheckColumn(column) || column < kMiss) &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty() && key != Qt::Key_Escape &&
        key != Qt::Key_Tab) {
      if (key == Qt::Key_Space) CellClicked(row, column);
      return true;
    }
  }
  return ProgramScreen::eventFilter(watched, event);
}

void frmProperties::OkClick() {
  // The check-box options are saved even if storing the grid then fails.
  SavePropertiesOptions(program().settings, {chkRank_->isChecked(), chkStrat_->isChecked()});
  bool saved = false;
  ErrorTrap(program().dialogs, kSite, [&] {
    StoreGrid();
    // The backup follows StoreGrid so that the saved copy holds the edits.
    program().store.BackupEvent(event_);
    saved = true;
  });
  if (!saved) return;
  CloseWithoutAsking();
  emit returned();
}

void frmProperties::CancelClick() {
  if (!ConfirmCancelProperties(program().dialogs)) return;
  // The edits live only in memory: reading the event again drops them.
  ErrorTrap(program().dialogs, kSite, [&] { LoadNewEvent(program(), event_); });
  CloseWithoutAsking();
  emit returned();
}

void frmProperties::DefaultStratsClick() {
  // The button is disabled while the work runs and enabled again even after a trapped error.
  cmdDefaultStrats_->setEnabled(false);
  ErrorTrap(program().dialogs, kSite, [&] {
    StoreGrid();
    // The grid is stored first so the default strats start from the current edits, and it is
    // refilled only when SetDefaultStratsAsked reports that it acted.
    if (SetDefaultStratsAsked(program(), event_)) FillGrid();
  });
  cmdDefaultStrats_->setEnabled(true);
}

void frmProperties::PrintClick() {
  ErrorTrap(program().dialogs, kSite, [&] {
    // The print shows the grid as it stands.
    StoreGrid();
    // PropertiesGrid reads from the event, which is why the grid was stored just before.
    ShowGrid(program(),
             PropertiesGrid(program(), event_, {chkRank_->isChecked(), chkStrat_->isChecked()}),
             "Properties", "Properties");
  });
}

void frmProperties::CarryForwardClick() {
  ErrorTrap(program().dialogs, kSite, [&] {
    const std::filesystem::path file = ChooseCarryForwardFile(program());
    // An empty path means no file was chosen.
    if (file.empty()) return;
    // Stored on OK like typed values.
    for (const ImportedScore& score :
         ReadCarryForwardFile(file, msgProps_->rowCount() - 1, program().dialogs)) {
      // Each score goes into the Adj cell of row score.team; a team with no such row yields no
      // item and is skipped.
      if (QTableWidgetItem* item = msgProps_->item(score.team, kAdj)) {
        item->setText(ToQString(score.value));
      }
    }
  });
}

}  // namespace pontaro
