/*
 * Runs the bridge-unit scoring screen. It shows a status label, four tabs (results table, status
 * table, anomalies list and upload log), display options, per-batch output ticks and four buttons.
 * Nothing is received until Open builds the UnitPoller over database_ and the given file, wires
 * its two callbacks, starts receiving and starts the two timers. Each timer tick calls into the
 * poller and then SyncTimers re-reads the poller's intervals. After a batch the poller's
 * live-output callback stops both timers and writes the chosen output, and its batch-done callback
 * refreshes whichever of the first two tabs is showing. Leave stops the poller and timers and
 * saves the display choice before emitting returnRequested.
 */
#include "ui/frm_bridge_unit.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ansi.h"
#include "reports/print_file.h"
#include "ui/ansi_text.h"
#include "ui/qt_output_windows.h"
#include "units/ftp_upload.h"
#include "units/unit_anomalies.h"
#include "units/unit_live_output.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

// Converts program text from the ANSI code page to UTF-8 and then to a QString, so section names
// and anomaly lines show correctly.
QString Ansi(const std::string& text) {
  return QString::fromStdString(AnsiToUtf8(text));
}

// Every table cell goes through here, with the editable flag cleared so the lists are read-only.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

frmBridgeUnit::frmBridgeUnit(Program& program, QWidget* parent)
    : ProgramScreen(program, "frmBridgeUnit", parent) {
  setWindowTitle(Ansi(program.bridge_unit + " Scoring"));
  auto* layout = new QVBoxLayout(this);
  // Stays "Inactive" until Open sets "Active". Restart sets it back.
  status_ = new QLabel("Inactive", this);
  status_->setObjectName("lblStatus");
  layout->addWidget(status_);

  pages_ = new QTabWidget(this);
  pages_->setObjectName("tabPages");
  results_ = new QTableWidget(this);
  results_->setObjectName("lstResults");
  status_list_ = new QTableWidget(this);
  status_list_->setObjectName("lstStatus");
  anomalies_ = new QListWidget(this);
  anomalies_->setObjectName("lstAnomalies");
  // A fixed-width font gives every character of an anomaly line the same width, so text in
  // successive lines lines up.
  anomalies_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  log_ = new QListWidget(this);
  log_->setObjectName("lstUploadLog");
  // The tab order matters: the tab-change handler and the batch-done callback in Open rely on
  // Results being index 0 and Status index 1.
  pages_->addTab(results_, "Results");
  pages_->addTab(status_list_, "Status");
  pages_->addTab(anomalies_, "Potential Anomalies");
  pages_->addTab(log_, "Upload Log");
  layout->addWidget(pages_);
  // Switching tabs rebuilds the page being shown. The upload log (index 3) has no refresh because
  // UploadRanks appends to it directly. ShowResults does nothing before Open, while the other two
  // read the store directly.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == 0) ShowResults();
    if (page == 1) ShowStatus();
    if (page == 2) ShowAnomalies();
  });

  auto* display = new QHBoxLayout;
  opt_notepad_ = new QRadioButton("Notepad", this);
  opt_notepad_->setObjectName("optNotepad");
  opt_web_ = new QRadioButton("Web Table", this);
  opt_web_->setObjectName("optHTM");
  opt_scroll_ = new QRadioButton("Scrolling", this);
  opt_scroll_->setObjectName("optScroll");
  // All three radio buttons share this widget as parent, so Qt keeps them mutually exclusive.
  for (QRadioButton* option : {opt_notepad_, opt_web_, opt_scroll_}) display->addWidget(option);
  display->addSpacing(20);
  // After each batch the first ticked of these is refreshed (ranks by default).
  const auto add_box = [this, display](const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    display->addWidget(box);
    return box;
  };
  cycle_ranks_ = add_box("chkRanks", "Ranks");
  cycle_cross_table_ = add_box("chkCrossTable", "CrossTable");
  cycle_matches_ = add_box("chkMatches", "Matches");
  web_update_ = add_box("chkWebUpdate", "Web Update");
  display->addStretch();
  // Only defaults. Open replaces the radio choice with the one saved in settings.
  opt_notepad_->setChecked(true);
  cycle_ranks_->setChecked(true);
  layout->addLayout(display);

  auto* buttons = new QHBoxLayout;
  connect(AddButton(buttons, "cmdReadAll", "Read All Results"), &QPushButton::clicked, this,
          [this] { ReadAll(); });
  connect(AddButton(buttons, "cmdReadPlayerNumbers", "Read Player Numbers from BCS"),
          &QPushButton::clicked, this, [this] { ReadPlayerNumbers(); });
  connect(AddButton(buttons, "cmdRestart", "Restart"), &QPushButton::clicked, this,
          [this] { Restart(); });
  connect(AddButton(buttons, "cmdReturn", "Return"), &QPushButton::clicked, this,
          [this] { Leave(); });
  layout->addLayout(buttons);

  results_timer_.setObjectName("tmrResults");
  numbers_timer_.setObjectName("tmrPlayerNumbers");
  // The timers are only connected here. SyncTimers starts them once the poller exists and reports
  // its intervals.
  connect(&results_timer_, &QTimer::timeout, this, &frmBridgeUnit::ResultsTimerTick);
  connect(&numbers_timer_, &QTimer::timeout, this, &frmBridgeUnit::PlayerNumbersTimerTick);
}

