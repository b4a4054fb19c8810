/*
 * Builds the reports screen and turns its widgets into one ReportRun. Open fills the session,
 * board, section, team and round lists from the current event, then puts the remembered choices
 * back on screen. Choosing a menu entry or a club print part reruns ShowOptions, which shows only
 * the boxes and lists that report uses. Each run button goes through cmdDisplay_Click: Choices
 * gathers the run, DispatchReport produces it and ShowReport shows it. Return stores the choices
 * in the settings and in memory, and writes the event record back only when its drops or note
 * changed.
 */
#include "ui/reports/frm_reports.h"
#include "ui/reports/live_results_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "names/combined_names.h"
#include "names/name_lookup.h"
#include "output/print_file.h"
#include "platform/error_trap.h"
#include "reports/history_report.h"
#include "reports/report_hooks.h"
#include "reports/report_options.h"
#include "settings/ansi_text.h"
#include "swiss/swiss_draw_report.h"
#include "swiss/swiss_rounds.h"
#include "ui/internet/frm_internet.h"
#include "ui/not_available.h"
#include "ui/reports/qt_output_windows.h"
#include "ui/reports/qt_printer_metrics.h"
#include "ui/saved_file_notice.h"

namespace pontaro {

namespace {

// Longest note the Note box accepts, in characters.
constexpr int kNoteLength = 54;
// Team names in the team list are cut or blank-padded to this width, so every entry has the same
// length.
constexpr int kTeamNameWidth = 22;
// Option boxes per column of the Options frame; the next box starts a new column.
constexpr int kOptionRows = 12;

// Pairs a menu entry with its radio button's object name and caption; the table order is the order
// the buttons appear in.
struct MenuChoice {
  ReportMenu menu;
  const char* name;
  const char* caption;
};

constexpr MenuChoice kMenuChoices[] = {
    {ReportMenu::Ranks, "optRanks", "Ranks"},
    {ReportMenu::MatchScores, "optMatchScores", "Match Scores"},
    {ReportMenu::ScoreCards, "optScoreCards", "Score Cards"},
    {ReportMenu::Travellers, "optTravellers", "Travellers"},
    {ReportMenu::CrossTable, "optCrossTable", "Cross Table"},
    {ReportMenu::StartLineUp, "optStartLineUp", "Start LineUp"},
    {ReportMenu::Movement, "optMovement", "Movement"},
    {ReportMenu::History, "optHistory", "History"},
    {ReportMenu::ClubPrint, "optClubPrint", "Club Print "},
    {ReportMenu::VPScale, "optVPScale", "VP Scale "},
    {ReportMenu::SwissDraw, "optSwissDraw", "Swiss Draw"},
};

// The same pairing for the Print To buttons; print_to_buttons_ is keyed by print_to.
struct PrintToChoice {
  PrintTo print_to;
  const char* name;
  const char* caption;
};

// "Data Grid" and "Screen (RTF)" are never offered.
constexpr PrintToChoice kPrintToChoices[] = {
    {PrintTo::Notepad, "optNotepad", "Notepad "},
    {PrintTo::CsvFile, "optCSVFile", "CSV File"},
    {PrintTo::ExcelFile, "optExcelFile", "Excel (XLS) File"},
    {PrintTo::WebTable, "optWebTable", "Web Table"},
    {PrintTo::WebText, "optWebText", "Web Text"},
};

// Captions for the Butler drops list; a position in this list is the value kept in
// ReportRun::butler_drops and in the event's ButlerDrops.
constexpr const char* kButlerDropsList[kButlerDropsChoices] = {
    "1/8 drops", "No drops", "2 drops", "4 drops", "6 drops", "8 drops", "10 drops"};

QComboBox* MakeList(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  return list;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// "All" stands first in the session, team and From Board lists: position 0 means all.
int ChosenNumber(const QComboBox* list) {
  // An empty list or a list with no selection reports -1, which also reads as 0, all.
  return std::max(list->currentIndex(), 0);
}

void ChooseIndex(QComboBox* list, int index) {
  // An out-of-range index, such as -1 or a remembered section past the current event's section
  // count, falls back to the first entry.
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
}

}  // namespace

frmReports::frmReports(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmReports"), parent) {
  // Every widget is built first; the saved-file notice then looks for the layout that holds
  // cmdDisplay_, so that button must already exist.
  BuildLayout();
  AddSavedFileNotice();
}

frmReports::~frmReports() = default;

// Lays out three columns: the menu and Print To groups; the choice lists, options, note, pairs and
// find rows; and the run buttons. It also builds the report hooks and marks menu entries that have
// no writer.
void frmReports::BuildLayout() {
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  layout->addLayout(left);
  auto* menu = new QGroupBox(QStringLiteral("Print Menu"), this);
  menu->setObjectName(QStringLiteral("fraPrintMenu"));
  auto* menu_layout = new QVBoxLayout(menu);
  menu_group_ = new QButtonGroup(this);
  for (const MenuChoice& choice : kMenuChoices) {
    auto* button = new QRadioButton(QString::fromLatin1(choice.caption), menu);
    button->setObjectName(QString::fromLatin1(choice.name));
    menu_group_->addButton(button);
    menu_layout->addWidget(button);
    menu_buttons_[choice.menu] = button;
    // toggled fires for the button losing the check as well as for the one gaining it; only the
    // gaining one reruns MenuChosen, so each change of report runs it once.
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      if (on) MenuChosen();
    });
  }
  left->addWidget(menu);

