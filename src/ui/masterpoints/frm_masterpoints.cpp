/*
 * Runs the Electronic Masterpoints screen, whose work on direct credit (DC) files and certificates
 * is done by free functions that take the Program. Open reads the club, the prefix and two counter
 * files under folder_, then fills the DC file list and the current events list. UseFile fixes the
 * DC file that the add, delete and finalise buttons act on, and it disables Set DC FileName until
 * the next Open. Choosing an event loads it and lists its members and non-members, and the add and
 * print actions go through ChosenEvent, which loads the selected event again. Pressing Enter in
 * the serial or start number box writes that counter after a confirmation, and ReturnClick stores
 * the club and prefix before closing.
 */
#include "ui/masterpoints/frm_masterpoints.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "base/text.h"
#include "platform/error_trap.h"
#include "reports/dc_awards.h"
#include "settings/ansi_text.h"
#include "ui/reports/qt_output_windows.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Screen name given to ProgramScreen, and the owner named in every ErrorTrap site in this file.
constexpr const char* kScreen = "frmMasterpoints";

// Adds a named line edit as a labelled form row. The edit is parented to parent, and the form only
// lays it out.
QLineEdit* AddText(QFormLayout* form, QWidget* parent, const char* name, const QString& label) {
  auto* text = new QLineEdit(parent);
  text->setObjectName(QLatin1String(name));
  form->addRow(label, text);
  return text;
}

// A flat list: no root decoration, and columns sized to fit their contents.
QTreeWidget* AddTree(QWidget* parent, const char* name, const QStringList& headings) {
  auto* tree = new QTreeWidget(parent);
  tree->setObjectName(QLatin1String(name));
  tree->setHeaderLabels(headings);
  tree->setRootIsDecorated(false);
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return tree;
}

// Pads to four digits: 7 gives "0007", while 12345 stays "12345" and still fits the buffer.
QString Serial(int serial) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", serial);
  return QString::fromLatin1(text);
}

}  // namespace