// poller_ is declared after database_, so it is destroyed before database_.
frmBridgeUnit::~frmBridgeUnit() = default;

// Notepad is the fallback whenever neither of the other two options is checked.
LiveDisplay frmBridgeUnit::SelectedDisplay() const {
  if (opt_web_->isChecked()) return LiveDisplay::WebTable;
  if (opt_scroll_->isChecked()) return LiveDisplay::Scrolling;
  return LiveDisplay::Notepad;
}

void frmBridgeUnit::Open(const std::filesystem::path& database) {
  // Restores the choice that Leave saved with SaveLiveDisplay.
  switch (LoadLiveDisplay(program().settings)) {
    case LiveDisplay::Notepad:
      opt_notepad_->setChecked(true);
      break;
    case LiveDisplay::WebTable:
      opt_web_->setChecked(true);
      break;
    case LiveDisplay::Scrolling:
      opt_scroll_->setChecked(true);
      break;
  }
  // A new poller replaces any earlier one and is given the member database_ along with the file to
  // read.
  poller_ = std::make_unique<UnitPoller>(program(), database_, database);
  // Stopping both timers keeps ticks from firing while files are written and shown. Because a
  // stopped timer counts as inactive, the next SyncTimers call restarts any timer with a positive
  // interval.
  poller_->SetLiveOutput([this] {
    results_timer_.stop();
    numbers_timer_.stop();
    LiveOutputAfterBatch();
  });
  // Refreshes only the tab on view. ShowStatus also refreshes the anomalies list.
  poller_->SetBatchDone([this](const ProcessOutcome&) {
    if (pages_->currentIndex() == 0) ShowResults();
    if (pages_->currentIndex() == 1) ShowStatus();
  });
  show();
  status_->setText("Active");
  // Receiving starts only after the screen is shown and labelled "Active". The first results list
  // and the timers follow it.
  poller_->BMStartReceiving(0);
  ShowResults();
  SyncTimers();
}

// Builds the ranks web page with default RanksOptions and uploads LiveRanksWebFile. Each line the
// upload reports is appended to the Upload Log tab and scrolled into view.
void frmBridgeUnit::UploadRanks() {
  // With a host set, the web page of the ranks goes up for the club's site.
  if (ReadFtpUploadSettings(program().settings).host_name.empty()) return;
  BMPrintRanksWeb(program(), poller_->state(), RanksOptions{});
  BMFTPUploadCL(program(), LiveRanksWebFile(program()), [this](const std::string& line) {
    log_->addItem(ToQString(line));
    log_->scrollToBottom();
  });
}