  auto* print_to = new QGroupBox(QStringLiteral("Print To"), this);
  print_to->setObjectName(QStringLiteral("fraPrintTo"));
  auto* print_to_layout = new QVBoxLayout(print_to);
  print_to_group_ = new QButtonGroup(this);
  for (const PrintToChoice& choice : kPrintToChoices) {
    auto* button = new QRadioButton(QString::fromLatin1(choice.caption), print_to);
    button->setObjectName(QString::fromLatin1(choice.name));
    print_to_group_->addButton(button);
    print_to_layout->addWidget(button);
    print_to_buttons_[choice.print_to] = button;
  }
  left->addWidget(print_to);
  left->addStretch();

  auto* middle = new QVBoxLayout;
  layout->addLayout(middle, 1);
  auto* choose = new QGridLayout;
  middle->addLayout(choose);
  lblFromSession_ = MakeLabel(this, "lblFromSession", "From Session");
  cboFromSession_ = MakeList(this, "cboFromSession");
  lblToSession_ = MakeLabel(this, "lblToSession", "To Session");
  cboToSession_ = MakeList(this, "cboToSession");
  lblSection_ = MakeLabel(this, "lblSection", "Section");
  cboSection_ = MakeList(this, "cboSection");
  lblTeam_ = MakeLabel(this, "lblTeam", "Team");
  cboTeam_ = MakeList(this, "cboTeam");
  cboTeam_->setMinimumWidth(220);
  lblBoards_ = MakeLabel(this, "lblBoards", "From Board / To Board");
  cboFromBoard_ = MakeList(this, "cboFromBoard");
  cboToBoard_ = MakeList(this, "cboToBoard");
  choose->addWidget(lblFromSession_, 0, 0);
  choose->addWidget(cboFromSession_, 1, 0);
  choose->addWidget(lblToSession_, 0, 1);
  choose->addWidget(cboToSession_, 1, 1);
  choose->addWidget(lblSection_, 0, 2);
  choose->addWidget(cboSection_, 1, 2);
  choose->addWidget(lblTeam_, 2, 0, 1, 2);
  choose->addWidget(cboTeam_, 3, 0, 1, 2);
  choose->addWidget(lblBoards_, 2, 2, 1, 2);
  choose->addWidget(cboFromBoard_, 3, 2);
  choose->addWidget(cboToBoard_, 3, 3);
  lblRound_ = MakeLabel(this, "lblRound", "Round");
  cboRound_ = MakeList(this, "cboRound");
  choose->addWidget(lblRound_, 4, 0);
  choose->addWidget(cboRound_, 5, 0);

