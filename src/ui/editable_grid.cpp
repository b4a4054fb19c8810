/*
 * Implements a QTableWidget whose own editors are switched off, with one borderless QLineEdit laid
 * over the current cell for typing. Keys on the grid either move the current cell, go to the table
 * (Escape, Tab, Ctrl or Alt chords), or open the box through FlexEdit. Keys typed in the box
 * arrive through eventFilter and FlexTextKeyDown, which move the current cell and make the box
 * follow with the new cell's text. Each user edit of the box text is copied into the current item
 * and announced with cellTyped. AddEditMenu adds a clipboard menu whose cut and paste write
 * through the caller's set_cell callback rather than into the items directly.
 */
#include "ui/editable_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include "names/grid_clip.h"
#include "settings/ansi_text.h"

namespace pontaro {

namespace {

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The box is a child of the viewport, so its geometry uses the same coordinates as
// columnViewportPosition and rowViewportPosition.
EditableGrid::EditableGrid(int rows, int columns, int fixed_rows, int fixed_columns,
                           QWidget* parent)
    : QTableWidget(rows, columns, parent),
      fixed_rows_(fixed_rows),
      fixed_columns_(fixed_columns),
      txtEdit_(new QLineEdit(viewport())) {
  setObjectName(QStringLiteral("grdEdit"));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // The table's own editors never open; all typing goes through txtEdit_.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) setItem(r, c, new QTableWidgetItem);
  }
  txtEdit_->setObjectName(QStringLiteral("txtEdit"));
  txtEdit_->setFrame(false);
  txtEdit_->hide();
  // Lets the grid see the box's key presses before the box does (see eventFilter).
  txtEdit_->installEventFilter(this);
  // textEdited fires on user edits and on the explicit emit in FlexEdit, but not on setText, so
  // FollowWithBox loading a cell's text does not write back or emit cellTyped.
  connect(txtEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 0 || column < 0) return;
    if (item(row, column) == nullptr) setItem(row, column, new QTableWidgetItem);
    item(row, column)->setText(text);
    emit cellTyped(row, column, text);
  });
  // Starts on the first data cell when one exists; for example, a 10 by 5 grid with one fixed row
  // and one fixed column starts at (1, 1).
  if (rows > fixed_rows && columns > fixed_columns) setCurrentCell(fixed_rows, fixed_columns);
}

