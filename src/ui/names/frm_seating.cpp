/*
 * Runs the player line-up screen, where the scorer seats squad members as the North-South and
 * East-West pairs of a chosen team in a chosen round. Open fills the session combo, and each
 * change cascades: SessionChanged lists the sections, SectionChanged binds the two frames to
 * sections and refills the team and round combos, and ShowLineUp rebuilds the squad texts and
 * redraws each frame. Clicking a squad entry seats it and clicking a pair entry unseats it, and
 * either writes that pair back to the store at once. The filling_ flag is raised while combos and
 * lists are refilled, so their change signals do not re-enter these steps.
 */
#include "ui/names/frm_seating.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/current_event.h"
#include "base/text.h"
#include "names/lineup_report.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/reports/grid_window.h"

namespace pontaro {

namespace {

// Error site passed to every ErrorTrap call on this screen, so failures in its actions are
// reported under frmSeating.
const ErrorSite kSeatingSite{"frmSeating", OwnerKind::Form, "frmSeating"};

// Puts the caption in the given column and an empty value label in the next one, returning the
// value label for later setText calls.
QLabel* AddField(QGridLayout* grid, int row, int column, const QString& caption,
                 const QString& name, QWidget* parent) {
  grid->addWidget(new QLabel(caption, parent), row, column);
  auto* value = new QLabel(parent);
  value->setObjectName(name);
  value->setMinimumWidth(120);
  grid->addWidget(value, row, column + 1);
  return value;
}

// The caption spans two columns at row and the list sits at row + 1, so each call uses two grid
// rows; that is why MakeFrame places the squad lists at row 5 after the pair lists at row 3.
QListWidget* AddList(QGridLayout* grid, int row, int column, const QString& caption,
                     const QString& name, QWidget* parent) {
  grid->addWidget(new QLabel(caption, parent), row, column, 1, 2);
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  grid->addWidget(list, row + 1, column, 1, 2);
  return list;
}

// A team's name, or its number when it has none.
std::string TeamCaption(const EventRecord& section, int team) {
  // A team outside 1..kMaxTeams yields an empty caption; a team 3 with a blank name yields "3".
  if (team < 1 || team > kMaxTeams) return {};
  const std::string name = Trim(section.TeamNames(team));
  return name.empty() ? std::to_string(team) : name;
}

}  // namespace

frmSeating::frmSeating(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmSeating"), parent) {
  setWindowTitle(QStringLiteral("PLAYER LINE UP"));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("PLAYER LINE UP"), this);
  heading->setObjectName(QStringLiteral("lblHeading"));
  heading->setAlignment(Qt::AlignCenter);
  layout->addWidget(heading);

  auto* choices = new QHBoxLayout;
  layout->addLayout(choices);
  const auto add_combo = [&](const char* caption, const char* name) {
    choices->addWidget(new QLabel(QString::fromLatin1(caption), this));
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setMinimumWidth(120);
    choices->addWidget(combo);
    return combo;
  };
  cboSession_ = add_combo("Session", "cboSession");
  cboSection_ = add_combo("Section", "cboSection");
  cboTeam_ = add_combo("Team", "cboTeam");
  cboRound_ = add_combo("Round", "cboRound");

  auto* frames = new QHBoxLayout;
  layout->addLayout(frames);
  // frames_[0] is always the shown section, and frames_[1] is used only for the second section of
  // a TeamOf8 event.
  for (int i = 0; i < 2; ++i) {
    frames_[static_cast<std::size_t>(i)] = MakeFrame(i);
    frames->addWidget(frames_[static_cast<std::size_t>(i)].box);
  }