  auto* options = new QGroupBox(QStringLiteral("Options"), this);
  options->setObjectName(QStringLiteral("fraOptions"));
  auto* options_grid = new QGridLayout(options);
  int position = 0;
  for (const ReportOptionBox& box : ReportOptionBoxes()) {
    auto* check = new QCheckBox(QString::fromLatin1(box.caption), options);
    check->setObjectName(QString::fromLatin1(box.name));
    // Every box starts hidden; ShowOptions reveals the ones the chosen report uses.
    check->hide();
    // Boxes fill each column top to bottom: with kOptionRows at 12, position 12 lands at row 0 of
    // column 1.
    options_grid->addWidget(check, position % kOptionRows, position / kOptionRows);
    // boxes_ is keyed by the box name, the same key passed to OptionValue, OptionFlag and
    // OptionsShown.
    boxes_[box.name] = check;
    // The club print's parts bring their own options along.
    if (box.report == ReportMenu::ClubPrint) {
      connect(check, &QCheckBox::toggled, this, &frmReports::ShowOptions);
    }
    ++position;
  }
  // The spare room goes below and beside the boxes, which stay in compact columns.
  options_grid->setRowStretch(kOptionRows, 1);
  options_grid->setColumnStretch(options_grid->columnCount(), 1);
  middle->addWidget(options, 1);

  auto* note = new QGridLayout;
  middle->addLayout(note);
  lblNote_ = MakeLabel(this, "lblNote", "Note");
  txtNote_ = new QLineEdit(this);
  txtNote_->setObjectName(QStringLiteral("txtNote"));
  txtNote_->setMaxLength(kNoteLength);
  lblCategory_ = MakeLabel(this, "lblCategory", "Category");
  txtCategory_ = new QLineEdit(this);
  txtCategory_->setObjectName(QStringLiteral("txtCategory"));
  note->addWidget(lblNote_, 0, 0);
  note->addWidget(txtNote_, 0, 1);
  note->addWidget(lblCategory_, 1, 0);
  note->addWidget(txtCategory_, 1, 1);

  auto* pairs = new QHBoxLayout;
  middle->addLayout(pairs);
  chkButlerPairs_ = new QCheckBox(QStringLiteral("Butler Pairs"), this);
  chkButlerPairs_->setObjectName(QStringLiteral("chkButlerPairs"));
  cboButlerDrops_ = MakeList(this, "cboButlerDrops");
  for (const char* drops : kButlerDropsList) cboButlerDrops_->addItem(QString::fromLatin1(drops));
  chkXimpPairs_ = new QCheckBox(QStringLiteral("Ximp Pairs"), this);
  chkXimpPairs_->setObjectName(QStringLiteral("chkXimpPairs"));
  chkImpScoring_ = new QCheckBox(QStringLiteral("IMP Scoring"), this);
  chkImpScoring_->setObjectName(QStringLiteral("chkIMPScoring"));
  pairs->addWidget(chkButlerPairs_);
  pairs->addWidget(cboButlerDrops_);
  pairs->addWidget(chkXimpPairs_);
  pairs->addWidget(chkImpScoring_);
  pairs->addStretch();

  auto* find = new QHBoxLayout;
  middle->addLayout(find);
  txtFindPlayer_ = new QLineEdit(this);
  txtFindPlayer_->setObjectName(QStringLiteral("txtFindPlayer"));
  find->addWidget(txtFindPlayer_);
  cmdFindPlayer_ = AddButton(find, "cmdFindPlayer", QStringLiteral("Find Player"));
  connect(cmdFindPlayer_, &QPushButton::clicked, this, &frmReports::cmdFindPlayer_Click);
  middle->addWidget(new LiveResultsBox(program(), this));

  auto* buttons = new QVBoxLayout;
  layout->addLayout(buttons);
  cmdDisplay_ = AddButton(buttons, "cmdDisplay", QStringLiteral("Display On Screen"));
  // The four run buttons differ only in the flag they set: print, scroll, preview, or none for the
  // screen display.
  connect(cmdDisplay_, &QPushButton::clicked, this,
          [this] { cmdDisplay_Click(false, false, false); });
  connect(AddButton(buttons, "cmdPrint", QStringLiteral("Send to Printer")), &QPushButton::clicked,
          this, [this] { cmdDisplay_Click(true, false, false); });
  connect(AddButton(buttons, "cmdScroll", QStringLiteral("Scroll Report")), &QPushButton::clicked,
          this, [this] { cmdDisplay_Click(false, true, false); });
  connect(AddButton(buttons, "cmdPreview", QStringLiteral("Printer Preview")),
          &QPushButton::clicked, this, [this] { cmdDisplay_Click(false, false, true); });
  connect(AddButton(buttons, "cmdInternet", QStringLiteral("Internet")), &QPushButton::clicked,
          this, &frmReports::InternetClick);
  connect(AddButton(buttons, "cmdReturn", QStringLiteral("Return")), &QPushButton::clicked, this,
          &frmReports::ReturnClick);
  buttons->addStretch();

