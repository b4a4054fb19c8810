/*
 * Lists one row per session of the current event, with the deal file assigned to it, and lets the
 * scorer import, blank or print the file of the highlighted row. Importing asks for a file, copies
 * it through ImportDeal, writes the returned name into the row, then runs a double-dummy analysis
 * on a worker thread. When the worker finishes, it updates a label and emits analysed. The names
 * live only in the tree until OK stores them for the event, saves the file-type filter and backs
 * up the event; Cancel leaves the store as it was.
 */
#include "ui/setup/frm_deal.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "base/text.h"
#include "deals/deal_import.h"
#include "deals/double_dummy_cache.h"
#include "deals/hands_report.h"
#include "deals/set_deal.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"

namespace pontaro {

namespace {

// Builds the ErrorTrap location for each guarded handler, tagging the procedure name with this
// form.
ErrorSite Site(const char* procedure) {
  return {procedure, OwnerKind::Form, "frmDeal"};
}

}  // namespace

frmDeal::frmDeal(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmDeal"), parent) {
  auto* layout = new QVBoxLayout(this);
  lstDeals_ = new QTreeWidget(this);
  lstDeals_->setObjectName(QStringLiteral("lstDeals"));
  lstDeals_->setHeaderLabels({QStringLiteral("Session"), QStringLiteral("Deal")});
  lstDeals_->setRootIsDecorated(false);
  layout->addWidget(lstDeals_);
  auto* folder = new QLabel(this);
  folder->setObjectName(QStringLiteral("lblFolder"));
  folder->setText(QStringLiteral("Session Deals are stored in ") +
                  ToQString(DealsFolder(program.paths.program_folder).string()));
  layout->addWidget(folder);

  auto* frame = new QGroupBox(QStringLiteral("File Type Filter"), this);
  frame->setObjectName(QStringLiteral("fraFileType"));
  auto* types = new QHBoxLayout(frame);
  optType_ = new QButtonGroup(this);
  // Button ids 0 to 3 are the file-type codes: Open checks the id taken from the stored import
  // options, ImportClick passes checkedId to DealFileFilter and OkClick saves it, so the caption
  // order must match those codes.
  const char* const captions[] = {"PBN", "DUP", "DLM", "BRI"};
  for (int code = 0; code < 4; ++code) {
    auto* option = new QRadioButton(QLatin1String(captions[code]), frame);
    option->setObjectName(QStringLiteral("optType%1").arg(code));
    optType_->addButton(option, code);
    types->addWidget(option);
  }
  layout->addWidget(frame);
  layout->addWidget(new QLabel(
      QStringLiteral("Deals may be in pbn, dlm, dup or bri format (max filename length 34 chars)"),
      this));
  lblAnalysis_ = new QLabel(this);
  lblAnalysis_->setObjectName(QStringLiteral("lblAnalysis"));
  layout->addWidget(lblAnalysis_);

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  connect(AddButton(buttons, "cmdImportDeal", QStringLiteral("Import Deal")), &QPushButton::clicked,
          this, &frmDeal::ImportClick);
  connect(AddButton(buttons, "cmdDeleteDeal", QStringLiteral("Delete Deal")), &QPushButton::clicked,
          this, &frmDeal::DeleteClick);
  connect(AddButton(buttons, "cmdPrintDeal", QStringLiteral("Print Deal")), &QPushButton::clicked,
          this, &frmDeal::PrintClick);
  connect(AddButton(buttons, "cmdOK", QStringLiteral("OK")), &QPushButton::clicked, this,
          &frmDeal::OkClick);
  connect(AddButton(buttons, "cmdCancel", QStringLiteral("Cancel")), &QPushButton::clicked, this,
          &frmDeal::CancelClick);
}

void frmDeal::Open() {
  setWindowTitle(ToQString(program().window_title));
  lstDeals_->clear();
  const std::vector<std::string> names =
      SessionDealNames(program().store, program().store.CurrentEvent());
  // Column 0 shows the 1-based session number and column 1 the file name; Names and Row work by
  // row index, so row i stands for session i+1.
  for (std::size_t row = 0; row < names.size(); ++row) {
    lstDeals_->addTopLevelItem(
        new QTreeWidgetItem({QString::number(row + 1), ToQString(names[row])}));
  }
  if (lstDeals_->topLevelItemCount() > 0) {
    lstDeals_->setCurrentItem(lstDeals_->topLevelItem(0));
  }
  optType_->button(LoadImportDealOptions(program().settings).file_type)->setChecked(true);
}

int frmDeal::Row() const {
  // indexOfTopLevelItem gives -1 when nothing is current, and max turns that into 0; with three
  // rows and none highlighted, Import, Delete and Print act on session 1.
  return std::max(0, lstDeals_->indexOfTopLevelItem(lstDeals_->currentItem()));
}

std::vector<std::string> frmDeal::Names() const {
  std::vector<std::string> names;
  for (int row = 0; row < lstDeals_->topLevelItemCount(); ++row) {
    // A row blanked by Delete comes back as an empty name.
    names.push_back(ToAnsi(lstDeals_->topLevelItem(row)->text(1)));
  }
  return names;
}

void frmDeal::ImportClick() {
  // With no sessions there is no row to receive a name.
  if (lstDeals_->topLevelItemCount() == 0) return;
  ErrorTrap(program().dialogs, Site("ImportDeal"), [&] {
    const ImportDealOptions options = LoadImportDealOptions(program().settings);
    // With no remembered folder, the file dialog starts in the program folder.
    const std::string start =
        options.init_dir.empty() ? program().paths.program_folder.string() : options.init_dir;
    const std::string chosen =
        program().dialogs.ChooseOpenFile(DealFileFilter(optType_->checkedId()), start);
    // A blank or whitespace-only result counts as no file chosen, and nothing is remembered or
    // copied.
    if (Trim(chosen).empty()) return;
    const std::filesystem::path path(chosen);
    // The folder is remembered before the import, so the next dialog opens there even if the
    // import then yields no name.
    SaveInitDir(program().settings, path.parent_path().string());
    const std::optional<std::string> name =
        ImportDeal(program().paths.program_folder, path, program().dialogs);
    // When ImportDeal yields no name, the row keeps its old name and no analysis starts.
    if (!name) return;
    lstDeals_->topLevelItem(Row())->setText(1, ToQString(*name));
    // The analysis reads the copy in the Deals folder, not the file the scorer picked.
    Analyse(DealsFolder(program().paths.program_folder) / *name);
  });
}

void frmDeal::Analyse(const std::filesystem::path& deal_file) {
  // Reading is quick and may need to say what is wrong with the file; the solver's
  // seconds go to a worker so the screen stays live, and the cache it leaves makes
  // the travellers' par cost nothing.
  HandRecord record;
  // Reading happens on the GUI thread so its messages can use the dialogs; the record is then
  // moved into the worker's lambda, which owns it from there.
  ReadHandRecord(deal_file, record, program().dialogs);
  lblAnalysis_->setText(QStringLiteral("Analysing the deals double dummy..."));
  // The worker writes the shared text only before it finishes, and the handler reads it only after
  // finished, so the two never touch it at the same time.
  auto fault = std::make_shared<std::string>();
  QThread* worker = QThread::create([deal_file, record = std::move(record), fault] {
    try {
      DoubleDummyOf(deal_file, record);
    } catch (const std::exception& error) {
      *fault = error.what();
    }
  });
  // With this screen as context, the handler runs on the screen's thread, where widgets and
  // dialogs may be used, and it is dropped if the screen is destroyed first.
  connect(worker, &QThread::finished, this, [this, fault] {
    lblAnalysis_->setText(fault->empty() ? QStringLiteral("Double-dummy analysis done")
                                         : QString());
    if (!fault->empty()) program().dialogs.Message(*fault);
    emit analysed();
  });
  // No one keeps the thread pointer; it deletes itself once the run is over.
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  worker->start();
}

void frmDeal::DeleteClick() {
  if (lstDeals_->topLevelItemCount() == 0) return;
  // Delete only blanks the name in the row; the stored sessions change only when OK is pressed.
  lstDeals_->topLevelItem(Row())->setText(1, QString());
}

void frmDeal::PrintClick() {
  if (lstDeals_->topLevelItemCount() == 0) return;
  ErrorTrap(program().dialogs, Site("PrintDeal_Click"), [&] {
    const int n = program().store.CurrentEvent();
    const std::optional<std::filesystem::path> written =
        WriteHands(program().paths.program_folder, Names()[static_cast<std::size_t>(Row())],
                   HandsFormat::Text, program().store.Events(n), program().dialogs);
    if (written) program().shell.ShowTextFile(*written);
  });
}

void frmDeal::OkClick() {
  // The steps run in this order so the backup includes the names just stored; the screen closes
  // only when ErrorTrap reports that they went through.
  const bool saved = ErrorTrap(program().dialogs, Site("cmdOK_Click"), [&] {
    const int n = program().store.CurrentEvent();
    StoreSessionDeals(program().store, n, Names());
    SaveFileType(program().settings, optType_->checkedId());
    program().store.BackupEvent(n);
  });
  if (!saved) return;
  CloseWithoutAsking();
  emit returned();
}

// Nothing is stored; the next Open rebuilds the rows from the event.
void frmDeal::CancelClick() {
  CloseWithoutAsking();
  emit returned();
}

}  // namespace pontaro