int EditableGrid::AllColumnsWidth() const {
  // The header length is the sum of the column widths, plus the frame on both sides and the width
  // the vertical scroll bar asks for.
  return horizontalHeader()->length() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void EditableGrid::SetCurrent(int row, int column) {
  // Judged before the view scrolls by itself to the new current cell.
  const bool hidden = row >= 0 && row < rowCount() && !RowInView(row);
  setCurrentCell(row, column);
  // The view is adjusted only when the row was fully out of view before the move.
  if (hidden) KeepCurrentRowInView();
}

void EditableGrid::PlaceEditBox() {
  const int row = currentRow();
  const int column = currentColumn();
  if (row < 0 || column < 0) return;
  // A hair narrower than the cell, so the grid line to the right stays visible.
  txtEdit_->setGeometry(columnViewportPosition(column), rowViewportPosition(row),
                        std::max(columnWidth(column) - 1, 1), rowHeight(row));
}

void EditableGrid::FlexEditCell() {
  PlaceEditBox();
  // The caret goes to position 1, or to 0 when the text is empty.
  txtEdit_->setCursorPosition(std::min(1, static_cast<int>(txtEdit_->text().size())));
  txtEdit_->show();
  txtEdit_->setFocus();
}

void EditableGrid::FlexEdit(int key, const QString& typed) {
  PlaceEditBox();
  // Key codes of 32 and below (space and controls) never count as printable. Typing "7" replaces
  // the text with "7"; Space or Backspace keeps the cell's text with the caret at its end.
  const bool printable = key > 32 && !typed.isEmpty() && typed.at(0).isPrint();
  if (printable) {
    txtEdit_->setText(typed.left(1));
    // Emitted by hand because setText does not emit textEdited; this makes the first character
    // reach the item and cellTyped.
    emit txtEdit_->textEdited(txtEdit_->text());
  } else {
    const QTableWidgetItem* cell = currentItem();
    txtEdit_->setText(cell != nullptr ? cell->text() : QString());
  }
  txtEdit_->setCursorPosition(static_cast<int>(txtEdit_->text().size()));
  txtEdit_->show();
  txtEdit_->setFocus();
}

// With 5 rows and 1 fixed row, moving from (4, 2) goes to (1, 3). Past the last column it wraps to
// fixed_columns_.
void EditableGrid::MoveToNextCell() {
  int row = currentRow() + 1;
  int column = currentColumn();
  if (row >= rowCount()) {
    row = fixed_rows_;
    ++column;
    if (column >= columnCount()) column = fixed_columns_;
  }
  SetCurrent(row, column);
}

bool EditableGrid::FlexTextKeyDown(int key) {
  const int last = rowCount() - 1;
  if (key == Qt::Key_Escape) {
    txtEdit_->hide();
    setFocus();
    return true;
  }
  if (key == Qt::Key_Down) {
    // Down from the last row wraps to the first data row, and Up from the first data row wraps to
    // the last row.
    SetCurrent(currentRow() >= last ? fixed_rows_ : currentRow() + 1, currentColumn());
  } else if (key == Qt::Key_Up) {
    SetCurrent(currentRow() <= fixed_rows_ ? last : currentRow() - 1, currentColumn());
  } else if (IsEnter(key)) {
    MoveToNextCell();
  } else {
    return false;
  }
  FollowWithBox();
  return true;
}

// Moves the current cell without opening the box, and gives focus back to the grid.
void EditableGrid::FlexKeyDown(int key) {
  const int last = rowCount() - 1;
  if (key == Qt::Key_Down) {
    SetCurrent(currentRow() >= last ? 1 : currentRow() + 1, currentColumn());
  } else if (key == Qt::Key_Up) {
    SetCurrent(currentRow() <= fixed_rows_ ? last : currentRow() - 1, currentColumn());
  }
  setFocus();
}

void EditableGrid::FollowWithBox() {
  const QTableWidgetItem* cell = currentItem();
  txtEdit_->setText(cell != nullptr ? cell->text() : QString());
  FlexEditCell();
}

// A row counts as in view only when it is fully visible; a partly shown row counts as hidden.
bool EditableGrid::RowInView(int row) const {
  const int top = rowViewportPosition(row);
  return top >= 0 && top + rowHeight(row) <= viewport()->height();
}

void EditableGrid::KeepCurrentRowInView() {
  const int row = currentRow();
  if (row < 0) return;
  // Scrolling to the top first makes rowViewportPosition measure from row 0. With ScrollPerItem,
  // the scroll value counts rows, so a value of 30 puts row 30 at the top.
  verticalScrollBar()->setValue(0);
  if (!RowInView(row)) verticalScrollBar()->setValue(row);  // one step per row
}

void EditableGrid::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event->key())) {
    MoveToNextCell();
    return;
  }
  // Ctrl and Alt chords go to the table, so a shortcut such as Ctrl+C is not typed into a cell.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Tab ||
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
    QTableWidget::keyPressEvent(event);
    return;
  }
  // Arrows still move around the grid; other keys start typing into the cell.
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
      QTableWidget::keyPressEvent(event);
      return;
    default:
      // Every other key, including Backspace, Delete and function keys, opens the box through
      // FlexEdit.
      FlexEdit(event->key(), event->text());
  }
}

bool EditableGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtEdit_ && event->type() == QEvent::KeyPress) {
    // Keys that FlexTextKeyDown does not use return false and go on to the box as usual.
    if (FlexTextKeyDown(static_cast<QKeyEvent*>(event)->key())) return true;
  }
  return QTableWidget::eventFilter(watched, event);
}

