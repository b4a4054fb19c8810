/*
 * Runs the "Enter Names" screen, where player names are typed or picked into a grid of teams for
 * each section of the current event. Open backs up the event, builds a NameLookup and fills the
 * session and player lists. SessionChosen then lists the sections, and SectionChosen loads a
 * section into grid_, the model that the table only mirrors. Each move to another session or
 * section, and OK, passes through LeaveSection, which commits the open cell, checks the names and
 * stores them. A failed check puts the combo back. The filling_ flag silences the change handlers
 * while code sets widgets, and loaded_ marks a grid_ that still needs storing.
 */
#include "ui/names/frm_names.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/current_event.h"
#include "base/name_text.h"
#include "base/text.h"
#include "members/member_codes.h"
#include "members/member_file.h"
#include "members/mp_rank_codes.h"
#include "names/kestrel_fours.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "setup/links.h"
#include "store/component_list.h"
#include "ui/editable_grid.h"
#include "ui/letter_buttons.h"
#include "ui/names/frm_members_update.h"
#include "ui/reports/grid_window.h"

namespace pontaro {

namespace {

const ErrorSite kNamesSite{"frmNames", OwnerKind::Form, "frmNames"};

// One leading block of columns up to kNamesFirstPlayerColumn, then one column per seat.
constexpr int kColumns = kNamesFirstPlayerColumn + kSeatsPerRow;
// Files this large open the player list on one letter.
constexpr int kFilteredList = 40000;

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Twips of the original layout to pixels.
int Pixels(int twips) {
  // Integer division: 400 twips gives 26 pixels and 1710 gives 114.
  return twips / 15;
}

// Puts a caption and an empty value label on one grid row and returns the value label for later
// filling. When caption_label is given it receives the caption, so its text can be set later, as
// Open does for the national-number caption.
QLabel* AddDetail(QGridLayout* grid, int row, const QString& caption, const char* name,
                  QWidget* parent, QLabel** caption_label = nullptr) {
  auto* label = new QLabel(caption, parent);
  grid->addWidget(label, row, 0);
  if (caption_label != nullptr) *caption_label = label;
  auto* value = new QLabel(parent);
  value->setObjectName(QString::fromLatin1(name));
  value->setMinimumWidth(140);
  grid->addWidget(value, row, 1);
  return value;
}

QString HandicapText(float handicap) {
  // The default number format gives the shortest form, e.g. 12.5 gives "12.5" and 12.0 gives "12".
  return QString::number(static_cast<double>(handicap));
}

}  // namespace

frmNames::frmNames(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmNames"), parent) {
  setWindowTitle(QStringLiteral("Enter Names"));
  // search_ wraps the update dialog with this screen as parent, for AddVisitors and
  // UpdateCellPlayer to call for each player they look up.
  search_ = [this](int id, bool& stop_all) {
    return UpdatePlayer(this->program(), id, stop_all, this);
  };

  auto* layout = new QVBoxLayout(this);
  lblTitle_ = new QLabel(this);
  lblTitle_->setObjectName(QStringLiteral("lblTitle"));
  layout->addWidget(lblTitle_);

  auto* choices = new QHBoxLayout;
  layout->addLayout(choices);
  choices->addWidget(new QLabel(QStringLiteral("Session"), this));
  cboSession_ = new QComboBox(this);
  cboSession_->setObjectName(QStringLiteral("cboSession"));
  choices->addWidget(cboSession_);
  choices->addWidget(new QLabel(QStringLiteral("Section"), this));
  cboSection_ = new QComboBox(this);
  cboSection_->setObjectName(QStringLiteral("cboSection"));
  cboSection_->setMinimumWidth(120);
  choices->addWidget(cboSection_);
  choices->addWidget(new QLabel(QStringLiteral("Max Players per Team"), this));
  cboMaxPlayers_ = new QComboBox(this);
  cboMaxPlayers_->setObjectName(QStringLiteral("cboMaxPlayers"));
  // The items run from 4 up to kMaxPlayers, so an item's index is its player count minus 4;
  // SectionChosen and MaxPlayersChosen convert with that offset.
  for (int n = 4; n <= kMaxPlayers; ++n) cboMaxPlayers_->addItem(QString::number(n));
  choices->addWidget(cboMaxPlayers_);
  chkTeamNames_ = new QCheckBox(QStringLiteral("Enable Team Names"), this);
  chkTeamNames_->setObjectName(QStringLiteral("chkTeamNames"));
  choices->addWidget(chkTeamNames_);
  lblPIDCheck_ = new QLabel(this);
  lblPIDCheck_->setObjectName(QStringLiteral("lblPIDCheck"));
  choices->addWidget(lblPIDCheck_);
  choices->addStretch();

  auto* middle = new QHBoxLayout;
  layout->addLayout(middle, 1);
  grdNames_ = new EditableGrid(1, kColumns, 1, 1, this);
  grdNames_->setObjectName(QStringLiteral("grdNames"));
  middle->addWidget(grdNames_, 3);

  // The player list and its letters, under them the details of the current cell, the legend
  // and the partner box: the grid keeps the rest of the width.
  auto* side = new QVBoxLayout;
  middle->addLayout(side, 2);
  lstPlayers_ = new QTableWidget(0, 3, this);
  lstPlayers_->setObjectName(QStringLiteral("lstPlayers"));
  lstPlayers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstPlayers_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstPlayers_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstPlayers_->verticalHeader()->hide();
  side->addWidget(lstPlayers_, 1);
  // Each letter button refills the player list with the surnames that start with that letter.
  side->addLayout(AddLetterButtons(*this, 9, [this](char letter) { FillPlayerList(letter); }));
  auto* details_box = new QGroupBox(this);
  auto* details = new QGridLayout(details_box);
  lblName_ = AddDetail(details, 0, QStringLiteral("Name"), "lblName", this);
  lblClubId_ = AddDetail(details, 1, QStringLiteral("Club Id"), "lblClubId", this);
  // The caption starts empty; Open sets it to the organisation's name followed by " No".
  lblNBONo_ = AddDetail(details, 2, QString(), "lblNBONo", this, &lblNBOCaption_);
  lblCounty_ = AddDetail(details, 3, QStringLiteral("County"), "lblCounty", this);
  lblMPRank_ = AddDetail(details, 4, QStringLiteral("MPRank"), "lblMPRank", this);
  lblGrade_ = AddDetail(details, 5, QStringLiteral("Grade"), "lblGrade", this);
  lblStrat_ = AddDetail(details, 6, QStringLiteral("Strat Level"), "lblStrat", this);
  lblHandicap_ = AddDetail(details, 7, QStringLiteral("Handicap"), "lblHandicap", this);
  side->addWidget(details_box);
  auto* visitor = new QLabel(QStringLiteral("Visitor"), this);
  visitor->setObjectName(QStringLiteral("lblVisitor"));
  visitor->setStyleSheet(QStringLiteral("background-color: yellow"));
  auto* non_member = new QLabel(QStringLiteral("Club NonMember"), this);
  non_member->setObjectName(QStringLiteral("lblNonMember"));
  non_member->setStyleSheet(QStringLiteral("background-color: cyan"));
  auto* legend = new QHBoxLayout;
  legend->addWidget(visitor);
  legend->addWidget(non_member);
  side->addLayout(legend);
  auto* partner_box = new QGroupBox(QStringLiteral("Partner (click to set)"), this);
  auto* partner_layout = new QVBoxLayout(partner_box);
  cmdPartner_ = AddButton(partner_layout, "cmdPartner", QString());
  side->addWidget(partner_box);

  auto* options = new QHBoxLayout;
  layout->addLayout(options);
  chkConvertPC_ = new QCheckBox(QStringLiteral("Proper Case"), this);
  chkConvertPC_->setObjectName(QStringLiteral("chkConvertPC"));
  chkAZOrder_ = new QCheckBox(QStringLiteral("A-Z order"), this);
  chkAZOrder_->setObjectName(QStringLiteral("chkAZOrder"));
  chkRound1Lineup_ = new QCheckBox(QStringLiteral("In Start Table Order"), this);
  chkRound1Lineup_->setObjectName(QStringLiteral("chkRound1Lineup"));
  // Hidden, but its state is still loaded in Open and saved through ShownOptions.
  chkRound1Lineup_->hide();
  options->addWidget(chkConvertPC_);
  options->addWidget(chkAZOrder_);
  options->addWidget(chkRound1Lineup_);
  options->addStretch();

  // Two rows: the actions, then the way on and out.
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  QPushButton* add =
      AddButton(buttons, "cmdAddVisitors", QStringLiteral("Add Visitors to PlayerDB"));
  QPushButton* update = AddButton(buttons, "cmdUpdateTAVDetails", QStringLiteral("Update Player"));
  QPushButton* team_names = AddButton(buttons, "cmdSetTeamNames", QStringLiteral("Set Team Names"));
  QPushButton* clear = AddButton(buttons, "cmdClearNames", QStringLiteral("Clear Names"));
  QPushButton* print = AddButton(buttons, "cmdPrintNames", QStringLiteral("Print Names"));
  QPushButton* import = AddButton(buttons, "cmdImportNames", QStringLiteral("Import Names (CSV)"));
  cmdKF4_ = AddButton(buttons, "cmdKF4", QStringLiteral("Kestrel Fours"));
  // Open shows this button only when ShowsKestrelFours allows it for the event.
  cmdKF4_->hide();
  buttons->addStretch();
  auto* leave = new QHBoxLayout;
  layout->addLayout(leave);
  QPushButton* database = AddButton(leave, "cmdPlayerDatabase", QStringLiteral("Player Database"));
  leave->addStretch();
  QPushButton* cancel = AddButton(leave, "cmdCancel", QStringLiteral("Cancel"));
  QPushButton* ok = AddButton(leave, "cmdOK", QStringLiteral("OK"));

  // The "Edit" pop-up menu of the grid, through the clipboard.
  grdNames_->AddEditMenu(
      [this](int row, int column, const std::string& text) { SetCellText(row, column, text); });

  // Both the grid and its edit box are filtered, so eventFilter sees the keys whether or not a
  // cell is being edited.
  grdNames_->installEventFilter(this);
  grdNames_->EditBox()->installEventFilter(this);
  connect(grdNames_, &EditableGrid::cellTyped, this, &frmNames::CellTyped);
  connect(grdNames_, &QTableWidget::currentCellChanged, this, &frmNames::CurrentCellChanged);
  connect(lstPlayers_, &QTableWidget::cellClicked, this,
          [this](int row, int) { PlayerListClicked(row); });
  // Sorting is done by hand on each header click, because FillPlayerList turns the table's sorting
  // off. Each item keeps its listed_ index in UserRole, so a click still finds the right player
  // after any sort.
  connect(lstPlayers_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    const Qt::SortOrder order = lstPlayers_->horizontalHeader()->sortIndicatorOrder();
    lstPlayers_->sortItems(column, order);
  });
  connect(cmdPartner_, &QPushButton::clicked, this, &frmNames::PartnerClicked);
  // The guard matters because Open, SessionChosen and SectionChosen set these widgets themselves.
  // Without it, each such set would run LeaveSection again and reload the grid.
  connect(cboSession_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) SessionChosen();
  });
  connect(cboSection_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) SectionChosen();
  });
  connect(cboMaxPlayers_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) MaxPlayersChosen();
  });
  connect(chkTeamNames_, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) TeamNamesToggled(on);
  });
  connect(add, &QPushButton::clicked, this, &frmNames::AddVisitorsClick);
  connect(update, &QPushButton::clicked, this, &frmNames::UpdatePlayerClick);
  connect(team_names, &QPushButton::clicked, this, &frmNames::SetTeamNamesClick);
  connect(clear, &QPushButton::clicked, this, &frmNames::ClearNamesClick);
  connect(print, &QPushButton::clicked, this, &frmNames::PrintNamesClick);
  connect(import, &QPushButton::clicked, this, &frmNames::ImportClick);
  connect(cmdKF4_, &QPushButton::clicked, this, &frmNames::KestrelFoursClick);
  connect(database, &QPushButton::clicked, this, &frmNames::playerDatabaseRequested);
  connect(cancel, &QPushButton::clicked, this, &frmNames::CancelClick);
  connect(ok, &QPushButton::clicked, this, &frmNames::OkClick);
  // Room for the player list beside the grid on a laptop; opening shrinks it to a smaller screen.
  resize(1240, 700);
}

