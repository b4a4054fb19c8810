/*
 * The receiving screen for the scoring units. The constructor builds the controls once; each Open
 * then makes a new UnitPoller for the chosen database and session and starts two timers that drive
 * its results and player-number ticks. The Results, Status, Potential Anomalies and Player Numbers
 * tabs are rebuilt from the store and the poller's state when they are shown, after each batch the
 * poller finishes, or after a manual read. Ticks and manual actions run with both timers stopped,
 * and so does any live output: its busy signal stops the timers, and SyncTimers restarts them
 * afterwards at the poller's intervals.
 */
#include "ui/units/frm_bridge_unit.h"
#include "ui/reports/live_results_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "names/name_lookup.h"
#include "output/print_file.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "swiss/swiss_event.h"
#include "swiss/swiss_rounds.h"
#include "ui/units/background_upload.h"
#include "ui/units/upload_settings_box.h"
#include "units/unit_anomalies.h"
#include "units/unit_live_output.h"
#include "units/unit_log.h"
#include "units/unit_player_grid.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

// Text from the store and settings is ANSI; it is turned into UTF-8 before Qt sees it.
QString Ansi(const std::string& text) {
  return QString::fromStdString(AnsiToUtf8(text));
}

QTableWidgetItem* Cell(const QString& text) {
  // Every shown value is read-only: the flags drop ItemIsEditable so a click cannot change a cell.
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

// A cell holding a number, so that sorting puts 9 before 10. Made empty first: an item
// already showing the same digits as text would keep the text.
QTableWidgetItem* NumberCell(qlonglong number) {
  auto* item = new QTableWidgetItem;
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  // Stored as a qlonglong under DisplayRole, so sortItems compares numbers rather than strings.
  item->setData(Qt::DisplayRole, number);
  return item;
}

// "Round 1" .. "Round 30" after the list's first item.
void AddRounds(QComboBox* list, const QString& first) {
  // With the first item at index 0, each round's index equals its number, e.g. index 3 is "Round
  // 3", which ApplyReceiveOptions and ShowStatus rely on.
  list->addItem(first);
  for (int round = 1; round <= kEndOfPlayRound; ++round)
    list->addItem(QString("Round %1").arg(round));
  list->setCurrentIndex(0);
}

}  // namespace

