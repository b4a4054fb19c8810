#pragma once

#include <QDialog>

#include "platform/user_dialogs.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace pontaro {

inline constexpr const char* kTextNotFound = "Text not found";

// Find and replace over a text window's text. Non-modal; it starts with the window's
// selected text and goes away with the window.
class frmFind : public QDialog {
  Q_OBJECT

 public:
  frmFind(QTextEdit& text, UserDialogs& dialogs, QWidget* parent = nullptr);

  // "&Find" / "&Find Next": the next occurrence is selected; false when there is none.
  bool FindNext();
  // "&Replace...": first reveals the replacement box, then replaces the selection and
  // searches on.
  void Replace();
  // "Replace &All": every occurrence from the start; returns how many were replaced.
  int ReplaceAll();

 signals:
  void findClosed();

 private:
  int Flags() const;
  void ResetButtons();
  void NotFound();

  QTextEdit& text_;
  UserDialogs& dialogs_;
  QLineEdit* txtFind_;
  QLineEdit* txtReplace_;
  QCheckBox* chkWholeWord_;
  QCheckBox* chkMatchCase_;
  QPushButton* cmdFind_;
  QPushButton* cmdReplace_;
  QPushButton* cmdReplaceAll_;
  QPushButton* cmdCancel_;
  bool searching_ = false;  // a search has found something: "Find" goes on from there
  bool replacing_ = false;  // the replacement box is shown
};

}  // namespace pontaro
