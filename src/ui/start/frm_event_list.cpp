/*
 * The event list screen shows the rows of list_ in a tree. Each tree row keeps its event number
 * under kNumberRole. Each button or header action runs an event_list_actions call on list_ inside
 * ErrorTrap, then Fill rebuilds the tree and selects again by event number, because clearing the
 * tree loses the selection. Reload opens the list and must run before the screen is used.
 * eventOpened is emitted after a create or retrieve that returns a value.
 */
#include "ui/start/frm_event_list.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "events/event_list_actions.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/reports/grid_window.h"

namespace pontaro {
namespace {

constexpr int kNumberRole = Qt::UserRole;

// Every click adds a row to the selection or takes it out; shift-click selects the
// rows from the last one clicked.
class EventListView : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

 protected:
  // Shift-click from row 5 to row 2 swaps the ends and selects rows 2 to 5, both ends included. No
  // row is deselected.
  void mousePressEvent(QMouseEvent* event) override {
    QTreeWidgetItem* clicked = itemAt(event->position().toPoint());
    QTreeWidgetItem* anchor = currentItem();
    if (clicked != nullptr && anchor != nullptr && event->button() == Qt::LeftButton &&
        event->modifiers().testFlag(Qt::ShiftModifier)) {
      int from = indexOfTopLevelItem(anchor);
      int to = indexOfTopLevelItem(clicked);
      if (from > to) std::swap(from, to);
      for (int i = from; i <= to; ++i) topLevelItem(i)->setSelected(true);
      // NoUpdate moves the current item, which is the next shift-click anchor, without changing
      // the selection.
      setCurrentItem(clicked, 0, QItemSelectionModel::NoUpdate);
      event->accept();
      return;
    }
    // Any other click takes the default path; under MultiSelection that toggles the clicked row.
    QTreeWidget::mousePressEvent(event);
  }
};

// Only the No, Tb and Rd columns are right-aligned.
bool RightAligned(int column) {
  const auto c = static_cast<EventListColumn>(column);
  return c == EventListColumn::kNo || c == EventListColumn::kTb || c == EventListColumn::kRd;
}

}  // namespace

