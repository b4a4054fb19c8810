// The desktop program: wires the Qt side of the seams into the program and starts
// the road through its windows.

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/program_folder.h"
#include "base/program.h"
#include "platform/clock.h"
#include "settings/ansi_text.h"
#include "settings/keychain_secret_store.h"
#include "settings/qt_settings_store.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_shell.h"
#include "ui/start/program_windows.h"

namespace {

struct Options {
  QString home;
  QStringList launch;  // everything else: the outside launch's command line
};

Options ReadOptions(const QStringList& arguments) {
  Options options;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--home") && i + 1 < arguments.size()) {
      options.home = arguments[++i];
    } else if (argument.startsWith(QLatin1String("--home="))) {
      options.home = argument.mid(7);
    } else {
      options.launch << argument;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Pontaro"));
  QApplication::setApplicationName(QStringLiteral("PontaroTeams"));
  QApplication::setApplicationVersion(QString::fromLatin1(pontaro::kVersionText));
  // Between the start window and the first menu no window is open; the program ends
  // only when it says so.
  QApplication::setQuitOnLastWindowClosed(false);

  const Options options = ReadOptions(QApplication::arguments());
  std::filesystem::path home;
  try {
    home = pontaro::ResolveProgramFolder(
        options.home.isEmpty() ? std::nullopt : std::optional(options.home.toStdString()));
  } catch (const std::filesystem::filesystem_error& error) {
    std::fprintf(stderr, "Cannot create the program folder: %s\n", error.what());
    return EXIT_FAILURE;
  }

  pontaro::QtSettingsStore settings(pontaro::UserSettingsFolder());
  pontaro::QtDialogs dialogs;
  pontaro::QtShell shell(settings);
  pontaro::SystemClock clock;
  pontaro::KeychainSecretStore secrets;
  pontaro::Program program({settings, dialogs, shell, clock}, home);
  program.secrets = &secrets;
  program.command_line = pontaro::ToAnsi(options.launch.join(QLatin1Char(' ')));

  pontaro::ProgramWindows windows(program);
  QObject::connect(&windows, &pontaro::ProgramWindows::programEnded, &app, &QApplication::quit,
                   Qt::QueuedConnection);
  if (!windows.Start()) return EXIT_SUCCESS;
  return QApplication::exec();
}
