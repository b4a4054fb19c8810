/*
 * The movement-setup screen: the scorer picks a number of teams and a list option, chooses a
 * preset movement from the listed rows, adjusts boards, low board, rounds, start options and
 * score-break moves, then saves the movement to the current event, shows or prints table cards, or
 * draws a Swiss event instead. All state lives in choices_ and rows_. Widget signals copy values
 * into choices_, and ShowChoices copies choices_ back into the widgets with their signals blocked
 * so the redraw cannot re-enter the handlers. The selected row is counted from 1, with 0 meaning
 * none. Work that reads the event store or movement files runs inside ErrorTrap under a named
 * procedure, and the screen closes by emitting finished.
 */
#include "ui/setup/frm_create_move.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "setup/movement_library.h"
#include "swiss/swiss_event.h"
#include "ui/reports/grid_window.h"
#include "ui/reports/move_cards_print.h"

namespace pontaro {
namespace {

// Lowest value in each number list; a list's position plus this minimum is its value, so with 2
// teams at the bottom, position 0 shows "2".
constexpr int kMinTeams = 2;
constexpr int kMinBoards = 3;
constexpr int kMinRounds = 1;
// Unlike the initial move, whose list starts at 1, the later move may be "Up 0".
constexpr int kMinLaterMove = 0;

// Header order matches the cell order built in RowItem; the last column is the one that stretches.
constexpr const char* kColumns[] = {"Tables", "Index", "Boards", "Set",
                                    "Rounds", "S ",    "Ref",    "Movement"};

// Fills a combo with every number from low to high, optionally prefixed (e.g. "Up 1"), and leaves
// it unset at -1 so nothing shows until ShowNumber picks a value.
QComboBox* NumberList(QWidget* parent, const char* name, int low, int high,
                      const QString& prefix = {}) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  for (int value = low; value <= high; ++value) combo->addItem(prefix + QString::number(value));
  combo->setMaxVisibleItems(20);
  combo->setCurrentIndex(-1);
  return combo;
}

// Lists hold consecutive numbers from low: the position is the value; unset is -1.
void ShowNumber(QComboBox* combo, int value, int low) {
  // Example: value 5 in a list from 3 gives position 2; value 0 in a list from 2 gives -2, and a
  // value past the end also falls outside, so both leave the combo unset.
  const int index = value - low;
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

// Inverse of ShowNumber: position 2 in a list from 3 reads as 5, and an unset combo reads as 0,
// the "none" value used throughout choices_.
int NumberOf(const QComboBox* combo, int low) {
  return combo->currentIndex() < 0 ? 0 : combo->currentIndex() + low;
}

// Generated rows have no index, boards, set or rounds of their own.
QString Cell(int value) {
  return value == 0 ? QString() : QString::number(value);
}

// One tree row per listed movement, cells in kColumns order; the "S " column shows Y or N for a
// supplied movement, and the five numeric columns are right-aligned.
QTreeWidgetItem* RowItem(const MovementRow& row) {
  auto* item = new QTreeWidgetItem;
  const QString cells[] = {Cell(row.tables),   Cell(row.index),
                           Cell(row.boards),   Cell(row.set_size),
                           Cell(row.rounds),   QString::fromLatin1(row.supplied ? "Y" : "N"),
                           ToQString(row.ref), ToQString(row.description)};
  for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
    item->setText(c, cells[c]);
    if (c < 5) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  return item;
}

}  // namespace

// Builds the groups with every number list unset, sets the tab order and wires each widget to the
// handler that updates choices_.
frmCreateMove::frmCreateMove(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmCreateMove"), parent) {
  setWindowTitle(QString::fromLatin1(kCreateMoveTitle));
  resize(980, 600);

  auto* setup = new QGroupBox(QStringLiteral("Setup"), this);
  cboTeams_ = NumberList(setup, "cboTeams", kMinTeams, kMaxTeams);
  cboBoards_ = NumberList(setup, "cboBoards", kMinBoards, kMaxBoards);
  cboLowBoard_ = NumberList(setup, "cboLowBoard", kMinLowBoard, kMaxLowBoard);
  cboRounds_ = NumberList(setup, "cboRounds", kMinRounds, kMaxRounds);
  auto* setup_grid = new QGridLayout(setup);
  const std::pair<const char*, QComboBox*> setup_rows[] = {{"Teams", cboTeams_},
                                                           {"Boards", cboBoards_},
                                                           {"LowBoard", cboLowBoard_},
                                                           {"Rounds", cboRounds_}};
  for (int r = 0; r < static_cast<int>(std::size(setup_rows)); ++r) {
    setup_grid->addWidget(new QLabel(QString::fromLatin1(setup_rows[r].first), setup), r, 0);
    setup_grid->addWidget(setup_rows[r].second, r, 1);
  }
  // Wide enough for the rounds error shown in place of the rounds.
  cboRounds_->setMinimumContentsLength(22);

  auto* list = new QGroupBox(QStringLiteral("List"), this);
  auto* list_box = new QVBoxLayout(list);
  // Each radio button is parented to the List group, so Qt's default auto-exclusivity among
  // siblings keeps exactly one option checked once one is set.
  auto radio = [&](const char* name, const char* caption) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), list);
    button->setObjectName(QString::fromLatin1(name));
    list_box->addWidget(button);
    return button;
  };
  optStandard_ = radio("optStandard", "Standard");
  optStandardClub_ = radio("optStandardClub", "Standard + Club");
  optClub_ = radio("optClub", "Club");
  optSpecial_ = radio("optSpecial", "Special Tournaments");

  auto* options = new QGroupBox(QStringLiteral("Options"), this);
  auto* options_box = new QVBoxLayout(options);
  auto check = [&](const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), options);
    box->setObjectName(QString::fromLatin1(name));
    options_box->addWidget(box);
    return box;
  };
  chkBoardsDown_ = check("chkBoardsDown", "Boards moved down 1 at start");
  chkEWDownTwo_ = check("chkEWDownTwo", "Stagger - EW down 2 at start, down 1 after break");
  chkReverse_ = check("chkReverse", "Reverse Moves (=Up 2 Tables)");

  fraScoreBreak_ = new QGroupBox(QStringLiteral("EW Move from Home Table"), this);
  fraScoreBreak_->setObjectName(QStringLiteral("fraScoreBreak"));
  // The frame is shown only for movements with a score break; see ShowChoices.
  cboInitialMove_ =
      NumberList(fraScoreBreak_, "cboInitialMove", 1, kMaxScoreBreakMove, QStringLiteral("Up "));
  cboLaterMove_ = NumberList(fraScoreBreak_, "cboLaterMove", kMinLaterMove, kMaxScoreBreakMove,
                             QStringLiteral("Up "));
  lblInitialRounds_ = new QLabel(fraScoreBreak_);
  lblInitialRounds_->setObjectName(QStringLiteral("lblInitialRounds"));
  lblLaterRounds_ = new QLabel(fraScoreBreak_);
  lblLaterRounds_->setObjectName(QStringLiteral("lblLaterRounds"));
  auto* scorebreak_grid = new QGridLayout(fraScoreBreak_);
  scorebreak_grid->addWidget(new QLabel(QStringLiteral("Rounds"), fraScoreBreak_), 0, 2);
  scorebreak_grid->addWidget(new QLabel(QStringLiteral("Initial"), fraScoreBreak_), 1, 0);
  scorebreak_grid->addWidget(cboInitialMove_, 1, 1);
  scorebreak_grid->addWidget(lblInitialRounds_, 1, 2);
  scorebreak_grid->addWidget(new QLabel(QStringLiteral("Later"), fraScoreBreak_), 2, 0);
  scorebreak_grid->addWidget(cboLaterMove_, 2, 1);
  scorebreak_grid->addWidget(lblLaterRounds_, 2, 2);

  auto* swiss = new QGroupBox(QStringLiteral("Swiss"), this);
  spnSwissRounds_ = new QSpinBox(swiss);
  spnSwissRounds_->setObjectName(QStringLiteral("spnSwissRounds"));
  spnSwissRounds_->setRange(1, kMaxRounds);
  // Swiss defaults of 7 rounds and 4 boards per round, independent of the setup lists above.
  spnSwissRounds_->setValue(7);
  spnSwissBoards_ = new QSpinBox(swiss);
  spnSwissBoards_->setObjectName(QStringLiteral("spnSwissBoards"));
  spnSwissBoards_->setRange(1, kMaxBoards);
  spnSwissBoards_->setValue(4);
  auto* swiss_grid = new QGridLayout(swiss);
  swiss_grid->addWidget(new QLabel(QStringLiteral("Rounds"), swiss), 0, 0);
  swiss_grid->addWidget(spnSwissRounds_, 0, 1);
  swiss_grid->addWidget(new QLabel(QStringLiteral("Boards per round"), swiss), 1, 0);
  swiss_grid->addWidget(spnSwissBoards_, 1, 1);
  cmdSwiss_ = new QPushButton(QStringLiteral("S&wiss"), swiss);
  cmdSwiss_->setObjectName(QStringLiteral("cmdSwiss"));
  swiss_grid->addWidget(cmdSwiss_, 2, 0, 1, 2);

  auto* presets = new QGroupBox(QStringLiteral("Preset Movements"), this);
  lvwMovements_ = new QTreeWidget(presets);
  lvwMovements_->setObjectName(QStringLiteral("lvwMovements"));
  QStringList headers;
  for (const char* header : kColumns) headers << QString::fromLatin1(header);
  // Column count comes from the same array as the headers, so RowItem's cells line up with them.
  lvwMovements_->setColumnCount(static_cast<int>(std::size(kColumns)));
  lvwMovements_->setHeaderLabels(headers);
  lvwMovements_->setRootIsDecorated(false);
  lvwMovements_->setUniformRowHeights(true);
  lvwMovements_->setAllColumnsShowFocus(true);
  lvwMovements_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvwMovements_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The description column takes the spare width; ShowRows sizes the others to their contents.
  lvwMovements_->header()->setStretchLastSection(true);
  auto* presets_box = new QVBoxLayout(presets);
  presets_box->addWidget(lvwMovements_);

  auto* buttons = new QHBoxLayout;
  cmdDescribe_ = AddButton(buttons, "cmdDescribe", QStringLiteral("&Describe Movement"), 30);
  cmdPrintCards_ = AddButton(buttons, "cmdPrintCards", QStringLiteral("&Print Table Cards"), 30);
  cmdLinePrinter_ =
      AddButton(buttons, "cmdLinePrinter", QStringLiteral("&LinePrinter Table Cards"), 30);
  cmdOK_ = AddButton(buttons, "cmdOK", QStringLiteral("OK"), 30);
  cmdCancel_ = AddButton(buttons, "cmdCancel", QStringLiteral("Cancel"), 30);

  auto* left = new QVBoxLayout;
  left->addWidget(setup);
  left->addWidget(list);
  left->addWidget(options);
  left->addWidget(fraScoreBreak_);
  left->addWidget(swiss);
  left->addStretch();
  auto* middle = new QHBoxLayout;
  middle->addLayout(left);
  middle->addWidget(presets, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addLayout(buttons);

  QWidget* order[] = {cboTeams_,       cboBoards_,       cboLowBoard_,    cboRounds_,
                      optStandard_,    optStandardClub_, optClub_,        optSpecial_,
                      lvwMovements_,   chkBoardsDown_,   chkEWDownTwo_,   chkReverse_,
                      cboInitialMove_, cboLaterMove_,    spnSwissRounds_, spnSwissBoards_,
                      cmdSwiss_,       cmdDescribe_,     cmdPrintCards_,  cmdLinePrinter_,
                      cmdOK_,          cmdCancel_};
  // Chains each widget to the next in the array, starting from the second, so the tab order is the
  // array order.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // A new team count lists different movements and so drops any selection.
  connect(cboTeams_, &QComboBox::currentIndexChanged, this, &frmCreateMove::TeamsChosen);
  for (QRadioButton* option : {optStandard_, optStandardClub_, optClub_, optSpecial_}) {
    // toggled fires for the button turned off as well as the one turned on; acting only on "on"
    // runs ListOptionChosen once per change.
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on) ListOptionChosen();
    });
  }
  // currentItemChanged follows keyboard moves, and itemClicked catches a click on the row already
  // current, which changes nothing; the null check skips a cleared current item.
  connect(lvwMovements_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item != nullptr) RowClicked();
  });
  connect(lvwMovements_, &QTreeWidget::itemClicked, this, &frmCreateMove::RowClicked);
  // These only copy widget values into choices_ and do not redraw, since nothing else on the
  // screen depends on them.
  for (QComboBox* combo : {cboBoards_, cboLowBoard_, cboRounds_}) {
    connect(combo, &QComboBox::currentIndexChanged, this, &frmCreateMove::TakeSetup);
  }
  for (QCheckBox* box : {chkBoardsDown_, chkEWDownTwo_, chkReverse_}) {
    connect(box, &QCheckBox::toggled, this, &frmCreateMove::TakeSetup);
  }
  for (QComboBox* combo : {cboInitialMove_, cboLaterMove_}) {
    connect(combo, &QComboBox::currentIndexChanged, this, &frmCreateMove::ScoreBreakMoveChosen);
  }
  connect(cmdDescribe_, &QPushButton::clicked, this, &frmCreateMove::Describe);
  connect(cmdPrintCards_, &QPushButton::clicked, this, [this] { ShowTableCards(false); });
  connect(cmdLinePrinter_, &QPushButton::clicked, this, [this] { ShowTableCards(true); });
  connect(cmdOK_, &QPushButton::clicked, this, &frmCreateMove::Ok);
  connect(cmdSwiss_, &QPushButton::clicked, this, &frmCreateMove::CreateSwiss);
  // Cancel closes without saving anything.
  connect(cmdCancel_, &QPushButton::clicked, this, &frmCreateMove::finished);
}