frmEventList::frmEventList(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmEventList"), parent) {
  setWindowTitle(QString::fromLatin1(kEventListTitle));
  resize(900, 560);

  lvwEvents_ = new EventListView(this);
  lvwEvents_->setObjectName(QStringLiteral("lvwEvents"));
  lvwEvents_->setColumnCount(kEventListColumnCount);
  QStringList headers;
  for (const char* header : kEventListHeaders) headers << QString::fromLatin1(header);
  lvwEvents_->setHeaderLabels(headers);
  lvwEvents_->setColumnHidden(static_cast<int>(EventListColumn::kRevDate), true);
  lvwEvents_->setRootIsDecorated(false);
  lvwEvents_->setUniformRowHeights(true);
  lvwEvents_->setAllColumnsShowFocus(true);
  // MultiSelection lets a plain click add a row or take it away, so several events can be chosen
  // for delete, merge or combine.
  lvwEvents_->setSelectionMode(QAbstractItemView::MultiSelection);
  lvwEvents_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvwEvents_->header()->setSectionsClickable(true);
  lvwEvents_->header()->setSortIndicatorShown(true);
  lvwEvents_->header()->setStretchLastSection(true);

  auto* hint = new QLabel(QString::fromLatin1(kSelectionHint), this);
  hint->setObjectName(QStringLiteral("lblSelect"));
  chkDateOrder_ = new QCheckBox(QStringLiteral("Default Date &Order"), this);
  chkDateOrder_->setObjectName(QStringLiteral("chkDateOrder"));

  auto* buttons = new QHBoxLayout;
  cmdCreateEvent_ = AddButton(buttons, "cmdCreateEvent", QStringLiteral("&Create New Event"), 30);
  cmdRetrieveEvent_ = AddButton(buttons, "cmdRetrieveEvent", QStringLiteral("&Retrieve Event"), 30);
  cmdDeleteEvent_ = AddButton(buttons, "cmdDeleteEvent", QStringLiteral("&Delete Event"), 30);
  cmdMergeSections_ = AddButton(buttons, "cmdMergeSections", QStringLiteral("&Merge Sections"), 30);
  cmdCombineSessions_ =
      AddButton(buttons, "cmdCombineSessions", QStringLiteral("Combine &Sessions"), 30);
  cmdPrintList_ = AddButton(buttons, "cmdPrintList", QStringLiteral("&Print Event List"), 30);
  cmdReturn_ = AddButton(buttons, "cmdReturn", QStringLiteral("Return to Main Men&u"), 30);

  auto* options = new QHBoxLayout;
  options->addWidget(hint);
  options->addStretch();
  options->addWidget(chkDateOrder_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvwEvents_, 1);
  layout->addLayout(options);
  layout->addLayout(buttons);

  QWidget* order[] = {lvwEvents_,          chkDateOrder_,   cmdCreateEvent_,
                      cmdRetrieveEvent_,   cmdDeleteEvent_, cmdMergeSections_,
                      cmdCombineSessions_, cmdPrintList_,   cmdReturn_};
  // Each widget tabs to the next one in the array.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(lvwEvents_->header(), &QHeaderView::sectionClicked, this, &frmEventList::HeaderClicked);
  connect(chkDateOrder_, &QCheckBox::toggled, this, &frmEventList::DateOrderToggled);
  connect(cmdCreateEvent_, &QPushButton::clicked, this, &frmEventList::CreateEvent);
  connect(cmdRetrieveEvent_, &QPushButton::clicked, this, &frmEventList::RetrieveEvent);
  connect(lvwEvents_, &QTreeWidget::itemDoubleClicked, this, &frmEventList::RetrieveRow);
  connect(cmdDeleteEvent_, &QPushButton::clicked, this, &frmEventList::DeleteEvents);
  // Both buttons share CombineEvents and differ only in the kind passed.
  connect(cmdMergeSections_, &QPushButton::clicked, this,
          [this] { CombineEvents(kKindMultiSection); });
  connect(cmdCombineSessions_, &QPushButton::clicked, this,
          [this] { CombineEvents(kKindMultiSession); });
  connect(cmdPrintList_, &QPushButton::clicked, this, &frmEventList::PrintList);
  connect(cmdReturn_, &QPushButton::clicked, this, &frmEventList::mainMenuRequested);
}

void frmEventList::Reload() {
  ErrorTrap(program().dialogs, {"Form_Load", OwnerKind::Form, "frmEventList"},
            [this] { OpenEventList(program(), list_); });
  // Blocking signals stops setting the stored choice from running DateOrderToggled, which would
  // store it again and sort the list.
  const QSignalBlocker quiet(chkDateOrder_);
  chkDateOrder_->setChecked(DateOrderChosen(program().settings));
  // These three buttons are enabled again on every Reload.
  for (QPushButton* button : {cmdCreateEvent_, cmdMergeSections_, cmdCombineSessions_}) {
    button->setEnabled(true);
  }
  Fill();
  lvwEvents_->setFocus();
}

std::vector<int> frmEventList::SelectedEvents() const {
  std::vector<int> selected;
  for (int i = 0; i < lvwEvents_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = lvwEvents_->topLevelItem(i);
    // Event numbers come back in list order, not click order.
    if (item->isSelected()) selected.push_back(item->data(0, kNumberRole).toInt());
  }
  return selected;
}