void frmNames::Open() {
  EventStore& store = program().store;
  const int current = store.CurrentEvent();
  lblTitle_->setText(ToQString(program().window_title));
  // The event is backed up on opening; CancelClick later reloads it with LoadEvent, and OkClick
  // backs it up again.
  ErrorTrap(program().dialogs, kNamesSite, [&] { store.BackupEvent(current); });
  lookup_ = std::make_unique<NameLookup>(program());
  const NamesOptions& options = lookup_->Options();
  // loaded_ is false here, so the LeaveSection run by SessionChosen below has nothing to store
  // before a section is loaded.
  filling_ = true;
  loaded_ = false;
  chkConvertPC_->setChecked(options.proper_case);
  chkAZOrder_->setChecked(options.az_order);
  chkRound1Lineup_->setChecked(options.round1_lineup);
  lblPIDCheck_->setText(options.nbo_input ? QStringLiteral("PID Check Disabled")
                                          : QStringLiteral("PID Check Enabled"));
  lblNBOCaption_->setText(ToQString(program().nbo + " No"));
  lstPlayers_->setHorizontalHeaderLabels(
      {QStringLiteral("Forename"), QStringLiteral("Surname"), ToQString(program().nbo + "No")});
  const EventRecord& event = store.Events(current);
  cmdKF4_->setVisible(ShowsKestrelFours(program().settings, event));
  cboSession_->clear();
  // Only a multi-session event lists more than one session, and a Sessions value below 1 still
  // gives a single entry "1".
  const int sessions = event.EventKind == kKindMultiSession ? std::max<int>(event.Sessions, 1) : 1;
  for (int s = 1; s <= sessions; ++s) cboSession_->addItem(QString::number(s));
  cboSession_->setCurrentIndex(0);
  filling_ = false;
  // A members file with more than 40000 records lists only the surnames starting with 'A';
  // otherwise letter 0 lists every live member.
  FillPlayerList(MemberRecordCount(program().paths.members_file) > kFilteredList ? 'A' : 0);
  SessionChosen();
}