frmBridgeUnit::frmBridgeUnit(Program& program, QWidget* parent)
    : ProgramScreen(program, "frmBridgeUnit", parent) {
  setWindowTitle(Ansi(program.bridge_unit + " Scoring"));
  auto* layout = new QVBoxLayout(this);
  status_ = new QLabel("Inactive", this);
  status_->setObjectName("lblStatus");
  auto* receive = new QHBoxLayout;
  receive->addWidget(status_);
  receive_round_ = new QComboBox(this);
  receive_round_->setObjectName("cboReceiveRound");
  AddRounds(receive_round_, "End of Play");
  receive->addWidget(receive_round_);
  add_visitors_ = new QCheckBox("Add Visitors to Player Database", this);
  add_visitors_->setObjectName("chkAddVisitors");
  receive->addWidget(add_visitors_);
  receive->addStretch();
  layout->addLayout(receive);
  // Before Open there is no poller and ApplyReceiveOptions returns at once; Open applies the
  // choices once the poller exists.
  connect(receive_round_, &QComboBox::currentIndexChanged, this, [this] { ApplyReceiveOptions(); });
  connect(add_visitors_, &QCheckBox::toggled, this, [this] { ApplyReceiveOptions(); });

  pages_ = new QTabWidget(this);
  pages_->setObjectName("tabPages");
  results_ = new QTableWidget(this);
  results_->setObjectName("lstResults");

  status_page_ = new QWidget(this);
  auto* status_layout = new QVBoxLayout(status_page_);
  auto* filter = new QHBoxLayout;
  status_round_ = new QComboBox(status_page_);
  status_round_->setObjectName("cboStatusRound");
  AddRounds(status_round_, "All Rounds");
  opt_missing_ = new QRadioButton("Missing Scores", status_page_);
  opt_missing_->setObjectName("optMissingScores");
  opt_round_data_ = new QRadioButton("Round Data", status_page_);
  opt_round_data_->setObjectName("optRoundData");
  auto* choice = new QButtonGroup(status_page_);
  choice->addButton(opt_missing_);
  choice->addButton(opt_round_data_);
  // Missing Scores is the default, and only that choice is refreshed after each batch.
  opt_missing_->setChecked(true);
  entries_ = new QLabel("0", status_page_);
  entries_->setObjectName("txtEntries");
  filter->addWidget(status_round_);
  filter->addWidget(opt_missing_);
  filter->addWidget(opt_round_data_);
  filter->addStretch();
  filter->addWidget(new QLabel("Entries", status_page_));
  filter->addWidget(entries_);
  status_layout->addLayout(filter);
  status_list_ = new QTableWidget(status_page_);
  status_list_->setObjectName("lstStatus");
  status_layout->addWidget(status_list_);
  connect(status_round_, &QComboBox::currentIndexChanged, this, [this] { ShowStatus(); });
  connect(choice, &QButtonGroup::buttonClicked, this, [this] { ShowStatus(); });

  anomalies_page_ = new QWidget(this);
  auto* anomalies_layout = new QVBoxLayout(anomalies_page_);
  anomalies_ = new QListWidget(anomalies_page_);
  anomalies_->setObjectName("lstAnomalies");
  // A fixed-width font keeps the columns of the anomaly lines aligned.
  anomalies_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  anomalies_layout->addWidget(anomalies_);
  auto* anomalies_buttons = new QHBoxLayout;
  connect(AddButton(anomalies_buttons, "cmdPrintAnomalies", "Print Potential Anomalies"),
          &QPushButton::clicked, this, [this] { PrintAnomalies(); });
  anomalies_buttons->addStretch();
  anomalies_layout->addLayout(anomalies_buttons);

  players_page_ = new QWidget(this);
  auto* players_layout = new QVBoxLayout(players_page_);
  member_numbers_ = new QLabel(players_page_);
  member_numbers_->setObjectName("lblMemberNumbers");
  players_layout->addWidget(member_numbers_);
  players_caption_ = new QLabel(players_page_);
  players_caption_->setObjectName("lblPlayerNumbersCaption");
  players_layout->addWidget(players_caption_);
  players_ = new QTableWidget(players_page_);
  players_->setObjectName("grdPlayerNumbers");
  players_->horizontalHeader()->setSectionsClickable(true);
  // The clicked column and direction are remembered, so each refresh of the grid keeps the
  // scorer's sort.
  connect(players_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { SortPlayerNumbers(column); });
  players_layout->addWidget(players_);
  name_source_ = new QLabel(players_page_);
  name_source_->setObjectName("txtNameSource");
  players_layout->addWidget(name_source_);
  // The live outputs and the upload settings box are children of the screen; the box is placed
  // inside the outputs' options.
  live_ = new LiveOutputs(program, this);
  upload_settings_ = new UploadSettingsBox(program, this);
  live_->AddUploadSettings(upload_settings_);
  // Uploads use what is typed in the box and run off the screen's thread.
  live_->SetUploader(BackgroundUploader([this] { return upload_settings_->Values(); }));
  pages_->addTab(results_, "Results");
  pages_->addTab(status_page_, "Status");
  pages_->addTab(anomalies_page_, "Potential Anomalies");
  pages_->addTab(players_page_, "Player Numbers");
  // The upload log page belongs to the live outputs; ShowCurrentPage has nothing to rebuild for
  // it.
  pages_->addTab(live_->UploadLogPage(), "Upload Log");
  layout->addWidget(pages_);
  // Changing tabs rebuilds the page now in front, so a page is never stale when first seen.
  connect(pages_, &QTabWidget::currentChanged, this, [this] { ShowCurrentPage(); });

  layout->addWidget(live_->OptionsBox());
  layout->addWidget(new LiveResultsBox(program, this));
  // While an output runs, ticks and the read, restart and return buttons are held off.
  connect(live_, &LiveOutputs::busy, this, &frmBridgeUnit::SetOutputsBusy);

  auto* buttons = new QHBoxLayout;
  read_all_ = AddButton(buttons, "cmdReadAll", "Read All Results");
  connect(read_all_, &QPushButton::clicked, this, [this] { ReadAll(); });
  read_numbers_ = AddButton(buttons, "cmdReadPlayerNumbers", "Read Player Numbers from BCS");
  connect(read_numbers_, &QPushButton::clicked, this, [this] { ReadPlayerNumbers(); });
  draw_next_round_ = AddButton(buttons, "cmdDrawNextRound", "Draw Next Round");
  connect(draw_next_round_, &QPushButton::clicked, this, [this] { DrawNextRound(); });
  connect(AddButton(buttons, "cmdRestart", "Restart"), &QPushButton::clicked, this,
          [this] { Restart(); });
  connect(AddButton(buttons, "cmdReturn", "Return"), &QPushButton::clicked, this,
          [this] { Leave(); });
  layout->addLayout(buttons);

  // Children of the screen, so that they are found by name like its controls.
  results_timer_.setParent(this);
  numbers_timer_.setParent(this);
  results_timer_.setObjectName("tmrResults");
  numbers_timer_.setObjectName("tmrPlayerNumbers");
  // Both timers only fire while running; Open and SyncTimers start them.
  connect(&results_timer_, &QTimer::timeout, this, &frmBridgeUnit::ResultsTimerTick);
  connect(&numbers_timer_, &QTimer::timeout, this, &frmBridgeUnit::PlayerNumbersTimerTick);
}

