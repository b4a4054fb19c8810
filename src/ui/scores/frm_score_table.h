#pragma once

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "base/program.h"

class QTableWidget;

namespace pontaro {

inline constexpr const char* kScoreTableNote =
    "All Scores and Commands may be input by typing in the Yellow Cell area";

// The rows of the entry-syntax table: (score text, meaning).
const std::vector<std::pair<std::string, std::string>>& SetScoreEntryTable();

// "Score Entry Help": what may be typed into the score box, one row per form.
class frmScoreTable : public QWidget {
  Q_OBJECT

 public:
  explicit frmScoreTable(Program& program, QWidget* parent = nullptr);

  // Fills the table and shows the window with the current event's title.
  void Open();

 private:
  Program& program_;
  QTableWidget* grdScoreTable_;
};

}  // namespace pontaro