// Resets every choice, restores the list option from settings and, when the current event already
// has a movement, selects it again with its stored setup.
void frmCreateMove::Open() {
  rows_.clear();
  choices_ = MovementChoices{};
  rounds_message_.clear();
  // The card buttons wait for the first movement chosen.
  cmdPrintCards_->setEnabled(false);
  cmdLinePrinter_->setEnabled(false);
  // Whether the lambda returns early or fails, ShowRows and ShowChoices below still show whatever
  // it managed to set.
  ErrorTrap(program().dialogs, {"Form_Load", OwnerKind::Form, "frmCreateMove"}, [this] {
    choices_.list_option = RestoreListOption(program().settings);
    const int n = program().store.CurrentEvent();
    if (n == 0) return;
    const EventRecord& event = program().store.Events(n);
    if (event.EventKind == kKindNoMovement) return;

    // The stored movement comes back as the scorer left it.
    choices_.teams = event.Teams;
    FillMovements();
    const int row = event.MovementIndex;
    // MovementIndex counts from 1 into rows_; if it no longer fits the list, nothing is selected
    // and the card buttons stay disabled.
    if (row < 1 || row > static_cast<int>(rows_.size())) return;
    // The row is selected first so the stored event values assigned after it replace whatever
    // selecting the row left in choices_.
    ItemClick(choices_, rows_[static_cast<std::size_t>(row - 1)], row);
    cmdPrintCards_->setEnabled(true);
    cmdLinePrinter_->setEnabled(true);
    choices_.low_board = event.LowBoard;
    // Boards from the inclusive range: low board 1 and high board 24 give 24 boards.
    choices_.boards = event.HighBoard - event.LowBoard + 1;
    choices_.rounds = event.Rounds;
    // A stored start option comes back only if the chosen movement allows it.
    choices_.boards_down = choices_.boards_down_enabled && event.BoardsDownAtStart != 0;
    choices_.ew_down_two = choices_.ew_down_two_enabled && event.EWDownTwoAtStart != 0;
    choices_.reverse = choices_.reverse_enabled && event.ReverseMoves != 0;
    if (choices_.scorebreak_shown) {
      // The stored initial choice is counted from 0 while its list starts at "Up 1": stored 0
      // becomes initial_move 1. The later list starts at 0, so its choice is taken as stored.
      choices_.initial_move = event.InitialMoveChoice + 1;
      choices_.later_move = event.AfterBreakMoveChoice;
      // A non-empty message takes the place of the rounds in the rounds list.
      rounds_message_ = SetScoreBreakRounds(choices_);
    }
  });
  ShowRows();
  ShowChoices();
  cboTeams_->setFocus();
}

