/*
 * Runs the score entry screen: the user picks a session, a section and a board, then types results
 * into a yellow box laid over the Score column of the results grid. Each choice sets off the next:
 * SessionChosen fills the sections, SectionChosen fills the boards, and BoardChosen loads the
 * board's rows and moves to the first line without a score. filling_ silences those handlers while
 * their lists are rebuilt. Keys typed in the box go through eventFilter to txtScore_KeyPress,
 * which hands a finished entry to Enter. Enter applies it through ApplyUndoableScoreEntry and
 * redraws from the outcome, keeping one entry for undo.
 */
#include "ui/scores/frm_scores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/current_event.h"
#include "platform/error_trap.h"
#include "scoring/bridge_score.h"
#include "scoring/score_grid.h"
#include "settings/ansi_text.h"
#include "ui/editable_grid.h"
#include "ui/reports/grid_window.h"
#include "ui/scores/frm_score_table.h"

namespace pontaro {

namespace {

// Converts the twip widths in kResultColumnTwips to pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kListWidth = 560;
// Each board list is fixed at two rows of this height plus 8 pixels, so its entries wrap into
// columns of two.
constexpr int kListRowHeight = 20;
constexpr const char* kSides[] = {"Both", "NS", "EW"};

// Right-aligns the number in two characters, for example 7 becomes " 7", so the list columns line
// up.
QString TwoWide(int number) {
  return QStringLiteral("%1").arg(number, 2);
}

QCheckBox* AddOption(QGridLayout* grid, QWidget* parent, const char* name, const char* caption,
                     int row, int column) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  grid->addWidget(box, row, column);
  return box;
}

// A list laid out in columns of two entries, as many columns as the section asks for.
QListWidget* MakeBoardList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFlow(QListView::TopToBottom);
  list->setWrapping(true);
  list->setResizeMode(QListView::Adjust);
  list->setFixedSize(kListWidth, 2 * kListRowHeight + 8);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return list;
}

// Gives each column an equal share of the list width. Example: 8 columns gives 560 / 8 - 1 = 69
// pixels. Zero columns is treated as one, and a cell is never narrower than 16 pixels.
void SetListColumns(QListWidget* list, int columns) {
  list->setProperty("columns", columns);
  list->setGridSize(QSize(std::max(kListWidth / std::max(columns, 1) - 1, 16), kListRowHeight));
}

// Reuses an existing item, so each cell gets an item only once, then sets the text and centres it.
void SetCell(QTableWidget* grid, int row, int column, const std::string& text) {
  QTableWidgetItem* item = grid->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid->setItem(row, column, item);
  }
  item->setText(ToQString(text));
  item->setTextAlignment(Qt::AlignCenter);
}

// A cell that was never set reads as an empty string.
std::string CellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item != nullptr ? ToAnsi(item->text()) : std::string();
}

}  // namespace