int frmNames::Session() const {
  // An empty combo (index -1) still counts as session 1.
  return std::max(1, cboSession_->currentIndex() + 1);
}

// Names of later sessions come along the links from session 1.
bool frmNames::ReadOnly() const {
  return session_ > 1;
}

NamesOptions frmNames::ShownOptions() const {
  // The loaded options are copied first, so fields this screen does not show keep their values
  // when saved.
  NamesOptions options = lookup_->Options();
  options.proper_case = chkConvertPC_->isChecked();
  options.az_order = chkAZOrder_->isChecked();
  options.round1_lineup = chkRound1Lineup_->isChecked();
  return options;
}

bool frmNames::LeaveSection() {
  if (!loaded_) return true;
  // A visible edit box may hold typing that has not been decoded yet. It is committed first so it
  // is not lost when the section is stored.
  if (grdNames_->EditBox()->isVisible()) {
    CommitCell(grdNames_->currentRow(), grdNames_->currentColumn());
    grdNames_->EditBox()->hide();
  }
  // Later sessions are read-only and are not checked. A failed check returns false, so the caller
  // keeps the current section shown.
  if (!ReadOnly() && (ControlCharacterInNames(grid_, program().dialogs) ||
                      DuplicateName(grid_, program().dialogs))) {
    return false;
  }
  StoreShownNames();
  return true;
}