// With Ranks unticked, only the first ticked of CrossTable, Matches and Web Update runs. For
// example, CrossTable plus Web Update prints just the cross table, as a web table when that
// display is chosen. With Ranks ticked, Web Update uploads first and then the live ranks are
// written.
void frmBridgeUnit::LiveOutputAfterBatch() {
  if (!cycle_ranks_->isChecked()) {
    if (cycle_cross_table_->isChecked()) {
      BMPrintCrossTable(program(), SelectedDisplay() == LiveDisplay::WebTable);
    } else if (cycle_matches_->isChecked()) {
      BMPrintMatchScores(program());
    } else if (web_update_->isChecked()) {
      UploadRanks();
    }
    return;
  }
  if (web_update_->isChecked()) UploadRanks();
  // The display comes last so that the files left in the reports folder are its own.
  const LiveOutput output = BMPrintLiveRanks(program(), poller_->state(), RanksOptions{},
                                             SelectedDisplay(), scroll_running_);
  // When nothing was written, no viewer opens and scroll_running_ keeps its value.
  if (!output.written) return;
  if (output.display == LiveDisplay::Notepad) {
    OpenNotepad(program(), output.shown);
  } else if (output.display == LiveDisplay::WebTable) {
    QtOutputWindows windows(program());
    OpenBrowser(program(), windows, output.shown);
  } else {
    // The page scrolls undisturbed until the time is up; the next batch then rewrites it.
    scroll_running_ = true;
    // The timer uses this screen as its context, so the reset is dropped if the screen is
    // destroyed first.
    QTimer::singleShot(output.scroll_ms, this, [this] { scroll_running_ = false; });
  }
}

// Does nothing before Open. A non-positive interval stops the timer. A timer is restarted only
// when it is stopped or its interval changed, because start() on a running timer would reset its
// countdown. For example, a running 5000 ms timer asked for 5000 again is left alone.
void frmBridgeUnit::SyncTimers() {
  if (!poller_) return;
  const auto sync = [](QTimer& timer, int interval) {
    if (interval <= 0) {
      timer.stop();
    } else if (!timer.isActive() || timer.interval() != interval) {
      timer.start(interval);
    }
  };
  sync(results_timer_, poller_->results_interval());
  // The player-numbers timer runs only while the poller is receiving.
  sync(numbers_timer_, poller_->receiving() ? poller_->player_numbers_interval() : 0);
}

void frmBridgeUnit::ResultsTimerTick() {
  if (!poller_) return;
  poller_->ResultsTick();
  // The tick may change the poller's intervals or its receiving state, so the timers are
  // resynchronised after each tick.
  SyncTimers();
}

void frmBridgeUnit::PlayerNumbersTimerTick() {
  if (!poller_ || !poller_->receiving()) return;
  poller_->PlayerNumbersTick();
  SyncTimers();
}

void frmBridgeUnit::ShowResults() {
  if (!poller_) return;
  // The list is rebuilt from the store and kept in the poller's state, and the table is drawn from
  // that stored copy.
  poller_->state().results_list = BuildResultsList(program().store);
  const std::vector<ResultsListRow>& rows = poller_->state().results_list;
  int tables = 0;
  // The table columns follow the widest row. For example, rows with 3 and 5 tables give headings
  // T1 to T5, and the shorter row's last two cells stay empty.
  for (const ResultsListRow& row : rows) tables = std::max<int>(tables, row.per_table.size());
  // Indexed by section minus one, since row sections count from 1.
  const std::vector<int> sections = ReceivingSections(program().store);
  QStringList headings = {"C ", "Section", "Rd", "Exp", "Rx"};
  for (int t = 1; t <= tables; ++t) headings << QString("T%1").arg(t);
  results_->clear();
  results_->setColumnCount(headings.size());
  results_->setHorizontalHeaderLabels(headings);
  results_->setRowCount(static_cast<int>(rows.size()));
  const std::vector<std::string>& letters = SectionLetters();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ResultsListRow& row = rows[r];
    // A section beyond the known letters gets an empty letter cell.
    const std::string letter =
        row.section <= static_cast<int>(letters.size()) ? letters[row.section - 1] : "";
    results_->setItem(r, 0, Cell(Ansi(letter)));
    results_->setItem(r, 1,
                      Cell(Ansi(program().store.Events(sections[row.section - 1]).SectionName)));
    // arg with a field width right-aligns the number with spaces, so round 3 shows as " 3" and 12
    // received shows as " 12".
    results_->setItem(r, 2, Cell(QString("%1").arg(row.round, 2)));
    results_->setItem(r, 3, Cell(QString("%1").arg(row.expected, 3)));
    results_->setItem(r, 4, Cell(QString("%1").arg(row.received, 3)));
    for (int t = 0; t < static_cast<int>(row.per_table.size()); ++t) {
      results_->setItem(r, 5 + t, Cell(QString::number(row.per_table[t])));
    }
    // A complete row is tinted light green. The null check skips the empty table cells past that
    // row's own table count.
    if (row.Complete()) {
      for (int c = 0; c < results_->columnCount(); ++c) {
        if (results_->item(r, c)) results_->item(r, c)->setBackground(QColor(0xC0, 0xFF, 0xC0));
      }
    }
  }
}

