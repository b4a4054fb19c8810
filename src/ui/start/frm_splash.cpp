/*
 * Shows a frameless, always-on-top start window naming the product, the supplier and the version,
 * then closes it after a single-shot timer. The timer starts only when the program shows the
 * window; on timeout the window closes, which deletes it because of WA_DeleteOnClose, and done is
 * emitted.
 */
#include "ui/start/frm_splash.h"

#include <QFont>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "settings/ansi_text.h"
#include "ui/start/form_position.h"

namespace pontaro {
namespace {

// Adds a centred plain-text label with its own point size and weight, named for lookup by object
// name.
QLabel* AddLabel(QWidget* parent, QVBoxLayout* layout, const char* name, const QString& text,
                 int point_size, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  // Plain text keeps supplier and version strings from being read as rich-text markup.
  label->setTextFormat(Qt::PlainText);
  QFont font = label->font();
  font.setPointSize(point_size);
  font.setBold(bold);
  label->setFont(font);
  layout->addWidget(label);
  return label;
}

}  // namespace

frmSplash::frmSplash(const Program& program, int show_milliseconds, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplash"));
  // close() will schedule deletion, so the timeout lambda can still emit done after closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(40, 30, 40, 30);
  layout->setSpacing(14);
  AddLabel(this, layout, "lblProductName", QString::fromLatin1(kProductName), 24, true);
  AddLabel(this, layout, "lblSupplier", QStringLiteral("Supplied by ") + ToQString(program.nbo), 11,
           false);
  AddLabel(this, layout, "lblVersion", QStringLiteral("Version ") + ToQString(program.version), 11,
           false);
  // The window is at least 420 by 220, larger if the labels need more room, and cannot be resized.
  setFixedSize(sizeHint().expandedTo(QSize(420, 220)));

  timer_.setSingleShot(true);
  timer_.setInterval(show_milliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] {
    close();
    emit done();
  });
}

void frmSplash::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous show, such as one from the window system, neither re-places the window nor
  // restarts the timer.
  if (event->spontaneous()) return;
  PlaceWindow(*this);
  // The two seconds count from when the window is on screen.
  timer_.start();
}

}  // namespace pontaro
