// Every screen of the program opened from its menu in turn, on a laptop's screen and on a
// small one beside it: a window never needs more room than its screen has, opens wholly on
// it, keeps its way out (OK, Cancel, Return) in reach, and a menu's enabled button always
// opens something.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/demo_event.h"
#include "support/ui_fixture.h"

namespace pontaro {
namespace {

using testing::TopLevel;

// Two screens side by side, the laptop's first; the offscreen platform reads them from
// a file named when the application starts.
constexpr QRect kLaptop(0, 0, 1366, 768);
constexpr QRect kSmall(1366, 0, 1024, 768);

QByteArray ScreensConfig() {
  const auto screen = [](const char* name, const QRect& area) {
    return QByteArray(R"({"name": ")") + name + R"(", "x": )" + QByteArray::number(area.x()) +
           R"(, "y": )" + QByteArray::number(area.y()) + R"(, "width": )" +
           QByteArray::number(area.width()) + R"(, "height": )" +
           QByteArray::number(area.height()) + R"(, "logicalDpi": 96, "dpr": 1})";
  };
  return R"({"screens": [)" + screen("Laptop", kLaptop) + ", " + screen("Small", kSmall) + "]}";
}

// Windows opened from inside a screen rather than from a menu: the screen, its button.
constexpr std::pair<const char*, const char*> kInnerWindows[] = {
    {"frmDetails", "cmdSetPrizes"},  {"frmDetails", "cmdMasterpoints"},
    {"frmDetails", "cmdImportDeal"}, {"frmNames", "cmdPlayerDatabase"},
    {"frmScores", "cmdHelp"},        {"frmReports", "cmdInternet"},
};

// A visible window of the program other than those already open, or none.
QWidget* NewWindow(std::initializer_list<const QWidget*> open) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && std::find(open.begin(), open.end(), window) == open.end()) {
      return window;
    }
  }
  return nullptr;
}

QSize MinimumSize(const QWidget& window) {
  return window.minimumSize().expandedTo(window.minimumSizeHint());
}

