/*
 * Prints table cards for a movement. MoveCardsPrint lays the cards three across a page, starting a
 * new page before every fourth table. DrawCard fills each card's column with a heading, a ruled
 * grid built from the movement's card tables, and the NS and EW instructions when SetMoveDetails
 * knows them. ShowOrPrintMoveCards chooses between the grid window and a printer picked in a
 * dialog.
 */
#include "ui/reports/move_cards_print.h"

#include <QFont>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <array>

#include "settings/ansi_text.h"
#include "setup/move_cards.h"
#include "ui/reports/grid_window.h"

namespace pontaro {
namespace {

constexpr int kCardsAcross = 3;
constexpr const char* kFontName = "Times New Roman";
constexpr std::array<const char*, 4> kHeadings = {"   Round", "      N/S", "      E/W",
                                                  "   Boards"};

// Left-pads to five characters and keeps longer text whole: "7" becomes "    7".
std::string RightIn5(const std::string& text) {
  return text.size() >= 5 ? text : std::string(5 - text.size(), ' ') + text;
}

// Team 0 prints as an empty cell.
std::string Team(int team) {
  return team == 0 ? "" : std::to_string(team);
}

// The "remain" text is padded with spaces; any other value reads, for example, " NS goto 3".
std::string Instruction(const char* side, const std::string& where) {
  return where == "remain" ? std::string(" ") + side + " remain     "
                           : std::string(" ") + side + " goto " + where;
}

// One card in `area`: heading, ruled table, instructions.
void DrawCard(QPainter& painter, const QRectF& area, const Movement& movement,
              const MoveInstructions& instructions, int table) {
  QFont heading_font(QString::fromLatin1(kFontName), 18, QFont::Bold);
  painter.setFont(heading_font);
  // Metrics are taken on the painter's device, so heights are in printer pixels; the heading band
  // is 1.4 line heights.
  const double heading_height = QFontMetricsF(heading_font, painter.device()).height() * 1.4;
  painter.drawText(QRectF(area.left(), area.top(), area.width(), heading_height),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TABLE %1").arg(table));

  QFont body_font(QString::fromLatin1(kFontName), 11);
  painter.setFont(body_font);
  const double row_height = QFontMetricsF(body_font, painter.device()).height() * 1.5;
  const double column_width = area.width() / static_cast<double>(kHeadings.size());
  double y = area.top() + heading_height;

  auto draw_row = [&](const std::array<std::string, 4>& texts) {
    for (std::size_t c = 0; c < texts.size(); ++c) {
      const QRectF cell(area.left() + column_width * static_cast<double>(c), y, column_width,
                        row_height);
      painter.drawRect(cell);
      // Right-aligned, with an inset of a tenth of the column width from the right border.
      painter.drawText(cell.adjusted(0, 0, -column_width * 0.1, 0),
                       Qt::AlignRight | Qt::AlignVCenter, ToQString(texts[c]));
    }
    y += row_height;
  };
  draw_row({kHeadings[0], kHeadings[1], kHeadings[2], kHeadings[3]});
  for (int round = 1; round <= movement.rounds; ++round) {
    const auto [low, high] = SetBoards(movement, movement.cards.MoveCard(3, round, table));
    // A low board of 0 leaves the cell blank; low 5, high 8 gives "5-8".
    const std::string boards = low == 0 ? "" : std::to_string(low) + "-" + std::to_string(high);
    draw_row({RightIn5(std::to_string(round)),
              RightIn5(Team(movement.cards.MoveCard(1, round, table))),
              RightIn5(Team(movement.cards.MoveCard(2, round, table))), RightIn5(boards)});
  }
  // Without known instructions the card is only the heading and grid.
  if (!instructions.Known()) return;
  for (const auto& [side, list] :
       {std::pair{"NS", &instructions.ns}, std::pair{"EW", &instructions.ew}}) {
    painter.drawText(QRectF(area.left(), y, area.width(), row_height),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     ToQString(Instruction(side, (*list)[static_cast<std::size_t>(table)])));
    y += row_height;
  }
}

}  // namespace

void MoveCardsPrint(QPrinter& printer, const Movement& movement) {
  QPainter painter(&printer);
  // An inactive painter means the printer could not start, so nothing is drawn.
  if (!painter.isActive()) return;
  const MoveInstructions instructions = SetMoveDetails(movement);
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double gap = page.width() * 0.03;
  // The gap is 3% of the width: a 1000-pixel page gives a 30-pixel gap and cards 313.3 pixels
  // wide.
  const double card_width = (page.width() - gap * (kCardsAcross - 1)) / kCardsAcross;
  for (int table = 1; table <= movement.teams; ++table) {
    const int place = (table - 1) % kCardsAcross;
    // Tables 4, 7, 10… fall in the first place and open a new page.
    if (place == 0 && table > 1) printer.newPage();
    const QRectF area(place * (card_width + gap), 0, card_width, page.height());
    DrawCard(painter, area, movement, instructions, table);
  }
}

void ShowOrPrintMoveCards(Program& program, QWidget* parent, const Movement& movement,
                          const std::string& description, bool line_printer) {
  if (!line_printer) {
    ShowGrid(program, MoveCardsGrid(movement), MoveCardsTitle(movement, description), "Movement");
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  // Cancelling the printer choice prints nothing.
  if (dialog.exec() != QDialog::Accepted) return;
  MoveCardsPrint(printer, movement);
}

}  // namespace pontaro
