#pragma once

#include <QWidget>
#include <filesystem>

#include "platform/shell.h"

class QLabel;
class QPushButton;

namespace pontaro {

// Where an output went, shown in the window that wrote it: the file's path with
// "Open Folder", and a plain word when the program it was handed to could not be
// started, so that an output never vanishes silently. Hidden until a file is written.
// Across a status line (Horizontal) or down a column of buttons (Vertical).
class SavedFileNotice : public QWidget {
  Q_OBJECT

 public:
  SavedFileNotice(Shell& shell, Qt::Orientation orientation, QWidget* parent);

  // `opened`: the file's program started (or one of our own windows shows it).
  void ShowSaved(const std::filesystem::path& file, bool opened = true);
  // What the notice says, as plain text.
  QString Text() const { return text_; }

 private:
  void OpenFolderClick();
  void SetText(const QString& text);

  Shell& shell_;
  std::filesystem::path folder_;
  QString saved_;
  QString text_;
  QLabel* lblSaved_;
  QPushButton* cmdOpenFolder_;
};

}  // namespace pontaro