void EditableGrid::AddEditMenu(SetCell set_cell) {
  set_cell_ = std::move(set_cell);
  // Allows a rectangular block of cells to be selected for cut and copy.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setContextMenuPolicy(Qt::CustomContextMenu);
  auto* menu = new QMenu(QStringLiteral("Edit"), this);
  menu->setObjectName(QStringLiteral("mnuEdit"));
  const auto add_action = [menu](const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  connect(add_action("mnuCut", QStringLiteral("Cut")), &QAction::triggered, this,
          &EditableGrid::ClipCut);
  connect(add_action("mnuCopy", QStringLiteral("Copy")), &QAction::triggered, this,
          &EditableGrid::ClipCopy);
  connect(add_action("mnuPaste", QStringLiteral("Paste")), &QAction::triggered, this,
          &EditableGrid::ClipPaste);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& at) { menu->popup(viewport()->mapToGlobal(at)); });
}

// The bounding block of all ranges, including cells between them: ranges (1,1)-(2,2) and
// (4,3)-(4,3) give (1,1)-(4,3). With no selection it uses the current cell, whose row and column
// may be -1.
QTableWidgetSelectionRange EditableGrid::SelectedRange() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (!ranges.isEmpty()) {
    int top = ranges.first().topRow();
    int left = ranges.first().leftColumn();
    int bottom = ranges.first().bottomRow();
    int right = ranges.first().rightColumn();
    for (const QTableWidgetSelectionRange& range : ranges) {
      top = std::min(top, range.topRow());
      left = std::min(left, range.leftColumn());
      bottom = std::max(bottom, range.bottomRow());
      right = std::max(right, range.rightColumn());
    }
    return {top, left, bottom, right};
  }
  return {currentRow(), currentColumn(), currentRow(), currentColumn()};
}

void EditableGrid::ClipCopy() {
  const QTableWidgetSelectionRange range = SelectedRange();
  CellBlock cells;
  for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
    cells.emplace_back();
    for (int c = range.leftColumn(); c <= range.rightColumn(); ++c) {
      const QTableWidgetItem* cell = item(r, c);
      // A cell with no item copies as an empty string. ClipText then turns the rows into clipboard
      // text.
      cells.back().push_back(cell != nullptr ? ToAnsi(cell->text()) : std::string());
    }
  }
  QApplication::clipboard()->setText(ToQString(ClipText(cells)));
}

void EditableGrid::ClipCut() {
  ClipCopy();
  const QTableWidgetSelectionRange range = SelectedRange();
  for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
    // set_cell_ is set only by AddEditMenu, the only place this slot is connected. The callback
    // may refuse a cell, which then keeps its text.
    for (int c = range.leftColumn(); c <= range.rightColumn(); ++c) set_cell_(r, c, {});
  }
}

void EditableGrid::ClipPaste() {
  const CellBlock cells = ClipCells(ToAnsi(QApplication::clipboard()->text()));
  const int top = currentRow();
  const int left = currentColumn();
  // Does nothing when the clipboard yields no cells, when the current row is a heading row, or
  // when no column is current.
  if (cells.empty() || top < fixed_rows_ || left < 0) return;
  txtEdit_->hide();
  int bottom = top;
  int right = left;
  // The block is clipped at the grid's edges; a three-row block pasted on the last row writes only
  // that row.
  for (std::size_t i = 0; i < cells.size() && top + static_cast<int>(i) < rowCount(); ++i) {
    const int row = top + static_cast<int>(i);
    bottom = row;
    for (std::size_t j = 0; j < cells[i].size() && left + static_cast<int>(j) < columnCount();
         ++j) {
      const int column = left + static_cast<int>(j);
      right = std::max(right, column);
      set_cell_(row, column, cells[i][j]);
    }
  }
  clearSelection();
  // Selects exactly the block that was written, so a clipped paste shows its real size.
  setRangeSelected({top, left, bottom, right}, true);
}

}  // namespace pontaro