void frmNames::StoreShownNames() {
  // Nothing is stored before a section is loaded, in a read-only later session, or while section_
  // is still 0.
  if (!loaded_ || ReadOnly() || section_ == 0) return;
  ErrorTrap(program().dialogs, kNamesSite, [&] {
    EventStore& store = program().store;
    StoreSectionNames(program(), *lookup_, grid_, section_);
    const int current = store.CurrentEvent();
    const EventRecord& event = store.Events(current);
    // Storing session 1 of a linked multi-session event also sets the names of its other sessions,
    // which those sessions then show read-only.
    if (event.EventKind == kKindMultiSession && session_ == 1 && Linked(store, current)) {
      SetMultiSessionNames(store, current);
    }
  });
}

void frmNames::SessionChosen() {
  if (!LeaveSection()) {
    // After a failed check the combo returns to the session still shown; filling_ keeps that
    // change from entering SessionChosen again.
    filling_ = true;
    cboSession_->setCurrentIndex(session_ - 1);
    filling_ = false;
    return;
  }
  EventStore& store = program().store;
  const int current = store.CurrentEvent();
  session_ = Session();
  const EventRecord& event = store.Events(current);
  // A control event offers this session's component events as its sections; any other event is its
  // own single section.
  sections_ = event.IsControlEvent() ? SessionComponents(store, current, session_)
                                     : std::vector<int>{current};
  filling_ = true;
  cboSection_->clear();
  for (const int section : sections_) {
    cboSection_->addItem(ToQString(Trim(store.Events(section).SectionName)));
  }
  cboSection_->setCurrentIndex(0);
  filling_ = false;
  loaded_ = false;  // the shown section was stored above
  SectionChosen();
}

void frmNames::SectionChosen() {
  if (!LeaveSection()) {
    filling_ = true;
    const auto at = std::find(sections_.begin(), sections_.end(), section_);
    cboSection_->setCurrentIndex(static_cast<int>(at - sections_.begin()));
    filling_ = false;
    return;
  }
  const int index = cboSection_->currentIndex();
  // With no sections listed, the grid keeps whatever it showed before.
  if (index < 0 || index >= static_cast<int>(sections_.size())) return;
  section_ = sections_[static_cast<std::size_t>(index)];
  const EventRecord& section = program().store.Events(section_);
  grid_ = FillNamesGrid(*lookup_, section);
  filling_ = true;
  // For example, a grid with 6 players per team selects index 2.
  cboMaxPlayers_->setCurrentIndex(grid_.max_players - 4);
  chkTeamNames_->setChecked(section.UseTeamNames != 0);
  filling_ = false;
  loaded_ = true;
  BuildGrid();
}

