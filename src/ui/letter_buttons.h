#pragma once

#include <QGridLayout>
#include <QWidget>
#include <functional>

namespace pontaro {

// The "A" to "Z" and "All" buttons that show the players of one letter, named cmdLetterA to
// cmdLetterZ and cmdAll: narrow, `per_row` to a row. `chosen` gets the letter, 0 for All.
QGridLayout* AddLetterButtons(QWidget& parent, int per_row,
                              const std::function<void(char letter)>& chosen);

}  // namespace pontaro