  auto* buttons = new QGridLayout;
  layout->addLayout(buttons);
  auto* row1 = new QHBoxLayout;
  auto* row2 = new QHBoxLayout;
  buttons->addLayout(row1, 0, 0);
  buttons->addLayout(row2, 1, 0);
  QPushButton* initialise =
      AddButton(row1, "cmdInitialise", QStringLiteral("Initialise All Seating Lineups"));
  QPushButton* copy1 =
      AddButton(row1, "cmdCopyRound1", QStringLiteral("Copy Round 1 Lineups to End of Session"));
  QPushButton* copy_team =
      AddButton(row1, "cmdCopyTeam", QStringLiteral("Copy Above Team Lineup to End of Session"));
  chkAllTeams_ = new QCheckBox(QStringLiteral("All Teams"), this);
  chkAllTeams_->setObjectName(QStringLiteral("chkAllTeams"));
  chkAllSessions_ = new QCheckBox(QStringLiteral("All Sessions"), this);
  chkAllSessions_->setObjectName(QStringLiteral("chkAllSessions"));
  row2->addWidget(chkAllTeams_);
  row2->addWidget(chkAllSessions_);
  QPushButton* print = AddButton(row2, "cmdPrint", QStringLiteral("Print LineUps"));
  QPushButton* back = AddButton(row2, "cmdReturn", QStringLiteral("Return to Event Menu"));

  // Each combo handler is skipped while filling_ is set, because clear() and addItem() also emit
  // currentIndexChanged during a refill.
  connect(cboSession_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) SessionChanged();
  });
  connect(cboSection_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) SectionChanged();
  });
  connect(cboTeam_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) ShowLineUp();
  });
  connect(cboRound_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) ShowLineUp();
  });
  connect(initialise, &QPushButton::clicked, this, &frmSeating::InitialiseClick);
  connect(copy1, &QPushButton::clicked, this, &frmSeating::CopyRound1Click);
  connect(copy_team, &QPushButton::clicked, this, &frmSeating::CopyTeamClick);
  connect(print, &QPushButton::clicked, this, &frmSeating::PrintClick);
  connect(back, &QPushButton::clicked, this, &frmSeating::ReturnClick);
}

frmSeating::Frame frmSeating::MakeFrame(int index) {
  Frame frame;
  const QString suffix = QString::number(index + 1);
  frame.box = new QGroupBox(this);
  frame.box->setObjectName(QStringLiteral("fraSection") + suffix);
  auto* grid = new QGridLayout(frame.box);
  const auto name = [&](const char* base) { return QString::fromLatin1(base) + suffix; };
  frame.ns_opponent = AddField(grid, 0, 0, QStringLiteral("NS v Team"), name("lblNSvTeam"), this);
  frame.ew_opponent = AddField(grid, 0, 2, QStringLiteral("EW v Team"), name("lblEWvTeam"), this);
  frame.ns_table = AddField(grid, 1, 0, QStringLiteral("Table"), name("lblNSTable"), this);
  frame.ew_table = AddField(grid, 1, 2, QStringLiteral("Table"), name("lblEWTable"), this);
  frame.ns_boards = AddField(grid, 2, 0, QStringLiteral("Boards"), name("lblNSBoards"), this);
  frame.ew_boards = AddField(grid, 2, 2, QStringLiteral("Boards"), name("lblEWBoards"), this);
  frame.ns_pair = AddList(grid, 3, 0, QStringLiteral("North - South"), name("lstNS"), this);
  frame.ew_pair = AddList(grid, 3, 2, QStringLiteral("East - West"), name("lstEW"), this);
  frame.ns_squad = AddList(grid, 5, 0, QStringLiteral("Players"), name("lstNSPlayers"), this);
  frame.ew_squad = AddList(grid, 5, 2, QStringLiteral("Players"), name("lstEWPlayers"), this);
  // The handlers capture the array slot rather than the local frame, because the constructor
  // copies this returned Frame into that slot and later calls must see the section numbers stored
  // there.
  Frame* self = &frames_[static_cast<std::size_t>(index)];
  connect(frame.ns_squad, &QListWidget::itemClicked, this,
          [this, self](QListWidgetItem* item) { SquadClicked(*self, true, item); });
  connect(frame.ew_squad, &QListWidget::itemClicked, this,
          [this, self](QListWidgetItem* item) { SquadClicked(*self, false, item); });
  connect(frame.ns_pair, &QListWidget::itemClicked, this,
          [this, self](QListWidgetItem* item) { PairClicked(*self, true, item); });
  connect(frame.ew_pair, &QListWidget::itemClicked, this,
          [this, self](QListWidgetItem* item) { PairClicked(*self, false, item); });
  return frame;
}