void frmNames::BuildGrid() {
  filling_ = true;
  grdNames_->EditBox()->hide();
  const int per_team = grid_.RowsPerTeam();
  // Row 0 holds the headings, plus RowsPerTeam rows for each team; for example, 10 teams of 2 rows
  // each give 21 rows.
  const int rows = 1 + static_cast<int>(grid_.teams.size()) * per_team;
  grdNames_->setRowCount(rows);
  static const char* const kHeadings[] = {"No", "TEAMNAME", "N", "S", "E", "W"};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      // Items are made only where missing, so a rebuild reuses the existing items and ShowCell
      // rewrites their text and colour.
      if (grdNames_->item(r, c) == nullptr) grdNames_->setItem(r, c, new QTableWidgetItem);
    }
  }
  for (int c = 0; c < kColumns; ++c) {
    QTableWidgetItem* heading = grdNames_->item(0, c);
    heading->setText(QString::fromLatin1(kHeadings[c]));
    heading->setTextAlignment(Qt::AlignCenter);
    heading->setBackground(palette().button());
    // The number column is 26 pixels wide and every other column 114.
    grdNames_->setColumnWidth(c, Pixels(c == 0 ? 400 : 1710));
  }
  // A name typed must be seen in its column: the grid never hides one.
  grdNames_->setMinimumWidth(grdNames_->AllColumnsWidth());
  for (int r = 1; r < rows; ++r) {
    for (int c = 0; c < kColumns; ++c) ShowCell(r, c);
  }
  filling_ = false;
  // The current cell starts at the first team's first player column, or on the heading row when
  // there are no teams. The explicit ShowDetails covers a current cell that did not change,
  // because that case emits no currentCellChanged.
  grdNames_->SetCurrent(rows > 1 ? 1 : 0, kNamesFirstPlayerColumn);
  ShowDetails(grdNames_->currentRow(), grdNames_->currentColumn());
}

// Nothing is editable in a later session or outside a team. A team-name cell is editable only
// while "Enable Team Names" is checked, and a player cell only when it has a seat position.
bool frmNames::Editable(int row, int column) const {
  if (ReadOnly()) return false;
  const NamesCellPlace place = PlaceOfCell(grid_, row, column);
  if (place.team == 0) return false;
  if (place.team_name) return chkTeamNames_->isChecked();
  return place.position > 0;
}

// A cell as the grid model holds it, coloured.
void frmNames::ShowCell(int row, int column) {
  QTableWidgetItem* cell = grdNames_->item(row, column);
  if (cell == nullptr) return;
  const NamesCellPlace place = PlaceOfCell(grid_, row, column);
  QString text;
  if (place.team != 0) {
    const TeamNames& team = grid_.Team(place.team);
    // The team number appears only in column 0 of the team's first row.
    if (column == 0 && row == RowOfPlayer(grid_, place.team, 0)) {
      text = QString::number(place.team);
      cell->setTextAlignment(Qt::AlignCenter);
    } else if (place.team_name) {
      text = ToQString(team.name);
    } else if (place.position > 0) {
      text = ToQString(team.cells[static_cast<std::size_t>(place.position - 1)]);
    }
  }
  cell->setText(text);
  // Player cells take their name colour. Other cells are white when editable and button-coloured
  // when not, so the team-name column greys out while team names are off.
  if (place.position > 0) {
    ColourCell(row, column);
  } else {
    cell->setBackground(Editable(row, column) ? QBrush(Qt::white) : palette().button());
  }
}

void frmNames::ColourCell(int row, int column) {
  const NamesCellPlace place = PlaceOfCell(grid_, row, column);
  QTableWidgetItem* cell = grdNames_->item(row, column);
  if (place.position == 0 || cell == nullptr || !lookup_) return;
  NameColour colour = NameColour::Plain;
  const TeamNames& team = grid_.Team(place.team);
  // A blank cell stays white without a lookup.
  if (!Trim(team.cells[static_cast<std::size_t>(place.position - 1)]).empty()) {
    ErrorTrap(program().dialogs, kNamesSite,
              [&] { colour = ColourOf(*lookup_, CellEntry(*lookup_, team, place.position)); });
  }
  // The colours match the legend beside the grid: yellow for a visitor and cyan for a club
  // non-member.
  cell->setBackground(colour == NameColour::Visitor     ? QBrush(Qt::yellow)
                      : colour == NameColour::NonMember ? QBrush(Qt::cyan)
                                                        : QBrush(Qt::white));
}

