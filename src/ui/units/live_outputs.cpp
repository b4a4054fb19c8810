/*
 * Builds the live-output controls into a given screen: the display choice, the tick boxes that
 * choose what to show after each receive batch, the ranks display options, and the upload log page
 * with its buttons. AfterBatch, the tick handlers and TestUpload each produce a single output
 * inside a Run guard. While a guard exists, running_ turns away every other output, Test Upload is
 * disabled and busy(true) has been emitted. Outputs are produced by BMPrint* calls through Trap,
 * and Show opens the result in the chosen display. The ReceiveState of the last batch is
 * remembered and used for any later ranks output; before the first batch an empty no_state_ is
 * used.
 */
#include "ui/units/live_outputs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "net/ftp_upload.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/reports/qt_output_windows.h"

namespace pontaro {
namespace {

// BMPrintRanks(false, false, false, true, false, true): the page to the server, no display.
PrintRanksCall UploadOnly() {
  // Every other field keeps its default, so this call only uploads and opens no display.
  PrintRanksCall call;
  call.upload = true;
  return call;
}

}  // namespace

// One output from start to end: the screen is told it is busy, and nothing else starts
// until it is over (an uploader may keep the event loop turning while it waits).
class LiveOutputs::Run {
 public:
  // Acquired at the start of each output and released by the destructor on every way out of the
  // scope.
  explicit Run(LiveOutputs& outputs) : outputs_(outputs) {
    outputs_.running_ = true;
    outputs_.test_upload_->setEnabled(false);
    emit outputs_.busy(true);
  }
  ~Run() {
    outputs_.running_ = false;
    outputs_.test_upload_->setEnabled(true);
    emit outputs_.busy(false);
  }
  // Not copyable, so each output clears running_ and emits busy(false) exactly once.
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

 private:
  LiveOutputs& outputs_;
};

// windows_ points at the owned output windows; the default uploader sends each file through
// BMFTPUploadCL and logs through the writer it is given.
LiveOutputs::LiveOutputs(Program& program, QWidget* screen)
    : QObject(screen),
      program_(program),
      own_windows_(std::make_unique<QtOutputWindows>(program)),
      windows_(own_windows_.get()),
      uploader_([&program](const std::filesystem::path& file, const UnitLogWriter& log) {
        return BMFTPUploadCL(program, file, log);
      }) {
  setObjectName("LiveOutputs");
  scroll_timer_.setParent(this);
  scroll_timer_.setObjectName("tmrScroll");
  // Single-shot: each scrolling output starts it again with its own duration.
  scroll_timer_.setSingleShot(true);
  BuildOptionsBox(screen);
  BuildUploadPage(screen);
}

LiveOutputs::~LiveOutputs() = default;

void LiveOutputs::BuildOptionsBox(QWidget* screen) {
  options_box_ = new QWidget(screen);
  options_box_->setObjectName("fraLiveOutputs");
  auto* layout = new QVBoxLayout(options_box_);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* choices = new QHBoxLayout;
  // Each radio button and check box gets an object name as well as its caption, so the controls
  // can be found by name.
  const auto add_option = [this, choices](const char* name, const char* caption) {
    auto* option = new QRadioButton(caption, options_box_);
    option->setObjectName(name);
    choices->addWidget(option);
    return option;
  };
  opt_notepad_ = add_option("optNotepad", "Notepad");
  opt_web_ = add_option("optHTM", "Web Table");
  opt_scroll_ = add_option("optScroll", "Scrolling");
  choices->addSpacing(20);
  const auto add_box = [this](QLayout* to, const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, options_box_);
    box->setObjectName(name);
    to->addWidget(box);
    return box;
  };
  cycle_ranks_ = add_box(choices, "chkRanks", "Ranks");
  cycle_cross_table_ = add_box(choices, "chkCrossTable", "CrossTable");
  cycle_matches_ = add_box(choices, "chkMatches", "Matches");
  cycle_travellers_ = add_box(choices, "chkTravellers", "Travellers");
  web_update_ = add_box(choices, "chkWebUpdate", "Web Update");
  choices->addStretch();
  layout->addLayout(choices);

