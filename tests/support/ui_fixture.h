#pragma once

// What the screen tests share: a program over an empty temporary folder with
// throwaway settings and scripted answers, and ways to find and press controls.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "base/program.h"
#include "base/scoring_methods.h"
#include "events/event_create.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "settings/qt_settings_store.h"
#include "support/recording_shell.h"
#include "ui/start/program_windows.h"

namespace pontaro::testing {

inline std::filesystem::path ToPath(const QString& text) {
  return std::filesystem::path(text.toStdU16String());
}

struct UiFixture {
  explicit UiFixture(LocalDateTime now = {2026, 12, 14, 10, 30, 0})
      : settings(ToPath(settings_folder.path())),
        clock(now),
        program({settings, dialogs, shell, clock}, ToPath(home.path())) {
    // The folder shared with other scorer programs stays inside the test's folder too.
    program.paths.shared_data_folder = HomePath() / "KVR";
  }

  // The test's own program folder.
  std::filesystem::path HomePath() const { return ToPath(home.path()); }

  // The event files and the reports folder in the test's own program folder.
  void KeepFilesInHome() {
    const auto folder = HomePath();
    program.store.SetPaths(
        {folder / "TSEvents.dat", folder / "TSBoards.dat", folder / "TSContracts.dat"});
    program.paths.reports_folder = folder / "Reports";
    std::filesystem::create_directories(program.paths.reports_folder);
  }

  // A new event of one session and one section of `teams` teams, scored by IMPs, in
  // memory only: the test fills in the rest and saves it. Its number.
  int CreateSingleSectionEvent(int teams) {
    const int n = *CreateEvent(program);
    EventRecord& event = program.store.Events(n);
    event.SlotNumber = static_cast<int16_t>(n);
    event.Components(1) = static_cast<uint8_t>(n);
    event.ComponentCount = 1;
    event.Sessions = 1;
    event.Session = 1;
    event.Teams = static_cast<int16_t>(teams);
    event.ScoringMethod = MethodCode(ScoringMethod::Imps);
    return n;
  }

  QTemporaryDir home;
  QTemporaryDir settings_folder;
  QtSettingsStore settings;
  ScriptedDialogs dialogs;
  RecordingShell shell;
  FixedClock clock;
  Program program;
  std::unique_ptr<ProgramWindows> windows;
};

// The visible top-level window of that name, or none.
inline QWidget* TopLevel(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String(name) && window->isVisible()) return window;
  }
  return nullptr;
}

template <class Widget>
Widget* Child(QWidget* window, const char* name) {
  auto* child = window->findChild<Widget*>(QLatin1String(name));
  if (child == nullptr) qFatal("no %s on %s", name, qPrintable(window->objectName()));
  return child;
}

inline QPushButton* Button(QWidget* window, const char* name) {
  return Child<QPushButton>(window, name);
}

inline void Click(QWidget* window, const char* name) {
  QTest::mouseClick(Button(window, name), Qt::LeftButton);
}

// Starts the program as the scorer does, without waiting out the start window, and
// returns the main menu; none when the program did not get there.
inline QWidget* StartToMainMenu(UiFixture& f) {
  f.windows = std::make_unique<ProgramWindows>(f.program);
  f.windows->SetStartWindowTime(0);
  if (!f.windows->Start()) return nullptr;
  if (!QTest::qWaitFor([] { return TopLevel("frmMainMenu") != nullptr; }, 10000)) return nullptr;
  return TopLevel("frmMainMenu");
}

}  // namespace pontaro::testing