frmMasterpoints::frmMasterpoints(Program& program, QWidget* parent)
    : ProgramScreen(program, QString::fromLatin1(kScreen), parent) {
  setWindowTitle(QStringLiteral("Electronic Masterpoints"));
  auto* layout = new QGridLayout(this);

  auto* file = new QFormLayout;
  txtClubName_ = AddText(file, this, "txtClubName", QStringLiteral("Club Name"));
  txtClubNo_ = AddText(file, this, "txtClubNo", QStringLiteral("Club No"));
  txtSerialNo_ = AddText(file, this, "txtSerialNo", QStringLiteral("Serial No"));
  txtDCFileName_ =
      AddText(file, this, "txtDCFileName", QStringLiteral("Direct Credit (DC) Filename"));
  // Typing cannot change the file name; only UseFile sets it, after Set DC FileName or a finalise.
  txtDCFileName_->setReadOnly(true);
  layout->addLayout(file, 0, 0);

  lstEvents_ =
      AddTree(this, "lstEvents",
              {QStringLiteral("No"), QStringLiteral("Date"), QStringLiteral("Event"),
               QStringLiteral("Sess"), QStringLiteral("Section"), QStringLiteral("RevDate")});
  // Headings must be clickable for the sectionClicked handler below, which does the sorting.
  lstEvents_->header()->setSectionsClickable(true);
  layout->addWidget(lstEvents_, 1, 0);
  auto* players = new QHBoxLayout;
  lstMembers_ = AddTree(this, "lstMembers", {QStringLiteral("Member"), QStringLiteral("Number")});
  lstNonMembers_ = new QListWidget(this);
  lstNonMembers_->setObjectName(QStringLiteral("lstNonMembers"));
  players->addWidget(lstMembers_);
  auto* non_members = new QVBoxLayout;
  non_members->addWidget(new QLabel(QStringLiteral("NonMember")));
  non_members->addWidget(lstNonMembers_);
  players->addLayout(non_members);
  layout->addLayout(players, 2, 0);

  auto* files = new QVBoxLayout;
  files->addWidget(new QLabel(QStringLiteral("Direct Credit Files")));
  lstDCFiles_ = new QListWidget(this);
  lstDCFiles_->setObjectName(QStringLiteral("lstDCFiles"));
  files->addWidget(lstDCFiles_);
  lstDCEvents_ =
      AddTree(this, "lstDCEvents",
              {QStringLiteral("Date"), QStringLiteral("Event"), QStringLiteral("RevDate")});
  files->addWidget(lstDCEvents_);
  // The DC file list and its events share column 1, spanning rows 0 and 1.
  layout->addLayout(files, 0, 1, 2, 1);

  auto* options = new QGroupBox(QStringLiteral("Print MP Certificate Options"), this);
  auto* options_form = new QFormLayout(options);
  txtPrefix_ = AddText(options_form, options, "txtPrefix", QStringLiteral("Prefix"));
  // Open also cuts the stored prefix to 3 characters, so the box and the setting agree.
  txtPrefix_->setMaxLength(3);
  txtStartNo_ = AddText(options_form, options, "txtStartNo", QStringLiteral("Start No"));
  optScreen_ = new QRadioButton(QStringLiteral("Screen"), options);
  optScreen_->setObjectName(QStringLiteral("optScreen"));
  optScreen_->setChecked(true);
  optPrinter_ = new QRadioButton(QStringLiteral("Printer"), options);
  optPrinter_->setObjectName(QStringLiteral("optPrinter"));
  auto* output = new QHBoxLayout;
  output->addWidget(optScreen_);
  output->addWidget(optPrinter_);
  options_form->addRow(QStringLiteral("Output To"), output);
  chkNonTAV_ = new QCheckBox(QStringLiteral("Non TAV "), options);
  chkNonTAV_->setObjectName(QStringLiteral("chkNonTAV"));
  chkNonTAV_->setChecked(true);
  options_form->addRow(chkNonTAV_);
  layout->addWidget(options, 2, 1);
  layout->addWidget(new QLabel(QStringLiteral(
                        "Confirm Serial No or Start No changes using the Enter/Return key")),
                    3, 0, 1, 2);

  auto* buttons = new QGridLayout;
  cmdSetDCFileName_ = AddButton(buttons, "cmdSetDCFileName", QStringLiteral("Set DC FileName"));
  cmdAddToDCFile_ = AddButton(buttons, "cmdAddToDCFile", QStringLiteral("Add to DC File"));
  cmdDeleteFromDCFile_ =
      AddButton(buttons, "cmdDeleteFromDCFile", QStringLiteral("Delete from DC File"));
  cmdFinaliseDCFile_ = AddButton(buttons, "cmdFinaliseDCFile", QStringLiteral("Finalise DC File"));
  QPushButton* email = AddButton(buttons, "cmdEmailDCFile", QStringLiteral("Email DC File to TAV"));
  QPushButton* rejects =
      AddButton(buttons, "cmdProcessRejects", QStringLiteral("Process Rejects File"));
  QPushButton* print =
      AddButton(buttons, "cmdPrintCertificates", QStringLiteral("Print MP Certificates"));
  QPushButton* back = AddButton(buttons, "cmdReturn", QStringLiteral("Return to Main Menu"));
  // Two rows, so the buttons fit a small screen.
  QPushButton* row[] = {cmdSetDCFileName_,
                        cmdAddToDCFile_,
                        cmdDeleteFromDCFile_,
                        cmdFinaliseDCFile_,
                        email,
                        rejects,
                        print,
                        back};
  // Four buttons to a row: index 4 (email) goes to row 1, column 0.
  for (int i = 0; i < 8; ++i) buttons->addWidget(row[i], i / 4, i % 4);
  layout->addLayout(buttons, 4, 0, 1, 2);
  for (QPushButton* never : {email, rejects}) never->setEnabled(false);

  // eventFilter turns Enter in these two boxes into a confirmed write of that box's counter.
  txtSerialNo_->installEventFilter(this);
  txtStartNo_->installEventFilter(this);
  connect(lstEvents_, &QTreeWidget::itemSelectionChanged, this, &frmMasterpoints::EventChosen);
  connect(lstEvents_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    // The heading's click has turned its order round already (a new column starts
    // ascending). "Date" sorts on the sortable "RevDate" through the model, which leaves
    // the heading's order with "Date" for the next click.
    const int key = column == 1 ? 5 : column;
    lstEvents_->model()->sort(key, lstEvents_->header()->sortIndicatorOrder());
  });
  // ListDCFiles blocks this signal while it refills the list, then calls ListDCFileEvents once
  // itself.
  connect(lstDCFiles_, &QListWidget::currentRowChanged, this, [this] { ListDCFileEvents(); });
  connect(cmdSetDCFileName_, &QPushButton::clicked, this, &frmMasterpoints::SetDCFileNameClick);
  connect(cmdAddToDCFile_, &QPushButton::clicked, this, &frmMasterpoints::AddClick);
  connect(cmdDeleteFromDCFile_, &QPushButton::clicked, this, &frmMasterpoints::DeleteClick);
  connect(cmdFinaliseDCFile_, &QPushButton::clicked, this, &frmMasterpoints::FinaliseClick);
  connect(print, &QPushButton::clicked, this, &frmMasterpoints::PrintCertificatesClick);
  connect(back, &QPushButton::clicked, this, &frmMasterpoints::ReturnClick);
}