  auto* display = new QGroupBox("Display", options_box_);
  display->setObjectName("fraDisplay");
  // Two rows: in one the screen would be wider than a small display.
  auto* display_rows = new QVBoxLayout(display);
  auto* with_scores = new QHBoxLayout;
  auto* without = new QHBoxLayout;
  display_rows->addLayout(with_scores);
  display_rows->addLayout(without);
  current_match_ = add_box(with_scores, "chkCurrentMatch", "Ranks + Current Match Score");
  team_match_scores_ = add_box(with_scores, "chkTeamMatchScores", "Ranks + Match Scores by Team");
  round_match_scores_ =
      add_box(with_scores, "chkRoundMatchScores", "Ranks + Match Scores by Round ");
  with_scores->addStretch();
  team_names_only_ = add_box(without, "chkTeamNamesOnly", "Ranks - TeamNames Only ");
  exclude_adjusts_ = add_box(without, "chkExcludeAdjusts", "Ranks - Exclude Adjustments");
  without->addStretch();
  layout->addWidget(display);

  opt_notepad_->setChecked(true);
  // The defaults are set before the toggled signals are connected, so building the box produces no
  // output.
  cycle_ranks_->setChecked(true);
  // Ticking shows the output at once; unticking only stops the cycling.
  connect(cycle_ranks_, &QCheckBox::toggled, this, [this](bool on) {
    // A tick that arrives while another output runs is ignored, but the box stays ticked.
    if (on) RanksTicked();
  });
  connect(cycle_matches_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) MatchesTicked();
  });
}

void LiveOutputs::BuildUploadPage(QWidget* screen) {
  upload_page_ = new QWidget(screen);
  upload_page_->setObjectName("fraUploadLog");
  upload_layout_ = new QVBoxLayout(upload_page_);
  log_ = new QListWidget(upload_page_);
  log_->setObjectName("lstUploadLog");
  upload_layout_->addWidget(log_);
  auto* buttons = new QHBoxLayout;
  clear_log_ = new QPushButton("Clear Log", upload_page_);
  clear_log_->setObjectName("cmdClearLog");
  test_upload_ = new QPushButton("Test Upload", upload_page_);
  test_upload_->setObjectName("cmdTestUpload");
  buttons->addWidget(clear_log_);
  buttons->addWidget(test_upload_);
  buttons->addStretch();
  upload_layout_->addLayout(buttons);
  // Clear Log empties the list directly, whether or not an output is running.
  connect(clear_log_, &QPushButton::clicked, log_, &QListWidget::clear);
  connect(test_upload_, &QPushButton::clicked, this, [this] { TestUpload(); });
}

void LiveOutputs::AddUploadSettings(QWidget* settings) {
  // The settings widget is moved into the upload page, below the log and its buttons.
  settings->setParent(upload_page_);
  upload_layout_->addWidget(settings);
}