void frmNames::ShowDetails(int row, int column) {
  for (QLabel* label : {lblName_, lblClubId_, lblNBONo_, lblCounty_, lblMPRank_, lblGrade_,
                        lblStrat_, lblHandicap_}) {
    label->clear();
  }
  const NamesCellPlace place = PlaceOfCell(grid_, row, column);
  if (place.position == 0 || !lookup_) return;
  const TeamNames& team = grid_.Team(place.team);
  if (Trim(team.cells[static_cast<std::size_t>(place.position - 1)]).empty()) return;
  ErrorTrap(program().dialogs, kNamesSite, [&] {
    const MemberRecord player = lookup_->GetNameDetails(CellEntry(*lookup_, team, place.position));
    lblName_->setText(ToQString(Trim(player.FirstName + " " + player.Surname)));
    lblNBONo_->setText(ToQString(player.NBONumber));
    // PlayerID 0 means the name is not in the database, so only the name and national number are
    // shown.
    if (player.PlayerID == 0) return;
    lblClubId_->setText(QString::number(player.PlayerID));
    lblCounty_->setText(ToQString(player.County));
    lblMPRank_->setText(ToQString(MasterPointLevel(program().codes, program().nbo, player.MPRank)));
    lblGrade_->setText(ToQString(GradeBand(player.Grade)));
    lblStrat_->setText(ToQString(player.StratLevel));
    lblHandicap_->setText(HandicapText(player.Handicap));
  });
}

void frmNames::CellTyped(int row, int column, const QString& text) {
  if (filling_) return;
  const NamesCellPlace place = PlaceOfCell(grid_, row, column);
  if (place.team == 0) return;
  // A player cell's typing is decoded when the cell is left (CommitCell).
  if (place.team_name) grid_.Team(place.team).name = ToAnsi(text);
}

void frmNames::CommitCell(int row, int column) {
  const NamesCellPlace place = PlaceOfCell(grid_, row, column);
  if (place.position == 0 || !Editable(row, column)) return;
  const std::string typed = ToAnsi(grdNames_->EditBox()->text());
  TeamNames& team = grid_.Team(place.team);
  const auto at = static_cast<std::size_t>(place.position - 1);
  // Leaving a cell untouched keeps what it stands for.
  if (typed == ToAnsi(ToQString(team.cells[at]))) return;
  ErrorTrap(program().dialogs, kNamesSite, [&] {
    const DecodedName decoded = lookup_->DecodeName(typed, chkConvertPC_->isChecked(), true);
    // The decoded name replaces the cell text. The stored id changes only when decoding produces
    // one, so an unknown name keeps the id that was there before.
    team.cells[at] = decoded.name;
    if (!decoded.id.empty()) team.stored[at] = decoded.id;
  });
  // filling_ makes CellTyped ignore any typing signal raised while ShowCell rewrites the cell.
  filling_ = true;
  ShowCell(row, column);
  filling_ = false;
}

void frmNames::FollowWithBox() {
  const QTableWidgetItem* cell = grdNames_->currentItem();
  grdNames_->EditBox()->setText(cell != nullptr ? cell->text() : QString());
  grdNames_->FlexEditCell();
  // The cursor is put at the end, so further typing appends to the shown text.
  grdNames_->EditBox()->setCursorPosition(static_cast<int>(grdNames_->EditBox()->text().size()));
}

void frmNames::MoveToNext() {
  const auto [row, column] =
      NextNamesCell(grdNames_->rowCount(), grdNames_->currentRow(), grdNames_->currentColumn());
  grdNames_->SetCurrent(row, column);
}

bool frmNames::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return ProgramScreen::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const int row = grdNames_->currentRow();
  const int column = grdNames_->currentColumn();
  if (watched == grdNames_->EditBox()) {
    if (IsEnter(key->key())) {
      // Enter commits the cell and moves on. Editing continues in the next cell only if that cell
      // is editable; otherwise the box hides and focus returns to the grid. Returning true
      // consumes the key.
      CommitCell(row, column);
      MoveToNext();
      if (Editable(grdNames_->currentRow(), grdNames_->currentColumn())) {
        FollowWithBox();
      } else {
        grdNames_->EditBox()->hide();
        grdNames_->setFocus();
      }
      return true;
    }
    // Up and Down move on through the shared grid editing once the cell is decoded.
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) CommitCell(row, column);
    return false;
  }
  if (watched == grdNames_) {
    if (IsEnter(key->key())) {
      MoveToNext();
      return true;
    }
    // A printable key without Ctrl or Alt counts as typing. Typing, F2 and Backspace are swallowed
    // on a cell that is not editable, so the grid's own editing never opens there, while shortcuts
    // still pass on.
    const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if ((typing || key->key() == Qt::Key_F2 || key->key() == Qt::Key_Backspace) &&
        !Editable(row, column)) {
      return true;
    }
  }
  return ProgramScreen::eventFilter(watched, event);
}