  // Only the From Session list reacts to changes; FromSessionChosen decides whether the To Session
  // list shows.
  connect(cboFromSession_, &QComboBox::currentIndexChanged, this, &frmReports::FromSessionChosen);
  // Starts from the standard writers and adds the Swiss draw writer, which takes the chosen round
  // from the run.
  hooks_ = StandardReportHooks();
  hooks_.swiss_draw = [](Program& program, const ReportRun& run, const ReportTarget& target) {
    WriteSwissDrawReport(program, target.scope.event, run.swiss_round, target.layout, target.file);
  };
  // Menu entries whose report has no hook stay in the list but are marked not available.
  for (const auto& [report, button] : menu_buttons_) {
    if (!HasReport(hooks_, report)) MarkNotAvailable(*button);
  }
  resize(1100, 620);
}

void frmReports::SetOutputs(OutputWindows* windows, PrinterMetrics* printer) {
  // Either pointer may be null; cmdDisplay_Click then makes the screen's own Qt windows or printer
  // metrics on its first run.
  windows_ = windows;
  printer_ = printer;
}

// Under the run buttons: where the last report file went.
void frmReports::AddSavedFileNotice() {
  saved_ = new SavedFileNotice(program().shell, Qt::Vertical, this);
  // The notice goes into whichever box layout holds cmdDisplay_; the top layout is added by hand
  // because findChildren returns only the nested layouts.
  QList<QBoxLayout*> columns = layout()->findChildren<QBoxLayout*>();
  columns.prepend(qobject_cast<QBoxLayout*>(layout()));
  for (QBoxLayout* column : columns) {
    if (column != nullptr && column->indexOf(cmdDisplay_) >= 0) column->addWidget(saved_);
  }
}

void frmReports::Open() {
  setWindowTitle(ToQString(program().window_title));
  FillLists();
  // The in-memory choices from the last Return, if there are any, are the base;
  // LoadRememberedOptions then applies the settings to them.
  ReportRun run = remembered_ ? *remembered_ : ReportRun{};
  LoadRememberedOptions(program().settings, run);
  // Every visit starts on Ranks whatever was chosen before, and the note comes from the event
  // rather than from the remembered run.
  run.menu = ReportMenu::Ranks;
  const EventRecord& event = program().store.Events(program().store.CurrentEvent());
  run.note = event.ReportNote;
  // Kept so that ReturnClick can tell whether the drops position changed since opening.
  saved_drops_ = event.ButlerDrops;
  // ShowChoices picks positions within the lists, so the lists must be filled first.
  ShowChoices(run);
  show();
  raise();
  activateWindow();
}

