/*
 * Builds a read-only, two-column help window that lists what may be typed into the score entry
 * box, with a note under the table and a Return button that closes the window. The rows come from
 * a static table built on first use. Open refills the grid from that table each time, sets the
 * title and places the window only when it is hidden, so a window the user moved stays where it is
 * when opened again.
 */
#include "ui/scores/frm_score_table.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "settings/ansi_text.h"
#include "ui/start/form_position.h"
#include "ui/window_keys.h"

namespace pontaro {

namespace {

// Column widths are given in twips; 15 twips make a pixel on a 96-dpi screen.
constexpr int kTwipsPerPixel = 15;

}  // namespace

// Built once on the first call and kept for the rest of the run. Every score text begins with a
// space, which shows as a small indent in the cell. Rows such as "Score Entry" and "US Style" head
// the examples under them.
const std::vector<std::pair<std::string, std::string>>& SetScoreEntryTable() {
  static const std::vector<std::pair<std::string, std::string>> rows = {
      {" 0", " Pass"},
      {" D", " Delete"},
      {" Enter,R,.", " Repeat - (Enter only repeats if blank score)"},
      {" N or *", " Next Board in nonSwiss, Next Table in Swiss"},
      {" P or /", " Previous Board in nonSwiss, Next Table in Swiss"},
      {" A", " ArrowSwitches"},
      {" W", " Weighted Score (specified in Weighted Score Table)"},
      {" S", " Show Weighted Score (in Weighted Score Table)"},
      {" F", " Fouled Board (Pairs Only)"},
      {" 420 or 420+", "Bridge Result of 420 to NS"},
      {" -100 or 100-", "Bridge result of 100 to EW"},
      {" 50/50", " Av to Both Sides"},
      {" 60/40", " Av+ to NS, Av- to EW"},
      {" Score Entry",
       " <Level><Denomination><Result><Declarer><Optional Lead>  Spaces/Case ignored"},
      {" 1N+1W6H", " 1N by W, making 8 Tricks, 6H led"},
      {" 4H=S AC", " 4H by S, making 10 Tricks, AC led"},
      {" 3Nx-2N", " 3N Doubled by N, making 7 Tricks"},
      {" 2S10E", " 2S by E, making 10 Tricks"},
      {" 6Dxx13W", " 6D Redoubled by W, making 13 Tricks"},
      {" 3NT**-2E", " 3N Redoubled by E, making 7 Tricks"},
      {" US Style", ""},
      {" 1N2N", " 1N by N, making 8 Tricks"},
      {" 4H4SS3", " 4H by S, making 10 Tricks, on S3 lead"},
      {" 6Dx-2N", " 6Dx by N, making 10 Tricks"},
  };
  return rows;
}

frmScoreTable::frmScoreTable(Program& program, QWidget* parent)
    : QWidget(parent), program_(program) {
  setObjectName(QStringLiteral("frmScoreTable"));
  CloseOnEscapeOrCtrlW(*this);
  auto* layout = new QVBoxLayout(this);
  grdScoreTable_ = new QTableWidget(this);
  grdScoreTable_->setObjectName(QStringLiteral("grdScoreTable"));
  // Cells cannot be edited; the table only shows the syntax.
  grdScoreTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdScoreTable_->verticalHeader()->hide();
  grdScoreTable_->setColumnCount(2);
  grdScoreTable_->setHorizontalHeaderLabels({QStringLiteral("Score"), QStringLiteral("Meaning")});
  // 2000 twips is 133 pixels and 7500 twips is 500 pixels, after integer division.
  grdScoreTable_->setColumnWidth(0, 2000 / kTwipsPerPixel);
  grdScoreTable_->setColumnWidth(1, 7500 / kTwipsPerPixel);
  layout->addWidget(grdScoreTable_, 1);
  auto* note = new QLabel(QString::fromLatin1(kScoreTableNote), this);
  note->setObjectName(QStringLiteral("lblNote"));
  layout->addWidget(note);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ret = new QPushButton(QStringLiteral("Return"), this);
  ret->setObjectName(QStringLiteral("cmdReturn"));
  ret->setAutoDefault(true);
  buttons->addWidget(ret);
  layout->addLayout(buttons);
  connect(ret, &QPushButton::clicked, this, &QWidget::close);
  // 9500 twips makes 633 pixels, plus 60 for the frame and scroll bar, giving a width of 693.
  resize((2000 + 7500) / kTwipsPerPixel + 60, 560);
}

void frmScoreTable::Open() {
  setWindowTitle(ToQString(program_.window_title));
  const auto& rows = SetScoreEntryTable();
  // setItem replaces the previous items, so each Open rebuilds the rows without adding to them.
  grdScoreTable_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const auto& [score, meaning] = rows[static_cast<std::size_t>(r)];
    grdScoreTable_->setItem(r, 0, new QTableWidgetItem(ToQString(score)));
    grdScoreTable_->setItem(r, 1, new QTableWidgetItem(ToQString(meaning)));
  }
  // Placed only when hidden, so reopening a visible window just raises it.
  if (!isVisible()) PlaceWindow(*this);
  show();
  raise();
  activateWindow();
}

}  // namespace pontaro