void frmNames::CurrentCellChanged(int row, int column, int previous_row, int previous_column) {
  if (filling_) return;
  // The previous cell is recoloured because its name may just have been committed.
  ColourCell(previous_row, previous_column);
  ColourCell(row, column);
  ShowDetails(row, column);
}

void frmNames::SetCellText(int row, int column, const std::string& text) {
  // Used by the Edit menu. The text is stored as given, without DecodeName, unlike typing that is
  // committed.
  if (!Editable(row, column)) return;
  const NamesCellPlace place = PlaceOfCell(grid_, row, column);
  TeamNames& team = grid_.Team(place.team);
  if (place.team_name) {
    team.name = text;
  } else {
    team.cells[static_cast<std::size_t>(place.position - 1)] = text;
  }
  ShowCell(row, column);
}

void frmNames::FillPlayerList(char letter) {
  listed_.clear();
  ErrorTrap(program().dialogs, kNamesSite, [&] {
    for (MemberRecord& player : LiveMembers(program().paths.members_file)) {
      const std::string surname = Trim(player.Surname);
      // Only the upper-cased first letter of the trimmed surname is compared. Blank surnames
      // appear only in the unfiltered list (letter 0).
      if (letter != 0 && (surname.empty() || AnsiUpper(surname.substr(0, 1))[0] != letter)) {
        continue;
      }
      listed_.push_back(std::move(player));
    }
  });
  // stable_sort keeps the file order among surnames that compare equal regardless of case.
  std::stable_sort(listed_.begin(), listed_.end(),
                   [](const MemberRecord& a, const MemberRecord& b) {
                     return AnsiUpper(Trim(a.Surname)) < AnsiUpper(Trim(b.Surname));
                   });
  // Repainting and sorting are off while rows are filled, so items are not painted or re-sorted
  // one at a time.
  lstPlayers_->setUpdatesEnabled(false);
  lstPlayers_->setSortingEnabled(false);
  lstPlayers_->setRowCount(static_cast<int>(listed_.size()));
  for (int r = 0; r < static_cast<int>(listed_.size()); ++r) {
    const MemberRecord& player = listed_[static_cast<std::size_t>(r)];
    const std::string texts[] = {Trim(player.FirstName), Trim(player.Surname),
                                 Trim(player.NBONumber)};
    for (int c = 0; c < 3; ++c) {
      auto* cell = new QTableWidgetItem(ToQString(texts[c]));
      cell->setData(Qt::UserRole, r);
      lstPlayers_->setItem(r, c, cell);
    }
  }
  lstPlayers_->setUpdatesEnabled(true);
}

void frmNames::PlayerListClicked(int row) {
  const int row_now = grdNames_->currentRow();
  const int column_now = grdNames_->currentColumn();
  const NamesCellPlace place = PlaceOfCell(grid_, row_now, column_now);
  const QTableWidgetItem* clicked = lstPlayers_->item(row, 0);
  // A click does nothing unless the current grid cell is an editable player cell.
  if (clicked == nullptr || place.position == 0 || !Editable(row_now, column_now)) return;
  const auto at = static_cast<std::size_t>(clicked->data(Qt::UserRole).toInt());
  if (at >= listed_.size()) return;
  const MemberRecord& player = listed_[at];
  PutListPlayer(grid_, place.team, place.position, player);
  // The player's partner is remembered for the partner button, which can then put that name into
  // the next cell.
  partner_ = Trim(player.Partner);
  cmdPartner_->setText(ToCaption(partner_));
  grdNames_->EditBox()->hide();
  ShowCell(row_now, column_now);
  MoveToNext();
}

void frmNames::PartnerClicked() {
  const int row = grdNames_->currentRow();
  const int column = grdNames_->currentColumn();
  const NamesCellPlace place = PlaceOfCell(grid_, row, column);
  if (partner_.empty() || place.position == 0 || !Editable(row, column)) return;
  // The partner's name goes through the edit box and CommitCell, so it is decoded exactly like
  // typed text.
  grdNames_->EditBox()->setText(ToQString(partner_));
  CommitCell(row, column);
  grdNames_->EditBox()->hide();
  MoveToNext();
}