void LiveOutputs::LoadDisplay() {
  switch (LoadLiveDisplay(program_.settings)) {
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
}

void LiveOutputs::SaveDisplay() {
  SaveLiveDisplay(program_.settings, SelectedDisplay());
}

LiveDisplay LiveOutputs::SelectedDisplay() const {
  if (opt_web_->isChecked()) return LiveDisplay::WebTable;
  if (opt_scroll_->isChecked()) return LiveDisplay::Scrolling;
  // Falls back to the third choice whenever neither of the other two is checked.
  return LiveDisplay::Notepad;
}

RanksOptions LiveOutputs::SelectedRanksOptions() const {
  RanksOptions options;
  options.current_match = current_match_->isChecked();
  options.team_match_scores = team_match_scores_->isChecked();
  options.round_match_scores = round_match_scores_->isChecked();
  options.team_names_only = team_names_only_->isChecked();
  options.exclude_adjusts = exclude_adjusts_->isChecked();
  return options;
}

void LiveOutputs::AppendLog(const std::string& line) {
  // An uploader working in the background writes here too: the list is only touched on
  // the screen's own thread.
  QMetaObject::invokeMethod(
      this,
      [this, text = ToQString(line)] {
        // With AutoConnection this runs at once on the screen's thread and is queued when called
        // from any other thread; the text is converted before it is queued.
        log_->addItem(text);
        log_->scrollToBottom();
      },
      Qt::AutoConnection);
}

bool LiveOutputs::Trap(const char* procedure, const std::function<void()>& output) {
  // Every output error is reported against frmBridgeUnit under the name of the procedure that
  // failed.
  return ErrorTrap(program_.dialogs, {procedure, OwnerKind::Form, "frmBridgeUnit"}, output);
}

LiveOutput LiveOutputs::PrintRanks(PrintRanksCall call) {
  // The scrolling flags are read from the screen at each call, so they reflect the current choice
  // and whether the timer is still running.
  call.scrolling_ticked = SelectedDisplay() == LiveDisplay::Scrolling;
  call.scroll_running = scroll_running();
  // Upload progress lines from the uploader go to the log through AppendLog.
  const LiveUpload upload{uploader_, [this](const std::string& line) { AppendLog(line); }};
  LiveOutput output;
  Trap("BMPrintRanks", [&] {
    output =
        BMPrintRanks(program_, state_ ? *state_ : no_state_, SelectedRanksOptions(), call, upload);
  });
  // When the trap fails, the default-constructed LiveOutput is returned.
  return output;
}

void LiveOutputs::StartScroll(const LiveOutput& output) {
  // The page scrolls undisturbed until the time is up; the next batch then rewrites it.
  if (output.written && output.display == LiveDisplay::Scrolling) {
    // Restarting the single-shot timer discards any time left from the previous page.
    scroll_timer_.start(output.scroll_ms);
  }
}

void LiveOutputs::Show(const LiveOutput& output) {
  if (!output.written) return;
  switch (output.display) {
    case LiveDisplay::Notepad:
      OpenNotepad(program_, output.shown);
      break;
    case LiveDisplay::WebTable:
      OpenBrowser(program_, *windows_, output.shown);
      break;
    case LiveDisplay::Scrolling:
      // The scroller opened when the box was ticked reloads the page itself.
      StartScroll(output);
      // No window is opened for scrolling; only the timer is started.
      break;
  }
}

void LiveOutputs::RanksTicked() {
  if (running_) return;
  const Run run(*this);
  PrintRanksCall call;
  // The ranks page is written for scrolling, without its header, and then the scroller is opened
  // on the ranks web file.
  call.scroll = true;
  call.header = false;
  StartScroll(PrintRanks(call));
  OpenScroller(program_, *windows_, LiveRanksWebFile(program_));
}

void LiveOutputs::MatchesTicked() {
  if (running_) return;
  const Run run(*this);
  // The scroller switches to this page, so a scroll still running elsewhere is no reason
  // to keep the old one.
  LiveOutput output;
  // The scroller is opened only when the match scores were written without error.
  if (Trap("BMPrintMatchScores",
           [&] { output = BMPrintLiveMatchScores(program_, LiveDisplay::Scrolling, false); })) {
    StartScroll(output);
    OpenScroller(program_, *windows_, LiveMatchScoresFile(program_, true));
  }
}

void LiveOutputs::AfterBatch(const ReceiveState& state) {
  // The state is remembered even when an output is already running, so the next output uses the
  // latest batch.
  state_ = &state;
  if (running_) return;
  const Run run(*this);
  const LiveDisplay display = SelectedDisplay();
  // Only the first ticked item in the order ranks, cross table, matches, travellers is shown after
  // a batch; with ranks and matches both ticked, only ranks appears.
  if (cycle_ranks_->isChecked()) {
    PrintRanksCall call = RanksCallFor(display, scroll_running());
    // With ranks ticked, Web Update makes the same ranks call upload as well.
    call.upload = web_update_->isChecked();
    Show(PrintRanks(call));
  } else if (cycle_cross_table_->isChecked()) {
    LiveOutput output;
    Trap("BMPrintCrossTable",
         [&] { output = BMPrintLiveCrossTable(program_, display, scroll_running()); });
    Show(output);
  } else if (cycle_matches_->isChecked()) {
    LiveOutput output;
    Trap("BMPrintMatchScores",
         [&] { output = BMPrintLiveMatchScores(program_, display, scroll_running()); });
    Show(output);
  } else if (cycle_travellers_->isChecked()) {
    LiveOutput output;
    Trap("BMPrintTravellers",
         [&] { output = BMPrintLiveTravellers(program_, display, scroll_running()); });
    Show(output);
  } else if (web_update_->isChecked()) {
    // Web Update without any ticked display item still uploads the ranks after each batch.
    PrintRanks(UploadOnly());
  }
}

void LiveOutputs::TestUpload() {
  if (running_) return;
  const Run run(*this);
  // Runs the same upload as after a batch, so its progress appears in the log, and is turned away
  // while another output runs.
  PrintRanks(UploadOnly());
}

}  // namespace pontaro