int frmSeating::Team() const {
  // An empty combo has index -1, so Team() and Round() then return 0; ShowLineUp checks for this
  // before it reads names.
  return cboTeam_->currentIndex() + 1;
}
int frmSeating::Round() const {
  return cboRound_->currentIndex() + 1;
}
int frmSeating::Session() const {
  // Clamped to 1 so that an empty session combo still names session 1.
  return std::max(1, cboSession_->currentIndex() + 1);
}

bool frmSeating::TeamOf8() {
  // Both the event flag and at least two sections are required, because SessionChanged and
  // SectionChanged then index sections_[1].
  return program().store.Events(event_).TeamOf8 != 0 && sections_.size() >= 2;
}

void frmSeating::Open() {
  lookup_ = std::make_unique<NameLookup>(program());
  EventStore& store = program().store;
  event_ = store.CurrentEvent();
  const EventRecord& event = store.Events(event_);
  filling_ = true;
  cboSession_->clear();
  // Only multi-session events list more than one session, and a stored count of 0 still gives one
  // entry.
  const int sessions = event.EventKind == kKindMultiSession ? std::max<int>(event.Sessions, 1) : 1;
  for (int s = 1; s <= sessions; ++s) cboSession_->addItem(QString::number(s));
  chkAllSessions_->setVisible(sessions > 1);
  cboSession_->setCurrentIndex(0);
  filling_ = false;
  // Called directly because the combo signals were suppressed by filling_ while it was filled.
  SessionChanged();
}

void frmSeating::SessionChanged() {
  EventStore& store = program().store;
  // sections_ must be updated before TeamOf8 runs, since TeamOf8 tests its size.
  sections_ = SeatingSections(store, event_, Session());
  filling_ = true;
  cboSection_->clear();
  if (TeamOf8()) {
    // A TeamOf8 event shows one combined entry such as "A/B", so the section position is always 1
    // and the second frame carries the other section.
    cboSection_->addItem(ToQString(Trim(store.Events(sections_[0]).SectionName) + "/" +
                                   Trim(store.Events(sections_[1]).SectionName)));
  } else {
    for (const int section : sections_) {
      cboSection_->addItem(ToQString(Trim(store.Events(section).SectionName)));
    }
  }
  cboSection_->setCurrentIndex(0);
  filling_ = false;
  SectionChanged();
}

void frmSeating::SectionChanged() {
  EventStore& store = program().store;
  const int position = std::max(1, cboSection_->currentIndex() + 1);
  // The position is clamped to 1 first, but with no sections there is nothing to bind, and the
  // frames keep their old sections.
  if (sections_.empty()) return;
  Frame& first = frames_[0];
  Frame& second = frames_[1];
  first.section = sections_[static_cast<std::size_t>(position - 1)];
  // The EW seats of the first frame are read from this partner section, while the NS seats use the
  // frame's own section.
  first.partner = PartnerSection(store, sections_, position);
  second.section = second.partner = TeamOf8() ? sections_[1] : 0;
  second.box->setVisible(second.section != 0);
  for (Frame* frame : {&first, &second}) {
    if (frame->section != 0) {
      frame->box->setTitle(ToQString(Trim(store.Events(frame->section).SectionName) + " Section"));
    }
  }
  const EventRecord& record = store.Events(first.section);
  filling_ = true;
  // The old team and round are read before the combos are cleared, so the choice survives a
  // section change. For example, team 5 in a section of 4 teams is clamped to 4, which is index 3.
  const int team = Team();
  const int round = Round();
  cboTeam_->clear();
  for (int t = 1; t <= std::clamp<int>(record.Teams, 0, kMaxTeams); ++t) {
    cboTeam_->addItem(ToQString(TeamCaption(record, t)));
  }
  cboRound_->clear();
  for (int r = 1; r <= std::clamp<int>(record.Rounds, 0, kMaxRounds); ++r) {
    cboRound_->addItem(QString::number(r));
  }
  cboTeam_->setCurrentIndex(std::clamp(team, 1, std::max(1, cboTeam_->count())) - 1);
  cboRound_->setCurrentIndex(std::clamp(round, 1, std::max(1, cboRound_->count())) - 1);
  filling_ = false;
  ShowLineUp();
}