void frmCreateMove::TeamsChosen() {
  // An unset team list reads as 0, for which FillMovements lists nothing.
  choices_.teams = NumberOf(cboTeams_, kMinTeams);
  ErrorTrap(program().dialogs, {"cboTeams_Click", OwnerKind::Form, "frmCreateMove"},
            [this] { FillMovements(); });
  ShowRows();
  ShowChoices();
}

void frmCreateMove::ListOptionChosen() {
  // The checks run in order and fall back to Standard when no other option is checked.
  choices_.list_option = optStandardClub_->isChecked() ? ListOption::StandardClub
                         : optClub_->isChecked()       ? ListOption::Club
                         : optSpecial_->isChecked()    ? ListOption::Special
                                                       : ListOption::Standard;
  ErrorTrap(program().dialogs, {"optList_Click", OwnerKind::Form, "frmCreateMove"},
            [this] { FillMovements(); });
  ShowRows();
  ShowChoices();
}

void frmCreateMove::FillMovements() {
  rows_.clear();
  // Any refill invalidates the old selection, even when the same rows come back.
  choices_.selected_row = 0;
  if (choices_.teams == 0) return;
  rows_ = ListMovements(program().paths, program().settings, choices_.teams, choices_.list_option);
}

void frmCreateMove::ShowRows() {
  // Blocks currentItemChanged while clearing and refilling, so RowClicked does not run against the
  // rows being replaced.
  const QSignalBlocker quiet(lvwMovements_);
  lvwMovements_->clear();
  QList<QTreeWidgetItem*> items;
  for (const MovementRow& row : rows_) items << RowItem(row);
  lvwMovements_->addTopLevelItems(items);
  // Every column but the last, which stretches to fill the rest.
  for (int c = 0; c < lvwMovements_->columnCount() - 1; ++c) {
    lvwMovements_->resizeColumnToContents(c);
  }
}

