#include "ui/qt_shell.h"

#include "settings/ansi_text.h"
#include "ui/reports/frm_text_view.h"
#include "ui/start/form_position.h"

namespace pontaro {

QFont QtShell::TextViewFont(int font_size) const {
  const std::string family = settings_.Get("KVR", "Printer", "NotePadFont", "Courier New");
  int size = font_size;
  if (size <= 0) {
    try {
      size = std::stoi(settings_.Get("KVR", "Printer", "NotePadFontSize", "10"));
    } catch (const std::exception&) {
      size = 10;
    }
  }
  QFont font(ToQString(family));
  // Where the named font is missing, columns must still line up.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(size > 0 ? size : 10);
  return font;
}

void QtShell::ShowTextFile(const std::filesystem::path& file, int font_size) {
  auto* view = new frmTextView(file, TextViewFont(font_size));
  PlaceWindow(*view);
  view->show();
  view->raise();
  view->activateWindow();
}

}  // namespace pontaro