void frmBridgeUnit::ShowStatus() {
  // Each refresh rebuilds the whole table from the store. Refreshing status also refreshes the
  // anomalies list at the end.
  const std::vector<StatusRow> rows = BMShowScores(program().store, 0, true);
  status_list_->clear();
  status_list_->setColumnCount(6);
  status_list_->setHorizontalHeaderLabels({"Table", "Rd", "NS", "EW", "Bd", "Triple"});
  status_list_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    status_list_->setItem(r, 0, Cell(Ansi(rows[r].table)));
    status_list_->setItem(r, 1, Cell(QString::number(rows[r].round)));
    status_list_->setItem(r, 2, Cell(QString::number(rows[r].ns_team)));
    status_list_->setItem(r, 3, Cell(QString::number(rows[r].ew_team)));
    status_list_->setItem(r, 4, Cell(QString::number(rows[r].board)));
  }
  ShowAnomalies();
}

void frmBridgeUnit::ShowAnomalies() {
  // The list is emptied and refilled from the store on each call.
  anomalies_->clear();
  for (const std::string& line : BMShowAnomalies(program().store)) anomalies_->addItem(Ansi(line));
}

void frmBridgeUnit::ReadAll() {
  if (!poller_) return;
  // Only a Yes answer re-reads everything. The table and timers are then refreshed from the
  // poller.
  if (program().dialogs.Ask("Read all results from the Database?\n(Manually entered results "
                            "will  be lost)",
                            true) != Answer::Yes) {
    return;
  }
  poller_->ReadAllResults();
  ShowResults();
  SyncTimers();
}

void frmBridgeUnit::ReadPlayerNumbers() {
  if (!poller_) return;
  // Only a Yes answer re-reads the player numbers. The results table is not redrawn, only the
  // timers are resynchronised.
  if (program().dialogs.Ask("Read Player Numbers from BCS?\nThis is only needed if you added "
                            "tables in an Update Movement",
                            true) != Answer::Yes) {
    return;
  }
  poller_->ReadAllPlayerNumbers();
  SyncTimers();
}

void frmBridgeUnit::Restart() {
  // The request is logged before the question, so a declined restart is logged too.
  BMWriteLog(program(), "Restart Request");
  if (program().dialogs.Ask("Confirm Restart? \nThis stops receiving and re-enables the Create "
                            "Database button?",
                            true) != Answer::Yes) {
    return;
  }
  // The poller object is kept. SyncTimers then follows whatever intervals the stopped poller
  // reports.
  if (poller_) poller_->Stop("Restarted");
  status_->setText("Inactive");
  SyncTimers();
}

// There is no confirmation here. Both timers are stopped directly, whatever the poller reports,
// and the display choice is saved for the next Open before the screen closes and returnRequested
// is emitted.
void frmBridgeUnit::Leave() {
  if (poller_) poller_->Stop("Stop Receiving");
  results_timer_.stop();
  numbers_timer_.stop();
  SaveLiveDisplay(program().settings, SelectedDisplay());
  CloseWithoutAsking();
  emit returnRequested();
}

}  // namespace pontaro