frmScores::frmScores(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmScores"), parent),
      beep_([] { QApplication::beep(); }) {
  BuildLayout();
  AddStatusLine();
}

// help_ is made without a parent, so the screen deletes it itself.
frmScores::~frmScores() {
  delete help_;
}

void frmScores::BuildLayout() {
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  layout->addLayout(top);
  auto* choose = new QGridLayout;
  top->addLayout(choose);
  choose->addWidget(new QLabel(QStringLiteral("Session"), this), 0, 0);
  cboSession_ = new QComboBox(this);
  cboSession_->setObjectName(QStringLiteral("cboSession"));
  choose->addWidget(cboSession_, 1, 0);
  choose->addWidget(new QLabel(QStringLiteral("Section"), this), 0, 1);
  cboSection_ = new QComboBox(this);
  cboSection_->setObjectName(QStringLiteral("cboSection"));
  cboSection_->setMinimumWidth(160);
  choose->addWidget(cboSection_, 1, 1);
  choose->setRowStretch(2, 1);  // the labels stay on their boxes, at the top

  auto* lists = new QGridLayout;
  top->addLayout(lists);
  lists->addWidget(new QLabel(QStringLiteral("Board Number"), this), 0, 0);
  lstBoard_ = MakeBoardList(this, "lstBoard");
  lists->addWidget(lstBoard_, 1, 0);
  lists->addWidget(new QLabel(QStringLiteral("Missing Scores"), this), 2, 0);
  lstMissing_ = MakeBoardList(this, "lstMissing");
  // The missing list is for display only; it takes neither selection nor focus.
  lstMissing_->setSelectionMode(QAbstractItemView::NoSelection);
  lstMissing_->setFocusPolicy(Qt::NoFocus);
  lists->addWidget(lstMissing_, 3, 0);
  top->addStretch();

  auto* middle = new QHBoxLayout;
  layout->addLayout(middle, 1);
  auto* left = new QVBoxLayout;
  middle->addLayout(left, 1);
  grdInfo_ = new QTableWidget(2, 2, this);
  grdInfo_->setObjectName(QStringLiteral("grdInfo"));
  grdInfo_->horizontalHeader()->hide();
  grdInfo_->verticalHeader()->hide();
  grdInfo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdInfo_->setFocusPolicy(Qt::NoFocus);
  grdInfo_->setColumnWidth(0, 60);
  grdInfo_->setColumnWidth(1, 120);
  grdInfo_->setFixedSize(184, 2 * grdInfo_->rowHeight(0) + 4);
  left->addWidget(grdInfo_);

  grdScores_ = new EditableGrid(1, kResultColumns, 1, 0, this);
  grdScores_->setObjectName(QStringLiteral("grdScores"));
  int width = 4;
  for (int c = 0; c < kResultColumns; ++c) {
    grdScores_->setColumnWidth(c, kResultColumnTwips[static_cast<std::size_t>(c)] / kTwipsPerPixel);
    width += grdScores_->columnWidth(c);
  }
  // The minimum width is the sum of the column widths plus 24 pixels.
  grdScores_->setMinimumWidth(width + 20);
  // The grid's FocusIn is watched so the entry box is put back over the Score cell.
  grdScores_->installEventFilter(this);
  left->addWidget(grdScores_, 1);
  txtScore_ = grdScores_->EditBox();
  txtScore_->setObjectName(QStringLiteral("txtScore"));
  // The "Yellow Cell" the help window speaks of.
  txtScore_->setStyleSheet(QStringLiteral("background-color: yellow;"));
  // Filters run last-installed first: the entry keys are judged before the grid's own.
  txtScore_->installEventFilter(this);

  auto* right = new QVBoxLayout;
  middle->addLayout(right);
  auto* weighted = new QGroupBox(QStringLiteral("Weighted Scores"), this);
  weighted->setObjectName(QStringLiteral("fraWeighted"));
  auto* weighted_grid = new QGridLayout(weighted);
  QStringList percents;
  for (int p = 0; p <= 100; p += 5) percents << QString::number(p);
  for (int i = 0; i < kMaxWeightedScores; ++i) {
    const QString n = QString::number(i + 1);
    cboPercent_[static_cast<std::size_t>(i)] = new QComboBox(weighted);
    cboPercent_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("cboPercent") + n);
    cboPercent_[static_cast<std::size_t>(i)]->addItems(percents);
    // Starts with nothing chosen; WeightedBox then reads an empty text.
    cboPercent_[static_cast<std::size_t>(i)]->setCurrentIndex(-1);
    txtWeighted_[static_cast<std::size_t>(i)] = new QLineEdit(weighted);
    txtWeighted_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("txtWeighted") + n);
    txtWeighted_[static_cast<std::size_t>(i)]->setMaxLength(5);
    cboSide_[static_cast<std::size_t>(i)] = new QComboBox(weighted);
    cboSide_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("cboSide") + n);
    for (const char* side : kSides) cboSide_[static_cast<std::size_t>(i)]->addItem(side);
    cboSide_[static_cast<std::size_t>(i)]->setCurrentIndex(-1);
    weighted_grid->addWidget(cboPercent_[static_cast<std::size_t>(i)], i, 0);
    weighted_grid->addWidget(txtWeighted_[static_cast<std::size_t>(i)], i, 1);
    weighted_grid->addWidget(cboSide_[static_cast<std::size_t>(i)], i, 2);
  }
  right->addWidget(weighted);

  auto* options = new QGroupBox(this);
  auto* options_grid = new QGridLayout(options);
  chkAutoBoard_ = AddOption(options_grid, options, "chkAutoBoard", "Auto Next Board", 0, 0);
  chkPrompt_ = AddOption(options_grid, options, "chkPrompt", "+ Prompt ", 0, 1);
  chkOmitZero_ = AddOption(options_grid, options, "chkOmitZero", "Omit Last Zero", 1, 0);
  chkOmitVul_ = AddOption(options_grid, options, "chkOmitVul", "Omit Vulny Check", 2, 0);
  chkNSOrder_ = AddOption(options_grid, options, "chkNSOrder", "NS Team Order", 3, 0);
  chkUSStyle_ = AddOption(options_grid, options, "chkUSStyle", "US Style", 4, 0);
  lblOrder_ = new QLabel(options);
  lblOrder_->setObjectName(QStringLiteral("lblOrder"));
  options_grid->addWidget(lblOrder_, 3, 1);
  right->addWidget(options);

  auto* buttons = new QVBoxLayout;
  right->addLayout(buttons);
  connect(AddButton(buttons, "cmdHelp", QStringLiteral("Score Entry Help")), &QPushButton::clicked,
          this, &frmScores::HelpClick);
  connect(AddButton(buttons, "cmdPrint", QStringLiteral("Print Board")), &QPushButton::clicked,
          this, &frmScores::PrintClick);
  connect(AddButton(buttons, "cmdClearScores", QStringLiteral("Clear All Scores")),
          &QPushButton::clicked, this, &frmScores::ClearClick);
  connect(AddButton(buttons, "cmdReturn", QStringLiteral("Return")), &QPushButton::clicked, this,
          &frmScores::ReturnClick);
  right->addStretch();

  connect(cboSession_, &QComboBox::currentIndexChanged, this, &frmScores::SessionChosen);
  connect(cboSection_, &QComboBox::currentIndexChanged, this, &frmScores::SectionChosen);
  connect(lstBoard_, &QListWidget::currentRowChanged, this, &frmScores::BoardChosen);
  // Clicking the box is what sets the label; opening the screen words it differently.
  connect(chkNSOrder_, &QCheckBox::clicked, this, &frmScores::OrderClicked);
  resize(1200, 640);
}

