/*
 * Builds the import/export screen: events in the current files on the left, events in a chosen
 * foreign folder on the right, a copy count, and buttons. Open shows the current events path and
 * its events. Choosing a folder stores foreign_folder_, caches its rows in foreign_rows_, fills
 * the right list and enables Replace. Add is enabled only once a folder is set and the current
 * list is below kMaxEvents. Add and Replace pass the cached rows and the event number held in the
 * selected row. The current list is refreshed after each change that succeeds, and after every
 * unit database or BridgeWebs import.
 */
#include "ui/events/frm_import_event.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "events/event_export.h"
#include "events/webs_read.h"
#include "platform/error_trap.h"
#include "reports/webs_upload.h"
#include "settings/ansi_text.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_import.h"

namespace pontaro {
namespace {

// Passed to ProgramScreen as the screen name and used as the owner in this screen's ErrorTrap
// contexts.
constexpr const char* kScreen = "frmImportEvent";
// The foreign list's hidden sort key of "Date".
constexpr int kDateColumn = 2;
// Index of the sixth heading, "RevDate"; it exists only in lists built with with_rev_date and is
// kept hidden there.
constexpr int kRevDateColumn = 5;

QTreeWidget* AddList(QWidget* parent, const char* name, bool with_rev_date) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QLatin1String(name));
  QStringList headings = {QStringLiteral("No"), QStringLiteral("Event Name"),
                          QStringLiteral("Date"), QStringLiteral("Session"),
                          QStringLiteral("Section")};
  if (with_rev_date) headings << QStringLiteral("RevDate");
  list->setHeaderLabels(headings);
  if (with_rev_date) list->setColumnHidden(kRevDateColumn, true);
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return list;
}

// Each item gets six texts. The current-events list has five headings, so its sixth text is not
// shown. The event number is stored under Qt::UserRole of column 0, where SelectedNumber reads it
// back.
void Fill(QTreeWidget* list, const std::vector<ImportListRow>& rows) {
  list->clear();
  for (const ImportListRow& row : rows) {
    auto* item = new QTreeWidgetItem(
        list, {ToQString(row.no), ToQString(row.name), ToQString(row.date), ToQString(row.session),
               ToQString(row.section), ToQString(row.rev_date)});
    item->setData(0, Qt::UserRole, row.number);
  }
}

}  // namespace

