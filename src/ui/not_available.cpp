/*
 * Disables a control and sets its tooltip to kNotAvailableText.
 */
#include "ui/not_available.h"

#include <QWidget>

namespace pontaro {

void MarkNotAvailable(QWidget& control) {
  control.setEnabled(false);
  control.setToolTip(QString::fromLatin1(kNotAvailableText));
}

}  // namespace pontaro
