#include "ui/qt_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QSysInfo>
#include <QUrl>

#include "platform/process_list.h"
#include "ui/ansi_text.h"
#include "ui/frm_text_view.h"

namespace pontaro {
namespace {

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdU16String(path.u16string());
}

}  // namespace

bool QtShell::OpenDocument(const std::string& path_or_address) {
  // Paths built from the program folder are native bytes; addresses and typed paths are ANSI.
  std::error_code ignored;
  if (std::filesystem::exists(std::filesystem::path(path_or_address), ignored)) {
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(PathText(std::filesystem::path(path_or_address))));
  }
  return QDesktopServices::openUrl(QUrl::fromUserInput(ToQString(path_or_address)));
}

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
  view->show();
  view->raise();
  view->activateWindow();
}

std::vector<std::string> QtShell::RunningProcesses() {
  return RunningProgramNames();
}

bool QtShell::StartProgram(const std::filesystem::path& program,
                           const std::vector<std::string>& arguments) {
  QStringList list;
  for (const auto& argument : arguments) list << ToQString(argument);
  return QProcess::startDetached(PathText(program), list);
}

std::string QtShell::ComputerName() {
  return ToAnsi(QSysInfo::machineHostName());
}

}  // namespace pontaro