// Under the screen: what the last key did, and the way to take it back.
void frmScores::AddStatusLine() {
  sbrStatus_ = new QStatusBar(this);
  sbrStatus_->setObjectName(QStringLiteral("sbrStatus"));
  sbrStatus_->setSizeGripEnabled(false);
  cmdUndo_ = new QPushButton(QStringLiteral("Undo Last Entry"), sbrStatus_);
  cmdUndo_->setObjectName(QStringLiteral("cmdUndo"));
  cmdUndo_->setAutoDefault(false);
  cmdUndo_->setFocusPolicy(Qt::NoFocus);
  cmdUndo_->setEnabled(false);
  // Away from the entry box; in it, its filter takes Ctrl+Z before the box's own undo.
  cmdUndo_->setShortcut(QKeySequence::Undo);
  connect(cmdUndo_, &QPushButton::clicked, this, &frmScores::UndoClick);
  sbrStatus_->addPermanentWidget(cmdUndo_);
  layout()->addWidget(sbrStatus_);
}

// board_ is reset, so SectionChosen finds no earlier board and starts at the section's first
// board. FillSessions then runs the whole chain from session down to board.
void frmScores::Open() {
  setWindowTitle(ToQString(program().window_title));
  SetCell(grdInfo_, 0, 0, "Board");
  SetCell(grdInfo_, 0, 1, "Vul");
  const ScoreEntryOptions options = ReadScoreEntryOptions(program().settings);
  ShowOptions(options);
  lblOrder_->setText(options.ns_order ? QStringLiteral("Teams in Numerical Order")
                                      : QStringLiteral("Teams in Playing Order"));
  board_ = 0;
  FillSessions();
  show();
  raise();
  activateWindow();
}

// Turns the section list position into the section's event number through scope_; returns 0 when
// nothing is chosen.
int frmScores::CurrentSection() const {
  const int index = cboSection_->currentIndex();
  return index >= 0 && index < static_cast<int>(scope_.sections.size())
             ? scope_.sections[static_cast<std::size_t>(index)]
             : 0;
}

// Grid row 0 holds the headings, so row r maps to row_lines_[r - 1]. The headings and any row out
// of range give 0, which txtScore_KeyPress treats as no line.
int frmScores::LineOfRow(int row) const {
  return row >= 1 && row <= static_cast<int>(row_lines_.size())
             ? row_lines_[static_cast<std::size_t>(row - 1)]
             : 0;
}