void frmSeating::ShowLineUp() {
  filling_ = true;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    if (frames_[i].section == 0) continue;
    // The squad lists: "NN name" for positions 1..12 of the team.
    squads_[i].clear();
    const EventRecord& record = program().store.Events(frames_[i].section);
    // Each squad entry is the position padded to two characters plus the decoded name, so position
    // 3 gives " 3 Smith" and position 12 gives "12 Jones"; these texts are later matched and
    // turned back into positions.
    for (int p = 1; p <= kMaxPlayers; ++p) {
      std::string number = std::to_string(p);
      if (number.size() < 2) number.insert(0, " ");
      const std::string name =
          Team() >= 1 ? lookup_->DecodeNumber(Trim(record.PlayerNames(Team(), p))) : "";
      squads_[i].push_back(number + " " + name);
    }
    ShowFrame(frames_[i], Team(), Round());
  }
  filling_ = false;
}

void frmSeating::ShowFrame(Frame& frame, int team, int round) {
  EventStore& store = program().store;
  // The NS seat is looked up in the frame's section and the EW seat in its partner, so each label
  // reads from the record that matches its side.
  const TeamSeat ns = SetValuesNS(store, frame.section, team, round);
  const TeamSeat ew = SetValuesEW(store, frame.partner, team, round);
  const EventRecord& ns_record = store.Events(frame.section);
  const EventRecord& ew_record = store.Events(frame.partner);
  const auto boards = [](const TeamSeat& seat) {
    // A found seat with first board 7 and last board 9 shows "7-9"; an unfound seat leaves every
    // field blank.
    return seat.Found() ? QString::number(seat.first_board) + QStringLiteral("-") +
                              QString::number(seat.LastBoard())
                        : QString();
  };
  frame.ns_opponent->setText(
      ns.Found() ? ToQString(TeamCaption(ns_record, ns_record.Movement(ns.table, round, 2)))
                 : QString());
  frame.ew_opponent->setText(
      ew.Found() ? ToQString(TeamCaption(ew_record, ew_record.Movement(ew.table, round, 1)))
                 : QString());
  frame.ns_table->setText(ns.Found() ? QString::number(ns.table) : QString());
  frame.ew_table->setText(ew.Found() ? QString::number(ew.table) : QString());
  frame.ns_boards->setText(boards(ns));
  frame.ew_boards->setText(boards(ew));

  // The frame must be one of frames_, because its address chooses which squads_ list to use.
  const std::size_t index = &frame == &frames_[0] ? 0 : 1;
  const auto seat_list = [&](QListWidget* list, const PairPlayers& pair, bool found) {
    list->clear();
    if (!found) return;
    for (const int position : {pair.first, pair.second}) {
      // Stored positions outside 1..kMaxPlayers, such as 0 for an empty seat, are left out of the
      // pair list.
      if (position >= 1 && position <= kMaxPlayers) {
        list->addItem(ToQString(squads_[index][static_cast<std::size_t>(position - 1)]));
      }
    }
  };
  seat_list(frame.ns_pair, ReadNSPlayers(store, frame.section, team, round), ns.Found());
  seat_list(frame.ew_pair, ReadEWPlayers(store, frame.partner, team, round), ew.Found());
  RefillSquads(frame);
}

// The squad lists hold everyone not seated; a full or seatless pair takes nobody more.
void frmSeating::RefillSquads(Frame& frame) {
  const std::size_t index = &frame == &frames_[0] ? 0 : 1;
  std::vector<QString> seated;
  for (QListWidget* pair : {frame.ns_pair, frame.ew_pair}) {
    // Players are matched by their full entry text; because that text starts with the position
    // number, two players with the same name stay distinct.
    for (int i = 0; i < pair->count(); ++i) seated.push_back(pair->item(i)->text());
  }
  for (QListWidget* squad : {frame.ns_squad, frame.ew_squad}) {
    squad->clear();
    for (const std::string& entry : squads_[index]) {
      const QString text = ToQString(entry);
      if (std::find(seated.begin(), seated.end(), text) == seated.end()) squad->addItem(text);
    }
  }
  // A squad list accepts clicks only while its pair has fewer than two players and its table label
  // is non-empty, the table label being blank when ShowFrame found no seat.
  frame.ns_squad->setEnabled(frame.ns_pair->count() < 2 && !frame.ns_table->text().isEmpty());
  frame.ew_squad->setEnabled(frame.ew_pair->count() < 2 && !frame.ew_table->text().isEmpty());
}

