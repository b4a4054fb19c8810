/*
 * The base widget of the program's screens. It names each screen and sets up Escape handling,
 * places the window from the stored position when the program shows it, and stores the position
 * when the program hides it. The close box becomes a confirmed request to end the program;
 * CloseWithoutAsking sets a flag for the length of one close() call so closeEvent accepts at once.
 */
#include "ui/start/program_screen.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>

#include "ui/start/form_position.h"
#include "ui/window_keys.h"

namespace pontaro {

ProgramScreen::ProgramScreen(Program& program, const QString& name, QWidget* parent)
    : QWidget(parent), program_(program) {
  setObjectName(name);
  LeaveOnEscape(*this);
}

void ProgramScreen::CloseWithoutAsking() {
  // closeEvent runs inside close(), so the flag is set only for that call and is cleared again
  // afterwards.
  closing_quietly_ = true;
  close();
  closing_quietly_ = false;
}

void ProgramScreen::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) PlaceWindow(*this, StoredFormPosition(program_.settings));
  QWidget::showEvent(event);
}

void ProgramScreen::hideEvent(QHideEvent* event) {
  // Minimising hides spontaneously; only leaving the window stores its place.
  if (!event->spontaneous()) StoreFormPosition(*this, program_.settings);
  QWidget::hideEvent(event);
}

void ProgramScreen::closeEvent(QCloseEvent* event) {
  if (closing_quietly_) {
    event->accept();
    return;
  }
  // Any answer other than Yes ignores the close, and the window stays open.
  if (program_.dialogs.Ask(kConfirmExitText, true) != Answer::Yes) {
    event->ignore();
    return;
  }
  event->accept();
  emit exitProgramRequested();
}

QPushButton* ProgramScreen::AddButton(QLayout* layout, const char* name, const QString& caption,
                                      int min_height) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setMinimumHeight(min_height);
  // Auto-default lets Enter press the button that has the focus.
  button->setAutoDefault(true);
  layout->addWidget(button);
  return button;
}

}  // namespace pontaro