void frmEventList::Fill(const std::vector<int>& select, int show) {
  lvwEvents_->clear();
  QList<QTreeWidgetItem*> items;
  for (const EventListRow& row : list_.Rows()) {
    auto* item = new QTreeWidgetItem;
    for (int c = 0; c < kEventListColumnCount; ++c) {
      item->setText(c, ToQString(row.cells[static_cast<std::size_t>(c)]));
      if (RightAligned(c)) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    item->setData(0, kNumberRole, row.number);
    items << item;
  }
  // Items are added in one batch. Selection is applied only after adding, because setSelected acts
  // only on an item that is in a tree.
  lvwEvents_->addTopLevelItems(items);
  for (QTreeWidgetItem* item : items) {
    const int n = item->data(0, kNumberRole).toInt();
    if (std::find(select.begin(), select.end(), n) != select.end()) item->setSelected(true);
    if (n == show) {
      // The shown event becomes current and is scrolled into view without changing the selection.
      lvwEvents_->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
      lvwEvents_->scrollToItem(item);
    }
  }
  // Every shown column except the last is fitted to its contents; the last one stretches.
  for (int c = 0; c < kEventListShownColumns - 1; ++c) lvwEvents_->resizeColumnToContents(c);
  // The indicator mirrors the order kept by list_, which sorts the rows itself.
  lvwEvents_->header()->setSortIndicator(
      static_cast<int>(list_.SortColumn()),
      list_.SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void frmEventList::HeaderClicked(int column) {
  // The selection is read before the sort, because Fill clears the tree.
  const std::vector<int> selected = SelectedEvents();
  list_.ClickColumn(static_cast<EventListColumn>(column));
  Fill(selected);
}

void frmEventList::DateOrderToggled(bool checked) {
  StoreDateOrder(program().settings, checked);
  // Unchecking stores the choice and leaves the current order as it is.
  if (!checked) return;
  const std::vector<int> selected = SelectedEvents();
  list_.SortNewestFirst();
  Fill(selected);
}

void frmEventList::CreateEvent() {
  bool opened = false;
  // The new event stays in memory: its Details screen's OK writes it.
  ErrorTrap(program().dialogs, {"cmdCreateEvent_Click", OwnerKind::Form, "frmEventList"},
            [&] { opened = CreateNewEvent(program(), list_).has_value(); });
  if (opened) emit eventOpened();
}

void frmEventList::RetrieveEvent() {
  bool opened = false;
  ErrorTrap(program().dialogs, {"cmdRetrieveEvent_Click", OwnerKind::Form, "frmEventList"}, [&] {
    opened = RetrieveSelectedEvent(program(), list_, SelectedEvents()).has_value();
  });
  if (opened) emit eventOpened();
}

void frmEventList::RetrieveRow(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  // A double-clicked row becomes the only selection, so the retrieve acts on that row alone.
  lvwEvents_->clearSelection();
  item->setSelected(true);
  RetrieveEvent();
}

void frmEventList::DeleteEvents() {
  const std::vector<int> selected = SelectedEvents();
  ErrorTrap(program().dialogs, {"cmdDeleteEvent_Click", OwnerKind::Form, "frmEventList"},
            [&] { DeleteSelectedEvents(program(), list_, selected); });
  // Rows refused or not confirmed stay selected.
  Fill(selected);
}

void frmEventList::CombineEvents(int kind) {
  const std::vector<int> selected = SelectedEvents();
  std::optional<int> combined;
  // The procedure name given to ErrorTrap follows the kind.
  const char* procedure =
      kind == kKindMultiSection ? "cmdMergeSections_Click" : "cmdCombineSessions_Click";
  ErrorTrap(program().dialogs, {procedure, OwnerKind::Form, "frmEventList"},
            [&] { combined = CombineSelectedEvents(program(), list_, selected, kind); });
  if (combined) {
    // After a combine, only the resulting event is selected, and it is shown.
    Fill({*combined}, *combined);
  } else {
    Fill(selected);
  }
}

void frmEventList::PrintList() {
  ErrorTrap(program().dialogs, {"cmdPrintList_Click", OwnerKind::Form, "frmEventList"},
            [this] { ShowGrid(program(), EventListGrid(list_), "Events List", "EventsList"); });
}

void frmEventList::keyPressEvent(QKeyEvent* event) {
  // F9 is help wherever the focus is: the controls pass it on to the window.
  if (event->key() == Qt::Key_F9) {
    ShowHelp();
    return;
  }
  // The list passes Enter on; elsewhere Enter belongs to the button with the focus.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && focusWidget() == lvwEvents_) {
    RetrieveRow(lvwEvents_->currentItem());
    return;
  }
  ProgramScreen::keyPressEvent(event);
}

void frmEventList::ShowHelp() {
  // Help is the HelpFile.txt text file in the program folder, opened through the shell.
  program().shell.ShowTextFile(program().paths.program_folder / "HelpFile.txt");
}

}  // namespace pontaro
