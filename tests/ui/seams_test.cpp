// The Qt side of the seams: settings files, the yes/no box, chooser filters.

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/memory_settings_store.h"
#include "settings/qt_settings_store.h"
#include "support/test_support.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_shell.h"

namespace pontaro {
namespace {

// Converts through UTF-16 rather than the local 8-bit encoding, so a temporary folder name with
// characters outside ASCII reaches std::filesystem::path unchanged.
std::filesystem::path ToPath(const QString& text) {
  return std::filesystem::path(text.toStdU16String());
}

// Runs `act` on the modal box as soon as it is up.
void WhenBoxShows(std::function<void(QDialog&)> act) {
  // A zero-delay timer fires only when an event loop turns; the modal box's own loop does that, so
  // the lambda runs once the box is up, while the asking call is still blocked waiting for it. The
  // lambda holds its own copy of act.
  QTimer::singleShot(0, [act] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // qFatal stops the whole run at once, since with no box there is nothing to answer.
    if (box == nullptr) qFatal("no modal box");
    act(*box);
  });
}

}  // namespace

class SeamsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each value is one that an INI file could turn into something else: an empty string, edge
  // spaces, commas, an @Variant( prefix, single bytes above 127, a backslash, a line break, and
  // the word true.
  void SettingsKeepAnsiValuesAcrossStores() {
    QTemporaryDir folder;
    const std::string values[] = {
        "Courier New", "",        " padded ", "a,b,c",        "@Variant(x)",
        "\xE9t\xE9",   "\x80 10", "c:\\bos",  "line\r\nnext", "true",
    };
    {
      QtSettingsStore settings(ToPath(folder.path()));
      for (std::size_t i = 0; i < std::size(values); ++i) {
        // The index is part of the key, so the read-back loop pairs each key with the value it was
        // given.
        settings.Set("KVR", "Club Defaults", "Value " + std::to_string(i), values[i]);
      }
    }
    // A fresh store reads what the first wrote: every change reached the file.
    QtSettingsStore settings(ToPath(folder.path()));
    for (std::size_t i = 0; i < std::size(values); ++i) {
      QCOMPARE(settings.Get("KVR", "Club Defaults", "Value " + std::to_string(i), "unset"),
               values[i]);
    }
    // A key never written comes back as the default given.
    QCOMPARE(settings.Get("KVR", "Club Defaults", "Missing", "unset"), std::string("unset"));
    // The same section and key under another app name is not found, so each app's values stay
    // apart.
    QCOMPARE(settings.Get("TS", "Club Defaults", "Value 0", "unset"), std::string("unset"));
    // The app KVR is kept in its own file, KVR.ini, directly in the folder.
    QVERIFY(std::filesystem::exists(ToPath(folder.path()) / "KVR.ini"));
  }

  // The app name is a full path with slashes and a space; the look-alike differs only by an
  // underscore in place of the space.
  void SettingsFolderAppGetsItsOwnSafeFile() {
    QTemporaryDir folder;
    QtSettingsStore settings(ToPath(folder.path()));
    const std::string app = "/home/scorer/Pontaro Teams";
    const std::string look_alike = "/home/scorer/Pontaro_Teams";
    settings.Set(app, "ChangeData", "EventsFile", "/home/scorer/Pontaro Teams/TSEvents.dat");
    settings.Set(look_alike, "ChangeData", "EventsFile", "other");

    const auto file = settings.FileFor(app);
    QCOMPARE(file.parent_path(), ToPath(folder.path()));
    // No slash in the file name, so the file lies directly in the folder and not in a subfolder.
    QVERIFY(file.filename().string().find('/') == std::string::npos);
    // The two names must map to two files, or one app's values would overwrite the other's.
    QVERIFY(file != settings.FileFor(look_alike));
    QVERIFY(std::filesystem::exists(file));
    QCOMPARE(settings.Get(app, "ChangeData", "EventsFile"),
             std::string("/home/scorer/Pontaro Teams/TSEvents.dat"));
    QCOMPARE(SettingsFileName("TS"), std::string("TS.ini"));
    // A name of .. is not simply given the .ini ending.
    QVERIFY(SettingsFileName("..") != "...ini");
  }

  void SettingsDeleteSectionAndApp() {
    QTemporaryDir folder;
    QtSettingsStore settings(ToPath(folder.path()));
    settings.Set("TS", "FormPosition", "Left", "10");
    settings.Set("TS", "FormPosition", "Top", "20");
    settings.Set("TS", "MainMenu", "BackupDate", "01/12/2026");
    settings.Set("KVR", "Members", "NBO", "SBU");

    // Removing one section leaves the app's other sections in place.
    settings.DeleteSection("TS", "FormPosition");
    QCOMPARE(settings.Get("TS", "FormPosition", "Left", "none"), std::string("none"));
    QCOMPARE(settings.Get("TS", "FormPosition", "Top", "none"), std::string("none"));
    QCOMPARE(settings.Get("TS", "MainMenu", "BackupDate"), std::string("01/12/2026"));

    settings.DeleteApp("TS");
    QCOMPARE(settings.Get("TS", "MainMenu", "BackupDate", "none"), std::string("none"));
    // A fresh store on the same folder shows the removal reached the file, not just the open
    // store.
    QCOMPARE(QtSettingsStore(ToPath(folder.path())).Get("TS", "MainMenu", "BackupDate", "none"),
             std::string("none"));
    // Removing one app leaves every other app's values alone.
    QCOMPARE(settings.Get("KVR", "Members", "NBO"), std::string("SBU"));
  }

  // default_no picks which button Return presses: false gives Yes, true gives No. Escape gives No
  // either way, and the close box, copied here by reject, gives Closed.
  void MsgBoxAnswers() {
    QtDialogs dialogs;
    const struct {
      bool default_no;
      int key;  // 0: the close box
      Answer expected;
    } cases[] = {
        {false, Qt::Key_Return, Answer::Yes}, {true, Qt::Key_Return, Answer::No},
        {false, Qt::Key_Escape, Answer::No},  {true, Qt::Key_Escape, Answer::No},
        {false, 0, Answer::Closed},
    };
    for (const auto& row : cases) {
      QString caption;
      // caption is taken by reference: Ask does not return until the box is closed, so it is set
      // before it is compared. key is copied, as row changes on the next pass.
      WhenBoxShows([&caption, key = row.key](QDialog& box) {
        caption = box.windowTitle();
        if (key == 0) {
          box.reject();
        } else {
          // A key goes to the widget holding focus, which is the preselected button when there is
          // one, so Return presses that button.
          QWidget* target = box.focusWidget() != nullptr ? box.focusWidget() : &box;
          QTest::keyClick(target, static_cast<Qt::Key>(key));
        }
      });
      QCOMPARE(dialogs.Ask("Delete this event?", row.default_no), row.expected);
      QCOMPARE(caption, QStringLiteral("MsgBox"));
    }
    // A question with a title of its own shows it in the same box.
    QString caption;
    WhenBoxShows([&caption](QDialog& box) {
      caption = box.windowTitle();
      box.reject();
    });
    QCOMPARE(dialogs.AskTitled("Quit", "Clear the board?"), Answer::Closed);
    QCOMPARE(caption, QStringLiteral("Quit"));
  }

  void YesNoCancelEnterTakesThePreselectedButton() {
    QtDialogs dialogs;
    for (const bool default_no : {false, true}) {
      WhenBoxShows([](QDialog& box) {
        QWidget* target = box.focusWidget() != nullptr ? box.focusWidget() : &box;
        QTest::keyClick(target, Qt::Key_Return);
      });
      // Return presses the preselected button: Yes when default_no is false, No when it is true.
      QCOMPARE(dialogs.AskYesNoCancel("Delete current entries ?", default_no),
               default_no ? Answer::No : Answer::Yes);
    }
  }

  void TextFileShownInConfiguredFont() {
    testing::TempFolder folder;
    const auto file = folder.path() / "Ranks.txt";
    // The line is written as single bytes, with a byte above 127 and a carriage return, to check
    // how the file is decoded.
    testing::WriteFileBytes(file, "Caf\xE9 Club   12.50\r\n");
    MemorySettingsStore settings;
    settings.Set("KVR", "Printer", "NotePadFontSize", "12");
    QtShell shell(settings);

    // An asked size of 0 takes NotePadFontSize from the settings (12); a size of 8 is used as
    // given.
    for (const auto& [asked, expected] : {std::pair{0, 12}, std::pair{8, 8}}) {
      shell.ShowTextFile(file, asked);
      QPlainTextEdit* view = nullptr;
      // Every top-level window is searched, because ShowTextFile hands nothing back; closing the
      // view at the end of each pass leaves only the new one visible.
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmTextView") && window->isVisible()) {
          view = window->findChild<QPlainTextEdit*>(QStringLiteral("txtText"));
        }
      }
      QVERIFY(view != nullptr);
      // The byte E9 is read as é, and the carriage return is dropped from the line ending.
      QCOMPARE(view->toPlainText(), QStringLiteral("Caf\u00e9 Club   12.50\n"));
      QVERIFY(view->isReadOnly());
      QCOMPARE(view->font().family(), QStringLiteral("Courier New"));
      QCOMPARE(view->font().pointSize(), expected);
      view->window()->close();
    }
  }

  // The text holds description and pattern pairs split by |; each pair becomes a description
  // followed by its patterns in brackets, pairs are joined by ;;, semicolons become spaces, a
  // trailing | adds no pair, and empty text gives a null string.
  void FileFilters() {
    QCOMPARE(FileFilterToQt("Text Files|*.txt|All Files|*.*"),
             QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
    QCOMPARE(FileFilterToQt("Hand records|*.pbn;*.dlm|"),
             QStringLiteral("Hand records (*.pbn *.dlm)"));
    QCOMPARE(FileFilterToQt(""), QString());
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::SeamsTest)
#include "seams_test.moc"