void frmCreateMove::RowClicked() {
  // The tree position counts from 0; ItemClick is given position + 1 because the selected row
  // counts from 1.
  const int position = lvwMovements_->indexOfTopLevelItem(lvwMovements_->currentItem());
  if (position < 0 || position >= static_cast<int>(rows_.size())) return;
  ItemClick(choices_, rows_[static_cast<std::size_t>(position)], position + 1);
  // A newly chosen movement clears any score-break rounds error so the rounds show again.
  rounds_message_.clear();
  cmdPrintCards_->setEnabled(true);
  cmdLinePrinter_->setEnabled(true);
  ShowChoices();
}

void frmCreateMove::TakeSetup() {
  choices_.boards = NumberOf(cboBoards_, kMinBoards);
  choices_.low_board = NumberOf(cboLowBoard_, kMinLowBoard);
  // A fixed round count belongs to the movement; the rounds combo is disabled then, and its value
  // must not overwrite it.
  if (!choices_.rounds_fixed) choices_.rounds = NumberOf(cboRounds_, kMinRounds);
  choices_.boards_down = chkBoardsDown_->isChecked();
  choices_.ew_down_two = chkEWDownTwo_->isChecked();
  choices_.reverse = chkReverse_->isChecked();
}

void frmCreateMove::ScoreBreakMoveChosen() {
  choices_.initial_move = NumberOf(cboInitialMove_, 1);
  choices_.later_move = NumberOf(cboLaterMove_, kMinLaterMove);
  // Recomputes the initial and later rounds from the two moves; a non-empty result is the error
  // shown in the rounds list.
  rounds_message_ = SetScoreBreakRounds(choices_);
  ShowChoices();
}