void frmMasterpoints::Open() {
  program().dialogs.Message(
      "This Master Point facility has long been redundant for TAV clubs\n"
      "It is retained for possible use by other unions, for holiday companies,\n"
      "or for general interest only");
  ErrorTrap(program().dialogs, {"Form_Load", OwnerKind::Form, kScreen}, [this] {
    const DCClub club = LoadDCClub(program());
    txtClubName_->setText(ToQString(club.name));
    txtClubNo_->setText(ToQString(club.number));
    // The stored prefix defaults to "PS" and is cut to the box's three-character limit.
    txtPrefix_->setText(
        ToQString(program().settings.Get("TS", "MasterPoints", "Prefix", "PS").substr(0, 3)));
    folder_ = MasterpointFolder(program());
    // When the serial counter gives no value, the box shows "0001".
    txtSerialNo_->setText(Serial(ReadCounter(SerialNoFile(folder_), 1).value_or(1)));
    txtDCFileName_->clear();
    // No DC file is chosen yet, so only Set DC FileName can be used until UseFile runs.
    for (QPushButton* button : {cmdAddToDCFile_, cmdDeleteFromDCFile_, cmdFinaliseDCFile_}) {
      button->setEnabled(false);
    }
    cmdSetDCFileName_->setEnabled(true);
    // The file name box was cleared just above, so ListDCFiles finds no match and selects the last
    // file.
    ListDCFiles();
    ListEvents();
    std::optional<int> start = ReadCounter(CertNoFile(folder_), 0);
    // A missing certificate number is reported, then reset to 0 in both the file and the box.
    if (!start) {
      program().dialogs.Message("Empty MP Certificate File (MPCertNo.txt) - Resetting to 0");
      WriteCounter(CertNoFile(folder_), 0);
      start = 0;
    }
    txtStartNo_->setText(QString::number(*start));
  });
}

void frmMasterpoints::ListEvents() {
  lstEvents_->clear();
  for (const MPEventRow& row : CurrentEvents(program().store)) {
    // Numbers are right-justified to three places so that the text sort on column 0 is numeric: "
    // 9" sorts before " 10" because a space comes before "1".
    auto* item = new QTreeWidgetItem(
        lstEvents_,
        {QString::number(row.number).rightJustified(3), ToQString(row.date), ToQString(row.name),
         ToQString(row.session), ToQString(row.section), ToQString(row.rev_date)});
    // The real event number is kept in UserRole, so readers never parse the padded text.
    item->setData(0, Qt::UserRole, row.number);
  }
  lstEvents_->sortItems(0, Qt::AscendingOrder);
}

void frmMasterpoints::ListDCFiles() {
  // Without the blocker, clear and setCurrentRow would each fire currentRowChanged and list the
  // file's events more than once.
  const QSignalBlocker quiet(lstDCFiles_);
  lstDCFiles_->clear();
  const std::vector<fs::path> files = DCFiles(folder_);
  for (const fs::path& file : files) lstDCFiles_->addItem(ToQString(file.filename().string()));
  // Starts at the last file, or -1 (no row) when the folder has none. The loop then picks the file
  // whose lower-cased name equals the box's file name, the last match winning. Example: files
  // a.txt and B.TXT with the box holding "x\b.txt" select row 1.
  int chosen = static_cast<int>(files.size()) - 1;
  const std::string current =
      ToLower(Trim(fs::path(ToAnsi(txtDCFileName_->text())).filename().string()));
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (ToLower(files[i].filename().string()) == current) chosen = static_cast<int>(i);
  }
  lstDCFiles_->setCurrentRow(chosen);
  ListDCFileEvents();
}