void frmNames::AddVisitorsClick() {
  if (ReadOnly()) return;
  ErrorTrap(program().dialogs, kNamesSite,
            [&] { AddVisitors(program(), *lookup_, grid_, search_); });
  // The grid is rebuilt and the full list refilled, since adding visitors can change both.
  BuildGrid();
  FillPlayerList(0);
}

void frmNames::UpdatePlayerClick() {
  const int row = grdNames_->currentRow();
  const int column = grdNames_->currentColumn();
  const NamesCellPlace place = PlaceOfCell(grid_, row, column);
  if (place.position == 0 || ReadOnly()) {
    // The same prompt appears for a cell that is not a player cell and for a read-only session.
    program().dialogs.Message("Please supply Name");
    return;
  }
  ErrorTrap(program().dialogs, kNamesSite, [&] {
    UpdateCellPlayer(program(), *lookup_, grid_, place.team, place.position, search_);
  });
  ShowCell(row, column);
  ShowDetails(row, column);
  // The list is refilled unfiltered, because the update may have changed the player's record.
  FillPlayerList(0);
}

void frmNames::SetTeamNamesClick() {
  // The grid is rebuilt only when SetTeamNames reports a change.
  if (!ReadOnly() && SetTeamNames(grid_, program().dialogs)) BuildGrid();
}

void frmNames::ClearNamesClick() {
  if (!ReadOnly() && ClearNames(grid_, program().dialogs)) BuildGrid();
}

void frmNames::PrintNamesClick() {
  ErrorTrap(program().dialogs, kNamesSite, [&] {
    GridModel list = PlayerListGrid(program(), *lookup_, grid_, chkAZOrder_->isChecked());
    // report_ keeps the window returned by ShowGrid for the printed player list.
    report_ = ShowGrid(program(), std::move(list), "Player List", "PlayerList");
  });
}

void frmNames::ImportClick() {
  if (ReadOnly()) return;
  ImportNames(program(), grid_);
  // The grid is rebuilt after every import, whatever it changed.
  BuildGrid();
}

void frmNames::KestrelFoursClick() {
  if (ReadOnly()) return;
  bool changed = false;
  ErrorTrap(program().dialogs, kNamesSite, [&] { changed = KestrelFours(program(), grid_); });
  if (changed) BuildGrid();
}

void frmNames::MaxPlayersChosen() {
  if (!loaded_ || section_ == 0) return;
  ErrorTrap(program().dialogs, kNamesSite, [&] {
    // The section is laid out again for the chosen count (index plus 4, e.g. index 1 gives 5
    // players) into a new model that replaces grid_.
    grid_ = SetMaxPlayers(*lookup_, grid_, program().store.Events(section_),
                          cboMaxPlayers_->currentIndex() + 4);
  });
  BuildGrid();
}

void frmNames::TeamNamesToggled(bool on) {
  if (section_ == 0) return;
  // The flag is written straight into the section's event record. Only the team-name column is
  // redrawn, so its editability colour follows the box.
  program().store.Events(section_).UseTeamNames = on ? 1 : 0;
  filling_ = true;
  for (int r = 1; r < grdNames_->rowCount(); ++r) ShowCell(r, kNamesTeamColumn);
  filling_ = false;
}

void frmNames::CancelClick() {
  // Any answer other than Yes keeps the screen open with its edits.
  if (program().dialogs.Ask("Confirm you wish to Cancel... All changes will be lost ?") !=
      Answer::Yes) {
    return;
  }
  ErrorTrap(program().dialogs, kNamesSite, [&] {
    EventStore& store = program().store;
    // Reloading the current event discards the names changed on this screen, and clearing loaded_
    // ensures nothing is stored on closing.
    store.LoadEvent(store.CurrentEvent());
  });
  loaded_ = false;
  CloseWithoutAsking();
  emit returnToEventMenu();
}

void frmNames::OkClick() {
  // A failed name check leaves the screen open.
  if (!LeaveSection()) return;
  ErrorTrap(program().dialogs, kNamesSite, [&] {
    program().store.BackupEvent(program().store.CurrentEvent());
    // The option boxes are saved as shown on the screen, along with the rest of the loaded
    // options.
    SaveNamesOptions(program().settings, ShownOptions());
  });
  loaded_ = false;
  CloseWithoutAsking();
  emit returnToEventMenu();
}

}  // namespace pontaro