// A multi-session event lists sessions 1 to Sessions; any other event lists only its own session.
void frmScores::FillSessions() {
  const EventRecord& event = program().store.Events(program().store.CurrentEvent());
  filling_ = true;
  cboSession_->clear();
  if (event.EventKind == kKindMultiSession) {
    for (int s = 1; s <= event.Sessions; ++s) cboSession_->addItem(QString::number(s));
  } else {
    cboSession_->addItem(QString::number(event.Session));
  }
  filling_ = false;
  // The session kept by ReturnClick comes back if it still exists, otherwise the first one.
  const int session = remembered_session_ < cboSession_->count() ? remembered_session_ : 0;
  // Going to -1 first makes currentIndexChanged fire even when the index is unchanged, so
  // SessionChosen always runs.
  cboSession_->setCurrentIndex(-1);
  cboSession_->setCurrentIndex(session);
}

void frmScores::SessionChosen(int index) {
  if (filling_ || index < 0) return;
  EventStore& store = program().store;
  // Session numbers start at 1, so the list position is index + 1.
  scope_ = SessionOf(store, ScopeOf(store, store.CurrentEvent()), index + 1);
  filling_ = true;
  cboSection_->clear();
  for (int section : scope_.sections)
    cboSection_->addItem(ToQString(store.Events(section).SectionName));
  filling_ = false;
  // The first time after opening the remembered section comes back; later the first.
  const int section = remembered_section_ < cboSection_->count() ? remembered_section_ : 0;
  remembered_section_ = 0;
  cboSection_->setCurrentIndex(-1);
  cboSection_->setCurrentIndex(section);
}

// Rebuilds the board list for the chosen section and keeps the board shown before when it lies in
// the new range. Example: board 12 with boards 10 to 18 picks row 2, which is board 12 again; any
// other board starts at the first one. A section with no boards sets board_ to 0.
void frmScores::SectionChosen(int index) {
  if (filling_ || index < 0) return;
  // What undo keeps belongs to the session and section it was typed in.
  ForgetUndo();
  const EventRecord& section = program().store.Events(CurrentSection());
  const int previous = board_;
  filling_ = true;
  lstBoard_->clear();
  for (int b = section.LowBoard; b <= section.HighBoard; ++b) lstBoard_->addItem(TwoWide(b));
  const int columns = BoardListColumns(section.LowBoard, section.HighBoard);
  SetListColumns(lstBoard_, columns);
  SetListColumns(lstMissing_, columns);
  filling_ = false;
  int row = 0;
  if (previous >= section.LowBoard && previous <= section.HighBoard) {
    row = previous - section.LowBoard;
  }
  if (lstBoard_->count() == 0) {
    board_ = 0;
    return;
  }
  // Passing through -1 makes BoardChosen run even when the row is unchanged.
  lstBoard_->setCurrentRow(-1);
  lstBoard_->setCurrentRow(row);
}

// Sets board_ from the section's first board plus the list position, clears last_ and redraws the
// board. It then puts the entry box on the first line whose stored score is kScoreNotEntered, or
// on row 1 when every line has a score.
void frmScores::BoardChosen(int index) {
  if (filling_ || index < 0) return;
  board_ = program().store.Events(CurrentSection()).LowBoard + index;
  last_ = LastEntry{};
  UpdateBoard(board_);
  if (row_lines_.empty()) return;
  int row = 1;
  const BoardsRecord& results = program().store.Boards(CurrentSection());
  for (int r = 1; r <= static_cast<int>(row_lines_.size()); ++r) {
    if (results.Result(board_, LineOfRow(r)).Score == kScoreNotEntered) {
      row = r;
      break;
    }
  }
  grdScores_->SetCurrent(row, kScoreColumn);
  grdScores_->setFocus();
  PlaceEntryBox();
}

void frmScores::SelectBoard(int board) {
  const int low = program().store.Events(CurrentSection()).LowBoard;
  // A board outside the section's list is ignored.
  if (board - low >= 0 && board - low < lstBoard_->count()) {
    lstBoard_->setCurrentRow(-1);
    lstBoard_->setCurrentRow(board - low);
  }
}

// Does nothing when no board is chosen. If the trap catches an error, scores stays default and
// ShowBoard still redraws the grid with no section points.
void frmScores::UpdateBoard(int board) {
  if (board <= 0) return;
  BoardScores scores;
  ErrorTrap(program().dialogs, {"UpdateBoard", OwnerKind::Form, "frmScores"}, [&] {
    scores = pontaro::UpdateBoard(program().store, scope_, CurrentSection(), board);
  });
  ShowBoard(scores);
}