frmImportEvent::frmImportEvent(Program& program, QWidget* parent)
    : ProgramScreen(program, QString::fromLatin1(kScreen), parent) {
  setWindowTitle(QStringLiteral("Import/Export Event"));
  auto* layout = new QGridLayout(this);

  lblCurrentFile_ = new QLabel(this);
  lblCurrentFile_->setObjectName(QStringLiteral("lblCurrentFile"));
  layout->addWidget(lblCurrentFile_, 0, 0);
  auto* legend = new QLabel(QString::fromLatin1(kImportLegendText), this);
  legend->setObjectName(QStringLiteral("lblLegend"));
  layout->addWidget(legend, 0, 1);

  lstCurrentEvents_ = AddList(this, "lstCurrentEvents", false);
  layout->addWidget(lstCurrentEvents_, 1, 0);
  auto* foreign = new QVBoxLayout;
  txtFolder_ = new QLineEdit(this);
  txtFolder_->setObjectName(QStringLiteral("txtFolder"));
  txtFolder_->setReadOnly(true);
  foreign->addWidget(txtFolder_);
  foreign->addWidget(new QLabel(QStringLiteral("SELECTED EVENTS (Non Multi-Events only)"), this));
  lstSelectedEvents_ = AddList(this, "lstSelectedEvents", true);
  foreign->addWidget(lstSelectedEvents_);
  layout->addLayout(foreign, 1, 1);

  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  layout->addWidget(lblStatus_, 2, 0, 1, 2);

  auto* copy_row = new QHBoxLayout;
  auto* select =
      AddButton(copy_row, "cmdSelectFolder", QStringLiteral("Set Selected Events Folder"));
  cboCopies_ = new QComboBox(this);
  cboCopies_->setObjectName(QStringLiteral("cboCopies"));
  cboCopies_->addItem(QStringLiteral("1 copy"));
  // Combo indexes 0 to 9 stand for 1 to 10 copies; AddEventClick adds 1 to the index.
  for (int k = 2; k <= 10; ++k) cboCopies_->addItem(QString::number(k) + QStringLiteral(" copies"));
  copy_row->addWidget(cboCopies_);
  cmdAddEvent_ = AddButton(copy_row, "cmdAddEvent", QStringLiteral("Add Event"));
  cmdReplaceEvent_ = AddButton(copy_row, "cmdReplaceEvent", QStringLiteral("Replace Event"));
  layout->addLayout(copy_row, 3, 0, 1, 2);

  auto* file_row = new QHBoxLayout;
  auto* export_files = AddButton(file_row, "cmdExport", QStringLiteral("Export Event Data"));
  auto* import_bcs =
      AddButton(file_row, "cmdImportBCS", QStringLiteral("Import from BCS Database"));
  auto* import_bw =
      AddButton(file_row, "cmdImportBW", QStringLiteral("Import from BridgeWebs file"));
  auto* export_bw = AddButton(file_row, "cmdExportBW", QStringLiteral("Export to BridgeWebs File"));
  auto* back = AddButton(file_row, "cmdReturn", QStringLiteral("Return to Main Menu"));
  layout->addLayout(file_row, 4, 0, 1, 2);
  // Both stay disabled until a foreign folder is chosen.
  cmdAddEvent_->setEnabled(false);
  cmdReplaceEvent_->setEnabled(false);

  connect(select, &QPushButton::clicked, this, &frmImportEvent::SelectFolderClick);
  connect(cmdAddEvent_, &QPushButton::clicked, this, &frmImportEvent::AddEventClick);
  connect(cmdReplaceEvent_, &QPushButton::clicked, this, &frmImportEvent::ReplaceEventClick);
  connect(export_files, &QPushButton::clicked, this, &frmImportEvent::ExportClick);
  connect(import_bcs, &QPushButton::clicked, this, &frmImportEvent::ImportUnitDatabaseClick);
  connect(import_bw, &QPushButton::clicked, this, [this] {
    ErrorTrap(this->program().dialogs, {"cmdImportBW_Click", OwnerKind::Form, kScreen},
              [&] { ImportWebsFile(this->program(), std::nullopt); });
    // Runs outside the trap, so the list is refreshed even when the import failed.
    ListCurrentEvents();
  });
  connect(export_bw, &QPushButton::clicked, this, [this] {
    ErrorTrap(this->program().dialogs, {"cmdExportBW_Click", OwnerKind::Form, kScreen},
              [&] { ExportWebsFile(this->program(), SelectedNumber(lstCurrentEvents_)); });
  });
  connect(lstSelectedEvents_->header(), &QHeaderView::sectionClicked, this,
          &frmImportEvent::SelectedHeaderClicked);
  connect(back, &QPushButton::clicked, this, [this] {
    CloseWithoutAsking();
    emit returnToMainMenu();
  });
}

void frmImportEvent::Open() {
  // The copy count resets to 1 on each opening, but any foreign folder chosen earlier and its list
  // are kept.
  cboCopies_->setCurrentIndex(0);
  lblCurrentFile_->setText(ToQString(program().store.Paths().events.string()));
  ListCurrentEvents();
}