// The button can be seen, once a scrolling area holding it shows it.
bool Reachable(QPushButton& button) {
  for (QWidget* up = button.parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(&button);
  }
  if (!button.isVisible()) return false;
  const QRect in_window(button.mapTo(button.window(), QPoint(0, 0)), button.size());
  return button.window()->rect().contains(in_window) &&
         button.visibleRegion().boundingRect().size() == button.size();
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::UiFixture> f_;

  // Clicks every enabled button of the main menu and of the event menu of a finished
  // event, and hands each window that opens to `check`.
  void VisitEveryScreen(const std::function<void(QWidget&)>& check) {
    QWidget* main_menu = testing::StartToMainMenu(*f_);
    QVERIFY(main_menu != nullptr);
    check(*main_menu);
    VisitMenu(
        main_menu, "cmdExit", [this] { f_->windows->ShowMainMenu(); }, check);

    f_->dialogs.QueueAnswer(Answer::Yes);  // the demo's movement
    QVERIFY(CreateDemoEvent(f_->program).has_value());
    f_->windows->ShowEventMenu();
    QWidget* event_menu = TopLevel("frmEventMenu");
    QVERIFY(event_menu != nullptr);
    check(*event_menu);
    VisitMenu(
        event_menu, nullptr, [this] { f_->windows->ShowEventMenu(); }, check);
  }

  void VisitMenu(QWidget* menu, const char* leave, const std::function<void()>& back,
                 const std::function<void(QWidget&)>& check) {
    for (QPushButton* button : menu->findChildren<QPushButton*>()) {
      if (!button->isVisible() || !button->isEnabled()) continue;
      if (leave != nullptr && button->objectName() == QLatin1String(leave)) continue;
      QTest::mouseClick(button, Qt::LeftButton);
      QWidget* opened = NewWindow({menu});
      if (opened == nullptr) QFAIL(qPrintable(button->objectName() + " opens nothing"));
      // The scorer reaches the next button once the window is in front.
      QVERIFY(QTest::qWaitForWindowActive(opened));
      check(*opened);
      if (QTest::currentTestFailed()) return;
      VisitInnerWindow(*opened, check);
      if (QTest::currentTestFailed()) return;
      back();
    }
  }

  static void VisitInnerWindow(QWidget& screen, const std::function<void(QWidget&)>& check) {
    for (const auto& [name, button] : kInnerWindows) {
      if (screen.objectName() != QLatin1String(name)) continue;
      QTest::mouseClick(testing::Button(&screen, button), Qt::LeftButton);
      QWidget* inner = NewWindow({&screen});
      if (inner == nullptr)
        QFAIL(qPrintable(screen.objectName() + " " + button + " opens nothing"));
      check(*inner);
      inner->hide();
    }
  }

  static void CheckFits(QWidget& window, const QRect& screen_area) {
    const QString name = window.objectName();
    QVERIFY2(screen_area.contains(QRect(screen_area.topLeft(), MinimumSize(window))),
             qPrintable(name + QStringLiteral(" needs %1x%2")
                                   .arg(MinimumSize(window).width())
                                   .arg(MinimumSize(window).height())));
    QVERIFY2(screen_area.contains(window.frameGeometry()),
             qPrintable(name + QStringLiteral(" opens at %1,%2 %3x%4")
                                   .arg(window.frameGeometry().x())
                                   .arg(window.frameGeometry().y())
                                   .arg(window.frameGeometry().width())
                                   .arg(window.frameGeometry().height())));
  }

 private slots:
  void init() {
    f_ = std::make_unique<testing::UiFixture>();
    f_->dialogs.SetDefaultAnswer(Answer::No);
    QCOMPARE(QGuiApplication::screens().size(), 2);
  }
  void cleanup() {
    if (f_->windows) f_->windows->ExitProgram();
    f_.reset();
  }

  void EveryScreenFitsTheLaptopAndEveryMenuButtonOpensOne() {
    VisitEveryScreen([](QWidget& window) { CheckFits(window, kLaptop); });
  }

  // Remembered on the small screen: every window follows the menu there, and the ways out
  // of each are in reach.
  void OnTheSmallScreenEveryWayOutIsInReach() {
    f_->settings.Set("TS", "FormPosition", "Left", std::to_string(kSmall.x() + 20));
    f_->settings.Set("TS", "FormPosition", "Top", "20");
    VisitEveryScreen([](QWidget& window) {
      CheckFits(window, kSmall);
      for (QPushButton* button : window.findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        if (name != "cmdOK" && name != "cmdCancel" && name != "cmdReturn") continue;
        QVERIFY2(Reachable(*button), qPrintable(window.objectName() + " hides " + name));
      }
    });
  }

  // A place remembered on a screen no longer there is not used; one half off a screen is
  // pulled wholly onto it.
  void ARememberedPlaceIsUsedOnlyOnAPresentScreen() {
    f_->settings.Set("TS", "FormPosition", "Left", "-3000");
    f_->settings.Set("TS", "FormPosition", "Top", "40");
    QWidget* menu = testing::StartToMainMenu(*f_);
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->frameGeometry().center(), kLaptop.center());
    f_->windows->ExitProgram();

    f_ = std::make_unique<testing::UiFixture>();
    f_->settings.Set("TS", "FormPosition", "Left", std::to_string(kLaptop.right() - 10));
    f_->settings.Set("TS", "FormPosition", "Top", std::to_string(kLaptop.bottom() - 10));
    menu = testing::StartToMainMenu(*f_);
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->frameGeometry().bottomRight(), kLaptop.bottomRight());
  }
};

}  // namespace pontaro

int main(int argc, char** argv) {
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly) || file.write(pontaro::ScreensConfig()) < 0) return 2;
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
  QApplication app(argc, argv);
  pontaro::ScreenFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_test.moc"