// Fills the info cells and the missing list, then rebuilds the grid. Row 0 holds the headings for
// the scoring method, and each row after it one line, recorded in row_lines_. The section's
// position in the list, counted from 1, selects its points in scores. The current row is kept when
// it is still in range, otherwise row 1 is used.
void frmScores::ShowBoard(const BoardScores& scores) {
  SetCell(grdInfo_, 1, 0, std::to_string(board_));
  SetCell(grdInfo_, 1, 1, VulName(board_));
  FillMissing();

  const int section_event = CurrentSection();
  const int position = cboSection_->currentIndex() + 1;
  std::vector<LinePoints> points;
  if (position >= 1 && position <= static_cast<int>(scores.sections.size())) {
    points = scores.sections[static_cast<std::size_t>(position - 1)].points;
  }
  EventStore& store = program().store;
  const ScoringMethod method = scope_.method;
  const std::vector<ResultRow> rows = ResultRows(
      store.Events(section_event), store.Boards(section_event), store.Contracts(section_event),
      points, position, board_, chkNSOrder_->isChecked());

  const int current = grdScores_->currentRow();
  grdScores_->setRowCount(1 + static_cast<int>(rows.size()));
  const auto headings = ResultHeadings(method);
  for (int c = 0; c < kResultColumns; ++c) {
    SetCell(grdScores_, 0, c, headings[static_cast<std::size_t>(c)]);
  }
  row_lines_.clear();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    row_lines_.push_back(rows[static_cast<std::size_t>(r)].line);
    for (int c = 0; c < kResultColumns; ++c) {
      SetCell(grdScores_, r + 1, c,
              rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)]);
    }
  }
  if (current >= 1 && current <= static_cast<int>(rows.size())) {
    grdScores_->SetCurrent(current, kScoreColumn);
  } else if (!rows.empty()) {
    grdScores_->SetCurrent(1, kScoreColumn);
  }
  txtScore_->clear();
}

// Adds one entry per board in the same order as the board list, so both lists share the same
// columns.
void frmScores::FillMissing() {
  EventStore& store = program().store;
  const int section_event = CurrentSection();
  const EventRecord& section = store.Events(section_event);
  lstMissing_->clear();
  for (int b = section.LowBoard; b <= section.HighBoard; ++b) {
    const int missing = MissingScores(section, store.Boards(section_event), b);
    lstMissing_->addItem(ToQString(MissingText(missing)));
  }
}

// Does nothing when there are no rows. The max keeps the box off the heading row; the box is
// emptied, then opened over the Score cell.
void frmScores::PlaceEntryBox() {
  if (row_lines_.empty()) return;
  grdScores_->SetCurrent(std::max(grdScores_->currentRow(), 1), kScoreColumn);
  txtScore_->clear();
  grdScores_->FlexEditCell();
}

void frmScores::MoveToRow(int row) {
  grdScores_->SetCurrent(row, kScoreColumn);
  PlaceEntryBox();
}

// A FocusIn on the grid places the box and lets the event go on. In the box, Tab and Ctrl+Z are
// taken here, and Up and Down move a row through the grid. Enter and each printable key, turned
// into one ANSI character, go to txtScore_KeyPress. Returning true consumes the key.
bool frmScores::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grdScores_ && event->type() == QEvent::FocusIn) {
    PlaceEntryBox();
    return false;
  }
  if (watched != txtScore_ || event->type() != QEvent::KeyPress) {
    return ProgramScreen::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  // Tab would carry the box out of the Score column into the team numbers.
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return true;
  if (key->matches(QKeySequence::Undo)) {
    UndoClick();
    return true;
  }
  if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
    grdScores_->FlexKeyDown(key->key());
    PlaceEntryBox();
    return true;
  }
  char typed = 0;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    typed = kEnterKey;
  } else if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
    typed = ToAnsi(key->text().left(1)).front();
  }
  if (typed == 0) return false;  // editing keys work as in any box
  return txtScore_KeyPress(grdScores_->currentRow(), typed);
}