void frmImportEvent::ListCurrentEvents() {
  std::vector<ImportListRow> rows;
  ErrorTrap(program().dialogs, {"ListCurrentEvents", OwnerKind::Form, kScreen},
            [&] { rows = pontaro::ListCurrentEvents(program().store.Paths()); });
  Fill(lstCurrentEvents_, rows);
  // The list counts as full once it holds kMaxEvents or more rows, which blocks Add and shows the
  // limit in the status line.
  const bool full = rows.size() >= static_cast<std::size_t>(kMaxEvents);
  cmdAddEvent_->setEnabled(foreign_folder_.has_value() && !full);
  lblStatus_->setText(full ? QStringLiteral("Event List is now full - Number of entries = ") +
                                 QString::number(kMaxEvents)
                           : QString());
}

void frmImportEvent::ListSelectedEvents() {
  foreign_rows_.clear();
  ErrorTrap(program().dialogs, {"ListSelectedEvents", OwnerKind::Form, kScreen}, [&] {
    // Dereferences foreign_folder_, so it must be set; the only caller sets it just before.
    foreign_rows_ = pontaro::ListSelectedEvents(program(), EventFilesIn(*foreign_folder_));
  });
  Fill(lstSelectedEvents_, foreign_rows_);
}

void frmImportEvent::SelectFolderClick() {
  const std::optional<std::filesystem::path> folder = SelectForeignFolder(program());
  if (!folder) return;
  foreign_folder_ = folder;
  txtFolder_->setText(ToQString(folder->string()));
  ListSelectedEvents();
  // The refresh below decides whether Add is enabled, since that also depends on the current event
  // count.
  cmdReplaceEvent_->setEnabled(true);
  ListCurrentEvents();
}

std::optional<int> frmImportEvent::SelectedNumber(const QTreeWidget* list) const {
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  // Returns the event number stored by Fill, not the row's position, so it stays correct after the
  // list is sorted.
  return selected.first()->data(0, Qt::UserRole).toInt();
}

void frmImportEvent::AddEventClick() {
  const StorePaths foreign = foreign_folder_ ? EventFilesIn(*foreign_folder_) : StorePaths{};
  const std::optional<int> from = SelectedNumber(lstSelectedEvents_);
  // With nothing selected on the right, an empty list of choices is passed. The copy count is the
  // index plus one, so "3 copies" at index 2 gives 3.
  const std::vector<int> chosen = from ? std::vector<int>{*from} : std::vector<int>{};
  if (!AddForeignEvents(program(), foreign, foreign_rows_, chosen, cboCopies_->currentIndex() + 1)
           .empty()) {
    ListCurrentEvents();
  }
}

void frmImportEvent::ReplaceEventClick() {
  const StorePaths foreign = foreign_folder_ ? EventFilesIn(*foreign_folder_) : StorePaths{};
  // The foreign event selected on the right replaces the event selected on the left; either may be
  // missing. The list is refreshed only when the call reports success.
  if (ReplaceWithForeignEvent(program(), foreign, foreign_rows_, SelectedNumber(lstSelectedEvents_),
                              SelectedNumber(lstCurrentEvents_))) {
    ListCurrentEvents();
  }
}

void frmImportEvent::ExportClick() {
  ExportEventData(program());
}

void frmImportEvent::ImportUnitDatabaseClick() {
  const std::optional<std::filesystem::path> file =
      ChooseImportFile(program(), "BWS Files (*.bws)|*.bws|All Files (*.*)|*.*");
  if (!file) return;
  // The database object lives only for this import.
  SqliteUnitDatabase database;
  ImportUnitDatabase(program(), database, *file);
  ListCurrentEvents();
}

void frmImportEvent::SelectedHeaderClicked(int column) {
  // A click on "Date" sorts by the hidden RevDate column. Clicking the same key again flips the
  // order, and a new key starts ascending: the first Date click sorts column 5 ascending, the
  // second sorts it descending.
  const int key = column == kDateColumn ? kRevDateColumn : column;
  sort_ascending_ = key == sort_column_ ? !sort_ascending_ : true;
  sort_column_ = key;
  lstSelectedEvents_->sortItems(key, sort_ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

}  // namespace pontaro
