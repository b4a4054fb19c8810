/*
 * Implements the program's dialog calls with Qt. Plain messages, yes/no/cancel and OK/cancel use
 * QMessageBox; Ask and AskTitled use the MsgBox below; files, folders and text input use Qt's
 * static dialogs. Each dialog is owned by the active window and titled with the product name,
 * except MsgBox, which has its own caption. Text passes through ToQString and ToAnsi, and answers
 * come back either as the Answer value MsgBox returns from exec or through FromButton.
 */
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/program.h"
#include "settings/ansi_text.h"

namespace pontaro {
namespace {

QWidget* Owner() {
  // Null when no program window is active; the dialog then has no owner.
  return QApplication::activeWindow();
}

QString Title() {
  return QString::fromLatin1(kProductName);
}

// Texts longer than a line get the large box, which wraps them.
constexpr qsizetype kOneLineLength = 60;

// The yes/no box: Yes takes Enter, No takes Escape, the close box answers Closed.
class MsgBox : public QDialog {
 public:
  MsgBox(const QString& text, bool default_no, Icon icon, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("MsgBox"));
    // The yes/no box is captioned "MsgBox", as the program has always titled it.
    setWindowTitle(QStringLiteral("MsgBox"));
    setModal(true);

    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("lblText"));
    label->setTextFormat(Qt::PlainText);
    // Large when over 60 characters or holding a newline: a 61-character sentence wraps in a label
    // at least 480 pixels wide.
    const bool large = text.size() > kOneLineLength || text.contains(QLatin1Char('\n'));
    label->setWordWrap(large);
    if (large) label->setMinimumWidth(480);

    auto* yes = new QPushButton(QStringLiteral("Yes"), this);
    yes->setObjectName(QStringLiteral("cmdYes"));
    auto* no = new QPushButton(QStringLiteral("No"), this);
    no->setObjectName(QStringLiteral("cmdNo"));
    // done with an Answer value makes exec return it, and Ask casts it back.
    connect(yes, &QPushButton::clicked, this, [this] { done(static_cast<int>(Answer::Yes)); });
    connect(no, &QPushButton::clicked, this, [this] { done(static_cast<int>(Answer::No)); });
    // The default button is the one Enter presses.
    QPushButton* preselected = default_no ? no : yes;
    preselected->setDefault(true);
    preselected->setFocus();

    auto* text_row = new QHBoxLayout;
    if (const QIcon shown = IconFor(icon); !shown.isNull()) {
      auto* picture = new QLabel(this);
      picture->setPixmap(shown.pixmap(32, 32));
      text_row->addWidget(picture, 0, Qt::AlignTop);
    }
    text_row->addWidget(label, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(text_row);
    layout->addLayout(buttons);
    // The box keeps the size its contents need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
  }

  // Closing the box any other way than by its buttons.
  void reject() override { done(static_cast<int>(Answer::Closed)); }

 protected:
  // Escape answers No, whereas the close box goes through reject and answers Closed.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      done(static_cast<int>(Answer::No));
      return;
    }
    QDialog::keyPressEvent(event);
  }

 private:
  // Icon::None gives a null icon, so the box shows no picture.
  QIcon IconFor(Icon icon) const {
    switch (icon) {
      case Icon::Information:
        return style()->standardIcon(QStyle::SP_MessageBoxInformation);
      case Icon::Question:
        return style()->standardIcon(QStyle::SP_MessageBoxQuestion);
      case Icon::Warning:
        return style()->standardIcon(QStyle::SP_MessageBoxWarning);
      case Icon::Critical:
        return style()->standardIcon(QStyle::SP_MessageBoxCritical);
      case Icon::None:
        break;
    }
    return {};
  }
};

// Maps QMessageBox's standard button values; any other value, such as closing the box, becomes
// Closed.
Answer FromButton(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    default:
      return Answer::Closed;
  }
}

}  // namespace

QString FileFilterToQt(const std::string& filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList entries;
  // Parts go in description and pattern pairs; a last part without a pair is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // simplified() collapses the spaces the semicolons became into single spaces.
    entries << parts[i].trimmed() + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
  }
  return entries.join(QStringLiteral(";;"));
}

void QtDialogs::Message(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, Title(), ToQString(text), QMessageBox::Ok, Owner());
  // Plain text, so the message is never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

Answer QtDialogs::Ask(const std::string& text, bool default_no, Icon icon) {
  MsgBox box(ToQString(text), default_no, icon, Owner());
  return static_cast<Answer>(box.exec());
}

Answer QtDialogs::AskTitled(const std::string& title, const std::string& text, bool default_no) {
  MsgBox box(ToQString(text), default_no, Icon::Question, Owner());
  // Replaces the "MsgBox" caption set in the constructor.
  box.setWindowTitle(ToQString(title));
  return static_cast<Answer>(box.exec());
}

Answer QtDialogs::AskYesNoCancel(const std::string& text, bool default_no) {
  QMessageBox box(QMessageBox::Question, Title(), ToQString(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Owner());
  box.setTextFormat(Qt::PlainText);
  // The default button follows default_no, as in MsgBox.
  box.setDefaultButton(default_no ? QMessageBox::No : QMessageBox::Yes);
  return FromButton(box.exec());
}

Answer QtDialogs::AskOkCancel(const std::string& text) {
  QMessageBox box(QMessageBox::Question, Title(), ToQString(text),
                  QMessageBox::Ok | QMessageBox::Cancel, Owner());
  box.setTextFormat(Qt::PlainText);
  // No default button is set here.
  return FromButton(box.exec());
}

std::string QtDialogs::ChooseOpenFile(const std::string& filter, const std::string& start_dir) {
  // Cancelling returns an empty string.
  return ToAnsi(
      QFileDialog::getOpenFileName(Owner(), Title(), ToQString(start_dir), FileFilterToQt(filter)));
}

std::string QtDialogs::ChooseFolder(const std::string& prompt, const std::string& start_dir) {
  return ToAnsi(
      QFileDialog::getExistingDirectory(Owner(), ToQString(prompt), ToQString(start_dir)));
}

std::optional<std::string> QtDialogs::Input(const std::string& prompt) {
  bool accepted = false;
  const QString text = QInputDialog::getText(Owner(), Title(), ToQString(prompt), QLineEdit::Normal,
                                             QString(), &accepted);
  // Cancelling gives no value; an accepted empty box gives an empty string.
  if (!accepted) return std::nullopt;
  return ToAnsi(text);
}

}  // namespace pontaro