// With no board or no line, Enter is consumed and any other key is typed as usual. Otherwise
// TranslateScoreKey sees the box text, the key and the stored score. A key it leaves unchanged is
// typed by the box; a key it swaps for another character is inserted here; a finished entry goes
// to Enter.
bool frmScores::txtScore_KeyPress(int row, char key) {
  const int line = LineOfRow(row);
  if (board_ == 0 || line == 0) return key == kEnterKey;
  const int score = program().store.Boards(CurrentSection()).Result(board_, line).Score;
  const ScoreKey translated = TranslateScoreKey(ToAnsi(txtScore_->text()), key, score);
  if (!translated.enter) {
    if (translated.key == key) return false;  // typed into the box as it is
    txtScore_->insert(ToQString(std::string(1, translated.key)));
    return true;
  }
  Enter(row, translated.text);
  return true;
}

// Does nothing more if ErrorTrap caught an error. Otherwise it updates the undo button, the status
// line and the grid, the weighted box and any notice. It then does one of three things: selects
// another board, refuses with a message, or moves on. Moving on wraps: with 6 rows, an entry on
// row 6 goes next to row 1.
void frmScores::Enter(int row, const std::string& text) {
  const ScorePosition at{CurrentSection(), board_, LineOfRow(row)};
  ScoreEntryOutcome outcome;
  const bool ran =
      ErrorTrap(program().dialogs, {"txtScore_KeyPress", OwnerKind::Form, "frmScores"}, [&] {
        outcome = ApplyUndoableScoreEntry(program(), scope_, at, text, Options(), last_,
                                          WeightedBox(), undo_);
      });
  if (!ran) return;
  cmdUndo_->setEnabled(undo_.has_value());
  const std::string status = ScoreEntryStatus(outcome, row);
  if (!status.empty()) sbrStatus_->showMessage(ToQString(status));
  if (outcome.board_scores) {
    ShowBoard(*outcome.board_scores);
  } else if (outcome.teams_swapped) {
    UpdateBoard(board_);
  }
  if (outcome.weighted_rows) ShowWeighted(*outcome.weighted_rows);
  if (!outcome.notice.empty()) program().dialogs.Message(outcome.notice);
  if (outcome.select_board != 0) {
    // The chosen board places the row itself: its first line still without a result.
    SelectBoard(outcome.select_board);
    return;
  }
  if (!outcome.message.empty()) {
    Refuse(outcome.message);
    return;
  }
  if (outcome.next_row) {
    const int next = grdScores_->currentRow() + 1;
    MoveToRow(next > static_cast<int>(row_lines_.size()) ? 1 : next);
  } else {
    PlaceEntryBox();
  }
}

// Beeps, shows the message, empties the box and puts focus back so the entry can be typed again.
void frmScores::Refuse(const std::string& message) {
  if (beep_) beep_();
  program().dialogs.Message(message);
  txtScore_->clear();
  txtScore_->setFocus();
}

// Falls back to row 1 when the line is not shown.
int frmScores::RowOfLine(int line) const {
  const auto found = std::find(row_lines_.begin(), row_lines_.end(), line);
  return found != row_lines_.end() ? static_cast<int>(found - row_lines_.begin()) + 1 : 1;
}

void frmScores::ForgetUndo() {
  undo_.reset();
  cmdUndo_->setEnabled(false);
}

// The kept entry is moved out and cleared before the undo runs, so each entry can be undone once.
// The grid is then redrawn from the restored scores and the cursor returns to that entry's row.
void frmScores::UndoClick() {
  if (!undo_) return;
  const EntryUndo undo = std::move(*undo_);
  ForgetUndo();
  // Auto Next Board may have moved on: the board the entry went to is shown again.
  if (undo.at.board != board_) SelectBoard(undo.at.board);
  BoardScores scores;
  const bool undone = ErrorTrap(program().dialogs, {"cmdUndo_Click", OwnerKind::Form, "frmScores"},
                                [&] { scores = UndoScoreEntry(program().store, undo, last_); });
  if (!undone) return;
  ShowBoard(scores);
  const int row = RowOfLine(undo.at.line);
  sbrStatus_->showMessage(QStringLiteral("Undone: line %1 is as it was").arg(row));
  MoveToRow(row);
}

// A snapshot of the check boxes, passed to each entry and saved by ReturnClick.
ScoreEntryOptions frmScores::Options() const {
  ScoreEntryOptions options;
  options.auto_next_board = chkAutoBoard_->isChecked();
  options.prompt = chkPrompt_->isChecked();
  options.omit_last_zero = chkOmitZero_->isChecked();
  options.omit_vul_check = chkOmitVul_->isChecked();
  options.ns_order = chkNSOrder_->isChecked();
  options.us_style = chkUSStyle_->isChecked();
  return options;
}