void frmCreateMove::ShowChoices() {
  // Every widget whose value is set below is blocked, so no handler fires and overwrites choices_
  // partway through the redraw.
  const QSignalBlocker blockers[] = {
      QSignalBlocker(cboTeams_),       QSignalBlocker(cboBoards_),
      QSignalBlocker(cboLowBoard_),    QSignalBlocker(cboRounds_),
      QSignalBlocker(optStandard_),    QSignalBlocker(optStandardClub_),
      QSignalBlocker(optClub_),        QSignalBlocker(optSpecial_),
      QSignalBlocker(lvwMovements_),   QSignalBlocker(chkBoardsDown_),
      QSignalBlocker(chkEWDownTwo_),   QSignalBlocker(chkReverse_),
      QSignalBlocker(cboInitialMove_), QSignalBlocker(cboLaterMove_)};

  ShowNumber(cboTeams_, choices_.teams, kMinTeams);
  QRadioButton* const options[] = {optStandard_, optStandardClub_, optClub_, optSpecial_};
  // The option's integer value indexes this array, so its order must match the order
  // ListOptionChosen maps the buttons to.
  options[static_cast<int>(choices_.list_option)]->setChecked(true);

  // With selected_row 0 this asks for item -1, which is null, so the tree is cleared of any
  // selection.
  QTreeWidgetItem* selected = lvwMovements_->topLevelItem(choices_.selected_row - 1);
  if (selected == nullptr) {
    lvwMovements_->clearSelection();
    lvwMovements_->setCurrentItem(nullptr);
  } else if (lvwMovements_->currentItem() != selected) {
    lvwMovements_->setCurrentItem(selected);
  }

  // The setup waits until a movement is chosen.
  const bool chosen = choices_.selected_row != 0;
  ShowNumber(cboBoards_, choices_.boards, kMinBoards);
  ShowNumber(cboLowBoard_, choices_.low_board, kMinLowBoard);
  // With a message showing, the rounds are shown as 0, which leaves the combo unset (position -1
  // in a list from 1) so its placeholder text, the message, appears instead.
  ShowNumber(cboRounds_, rounds_message_.empty() ? choices_.rounds : 0, kMinRounds);
  cboRounds_->setPlaceholderText(ToQString(rounds_message_));
  cboBoards_->setEnabled(chosen);
  cboLowBoard_->setEnabled(chosen);
  // Boards and low board open once a movement is chosen; rounds also need the movement not to fix
  // them.
  cboRounds_->setEnabled(chosen && !choices_.rounds_fixed);

  chkBoardsDown_->setChecked(choices_.boards_down);
  chkBoardsDown_->setEnabled(choices_.boards_down_enabled);
  chkEWDownTwo_->setChecked(choices_.ew_down_two);
  chkEWDownTwo_->setEnabled(choices_.ew_down_two_enabled);
  chkReverse_->setChecked(choices_.reverse);
  chkReverse_->setEnabled(choices_.reverse_enabled);

  // The move lists are still filled while the frame is hidden, so they are ready when it shows
  // again.
  fraScoreBreak_->setVisible(choices_.scorebreak_shown);
  ShowNumber(cboInitialMove_, choices_.initial_move, 1);
  ShowNumber(cboLaterMove_, choices_.later_move, kMinLaterMove);
  lblInitialRounds_->setText(QString::number(choices_.initial_rounds));
  lblLaterRounds_->setText(QString::number(choices_.later_rounds));
}

