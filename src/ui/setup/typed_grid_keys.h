#pragma once

#include <QObject>

class QKeyEvent;
class QTableWidget;

namespace pontaro {

// One key typed into a cell: a printable character is appended, Backspace removes the
// last character, Delete empties the cell. False for a key that types nothing.
bool TypeIntoCell(QTableWidget& grid, int row, int column, const QKeyEvent& key);

// Typing into a grid, cell by cell: a printable character is appended, Backspace
// removes the last character, Delete empties the cell, and Enter moves to the next
// cell (the next row's first typed column after the last, the first row after the last
// row). Columns before `first_column` are labels and are never typed into.
class TypedGridKeys : public QObject {
  Q_OBJECT

 public:
  TypedGridKeys(QTableWidget* grid, int first_column);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableWidget* grid_;
  int first_column_;
};

}  // namespace pontaro
