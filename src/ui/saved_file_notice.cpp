/*
 * Shows the path of the last file written, with an Open Folder button that hands the file's folder
 * to the shell, laid out either across a status bar or down a column. ShowSaved records the folder
 * and the base message and makes the widget visible. SetText keeps the plain text for Text(), and
 * gives the label a copy with break points after each path separator.
 */
#include "ui/saved_file_notice.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pontaro {

namespace {

// Goes through UTF-16 so names outside the local code page display intact.
QString PathText(const std::filesystem::path& path) {
  return QString::fromStdU16String(path.u16string());
}

// A path has no blanks to wrap at: a zero-width space after each separator lets a
// narrow column break it there instead of growing to its width.
QString Wrappable(QString text) {
  text.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
  text.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
  return text;
}

}  // namespace

SavedFileNotice::SavedFileNotice(Shell& shell, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent),
      shell_(shell),
      lblSaved_(new QLabel(this)),
      cmdOpenFolder_(new QPushButton(QStringLiteral("Open Folder"), this)) {
  setObjectName(QStringLiteral("fraSavedFile"));
  lblSaved_->setObjectName(QStringLiteral("lblSavedFile"));
  lblSaved_->setWordWrap(true);
  lblSaved_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  cmdOpenFolder_->setObjectName(QStringLiteral("cmdOpenFolder"));
  cmdOpenFolder_->setAutoDefault(false);
  auto* layout = new QBoxLayout(
      orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lblSaved_, 1);
  layout->addWidget(cmdOpenFolder_);
  connect(cmdOpenFolder_, &QPushButton::clicked, this, &SavedFileNotice::OpenFolderClick);
  hide();
}

void SavedFileNotice::ShowSaved(const std::filesystem::path& file, bool opened) {
  folder_ = file.parent_path();
  saved_ = QStringLiteral("Saved %1").arg(PathText(file));
  if (!opened) saved_ += QStringLiteral(" (no program could open it)");
  SetText(saved_);
  show();
}

void SavedFileNotice::OpenFolderClick() {
  // The failure line is always built onto saved_, so repeated failures do not pile up lines.
  if (!shell_.OpenDocument(folder_.string())) {
    SetText(saved_ + QStringLiteral("\nCould not open the folder %1").arg(PathText(folder_)));
  }
}

void SavedFileNotice::SetText(const QString& text) {
  text_ = text;
  lblSaved_->setText(Wrappable(text));
  // The tooltip shows the text without the inserted break characters.
  lblSaved_->setToolTip(text);
}

}  // namespace pontaro
