/*
 * Shows the current event's prize table in a fixed-height, two-column grid of category and number
 * of places, and writes it back on OK. Open copies the rows from PrizeGridFromEvent into new
 * cells. Qt's own editors are off, so the event filter sends each key press to TypeIntoCell and
 * turns Enter into a move down the same column. OkClick reads every row as ANSI text and, inside
 * an ErrorTrap, lets SetPrizeTable check and store it. It then backs up the event, and only after
 * all of that closes the screen and signals prizesSaved.
 */
#include "ui/setup/frm_prizes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "setup/prizes.h"
#include "ui/setup/typed_grid_keys.h"

namespace pontaro {

frmPrizes::frmPrizes(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmPrizes"), parent) {
  setWindowTitle(QStringLiteral("Set Prizes"));
  auto* layout = new QVBoxLayout(this);
  grdPrizes_ = new QTableWidget(kPrizeGridRows, 2, this);
  grdPrizes_->setObjectName(QStringLiteral("grdPrizes"));
  grdPrizes_->setHorizontalHeaderLabels(
      {QStringLiteral("CATEGORY"), QStringLiteral("NUMBER OF PLACES")});
  grdPrizes_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Keys are applied by the screen itself, one character at a time.
  grdPrizes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdPrizes_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdPrizes_->installEventFilter(this);
  layout->addWidget(grdPrizes_);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  QPushButton* clear =
      AddButton(buttons, "cmdClearPrizes", QStringLiteral("Clear Prize Grid Entries"));
  QPushButton* ok = AddButton(buttons, "cmdOK", QStringLiteral("OK"));
  connect(clear, &QPushButton::clicked, this, &frmPrizes::ClearClick);
  connect(ok, &QPushButton::clicked, this, &frmPrizes::OkClick);
  resize(420, 640);
}

void frmPrizes::Open() {
  const EventRecord& event = program().store.Events(program().store.CurrentEvent());
  const std::vector<PrizeGridRow> grid = PrizeGridFromEvent(event);
  for (int row = 0; row < kPrizeGridRows; ++row) {
    // Relies on the vector from PrizeGridFromEvent holding at least kPrizeGridRows rows.
    const PrizeGridRow& cells = grid[static_cast<std::size_t>(row)];
    grdPrizes_->setItem(row, 0, new QTableWidgetItem(ToQString(cells.category)));
    grdPrizes_->setItem(row, 1, new QTableWidgetItem(ToQString(cells.number)));
  }
  grdPrizes_->setCurrentCell(0, 0);
}

bool frmPrizes::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grdPrizes_ || event->type() != QEvent::KeyPress) {
    return ProgramScreen::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  // currentRow and currentColumn are -1 when no cell is current; clamping to 0 sends the key to
  // the first row or column instead.
  const int row = std::max(0, grdPrizes_->currentRow());
  const int column = std::max(0, grdPrizes_->currentColumn());
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // Enter wraps to the top: with kPrizeGridRows of 20, row 19 goes to (19 + 1) % 20 = 0, in the
    // same column.
    grdPrizes_->setCurrentCell((row + 1) % kPrizeGridRows, column);
    return true;
  }
  // Whether the key is consumed is left to TypeIntoCell's answer.
  return TypeIntoCell(*grdPrizes_, row, column, *key);
}

void frmPrizes::ClearClick() {
  if (program().dialogs.Ask("Clear out all the entries in the grid?", true) != Answer::Yes) return;
  for (int row = 0; row < kPrizeGridRows; ++row) {
    for (int column = 0; column < 2; ++column) {
      // A cell that never got an item is skipped rather than created.
      if (QTableWidgetItem* item = grdPrizes_->item(row, column)) item->setText(QString());
    }
  }
}

void frmPrizes::OkClick() {
  std::vector<PrizeGridRow> grid(kPrizeGridRows);
  for (int row = 0; row < kPrizeGridRows; ++row) {
    const auto text = [&](int column) {
      QTableWidgetItem* item = grdPrizes_->item(row, column);
      // A cell with no item reads as an empty string, so every row gets both fields.
      return item != nullptr ? ToAnsi(item->text()) : std::string();
    };
    grid[static_cast<std::size_t>(row)] = {text(0), text(1)};
  }
  bool saved = false;
  ErrorTrap(program().dialogs, {"cmdOK_Click", OwnerKind::Form, "frmPrizes"}, [&] {
    const int n = program().store.CurrentEvent();
    // A refusal from SetPrizeTable, like an error caught by ErrorTrap, leaves saved false and the
    // screen open with the typed grid.
    if (!SetPrizeTable(program().dialogs, program().store.Events(n), grid)) return;
    program().store.BackupEvent(n);
    saved = true;
  });
  if (!saved) return;
  CloseWithoutAsking();
  emit prizesSaved();
}

}  // namespace pontaro