void frmScores::ShowOptions(const ScoreEntryOptions& options) {
  chkAutoBoard_->setChecked(options.auto_next_board);
  chkPrompt_->setChecked(options.prompt);
  chkOmitZero_->setChecked(options.omit_last_zero);
  chkOmitVul_->setChecked(options.omit_vul_check);
  chkNSOrder_->setChecked(options.ns_order);
  chkUSStyle_->setChecked(options.us_style);
}

// Reads each weighted row as shown; a combo with nothing chosen gives an empty text.
WeightedRows frmScores::WeightedBox() const {
  WeightedRows rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].percent = ToAnsi(cboPercent_[i]->currentText());
    rows[i].score = ToAnsi(txtWeighted_[i]->text());
    rows[i].side = ToAnsi(cboSide_[i]->currentText());
  }
  return rows;
}

void frmScores::ShowWeighted(const WeightedRows& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // findText gives -1 for a value not in the list, which leaves the combo with nothing chosen.
    cboPercent_[i]->setCurrentIndex(cboPercent_[i]->findText(ToQString(rows[i].percent)));
    txtWeighted_[i]->setText(ToQString(rows[i].score));
    cboSide_[i]->setCurrentIndex(cboSide_[i]->findText(ToQString(rows[i].side)));
  }
}

// ShowBoard reads chkNSOrder_, so redrawing lists the teams in the new order.
void frmScores::OrderClicked() {
  lblOrder_->setText(chkNSOrder_->isChecked() ? QStringLiteral("Teams listed in NS Order")
                                              : QStringLiteral("Teams listed in Play Order"));
  UpdateBoard(board_);
  PlaceEntryBox();
}

// Made on first use and reused after that.
void frmScores::HelpClick() {
  if (help_ == nullptr) help_ = new frmScoreTable(program());
  help_->Open();
}

// Example: session "1", section "A", board 7 gives "Session 1 Section A Board 7".
std::string frmScores::PrintSubtitle() const {
  return "Session " + ToAnsi(cboSession_->currentText()) + " Section " +
         ToAnsi(cboSection_->currentText()) + " Board " + std::to_string(board_);
}

// After the subtitle, copies every grid row, the headings included, as cell text.
GridModel frmScores::BoardGrid() const {
  GridModel grid = MakeGrid(kResultColumns);
  grid.alignments.assign(kResultColumns, GridAlign::Centre);
  // The subtitle runs across the whole width above the headings.
  grid.AddRow(std::vector<std::string>(kResultColumns, PrintSubtitle()), true);
  for (int r = 0; r < grdScores_->rowCount(); ++r) {
    std::vector<std::string> texts;
    for (int c = 0; c < kResultColumns; ++c) texts.push_back(CellText(grdScores_, r, c));
    grid.AddRow(texts);
  }
  return grid;
}

// Does nothing without a board. A new printer is made for each print, so choices made in the
// dialog are not kept.
void frmScores::PrintClick() {
  if (board_ == 0) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("Board"));
  if (dialog.exec() != QDialog::Accepted) return;
  GridPrintOptions options;
  options.title = "Board";
  options.page_numbers = true;
  PrintGrid(printer, BoardGrid(), options);
}

// Only a Yes answer clears. The entry box is placed again whether or not the clear ran.
void frmScores::ClearClick() {
  if (board_ == 0) return;
  if (program().dialogs.AskTitled("Quit", kClearScoresQuestion, true) != Answer::Yes) return;
  BoardScores scores;
  const bool cleared = ErrorTrap(
      program().dialogs, {"cmdClearScores_click", OwnerKind::Form, "frmScores"},
      [&] { scores = ClearBoardScores(program().store, scope_, CurrentSection(), board_); });
  if (cleared) {
    // Putting back the records from before the last entry would bring the board back too.
    ForgetUndo();
    ShowBoard(scores);
  }
  PlaceEntryBox();
}

// Saves the options and keeps the list positions for the next Open, with -1 stored as 0. It closes
// the help window and this screen, then emits returned.
void frmScores::ReturnClick() {
  WriteScoreEntryOptions(program().settings, Options());
  remembered_session_ = std::max(cboSession_->currentIndex(), 0);
  remembered_section_ = std::max(cboSection_->currentIndex(), 0);
  if (help_ != nullptr) help_->close();
  CloseWithoutAsking();
  emit returned();
}

}  // namespace pontaro
