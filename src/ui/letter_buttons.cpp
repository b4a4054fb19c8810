/*
 * Builds a grid of 27 buttons, A to Z and then All, with each button passing its letter (0 for
 * All) to the callback. The grid has no parent, so the caller must add the returned layout.
 */
#include "ui/letter_buttons.h"

#include <QPushButton>
#include <string>

namespace pontaro {

QGridLayout* AddLetterButtons(QWidget& parent, int per_row,
                              const std::function<void(char letter)>& chosen) {
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  // The loop runs to 26 inclusive, and 26 makes the All button with letter 0. With per_row 14, All
  // lands at 26 / 14 = row 1, 26 % 14 = column 12.
  for (int i = 0; i <= 26; ++i) {
    const char letter = i < 26 ? static_cast<char>('A' + i) : 0;
    const std::string name = letter != 0 ? std::string("cmdLetter") + letter : "cmdAll";
    auto* button =
        new QPushButton(letter != 0 ? QString(QChar(letter)) : QStringLiteral("All"), &parent);
    button->setObjectName(QString::fromLatin1(name.c_str()));
    button->setAutoDefault(true);
    // The style's least button width would make a row of letters wider than the screen.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setMinimumSize(button->fontMetrics().horizontalAdvance(QStringLiteral("All")) + 12, 24);
    QObject::connect(button, &QPushButton::clicked, &parent, [chosen, letter] { chosen(letter); });
    grid->addWidget(button, i / per_row, i % per_row);
  }
  return grid;
}

}  // namespace pontaro