frmBridgeUnit::~frmBridgeUnit() = default;

// Order matters: the poller must exist before ApplyReceiveOptions and the callbacks use it, and
// the live outputs keep a pointer to its state. Making a new poller destroys the one from an
// earlier Open.
void frmBridgeUnit::Open(const std::filesystem::path& database, int session) {
  member_numbers_->setText(
      Ansi(MemberNumberHandling(program().nbo, LoadNamesOptions(program().settings))));
  live_->LoadDisplay();
  upload_settings_->Load();
  poller_ = std::make_unique<UnitPoller>(program(), database_, database, session);
  ApplyReceiveOptions();
  live_->SetReceiveState(&poller_->state());
  // After each batch the live outputs get the poller's state.
  poller_->SetLiveOutput([this] { live_->AfterBatch(poller_->state()); });
  poller_->SetBatchDone([this](const ProcessOutcome&) {
    // Only the visible page is refreshed after a batch; the player-number page has its own tick.
    QWidget* shown = pages_->currentWidget();
    if (shown == results_) ShowResults();
    // "Round Data" stays as the scorer last looked at it; missing scores follow the units.
    if (shown == status_page_ && opt_missing_->isChecked()) ShowStatus();
    if (shown == anomalies_page_) ShowAnomalies();
  });
  SetReadButtonsEnabled(true);
  // Drawing a next round applies only to Swiss events; the button is hidden otherwise.
  draw_next_round_->setVisible(UnitEvent(program()).EventKind == kKindSwiss);
  show();
  // The status turns to Active once the screen is visible and before receiving starts.
  status_->setText("Active");
  poller_->BMStartReceiving(0);
  // Names may have been sent to the units on the settings screen meanwhile.
  ShowCurrentPage();
  // Receiving has begun, so the numbers timer can now run as well as the results timer.
  SyncTimers();
}