void frmSeating::SquadClicked(Frame& frame, bool ns, QListWidgetItem* item) {
  QListWidget* pair = ns ? frame.ns_pair : frame.ew_pair;
  // These guards repeat the enabled test from RefillSquads, so a click during a refill, on a full
  // pair or on a seat with no table does nothing.
  if (filling_ || item == nullptr || pair->count() >= 2) return;
  if ((ns ? frame.ns_table : frame.ew_table)->text().isEmpty()) return;
  pair->addItem(item->text());
  RefillSquads(frame);
  SavePair(frame, ns);
}

void frmSeating::PairClicked(Frame& frame, bool ns, QListWidgetItem* item) {
  if (filling_ || item == nullptr) return;
  QListWidget* pair = ns ? frame.ns_pair : frame.ew_pair;
  // takeItem hands over ownership of the item, so it is deleted here before the squads are
  // rebuilt.
  delete pair->takeItem(pair->row(item));
  RefillSquads(frame);
  SavePair(frame, ns);
}

void frmSeating::SavePair(Frame& frame, bool ns) {
  QListWidget* list = ns ? frame.ns_pair : frame.ew_pair;
  const auto position = [&](int row) {
    // Each pair row is turned back into its squad position from the entry text; a missing second
    // row gives 0, which stores a pair with one seat empty.
    return row < list->count() ? SquadPosition(ToAnsi(list->item(row)->text())) : 0;
  };
  ErrorTrap(program().dialogs, kSeatingSite, [&] {
    if (ns) {
      SaveNSPlayers(program().store, frame.section, Team(), Round(), position(0), position(1));
    } else {
      // EW seats are saved to the partner section, the same record ShowFrame reads them from.
      SaveEWPlayers(program().store, frame.partner, Team(), Round(), position(0), position(1));
    }
  });
}

void frmSeating::InitialiseClick() {
  ErrorTrap(program().dialogs, kSeatingSite, [&] {
    // The display is refreshed only when InitialiseLineups returns true.
    if (InitialiseLineups(program(), event_)) ShowLineUp();
  });
}

void frmSeating::CopyRound1Click() {
  ErrorTrap(program().dialogs, kSeatingSite, [&] {
    // Copying uses the shown session, and the display is refreshed only when CopyRoundOneLineups
    // returns true.
    if (CopyRoundOneLineups(program(), event_, Session())) ShowLineUp();
  });
}

void frmSeating::CopyTeamClick() {
  UserDialogs& dialogs = program().dialogs;
  // Any answer other than Yes leaves the lineups unchanged.
  if (dialogs.Ask("Copy Displayed Team Lineup up to End of Session ?") != Answer::Yes) {
    return;
  }
  ErrorTrap(dialogs, kSeatingSite, [&] {
    EventStore& store = program().store;
    const Frame& first = frames_[0];
    // The copy starts from the shown team and round and covers the first frame's section and
    // partner plus the second frame's section, which is 0 outside TeamOf8 events.
    CopyLineup(store, first.section, frames_[1].section, first.partner, Team(), Round());
    // The event is backed up after the copy, before the completion message and the refresh.
    store.BackupEvent(event_);
    dialogs.Message("Copying Complete");
    ShowLineUp();
  });
}

void frmSeating::PrintClick() {
  LineUpChoice choice;
  // The section is passed as its 1-based position in the combo, not as a record number, and is
  // clamped to 1 when the combo is empty.
  choice.section_position = std::max(1, cboSection_->currentIndex() + 1);
  choice.team = Team();
  choice.all_teams = chkAllTeams_->isChecked();
  choice.session = Session();
  choice.all_sessions = chkAllSessions_->isChecked();
  ErrorTrap(program().dialogs, kSeatingSite, [&] {
    // The pontaro:: qualifier calls the free report function, which returns a grid model, and not
    // this class's ShowLineUp member.
    GridModel grid = pontaro::ShowLineUp(program().store, *lookup_, event_, choice);
    // report_ keeps the grid window so that it can be reached while it stays open.
    report_ = ShowGrid(program(), std::move(grid), "LineUp", "LineUp");
  });
}

void frmSeating::ReturnClick() {
  // The screen closes without a prompt, since every seat change has already been saved.
  CloseWithoutAsking();
  emit returnToEventMenu();
}

}  // namespace pontaro