void frmMasterpoints::ListDCFileEvents() {
  lstDCEvents_->clear();
  QListWidgetItem* item = lstDCFiles_->currentItem();
  // With no current row the path is empty and no events are listed.
  const fs::path file = item != nullptr ? folder_ / ToAnsi(item->text()) : fs::path();
  if (!file.empty()) {
    for (const DCEvent& event : DCFileEvents(file)) {
      new QTreeWidgetItem(
          lstDCEvents_, {ToQString(event.date), ToQString(event.name), ToQString(event.rev_date)});
    }
  }
  // Delete is enabled only when the listed file's full path string equals the box text exactly.
  // UseFile enables Delete and then reaches this line through ListDCFiles, so this check has the
  // final say.
  cmdDeleteFromDCFile_->setEnabled(!file.empty() &&
                                   file.string() == ToAnsi(txtDCFileName_->text()));
}

// Both player lists are cleared first, so a failed load leaves them empty rather than showing the
// previous event.
void frmMasterpoints::EventChosen() {
  lstMembers_->clear();
  lstNonMembers_->clear();
  QTreeWidgetItem* item = lstEvents_->currentItem();
  if (item == nullptr) return;
  ErrorTrap(program().dialogs, {"lstEvents_Click", OwnerKind::Form, kScreen}, [&] {
    const int n = item->data(0, Qt::UserRole).toInt();
    program().store.LoadEvent(n);
    const EventPlayers players = PlayersOfEvent(program(), n);
    for (const auto& [name, number] : players.members) {
      new QTreeWidgetItem(lstMembers_, {ToQString(name), ToQString(number)});
    }
    for (const std::string& name : players.non_members) lstNonMembers_->addItem(ToQString(name));
  });
}

// Shows a message and returns 0 when the list is empty or no item is selected. A current item that
// is not selected counts as none.
int frmMasterpoints::ChosenEvent() {
  if (lstEvents_->topLevelItemCount() == 0) {
    program().dialogs.Message("Current Event List Empty");
    return 0;
  }
  QTreeWidgetItem* item = lstEvents_->currentItem();
  if (item == nullptr || !item->isSelected()) {
    program().dialogs.Message("Please select an Event");
    return 0;
  }
  const int n = item->data(0, Qt::UserRole).toInt();
  // Loads the event so the calls the caller makes next act on it.
  program().store.LoadEvent(n);
  return n;
}

// Read from the boxes, so unsaved edits to the club name or number reach SetDCFileName,
// FinaliseDCFile and StoreDCClub.
DCClub frmMasterpoints::Club() const {
  return {ToAnsi(txtClubName_->text()), ToAnsi(txtClubNo_->text())};
}

// Takes up a DC file: shows its path, refreshes the serial box from its counter file, enables the
// file buttons, disables Set, and relists so the new file is selected.
void frmMasterpoints::UseFile(const fs::path& file) {
  txtDCFileName_->setText(ToQString(file.string()));
  txtSerialNo_->setText(Serial(ReadCounter(SerialNoFile(folder_), 1).value_or(1)));
  for (QPushButton* button : {cmdAddToDCFile_, cmdFinaliseDCFile_, cmdDeleteFromDCFile_}) {
    button->setEnabled(true);
  }
  cmdSetDCFileName_->setEnabled(false);
  ListDCFiles();
}

void frmMasterpoints::SetDCFileNameClick() {
  ErrorTrap(program().dialogs, {"cmdSetDCFileName_Click", OwnerKind::Form, kScreen}, [this] {
    // When no path is returned, the screen stays as it was.
    if (const std::optional<fs::path> file = SetDCFileName(program(), Club(), true)) {
      UseFile(*file);
    }
  });
}

void frmMasterpoints::AddClick() {
  ErrorTrap(program().dialogs, {"cmdAddToDCFile_Click", OwnerKind::Form, kScreen}, [this] {
    const int n = ChosenEvent();
    if (n == 0) return;
    // Awards are passed as a callback, so EventDCAwards runs only if AddToDCFile calls it. On
    // success the file list and the chosen file's events are refreshed.
    if (AddToDCFile(program(), fs::path(ToAnsi(txtDCFileName_->text())), n,
                    [&] { return EventDCAwards(program(), n); })) {
      ListDCFiles();
    }
  });
}

void frmMasterpoints::DeleteClick() {
  ErrorTrap(program().dialogs, {"cmdDeleteFromDCFile_Click", OwnerKind::Form, kScreen}, [this] {
    if (lstDCEvents_->topLevelItemCount() == 0) {
      program().dialogs.Message("Direct Credit File empty");
      return;
    }
    QTreeWidgetItem* row = lstDCEvents_->currentItem();
    if (row == nullptr || !row->isSelected()) {
      program().dialogs.Message("Please select an Event");
      return;
    }
    const fs::path file(ToAnsi(txtDCFileName_->text()));
    // The event to delete is named by its Date and Event columns, with RevDate passed empty. After
    // a success only the events list is refreshed.
    if (DeleteFromDCFile(program(), file, {ToAnsi(row->text(0)), ToAnsi(row->text(1)), ""})) {
      ListDCFileEvents();
    }
  });
}

