#pragma once

#include <QTableWidget>
#include <functional>
#include <string>

class QLineEdit;

namespace pontaro {

// A grid typed into in place, shared by the screens that enter results, names and
// properties into grids. The first fixed_rows rows and fixed_columns columns are headings;
// a borderless edit box is laid over the current cell while typing, and what is typed
// goes into the cell at once.
class EditableGrid : public QTableWidget {
  Q_OBJECT

 public:
  EditableGrid(int rows, int columns, int fixed_rows, int fixed_columns, QWidget* parent = nullptr);

  int FixedRows() const { return fixed_rows_; }
  int FixedColumns() const { return fixed_columns_; }
  QLineEdit* EditBox() const { return txtEdit_; }
  // The width that shows every column side by side, with room for the scroll bar.
  int AllColumnsWidth() const;
  // Makes a cell current (and keeps it in view).
  void SetCurrent(int row, int column);

  // Shows the box over the current cell, its text as it is, the caret at position 1.
  void FlexEditCell();
  // Shows the box over the current cell for a key pressed on the grid: a printable
  // character starts the text afresh, any other key edits the cell's text from its end.
  void FlexEdit(int key, const QString& typed);
  // A key in the edit box: Escape, Up, Down and Enter; true when the key was used.
  bool FlexTextKeyDown(int key);
  // Up and Down for score entry: Down wraps from the last row to row 1.
  void FlexKeyDown(int key);
  // Down one row; from the last row to the first data row of the next column.
  void MoveToNextCell();

  // The right mouse button's "Edit" menu: Cut, Copy and Paste of blocks of cells through
  // the clipboard. Each cut or pasted cell's text (ANSI) goes through set_cell, which may
  // refuse a cell.
  using SetCell = std::function<void(int row, int column, const std::string& text)>;
  void AddEditMenu(SetCell set_cell);

 signals:
  // The text of a cell was changed by typing.
  void cellTyped(int row, int column, const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceEditBox();
  // The top of the grid when that shows the current row, else the row first in view.
  void KeepCurrentRowInView();
  bool RowInView(int row) const;
  // After the current cell moved while typing: the box follows with that cell's text.
  void FollowWithBox();
  // The block that holds every selected cell, else the current cell.
  QTableWidgetSelectionRange SelectedRange() const;
  void ClipCopy();
  void ClipCut();
  void ClipPaste();

  int fixed_rows_;
  int fixed_columns_;
  QLineEdit* txtEdit_;
  SetCell set_cell_;
};

}  // namespace pontaro
