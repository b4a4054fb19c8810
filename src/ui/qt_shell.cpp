/*
 * Shows text files in the program's own text window, placed by PlaceWindow and brought to the
 * front, in a fixed-pitch font taken from the stored printer settings.
 */
#include "ui/qt_shell.h"

#include "output/print_file_settings.h"
#include "settings/ansi_text.h"
#include "ui/reports/frm_text_view.h"
#include "ui/start/form_position.h"

namespace pontaro {

QFont QtShell::TextViewFont(int font_size) const {
  const PrinterSettings printer = LoadPrinterSettings(settings_);
  const int size = font_size > 0 ? font_size : printer.notepad_font_size;
  QFont font(ToQString(printer.notepad_font));
  // Where the named font is missing, columns must still line up.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // The size comes from the argument, else NotePadFontSize; when both are zero or less, 10 points
  // is used.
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
