/*
 * Turns key presses on a QTableWidget into edits of one cell at a time. TypedGridKeys filters the
 * grid's key events and works out the target cell, while TypeIntoCell maps the key to a character
 * code and hands the cell text to TypeIntoPrizeCell. Enter only moves the current cell, and any
 * key that types nothing goes on to the grid.
 */
#include "ui/setup/typed_grid_keys.h"

#include <QKeyEvent>
#include <QTableWidget>
#include <algorithm>

#include "settings/ansi_text.h"
#include "setup/prizes.h"

namespace pontaro {

bool TypeIntoCell(QTableWidget& grid, int row, int column, const QKeyEvent& key) {
  // Backspace and Delete get their ASCII control codes 8 and 127; any other key uses the first
  // byte of its text converted by ToAnsi, and a key with no text stays 0.
  int code = 0;
  if (key.key() == Qt::Key_Backspace) {
    code = 8;
  } else if (key.key() == Qt::Key_Delete) {
    code = 127;
  } else if (!key.text().isEmpty()) {
    code = static_cast<unsigned char>(ToAnsi(key.text())[0]);
  }
  if (code == 0) return false;  // arrows and the like move as usual
  QTableWidgetItem* item = grid.item(row, column);
  // A cell never typed into has no item yet, so one is made here.
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid.setItem(row, column, item);
  }
  std::string cell = ToAnsi(item->text());
  TypeIntoPrizeCell(cell, code);
  item->setText(ToQString(cell));
  return true;
}

// Parenting to the grid ties this filter's lifetime to the grid. With NoEditTriggers no in-place
// editor opens, so every key reaches the filter.
TypedGridKeys::TypedGridKeys(QTableWidget* grid, int first_column)
    : QObject(grid), grid_(grid), first_column_(first_column) {
  // Keys are applied here, one character at a time.
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->installEventFilter(this);
}

bool TypedGridKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grid_ || event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int row = std::max(0, grid_->currentRow());
  // With no current cell, currentRow is -1 and becomes row 0. A column left of first_column_ is
  // moved to first_column_, so label columns are never typed into.
  const int column = std::max(first_column_, grid_->currentColumn());
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    if (column + 1 < grid_->columnCount()) {
      grid_->setCurrentCell(row, column + 1);
    } else {
      // Past the last column, the next row's first typed column; in a 3-row grid, row 2 wraps to
      // (2 + 1) % 3 = 0.
      grid_->setCurrentCell((row + 1) % grid_->rowCount(), first_column_);
    }
    return true;
  }
  // Returning false lets the grid handle keys such as the arrows itself.
  if (!TypeIntoCell(*grid_, row, column, *key)) return false;
  // Makes the typed cell current, which matters when the column was moved up to first_column_.
  grid_->setCurrentCell(row, column);
  return true;
}

}  // namespace pontaro