void frmBridgeUnit::ShowCurrentPage() {
  // Only the page in front is rebuilt; the others wait until they are shown.
  QWidget* shown = pages_->currentWidget();
  if (shown == results_) ShowResults();
  if (shown == status_page_) ShowStatus();
  if (shown == anomalies_page_) ShowAnomalies();
  if (shown == players_page_) ShowPlayerNames();
}

void frmBridgeUnit::SetOutputsBusy(bool running) {
  // No tick runs inside an output; afterwards the timers go back to the poller's intervals.
  SetReadButtonsEnabled(!running && poller_ && poller_->receiving());
  // The buttons are found by the object names given in the constructor.
  findChild<QPushButton*>("cmdRestart")->setEnabled(!running);
  findChild<QPushButton*>("cmdReturn")->setEnabled(!running);
  if (running) {
    results_timer_.stop();
    numbers_timer_.stop();
  } else {
    SyncTimers();
  }
}

// An interval of 0 or less stops a timer. A running timer is restarted only when its interval
// changed: e.g. already running at 5000 and asked for 5000, it keeps its schedule; asked for 0, it
// stops.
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
  // Player numbers are only polled while receiving; otherwise that timer stops.
  sync(numbers_timer_, poller_->receiving() ? poller_->player_numbers_interval() : 0);
}

// Stopping both timers keeps any tick from firing while the work runs, even if it opens a dialog.
// Resyncing afterwards picks up intervals the work changed and leaves stopped any timer whose
// interval is now 0.
void frmBridgeUnit::WithTimersStopped(const std::function<void()>& work) {
  results_timer_.stop();
  numbers_timer_.stop();
  work();
  SyncTimers();
}

void frmBridgeUnit::ResultsTimerTick() {
  if (!poller_) return;
  WithTimersStopped([this] { poller_->ResultsTick(); });
}

void frmBridgeUnit::PlayerNumbersTimerTick() {
  // Also skipped after Restart, when the poller no longer receives.
  if (!poller_ || !poller_->receiving()) return;
  WithTimersStopped([this] {
    const int processed = poller_->PlayerNumbersTick();
    // The grid is re-read only when entries were processed and the page is in front.
    if (processed > 0 && pages_->currentWidget() == players_page_) ShowPlayerNames();
  });
}

void frmBridgeUnit::ApplyReceiveOptions() {
  if (!poller_) return;
  // The list's first item, "End of Play", reads every round.
  const int chosen = receive_round_->currentIndex();
  // Index 0 ("End of Play") or -1 (nothing chosen) read up to kEndOfPlayRound; index 5 stops at
  // round 5.
  poller_->options().round_limit = chosen <= 0 ? kEndOfPlayRound : chosen;
  poller_->options().add_visitors = add_visitors_->isChecked();
}

void frmBridgeUnit::ShowResults() {
  if (!poller_) return;
  const int session = poller_->state().session;
  // The list is kept in the poller's state, not only in the table.
  poller_->state().results_list = BuildResultsList(program().store, session);
  const std::vector<ResultsListRow>& rows = poller_->state().results_list;
  int tables = 0;
  // One column per table up to the widest row: rows with 3 and 5 tables give T1..T5, and the
  // shorter row leaves T4 and T5 empty.
  for (const ResultsListRow& row : rows) tables = std::max<int>(tables, row.per_table.size());
  const std::vector<int> sections = ReceivingSections(program().store, session);
  QStringList headings = {"C ", "Section", "Rd", "Exp", "Rx"};
  for (int t = 1; t <= tables; ++t) headings << QString("T%1").arg(t);
  results_->clear();
  results_->setColumnCount(headings.size());
  results_->setHorizontalHeaderLabels(headings);
  results_->setRowCount(static_cast<int>(rows.size()));
  const std::vector<std::string>& letters = SectionLetters();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ResultsListRow& row = rows[r];
    const std::string letter =
        row.section <= static_cast<int>(letters.size()) ? letters[row.section - 1] : "";
    results_->setItem(r, 0, Cell(Ansi(letter)));
    results_->setItem(r, 1,
                      Cell(Ansi(program().store.Events(sections[row.section - 1]).SectionName)));
    // The numbers are right-aligned to a fixed width (2 for the round, 3 for the counts) so the
    // columns line up.
    results_->setItem(r, 2, Cell(QString("%1").arg(row.round, 2)));
    results_->setItem(r, 3, Cell(QString("%1").arg(row.expected, 3)));
    results_->setItem(r, 4, Cell(QString("%1").arg(row.received, 3)));
    for (int t = 0; t < static_cast<int>(row.per_table.size()); ++t) {
      results_->setItem(r, 5 + t, Cell(QString::number(row.per_table[t])));
    }
    // Complete rows are shaded green; empty table cells have no item and are skipped.
    if (row.Complete()) {
      for (int c = 0; c < results_->columnCount(); ++c) {
        if (results_->item(r, c)) results_->item(r, c)->setBackground(QColor(0xC0, 0xFF, 0xC0));
      }
    }
  }
}