// An empty string means the cards may be made; otherwise it is the message to show.
std::string frmCreateMove::CardsRefusal() const {
  if (rows_.empty()) return "No Movements for Number of Tables";
  if (choices_.selected_row == 0) return "Please select a Movement";
  return "";
}

void frmCreateMove::Describe() {
  if (rows_.empty()) {
    program().dialogs.Message("Movements File empty");
    return;
  }
  if (choices_.selected_row == 0) {
    program().dialogs.Message("Please select a Movement");
    return;
  }
  // selected_row counts from 1, so the row is at selected_row - 1.
  ShowMovementDescription(program(),
                          rows_[static_cast<std::size_t>(choices_.selected_row - 1)].ref);
}

void frmCreateMove::ShowTableCards(bool line_printer) {
  // The error report names the button that was pressed.
  const char* procedure = line_printer ? "cmdLinePrinter_Click" : "cmdPrintCards_Click";
  ErrorTrap(program().dialogs, {procedure, OwnerKind::Form, "frmCreateMove"}, [&] {
    const std::string refusal = CardsRefusal();
    if (!refusal.empty()) {
      program().dialogs.Message(refusal);
      return;
    }
    // The line printer needs a confirmed Yes, with No as the default answer.
    if (line_printer && program().dialogs.Ask(kLinePrinterQuestion, false) != Answer::Yes) return;
    Movement movement;
    ResultTemplate result_lines;
    // Builds the movement from the current choices and rows; a non-empty message means it could
    // not be set, and nothing is shown or printed.
    const std::string message =
        SetMovement(choices_, rows_, program().paths, movement, result_lines);
    if (!message.empty()) {
      program().dialogs.Message(message);
      return;
    }
    const MovementRow& row = rows_[static_cast<std::size_t>(choices_.selected_row - 1)];
    ShowOrPrintMoveCards(program(), this, movement, row.description, line_printer);
  });
}