void frmMasterpoints::FinaliseClick() {
  ErrorTrap(program().dialogs, {"cmdFinaliseDCFile_click", OwnerKind::Form, kScreen}, [this] {
    const std::optional<fs::path> next =
        FinaliseDCFile(program(), fs::path(ToAnsi(txtDCFileName_->text())), Club());
    // A finalise that yields a next file moves the screen onto it through UseFile.
    if (next) UseFile(*next);
  });
}

void frmMasterpoints::PrintCertificatesClick() {
  ErrorTrap(program().dialogs, {"WriteMasterPoints", OwnerKind::Form, kScreen}, [this] {
    const int n = ChosenEvent();
    if (n == 0) return;
    // The Start No box itself is not read here. It changes the counter only through Enter.
    CertificateRun run;
    run.prefix = ToAnsi(txtPrefix_->text());
    run.non_tav = chkNonTAV_->isChecked();
    run.printer = optPrinter_->isChecked();
    const std::optional<CertificateFile> written = WriteCertificateFile(program(), n, run);
    if (!written) return;
    if (!run.printer) {
      // Output to the screen shows the text file and leaves the counter and the box unchanged.
      program().shell.ShowTextFile(written->file);
      return;
    }
    // Output windows set with SetOutputs are used as they are. Otherwise the screen makes its own
    // once and keeps them in own_windows_.
    if (windows_ == nullptr) {
      own_windows_ = std::make_unique<QtOutputWindows>(program());
      windows_ = own_windows_.get();
    }
    // Printed numbers are used up; the screen's copy leaves the counter alone.
    if (PrintTXTFile(program(), *windows_, written->file, PrintMode::Printer,
                     CertificatePrintFont())) {
      // Only a print that reports success moves the counter file and the box on to next_number.
      WriteCounter(written->counter, written->next_number);
      txtStartNo_->setText(QString::number(written->next_number));
    }
  });
}

// Enter or Return in either counter box is consumed by returning true, so the line edit never
// receives it. All other events go to the base filter.
bool frmMasterpoints::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == txtSerialNo_) {
        SerialEntered();
        return true;
      }
      if (watched == txtStartNo_) {
        StartNoEntered();
        return true;
      }
    }
  }
  return ProgramScreen::eventFilter(watched, event);
}

void frmMasterpoints::SerialEntered() {
  // Any answer but Yes leaves the counter file unchanged and the box as typed.
  if (program().dialogs.Ask("Change the Serial Number?", false) != Answer::Yes) return;
  const std::optional<int> value = ToInt(ToAnsi(txtSerialNo_->text()));
  // The 0–9999 range matches Serial's four-digit padding. "-1" or "abc" is rejected; "42" is
  // written as 42 and shows as "0042" the next time it is read back.
  if (!value || *value < 0 || *value > 9999) {
    program().dialogs.Message("Requested Serial Number is Non-Numeric or not in range 0 - 9999!");
    return;
  }
  WriteCounter(SerialNoFile(folder_), *value);
  program().dialogs.Message("Requested Serial Number changed to " + std::to_string(*value));
}

void frmMasterpoints::StartNoEntered() {
  if (program().dialogs.Ask("Change the Next Certificate Number?", false) != Answer::Yes) return;
  const std::optional<int> value = ToInt(ToAnsi(txtStartNo_->text()));
  // Non-numeric text and values outside 0 to 32767 are rejected without writing the file.
  if (!value || *value < 0 || *value > 32767) {
    program().dialogs.Message(
        "Requested Next Certificate Number is Non-Numeric or not in range 0 - 32767!");
    return;
  }
  WriteCounter(CertNoFile(folder_), *value);
  program().dialogs.Message("Next Certificate Number changed to " + std::to_string(*value));
}

void frmMasterpoints::ReturnClick() {
  // The club and prefix are saved from the boxes before closing, and the next Open reads them
  // back.
  StoreDCClub(program(), Club());
  program().settings.Set("TS", "MasterPoints", "Prefix", ToAnsi(txtPrefix_->text()));
  CloseWithoutAsking();
  emit returnToMainMenu();
}

}  // namespace pontaro