void frmBridgeUnit::ShowStatus() {
  if (!poller_) return;
  // The filter's first item, "All Rounds", is round 0.
  const std::vector<StatusRow> rows =
      BMShowScores(program().store, poller_->state().session,
                   std::max(0, status_round_->currentIndex()), opt_missing_->isChecked());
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
  // The entry count is the number of rows listed under the current filter.
  entries_->setText(QString::number(rows.size()));
}

std::vector<std::string> frmBridgeUnit::Anomalies() {
  // Needs a poller; every caller checks for it first.
  return ReceivingAnomalies(program().store, poller_->state());
}

void frmBridgeUnit::ShowAnomalies() {
  if (!poller_) return;
  anomalies_->clear();
  for (const std::string& line : Anomalies()) anomalies_->addItem(Ansi(line));
}

void frmBridgeUnit::PrintAnomalies() {
  if (!poller_) return;
  // Any failure while writing or opening the file is shown as an error dialog instead of escaping
  // the click handler.
  ErrorTrap(program().dialogs, {"cmdPrintAnomalies_Click", OwnerKind::Form, "frmBridgeUnit"},
            [this] { OpenNotepad(program(), WriteAnomaliesFile(program(), Anomalies())); });
  // The list is read again after printing.
  ShowAnomalies();
}

void frmBridgeUnit::ShowPlayerNames() {
  if (!poller_) return;
  PlayerGrid grid;
  try {
    // The grid is read from the unit database file the poller uses, for its session.
    grid = ReadPlayerGrid(program(), database_, poller_->file(), poller_->state().session);
  } catch (const UnitDatabaseBusy& error) {
    // The units' program is writing: the grid stays as it was until the next refresh.
    BMWriteLog(program(), error.what());
    return;
  } catch (...) {
    ShowTrappedError(program().dialogs, {"BMShowPlayerNames", OwnerKind::Form, "frmBridgeUnit"},
                     std::current_exception());
    return;
  }
  players_caption_->setText(Ansi(grid.caption));
  name_source_->setText(Ansi(grid.name_source));
  players_->clear();
  players_->setColumnCount(static_cast<int>(grid.headings.size()));
  QStringList headings;
  for (const std::string& heading : grid.headings) headings << Ansi(heading);
  players_->setHorizontalHeaderLabels(headings);
  players_->setRowCount(static_cast<int>(grid.rows.size()));
  for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(grid.rows[r].size()); ++c) {
      const PlayerGridCell& value = grid.rows[r][c];
      players_->setItem(r, c,
                        value.number ? NumberCell(static_cast<qlonglong>(*value.number))
                                     : Cell(Ansi(value.text)));
    }
  }
  // The last chosen sort is applied again to the rebuilt rows.
  if (players_sort_column_ >= 0) players_->sortItems(players_sort_column_, players_sort_order_);
}