void frmCreateMove::Ok() {
  // Starts as Refused, so a failure inside ErrorTrap or a refused save keeps the screen open; only
  // Saved closes it.
  MovementOutcome outcome = MovementOutcome::Refused;
  ErrorTrap(program().dialogs, {"cmdOK_Click", OwnerKind::Form, "frmCreateMove"}, [this, &outcome] {
    outcome = MovementOk(program(), program().store.CurrentEvent(), choices_, rows_);
  });
  if (outcome == MovementOutcome::Saved) emit finished();
}

void frmCreateMove::CreateSwiss() {
  std::optional<SwissRound> drawn;
  ErrorTrap(program().dialogs, {"cmdSwiss_Click", OwnerKind::Form, "frmCreateMove"}, [&] {
    SwissSetup setup;
    setup.rounds = spnSwissRounds_->value();
    setup.boards_per_round = spnSwissBoards_->value();
    drawn = CreateSwissEvent(program(), program().store.CurrentEvent(), choices_.teams, setup);
  });
  // Empty when CreateSwissEvent returned nothing or the trap caught a failure; the screen then
  // stays open.
  if (!drawn) return;
  std::string shown;
  // Each line of the drawn round is shown in one message, one per line, before the screen closes.
  for (const std::string& line : SwissRoundLines(*drawn)) shown += line + "\n";
  program().dialogs.Message(shown);
  emit finished();
}

}  // namespace pontaro