void frmReports::FillLists() {
  EventStore& store = program().store;
  const int n = store.CurrentEvent();
  const EventRecord& event = store.Events(n);
  multi_session_ = event.EventKind == kKindMultiSession;
  // Clearing and refilling the session list emits currentIndexChanged; filling_ makes
  // FromSessionChosen ignore those signals until the lists are complete.
  filling_ = true;

  cboFromSession_->clear();
  cboToSession_->clear();
  // From Session has a leading "All" and To Session does not, so To position p is session p+1:
  // with 4 sessions From holds All,1..4 and To holds 1..4.
  cboFromSession_->addItem(QStringLiteral("All"));
  for (int s = 1; s <= event.Sessions; ++s) {
    cboFromSession_->addItem(QString::number(s));
    cboToSession_->addItem(QString::number(s));
  }

  // The boards the event plays, so the lists end on its last board.
  cboFromBoard_->clear();
  cboToBoard_->clear();
  cboFromBoard_->addItem(QStringLiteral("All"));
  for (int b = 1; b <= LastBoardOf(store, n); ++b) {
    cboFromBoard_->addItem(QString::number(b));
    cboToBoard_->addItem(QString::number(b));
  }

  cboSection_->clear();
  // A multi-section event lists "All" and then each component's section name, so position i is
  // component i; any other event shows only its own section, which Choices reads as 0.
  if (event.EventKind == kKindMultiSection) {
    cboSection_->addItem(QStringLiteral("All"));
    for (int i = 1; i <= event.ComponentCount; ++i) {
      cboSection_->addItem(ToQString(store.Events(event.Components(i)).SectionName));
    }
  } else {
    cboSection_->addItem(ToQString(event.SectionName));
  }

  // The team list reads the names the reports will print, numbered across sections.
  NameLookup lookup(program());
  const CombinedNames names = CombineNames(store, n, lookup);
  cboTeam_->clear();
  cboTeam_->addItem(QStringLiteral("All"));
  for (int t = 1; t <= names.Count(); ++t) {
    // For example, team 7 with an 11-character name becomes "7 ", then the name, then 11 blanks.
    std::string name = names.Team(t).name.substr(0, kTeamNameWidth);
    name.resize(kTeamNameWidth, ' ');
    cboTeam_->addItem(ToQString(std::to_string(t) + " " + name));
  }
  // A Swiss event's drawn rounds, the latest first chosen.
  const bool swiss = event.EventKind == kKindSwiss;
  // The Swiss Draw entry can only be picked for a Swiss event.
  menu_buttons_.at(ReportMenu::SwissDraw)->setEnabled(swiss);
  cboRound_->clear();
  const int drawn = swiss ? SwissRoundsDrawn(event) : 0;
  for (int r = 1; r <= drawn; ++r) cboRound_->addItem(QString::number(r));
  // With no rounds drawn this sets -1, meaning no selection, and Choices then gives swiss_round 0.
  cboRound_->setCurrentIndex(drawn - 1);
  filling_ = false;

  // A multi-session event is chosen by session, so its section list is hidden; other events show
  // sections and hide the session list.
  lblFromSession_->setVisible(multi_session_);
  cboFromSession_->setVisible(multi_session_);
  lblSection_->setVisible(!multi_session_);
  cboSection_->setVisible(!multi_session_);
}

// Team and boards always reset to all boards, and the pairs boxes and category always clear;
// section and From Session come from the run only where the event offers them.
void frmReports::ShowChoices(const ReportRun& run) {
  for (const auto& [name, box] : boxes_) box->setChecked(OptionValue(run, name));
  print_to_buttons_.at(run.print_to)->setChecked(true);
  // The section is kept only when the list holds more than the event's own single section.
  ChooseIndex(cboSection_, cboSection_->count() > 1 ? run.section : 0);
  ChooseIndex(cboTeam_, 0);
  ChooseIndex(cboFromBoard_, 0);
  // To Board goes to the last board.
  ChooseIndex(cboToBoard_, cboToBoard_->count() - 1);
  ChooseIndex(cboButlerDrops_, run.butler_drops);
  txtNote_->setText(ToQString(run.note));
  txtCategory_->clear();
  chkButlerPairs_->setChecked(false);
  chkXimpPairs_->setChecked(false);
  chkImpScoring_->setChecked(false);
  // Clearing first makes the next ChooseIndex change the index even when it equals the old one, so
  // FromSessionChosen always runs and sets the To Session list's visibility.
  cboFromSession_->setCurrentIndex(-1);
  ChooseIndex(cboFromSession_, multi_session_ ? run.from_session : 0);
  // Choosing "Ranks" again still rebuilds its options and caption.
  QRadioButton* ranks = menu_buttons_.at(run.menu);
  // Checking a button that is already checked emits no toggled signal, so MenuChosen is then
  // called directly.
  if (ranks->isChecked()) {
    MenuChosen();
  } else {
    ranks->setChecked(true);
  }
}

ReportMenu frmReports::Menu() const {
  for (const auto& [menu, button] : menu_buttons_) {
    if (button->isChecked()) return menu;
  }
  // Ranks when no button is checked, which is the case before the first ShowChoices.
  return ReportMenu::Ranks;
}

