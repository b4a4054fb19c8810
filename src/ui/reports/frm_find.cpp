/*
 * Runs find and replace on a QTextEdit's document through QTextDocument::find, with the whole-word
 * and match-case boxes turned into find flags. searching_ decides where a search starts: false
 * starts at the top of the text, true goes on from the current cursor, and FindNext, NotFound,
 * ResetButtons and Replace switch it together with the Find caption and the enabled replace
 * buttons. replacing_ makes the first Replace press only reveal the replacement controls.
 * ReplaceAll works from the top whatever searching_ holds and groups its edits into one undo step.
 */
#include "ui/reports/frm_find.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "settings/ansi_text.h"

namespace pontaro {

frmFind::frmFind(QTextEdit& text, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      text_(text),
      dialogs_(dialogs),
      txtFind_(new QLineEdit(this)),
      txtReplace_(new QLineEdit(this)),
      chkWholeWord_(new QCheckBox(QStringLiteral("Find Whole Word &Only"), this)),
      chkMatchCase_(new QCheckBox(QStringLiteral("Match Ca&se"), this)),
      cmdFind_(new QPushButton(QStringLiteral("&Find"), this)),
      cmdReplace_(new QPushButton(QStringLiteral("&Replace..."), this)),
      cmdReplaceAll_(new QPushButton(QStringLiteral("Replace &All"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
  setObjectName(QStringLiteral("frmFind"));
  setWindowTitle(QStringLiteral("Find"));
  txtFind_->setObjectName(QStringLiteral("txtFind"));
  txtReplace_->setObjectName(QStringLiteral("txtReplace"));
  chkWholeWord_->setObjectName(QStringLiteral("chkWholeWord"));
  chkMatchCase_->setObjectName(QStringLiteral("chkMatchCase"));
  cmdFind_->setObjectName(QStringLiteral("cmdFind"));
  cmdReplace_->setObjectName(QStringLiteral("cmdReplace"));
  cmdReplaceAll_->setObjectName(QStringLiteral("cmdReplaceAll"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

  auto* find_label = new QLabel(QStringLiteral("Fin&d What:"), this);
  find_label->setBuddy(txtFind_);
  auto* replace_label = new QLabel(QStringLiteral("Replace &With:"), this);
  replace_label->setObjectName(QStringLiteral("lblReplace"));
  replace_label->setBuddy(txtReplace_);

  auto* fields = new QGridLayout;
  fields->addWidget(find_label, 0, 0);
  fields->addWidget(txtFind_, 0, 1);
  fields->addWidget(replace_label, 1, 0);
  fields->addWidget(txtReplace_, 1, 1);
  fields->addWidget(chkWholeWord_, 2, 0, 1, 2);
  fields->addWidget(chkMatchCase_, 3, 0, 1, 2);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {cmdFind_, cmdReplace_, cmdReplaceAll_, cmdCancel_}) {
    // With auto-default off, Enter acts only on Find, which is made the default button below.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields, 1);
  layout->addLayout(buttons);

  // The dialog opens with the selection as its search text; setText does not emit textEdited, so
  // this resets nothing.
  txtFind_->setText(text_.textCursor().selectedText());
  // The replacement row and Replace All stay hidden until the first Replace press reveals them.
  replace_label->hide();
  txtReplace_->hide();
  cmdReplaceAll_->hide();
  cmdFind_->setDefault(true);

  connect(cmdFind_, &QPushButton::clicked, this, [this] { FindNext(); });
  connect(cmdReplace_, &QPushButton::clicked, this, [this] { Replace(); });
  connect(cmdReplaceAll_, &QPushButton::clicked, this, [this] { ReplaceAll(); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::close);
  // Closing, cancelling or Escape all end in finished().
  connect(this, &QDialog::finished, this, &frmFind::findClosed);
  // A new search text starts over from the top.
  connect(txtFind_, &QLineEdit::textEdited, this, [this] { ResetButtons(); });
}

// Returned as a plain int and wrapped in QTextDocument::FindFlags by each caller; with both boxes
// ticked it holds both bits.
int frmFind::Flags() const {
  int flags = 0;
  if (chkWholeWord_->isChecked()) flags |= QTextDocument::FindWholeWords;
  if (chkMatchCase_->isChecked()) flags |= QTextDocument::FindCaseSensitively;
  return flags;
}

// Unlike NotFound, this enables the replace buttons again, so editing the search text after a
// failed search makes them usable.
void frmFind::ResetButtons() {
  searching_ = false;
  cmdFind_->setText(QStringLiteral("&Find"));
  cmdReplace_->setEnabled(true);
  cmdReplaceAll_->setEnabled(true);
}

// After a failed search the replace buttons stay disabled until ResetButtons runs or a later
// search finds something.
void frmFind::NotFound() {
  dialogs_.Message(kTextNotFound);
  searching_ = false;
  cmdFind_->setText(QStringLiteral("&Find"));
  cmdReplace_->setEnabled(false);
  cmdReplaceAll_->setEnabled(false);
}

bool frmFind::FindNext() {
  const QString what = txtFind_->text();
  // An empty search text does nothing and shows no message.
  if (what.isEmpty()) return false;
  // The first search covers the whole text; later ones go on after the selection.
  QTextCursor from = text_.textCursor();
  if (!searching_) from.movePosition(QTextCursor::Start);
  const QTextCursor found = text_.document()->find(what, from, QTextDocument::FindFlags(Flags()));
  if (found.isNull()) {
    NotFound();
    return false;
  }
  // Setting the cursor to the match selects it; that selection is what Replace overwrites and
  // where the next search goes on from.
  text_.setTextCursor(found);
  searching_ = true;
  cmdFind_->setText(QStringLiteral("&Find Next"));
  cmdReplace_->setEnabled(true);
  cmdReplaceAll_->setEnabled(true);
  return true;
}

void frmFind::Replace() {
  if (!replacing_) {
    replacing_ = true;
    // The label has no member of its own, so it is looked up by the object name given in the
    // constructor.
    findChild<QLabel*>(QStringLiteral("lblReplace"))->show();
    txtReplace_->show();
    cmdReplaceAll_->show();
    cmdReplace_->setText(QStringLiteral("&Replace"));
    // The first press changes nothing in the text.
    return;
  }
  if (txtFind_->text().isEmpty()) return;
  QTextCursor cursor = text_.textCursor();
  // Without a selection nothing is replaced and the press only searches; with one, whatever text
  // is selected is replaced.
  if (cursor.hasSelection()) {
    cursor.insertText(txtReplace_->text());
    text_.setTextCursor(cursor);
    searching_ = true;  // on from the end of the replacement
  }
  FindNext();
}

int frmFind::ReplaceAll() {
  const QString what = txtFind_->text();
  if (what.isEmpty()) return 0;
  // from starts at position 0, so the whole text is covered whatever the current cursor; edit
  // exists only to open and close the edit block, which makes all replacements one undo step.
  QTextCursor from(text_.document());
  QTextCursor edit(text_.document());
  edit.beginEditBlock();
  int count = 0;
  for (;;) {
    // The search goes on after each replacement, so the inserted text is never searched.
    QTextCursor found = text_.document()->find(what, from, QTextDocument::FindFlags(Flags()));
    if (found.isNull()) break;
    // After insertText, found holds no selection and sits at the end of the new text, which is
    // where the next search begins.
    found.insertText(txtReplace_->text());
    from = found;
    ++count;
  }
  edit.endEditBlock();
  // Three matches, for example, give a message ending "3 replacements have been made."; with none,
  // no message is shown.
  if (count > 0) {
    dialogs_.Message("The specified region has been searched. \n" + std::to_string(count) +
                     " replacements have been made.");
  }
  // Replace All always ends with searching_ cleared, so the next Find starts from the top again.
  ResetButtons();
  return count;
}

}  // namespace pontaro