void frmBridgeUnit::SortPlayerNumbers(int column) {
  // A second click on the same heading reverses the order.
  players_sort_order_ = column == players_sort_column_ && players_sort_order_ == Qt::AscendingOrder
                            ? Qt::DescendingOrder
                            : Qt::AscendingOrder;
  players_sort_column_ = column;
  players_->sortItems(column, players_sort_order_);
  players_->horizontalHeader()->setSortIndicatorShown(true);
  players_->horizontalHeader()->setSortIndicator(column, players_sort_order_);
}

void frmBridgeUnit::SetReadButtonsEnabled(bool enabled) {
  read_all_->setEnabled(enabled);
  read_numbers_->setEnabled(enabled);
}

void frmBridgeUnit::ReadAll() {
  if (!poller_) return;
  // Reading everything replaces manually entered results, so the scorer must confirm.
  if (program().dialogs.Ask("Read all results from the Database?\n(Manually entered results "
                            "will  be lost)",
                            true) != Answer::Yes) {
    return;
  }
  // The buttons stay disabled while the read runs, so a second click cannot start another.
  SetReadButtonsEnabled(false);
  WithTimersStopped([this] {
    poller_->ReadAllResults();
    ShowResults();
  });
  SetReadButtonsEnabled(true);
}

void frmBridgeUnit::ReadPlayerNumbers() {
  if (!poller_) return;
  // Asks first; nothing is read when the answer is not Yes.
  if (program().dialogs.Ask("Read Player Numbers from BCS?\nThis is only needed if you added "
                            "tables in an Update Movement",
                            true) != Answer::Yes) {
    return;
  }
  // The poller shows how many entries were processed, or that there were none.
  SetReadButtonsEnabled(false);
  WithTimersStopped([this] {
    if (poller_->ReadAllPlayerNumbers() > 0 && pages_->currentWidget() == players_page_) {
      ShowPlayerNames();
    }
  });
  SetReadButtonsEnabled(true);
}

void frmBridgeUnit::DrawNextRound() {
  if (!poller_) return;
  WithTimersStopped([this] {
    Program& p = program();
    std::optional<SwissRound> drawn;
    ErrorTrap(p.dialogs, {"cmdDrawNextRound_Click", OwnerKind::Form, "frmBridgeUnit"},
              [&] { drawn = DrawNextSwissRound(p, p.store.CurrentEvent()); });
    if (!drawn) return;
    // The units only play the new round once their movement holds it.
    UnitDatabaseState state;
    state.session = poller_->state().session;
    UnitContext context{p, database_, state};
    const std::string message = UpdateUnitMovement(context, drawn->round);
    if (!message.empty()) BMWriteLog(p, message);
    // A non-empty message from the update is logged and replaces the usual "round drawn" message.
    p.dialogs.Message(message.empty() ? SwissDrawnMessage(*drawn) : message);
    ShowCurrentPage();
  });
}

void frmBridgeUnit::Restart() {
  // Logged before the question, so a refused restart is still on record.
  BMWriteLog(program(), "Restart Request");
  if (program().dialogs.Ask("Confirm Restart? \nThis stops receiving and re-enables the Create "
                            "Database button?",
                            true) != Answer::Yes) {
    return;
  }
  // The poller is stopped but kept, so its state stays readable; SyncTimers then stops the numbers
  // timer and sets the results timer to the poller's results interval.
  if (poller_) poller_->Stop("Restarted");
  status_->setText("Inactive");
  SyncTimers();
  // Nothing to read until a database is created again and the screen reopened.
  SetReadButtonsEnabled(false);
  emit restarted();
}

void frmBridgeUnit::Leave() {
  // Receiving stops and both timers stop before anything is saved.
  if (poller_) poller_->Stop("Stop Receiving");
  results_timer_.stop();
  numbers_timer_.stop();
  // The live display and upload settings are saved before the screen closes; returnRequested
  // follows the close.
  live_->SaveDisplay();
  upload_settings_->Save();
  CloseWithoutAsking();
  emit returnRequested();
}

}  // namespace pontaro
