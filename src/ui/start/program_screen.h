#pragma once

#include <QLayout>
#include <QPushButton>
#include <QWidget>

#include "base/program.h"

namespace pontaro {

inline constexpr const char* kConfirmExitText = "Confirm you wish to exit the program?";
// A menu's buttons share one width, wide enough for every caption.
inline constexpr int kMenuButtonWidth = 240;

// What every menu and screen of the program shares: it opens over the window it comes
// from (PlaceWindow), stores its position when it goes, Escape leaves it by its Cancel or Return
// button, and its close box asks whether to end the program. Screens move on to the next window
// themselves with CloseWithoutAsking.
class ProgramScreen : public QWidget {
  Q_OBJECT

 public:
  ProgramScreen(Program& program, const QString& name, QWidget* parent = nullptr);

  // Closes (or hides) the window as a step of the program, not as the user's close box.
  void CloseWithoutAsking();

 signals:
  // The user confirmed ending the program from this window's close box.
  void exitProgramRequested();

 protected:
  Program& program() { return program_; }
  // A push button named for tests and reached by Enter when it has the focus; as wide as
  // its caption, or as its layout makes it.
  QPushButton* AddButton(QLayout* layout, const char* name, const QString& caption,
                         int min_height = 32);
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Program& program_;
  bool closing_quietly_ = false;
};

}  // namespace pontaro