void frmReports::MenuChosen() {
  const ReportMenu menu = Menu();
  // The masterpoints box appears for Ranks and for the club print, and its caption depends on the
  // current event, so it is refreshed before the boxes are shown.
  if (menu == ReportMenu::Ranks || menu == ReportMenu::ClubPrint) {
    const EventRecord& event = program().store.Events(program().store.CurrentEvent());
    boxes_.at("chkRKMasterpoints")->setText(ToQString(MasterpointsCaption(event)));
  }
  ShowOptions();
}

void frmReports::ShowOptions() {
  // What shows depends on the report, the four club print parts, whether the event is
  // multi-session and whether it is stratified. Hidden boxes keep their checked state, and Choices
  // still reads them.
  ClubPrintOptions club_print;
  club_print.cross_table = boxes_.at("chkCPCrossTable")->isChecked();
  club_print.match_scores = boxes_.at("chkCPMatchScores")->isChecked();
  club_print.score_cards = boxes_.at("chkCPScorecards")->isChecked();
  club_print.travellers = boxes_.at("chkCPTravellers")->isChecked();
  const EventRecord& event = program().store.Events(program().store.CurrentEvent());
  const ShownOptions shown =
      OptionsShown(Menu(), club_print, multi_session_, event.Stratified != 0);
  for (const auto& [name, box] : boxes_) box->setVisible(shown.boxes.count(name) > 0);
  lblTeam_->setVisible(shown.team);
  cboTeam_->setVisible(shown.team);
  lblBoards_->setVisible(shown.boards);
  cboFromBoard_->setVisible(shown.boards);
  cboToBoard_->setVisible(shown.boards);
  lblNote_->setVisible(shown.note);
  txtNote_->setVisible(shown.note);
  lblCategory_->setVisible(shown.note);
  txtCategory_->setVisible(shown.note);
  const bool swiss_draw = Menu() == ReportMenu::SwissDraw;
  lblRound_->setVisible(swiss_draw);
  cboRound_->setVisible(swiss_draw);
}

void frmReports::FromSessionChosen() {
  if (filling_) return;
  // The To Session list shows only once a particular From Session is chosen; "All" hides it.
  const bool chosen = multi_session_ && cboFromSession_->currentIndex() > 0;
  lblToSession_->setVisible(chosen);
  cboToSession_->setVisible(chosen);
  if (!chosen) return;
  // ToSessionAfterFrom picks the To Session text from the two current texts; if findText finds no
  // such entry, the list is left with no selection.
  const std::string to = ToSessionAfterFrom(ToAnsi(cboFromSession_->currentText()),
                                            ToAnsi(cboToSession_->currentText()));
  cboToSession_->setCurrentIndex(cboToSession_->findText(ToQString(to)));
}

ReportRun frmReports::Choices() const {
  // Fields that no widget sets keep ReportRun's defaults.
  ReportRun run;
  run.menu = Menu();
  for (const auto& [print_to, button] : print_to_buttons_) {
    if (button->isChecked()) run.print_to = print_to;
  }
  // Sessions are set only for a multi-session event with a particular session chosen. From
  // position 3 is session 3, and To position 2 is also session 3 because To has no "All".
  if (multi_session_ && cboFromSession_->currentIndex() > 0) {
    run.from_session = cboFromSession_->currentIndex();
    run.to_session = cboToSession_->currentIndex() + 1;
  }
  // A single section is the whole event.
  run.section = cboSection_->count() > 1 ? ChosenNumber(cboSection_) : 0;
  // Team and From Board positions are the numbers themselves, with 0 meaning all; To Board has no
  // "All", so position 9 is board 10.
  run.team = ChosenNumber(cboTeam_);
  run.from_board = ChosenNumber(cboFromBoard_);
  run.to_board = cboToBoard_->currentIndex() + 1;
  run.note = ToAnsi(txtNote_->text());
  run.category_filter = ToAnsi(txtCategory_->text());
  run.butler_pairs = chkButlerPairs_->isChecked();
  run.butler_drops = std::max(cboButlerDrops_->currentIndex(), 0);
  run.ximp_pairs = chkXimpPairs_->isChecked();
  run.imp_scoring = chkImpScoring_->isChecked();
  // With no round chosen the index is -1, which gives round 0.
  run.swiss_round = cboRound_->currentIndex() + 1;
  // Every option box is written, whether visible or not.
  for (const auto& [name, box] : boxes_) *OptionFlag(run, name) = box->isChecked();
  return run;
}

