/*
 * Installs a key filter on a window that turns plain Escape into a leave action, and for viewers
 * also the platform's Close shortcut. The filter is a child of the window, so it is deleted along
 * with it. LeaveOnEscape leaves by clicking a shown, enabled cancel or return button;
 * CloseOnEscapeOrCtrlW closes the window.
 */
#include "ui/window_keys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <functional>
#include <utility>

namespace pontaro {
namespace {

// Watches the keys that reach the window itself: a control that uses Escape (an open
// list, a cell being edited) takes it first.
class WindowKeys : public QObject {
 public:
  WindowKeys(QWidget& window, bool close_keys, std::function<void()> leave)
      : QObject(&window), close_keys_(close_keys), leave_(std::move(leave)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape with Shift, Ctrl or another modifier held is not taken; other keys pass on untouched
    // because the filter returns false.
    const bool escape = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
    if (!escape && !(close_keys_ && key->matches(QKeySequence::Close))) return false;
    leave_();
    return true;
  }

 private:
  bool close_keys_;
  std::function<void()> leave_;
};

QAbstractButton* LeaveButton(QWidget& window) {
  for (const char* name : {"cmdCancel", "cmdReturn"}) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    // isVisibleTo judges visibility relative to the window, so a button can count before the
    // window is shown; when neither button qualifies, Escape does nothing.
    if (button != nullptr && button->isVisibleTo(&window) && button->isEnabled()) return button;
  }
  return nullptr;
}

}  // namespace

void LeaveOnEscape(QWidget& window) {
  new WindowKeys(window, false, [&window] {
    if (QAbstractButton* button = LeaveButton(window)) button->click();
  });
}

void CloseOnEscapeOrCtrlW(QWidget& viewer) {
  new WindowKeys(viewer, true, [&viewer] { viewer.close(); });
}

}  // namespace pontaro
