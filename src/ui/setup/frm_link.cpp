/*
 * Edits how positions in one session's sections carry over to the next session's sections for the
 * current multi-session event. Open lists the sessions and calls SessionChosen, which fills the
 * two section lists and loads that session's stored movements into the grid; each list item
 * carries its team count. Choosing a section fills its Low/High range boxes. Add checks the ranges
 * and appends a grid row whose six numbers are kept in the row's data, and Save reads those
 * numbers back from every row and hands them to SaveLineMovement. Section numbers are positions in
 * the section lists counted from 1, so the lists' order must match the order SessionComponents
 * gives.
 */
#include "ui/setup/frm_link.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/text.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "setup/links.h"
#include "setup/links_edit.h"
#include "store/component_list.h"
#include "ui/named_widget.h"

namespace pontaro {
namespace {

// Error site passed to every ErrorTrap call on this screen.
const ErrorSite kSite{"frmLink", OwnerKind::Form, "frmLink"};
// Both roles are Qt::UserRole without clashing: the team count sits on section list items and the
// six-number entry on grid items, never on the same item.
constexpr int kTeamsRole = Qt::UserRole;
constexpr int kEntryRole = Qt::UserRole;

// Formats a range for the grid, e.g. Range(3, 7) gives "3-7".
QString Range(int low, int high) {
  return QStringLiteral("%1-%2").arg(low).arg(high);
}

}  // namespace

frmLink::frmLink(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmLink"), parent) {
  setWindowTitle(QStringLiteral("Line Movement Between Sessions"));
  auto* layout = new QVBoxLayout(this);
  auto* choices = new QGridLayout;
  layout->addLayout(choices);

  cboSession_ = new QComboBox(this);
  cboSession_->setObjectName(QStringLiteral("cboSession"));
  cboNextSession_ = new QComboBox(this);
  cboNextSession_->setObjectName(QStringLiteral("cboNextSession"));
  // The To Session box only shows which session follows; SessionChosen moves it, so the user
  // cannot pick it.
  cboNextSession_->setEnabled(false);
  lstSect_ = NewNamed<QListWidget>("lstSect", this);
  lstNextSect_ = NewNamed<QListWidget>("lstNextSect", this);
  cboFromLow_ = NewNamed<QComboBox>("cboFromLow", this);
  cboFromHigh_ = NewNamed<QComboBox>("cboFromHigh", this);
  cboToLow_ = NewNamed<QComboBox>("cboToLow", this);
  cboToHigh_ = NewNamed<QComboBox>("cboToHigh", this);

  choices->addWidget(new QLabel(QStringLiteral("From Session"), this), 0, 0);
  choices->addWidget(cboSession_, 0, 1);
  choices->addWidget(new QLabel(QStringLiteral("To Session"), this), 0, 2);
  choices->addWidget(cboNextSession_, 0, 3);
  choices->addWidget(lstSect_, 1, 0, 1, 2);
  choices->addWidget(lstNextSect_, 1, 2, 1, 2);
  choices->addWidget(new QLabel(QStringLiteral("Low"), this), 2, 0);
  choices->addWidget(cboFromLow_, 2, 1);
  choices->addWidget(new QLabel(QStringLiteral("Low"), this), 2, 2);
  choices->addWidget(cboToLow_, 2, 3);
  choices->addWidget(new QLabel(QStringLiteral("High"), this), 3, 0);
  choices->addWidget(cboFromHigh_, 3, 1);
  choices->addWidget(new QLabel(QStringLiteral("High"), this), 3, 2);
  choices->addWidget(cboToHigh_, 3, 3);

  lvwLink_ = new QTreeWidget(this);
  lvwLink_->setObjectName(QStringLiteral("lvwLink"));
  lvwLink_->setRootIsDecorated(false);
  lvwLink_->setHeaderLabels({QStringLiteral("Ix"), QStringLiteral("Section"),
                             QStringLiteral("From"), QStringLiteral("To"),
                             QStringLiteral("Next Section")});
  // A header click sorts by its column, each click turning the order round.
  lvwLink_->setSortingEnabled(true);
  lvwLink_->sortByColumn(-1, Qt::AscendingOrder);
  layout->addWidget(lvwLink_);

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  QPushButton* add = AddButton(buttons, "cmdAdd", QStringLiteral("Add Line Move"));
  QPushButton* save = AddButton(buttons, "cmdSave", QStringLiteral("Save Line Movement"));
  QPushButton* same = AddButton(buttons, "cmdNoChange", QStringLiteral("Keep same Line Positions"));
  QPushButton* print =
      AddButton(buttons, "cmdDisplayLinks", QStringLiteral("Print Saved Line Movements"));
  QPushButton* back = AddButton(buttons, "cmdReturn", QStringLiteral("Return"));

  // Every change of the From session reaches SessionChosen, which ignores the -1 a cleared box
  // sends.
  connect(cboSession_, &QComboBox::currentIndexChanged, this, &frmLink::SessionChosen);
  // Choosing a section refills that side's range boxes from the team count stored on its item.
  connect(lstSect_, &QListWidget::currentRowChanged, this,
          [this] { FillTeams(lstSect_, cboFromLow_, cboFromHigh_); });
  connect(lstNextSect_, &QListWidget::currentRowChanged, this,
          [this] { FillTeams(lstNextSect_, cboToLow_, cboToHigh_); });
  // Clicking a movement removes it.
  connect(lvwLink_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { delete item; });
  connect(add, &QPushButton::clicked, this, &frmLink::AddClick);
  connect(save, &QPushButton::clicked, this, &frmLink::SaveClick);
  connect(same, &QPushButton::clicked, this, &frmLink::NoChangeClick);
  connect(print, &QPushButton::clicked, this, &frmLink::DisplayLinksClick);
  connect(back, &QPushButton::clicked, this, &frmLink::ReturnClick);
  resize(760, 560);
}

void frmLink::Open() {
  event_ = program().store.CurrentEvent();
  const EventRecord& event = program().store.Events(event_);
  // Signals are blocked while the boxes are rebuilt, so SessionChosen runs once, by the explicit
  // call below, rather than on each clear and index change.
  const QSignalBlocker block(cboSession_);
  cboSession_->clear();
  cboNextSession_->clear();
  // Only sessions that have a next session can be a From session: with Sessions = 3 the From box
  // holds 1 and 2 and the To box holds 1, 2 and 3. A single-session event leaves the From box
  // empty and nothing is loaded.
  for (int s = 1; s < event.Sessions; ++s) cboSession_->addItem(QString::number(s));
  for (int s = 1; s <= event.Sessions; ++s) cboNextSession_->addItem(QString::number(s));
  cboSession_->setCurrentIndex(-1);
  if (cboSession_->count() > 0) {
    cboSession_->setCurrentIndex(0);
    SessionChosen(0);
  }
}

// Converts the From box index to a session number; with nothing chosen (-1) it gives 0.
int frmLink::Session() const {
  return cboSession_->currentIndex() + 1;
}

void frmLink::SessionChosen(int index) {
  if (index < 0) return;
  // Index 0 is session 1, so the left list shows session s and the right list session s + 1.
  const int s = index + 1;
  EventStore& store = program().store;
  const int current = event_;
  const std::pair<QListWidget*, int> sides[] = {{lstSect_, s}, {lstNextSect_, s + 1}};
  for (const auto& [list, session] : sides) {
    list->clear();
    for (const int e : SessionComponents(store, current, session)) {
      const EventRecord& section = store.Events(e);
      // The item's row, counted from 1, is the section number used in link entries; its team count
      // is kept on the item for FillTeams.
      auto* item = new QListWidgetItem(ToQString(Trim(section.SectionName)), list);
      item->setData(kTeamsRole, static_cast<int>(section.Teams));
    }
  }
  // Clears all four range boxes, since neither freshly filled list has a section chosen yet.
  for (QComboBox* box : {cboFromLow_, cboFromHigh_, cboToLow_, cboToHigh_}) box->clear();
  // Index s in the To box is session s + 1, because that box starts at session 1.
  cboNextSession_->setCurrentIndex(s);
  LoadGrid(s);
}

void frmLink::FillTeams(QListWidget* list, QComboBox* low, QComboBox* high) {
  low->clear();
  high->clear();
  QListWidgetItem* item = list->currentItem();
  if (item == nullptr) return;
  const int teams = item->data(kTeamsRole).toInt();
  for (int t = 1; t <= teams; ++t) {
    // Numbers are padded to width 2, e.g. 7 becomes " 7", which is why AddClick trims before
    // converting.
    const QString text = QStringLiteral("%1").arg(t, 2);
    low->addItem(text);
    high->addItem(text);
  }
  // The range defaults to the whole section, first team to last; with no teams both boxes stay
  // empty and unset.
  low->setCurrentIndex(teams > 0 ? 0 : -1);
  high->setCurrentIndex(teams - 1);
}

void frmLink::LoadGrid(int s) {
  lvwLink_->clear();
  const auto name = [](QListWidget* list, int place) {
    // Section numbers count from 1; a number past the end of the list shows a blank name instead
    // of failing.
    QListWidgetItem* item = list->item(place - 1);
    return item != nullptr ? item->text() : QString();
  };
  for (const LinkEntry& link : StoredLinks(program().store, event_, s)) {
    AddRow(link, name(lstSect_, link.FromSection), name(lstNextSect_, link.ToSection));
  }
}

void frmLink::AddRow(const LinkEntry& link, const QString& from_name, const QString& to_name) {
  auto* item = new QTreeWidgetItem(lvwLink_);
  item->setText(0, QString::number(link.FromSection));
  item->setText(1, from_name);
  item->setText(2, Range(link.FromLow, link.FromHigh));
  item->setText(3, Range(link.ToLow, link.ToHigh));
  item->setText(4, to_name);
  // The six numbers are kept on the row so SaveClick can rebuild the entry without parsing the
  // displayed text.
  const QList<QVariant> entry = {link.FromSection, link.FromLow, link.FromHigh,
                                 link.ToSection,   link.ToLow,   link.ToHigh};
  item->setData(0, kEntryRole, entry);
}

void frmLink::AddClick() {
  UserDialogs& dialogs = program().dialogs;
  const QString texts[] = {cboFromLow_->currentText(), cboFromHigh_->currentText(),
                           cboToLow_->currentText(), cboToHigh_->currentText()};
  // A box is empty when its side has no section chosen or the section has no teams.
  for (const QString& text : texts) {
    if (text.trimmed().isEmpty()) {
      dialogs.Message("Error -Please set the Low and High range values");
      return;
    }
  }
  const int from_low = texts[0].trimmed().toInt();
  const int from_high = texts[1].trimmed().toInt();
  const int to_low = texts[2].trimmed().toInt();
  const int to_high = texts[3].trimmed().toInt();
  // Both ranges must cover the same number of positions: 1-4 to 5-8 passes (3 = 3), while 1-4 to
  // 5-9 is refused.
  if (from_high - from_low != to_high - to_low) {
    dialogs.Message("Error - Different Ranges");
    return;
  }
  // The grid's row count, loaded rows included, is held to kMaxLinkEntries.
  if (lvwLink_->topLevelItemCount() >= kMaxLinkEntries) {
    dialogs.Message("Maximum Links reached (" + std::to_string(kMaxLinkEntries) + ")");
    return;
  }
  // Section numbers are list rows counted from 1. With no row chosen this would give 0, but the
  // range check above already requires a chosen section on both sides.
  const int from = lstSect_->currentRow() + 1;
  const int to = lstNextSect_->currentRow() + 1;
  const LinkEntry link{static_cast<uint8_t>(from),      static_cast<uint8_t>(from_low),
                       static_cast<uint8_t>(from_high), static_cast<uint8_t>(to),
                       static_cast<uint8_t>(to_low),    static_cast<uint8_t>(to_high)};
  AddRow(link, lstSect_->currentItem() != nullptr ? lstSect_->currentItem()->text() : QString(),
         lstNextSect_->currentItem() != nullptr ? lstNextSect_->currentItem()->text() : QString());
}

void frmLink::SaveClick() {
  std::vector<LinkEntry> rows;
  // Rows are read in the grid's current order, which follows any header sort the user chose; rows
  // without a six-number entry are skipped.
  for (int i = 0; i < lvwLink_->topLevelItemCount(); ++i) {
    const QList<QVariant> v = lvwLink_->topLevelItem(i)->data(0, kEntryRole).toList();
    if (v.size() != 6) continue;
    rows.push_back({static_cast<uint8_t>(v[0].toInt()), static_cast<uint8_t>(v[1].toInt()),
                    static_cast<uint8_t>(v[2].toInt()), static_cast<uint8_t>(v[3].toInt()),
                    static_cast<uint8_t>(v[4].toInt()), static_cast<uint8_t>(v[5].toInt())});
  }
  // Links are saved for the session in the From box; the grid was cleared and reloaded whenever
  // that session changed.
  const int s = Session();
  ErrorTrap(program().dialogs, kSite, [&] { SaveLineMovement(program(), event_, s, rows); });
}

void frmLink::NoChangeClick() {
  bool done = false;
  // done stays false unless KeepSameLinePositions returns true inside ErrorTrap; only then is
  // session 1 shown again with its reloaded links.
  ErrorTrap(program().dialogs, kSite, [&] { done = KeepSameLinePositions(program(), event_); });
  if (!done || cboSession_->count() == 0) return;
  // Blocking signals keeps SessionChosen to the one explicit call, whether or not the index
  // actually changes.
  const QSignalBlocker block(cboSession_);
  cboSession_->setCurrentIndex(0);
  SessionChosen(0);
}

void frmLink::DisplayLinksClick() {
  // The report PrintSavedLineMovements builds is handed to the shell to show as a text file.
  ErrorTrap(program().dialogs, kSite,
            [&] { program().shell.ShowTextFile(PrintSavedLineMovements(program(), event_)); });
}

void frmLink::ReturnClick() {
  bool leave = false;
  // The screen is left only when ReturnFromLinks returns true; otherwise it stays open.
  ErrorTrap(program().dialogs, kSite, [&] { leave = ReturnFromLinks(program(), event_); });
  if (!leave) return;
  // The screen is closed before returned is emitted, so the receiver finds it already closed.
  CloseWithoutAsking();
  emit returned();
}

}  // namespace pontaro