void frmReports::cmdDisplay_Click(bool line_print, bool scroll, bool preview) {
  // When more than one flag is set, print wins, then preview, then scroll; no flag means display
  // on screen.
  ReportButton button = ReportButton::Display;
  if (line_print) {
    button = ReportButton::Print;
  } else if (preview) {
    button = ReportButton::Preview;
  } else if (scroll) {
    button = ReportButton::Scroll;
  }
  if (windows_ == nullptr) {
    // The screen's own windows and printer are made once and kept for later runs.
    own_windows_ = std::make_unique<QtOutputWindows>(program());
    windows_ = own_windows_.get();
  }
  if (printer_ == nullptr) {
    own_printer_ = std::make_unique<QtPrinterMetrics>();
    printer_ = own_printer_.get();
  }
  const ReportRun run = Choices();
  EventRecord& event = program().store.Events(program().store.CurrentEvent());
  // Butler scoring reads the drops from the event.
  event.ButlerDrops = static_cast<uint8_t>(run.butler_drops);

  // The Display button stays disabled from dispatch until the report has been shown.
  cmdDisplay_->setEnabled(false);
  const ReportOutcome outcome = DispatchReport(program(), run, button, hooks_);
  std::optional<ShownFile> shown;
  // Only showing the report runs inside ErrorTrap; if it traps an error or shows nothing, the
  // saved-file notice is left as it was.
  ErrorTrap(program().dialogs, {"cmdDisplay_Click", OwnerKind::Form, "frmReports"},
            [&] { shown = ShowReport(program(), *windows_, *printer_, outcome); });
  if (shown) saved_->ShowSaved(shown->file, shown->opened);
  cmdDisplay_->setEnabled(true);
}

void frmReports::cmdFindPlayer_Click() {
  // Searches the current event's scope for the typed name; when FindPlayer returns a file, that
  // file is opened in Notepad and marked as opened in the notice.
  cmdFindPlayer_->setEnabled(false);
  std::optional<std::filesystem::path> file;
  ErrorTrap(program().dialogs, {"cmdFindPlayer_Click", OwnerKind::Form, "frmReports"}, [&] {
    EventStore& store = program().store;
    file =
        FindPlayer(program(), ScopeOf(store, store.CurrentEvent()), ToAnsi(txtFindPlayer_->text()));
    if (file) OpenNotepad(program(), *file);
  });
  if (file) saved_->ShowSaved(*file, true);
  cmdFindPlayer_->setEnabled(true);
}

void frmReports::InternetClick() {
  // The Internet window has no parent, so it is made once and deleted later when this screen is
  // destroyed; later clicks reuse it with fresh choices.
  if (internet_ == nullptr) {
    internet_ = new frmInternet(program());
    connect(this, &QObject::destroyed, internet_, &QObject::deleteLater);
  }
  internet_->Open(Choices(), hooks_);
  internet_->show();
}

void frmReports::ReturnClick() {
  const ReportRun run = Choices();
  // Stores the choices in the settings and in memory, for the next Open.
  SaveRememberedOptions(program().settings, run);
  remembered_ = std::make_unique<ReportRun>(run);
  EventStore& store = program().store;
  const int n = store.CurrentEvent();
  EventRecord& event = store.Events(n);
  // The record is written only when the drops differ from those Open read, or the note differs
  // from the event's, so an unchanged visit leaves the stored event alone.
  if (saved_drops_ != run.butler_drops || event.ReportNote != run.note) {
    event.ButlerDrops = static_cast<uint8_t>(run.butler_drops);
    event.ReportNote = run.note;
    store.WriteEventRecord(n, event);
  }
  // Closes without the usual confirmation, then emits returned.
  CloseWithoutAsking();
  emit returned();
}

}  // namespace pontaro
