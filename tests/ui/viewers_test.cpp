// The text window with its find dialog, and the printer settings screen.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include "output/print_file_settings.h"
#include "support/test_support.h"
#include "ui/reports/frm_find.h"
#include "ui/reports/frm_printer_settings.h"
#include "ui/reports/text_window.h"
#include "ui/saved_file_notice.h"

namespace pontaro {
namespace {

// Looks up a named descendant of the given widget type, defaulting to QPushButton so button
// lookups need no template argument. findChild searches all descendants recursively, so names
// inside nested frames still resolve; a wrong type gives null just like a wrong name.
template <class Widget = QPushButton>
Widget* Child(QWidget* parent, const char* name) {
  auto* child = parent->findChild<Widget*>(QLatin1String(name));
  // qFatal ends the whole test process instead of failing one slot, so no caller ever goes on with
  // a null pointer after a renamed or retyped widget.
  if (child == nullptr) qFatal("no %s on %s", name, qPrintable(parent->objectName()));
  return child;
}

// Click uses the default QPushButton lookup, so it can only press push buttons; mouseClick sends a
// press and a release at the widget's centre.
void Click(QWidget* parent, const char* name) {
  QTest::mouseClick(Child(parent, name), Qt::LeftButton);
}

}  // namespace

class ViewersTest : public QObject {
  Q_OBJECT

 private slots:
  void FindWalksTheTextAndStopsWithAMessage() {
    testing::TestProgram test;
    frmRTBEdit window(test.program);
    window.TextBox()->setPlainText(QStringLiteral("Smith 10\nsmith 12\nSmithson 14"));
    window.FindCommand();
    frmFind* find = window.FindDialog();
    QVERIFY(find != nullptr);
    // While the find dialog is open its menu entry stays disabled; the end of this test shows that
    // closing the dialog enables it again.
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("mnuFind"))->isEnabled());
    QVERIFY(Child<QLineEdit>(find, "txtReplace")->isHidden());
    QVERIFY(Child(find, "cmdReplaceAll")->isHidden());

    Child<QLineEdit>(find, "txtFind")->setText(QStringLiteral("Smith"));
    Child<QCheckBox>(find, "chkMatchCase")->setChecked(true);
    Click(find, "cmdFind");
    // The first press selects the first match and relabels the button Find Next; later presses
    // continue after the current selection.
    QCOMPARE(window.TextBox()->textCursor().selectionStart(), 0);
    QCOMPARE(Child(find, "cmdFind")->text(), QStringLiteral("&Find Next"));
    Click(find, "cmdFind");  // "smith" is skipped: case matters
    // Offsets count each line break as one character: "Smith 10" plus its break covers 0 to 8,
    // "smith 12" plus its break covers 9 to 17, so "Smithson" starts at 18.
    QCOMPARE(window.TextBox()->textCursor().selectionStart(), 18);
    QVERIFY(test.dialogs.Shown().empty());
    Click(find, "cmdFind");
    // Nothing matches after 18, so this press shows "Text not found", puts the label back to &Find
    // and leaves Replace disabled.
    QCOMPARE(test.dialogs.LastShown(), std::string("Text not found"));
    QCOMPARE(Child(find, "cmdFind")->text(), QStringLiteral("&Find"));
    QVERIFY(!Child(find, "cmdReplace")->isEnabled());

    // Whole words only: "Smithson" is no match, so the next search starts at the top again.
    Child<QCheckBox>(find, "chkWholeWord")->setChecked(true);
    // After a miss the search starts again at the top, so offset 0 is selected again.
    Click(find, "cmdFind");
    QCOMPARE(window.TextBox()->textCursor().selectionStart(), 0);
    // The only other candidate is "Smithson", which whole-word matching rejects, so a second "Text
    // not found" makes two messages in all.
    Click(find, "cmdFind");
    QCOMPARE(test.dialogs.Shown().size(), std::size_t{2});

    find->close();
    QVERIFY(window.findChild<QAction*>(QStringLiteral("mnuFind"))->isEnabled());
  }

  void ReplaceAndReplaceAll() {
    testing::TestProgram test;
    frmRTBEdit window(test.program);
    window.TextBox()->setPlainText(QStringLiteral("ab ab\nxab"));
    window.FindCommand();
    frmFind* find = window.FindDialog();
    Child<QLineEdit>(find, "txtFind")->setText(QStringLiteral("ab"));

    // The first press only reveals the replacement box.
    Click(find, "cmdFind");
    // With the replacement box still hidden, Replace only reveals it and changes no text.
    Click(find, "cmdReplace");
    QVERIFY(!Child<QLineEdit>(find, "txtReplace")->isHidden());
    QCOMPARE(Child(find, "cmdReplace")->text(), QStringLiteral("&Replace"));
    QCOMPARE(window.TextBox()->toPlainText(), QStringLiteral("ab ab\nxab"));

    Child<QLineEdit>(find, "txtReplace")->setText(QStringLiteral("CD"));
    Click(find, "cmdReplace");  // replaces the first, selects the second
    QCOMPARE(window.TextBox()->toPlainText(), QStringLiteral("CD ab\nxab"));
    QCOMPARE(window.TextBox()->textCursor().selectedText(), QStringLiteral("ab"));
    // "CD" has the same length as "ab", so the second "ab" still starts at offset 3.
    QCOMPARE(window.TextBox()->textCursor().selectionStart(), 3);

    // A replacement holding the search text is not searched again, and each counts once.
    Child<QLineEdit>(find, "txtReplace")->setText(QStringLiteral("abab"));
    Click(find, "cmdReplaceAll");
    // Both remaining "ab" are replaced, including the one inside "xab", because whole-word
    // matching is off; each inserted "abab" is not rescanned, which keeps the count at two.
    QCOMPARE(window.TextBox()->toPlainText(), QStringLiteral("CD abab\nxabab"));
    QCOMPARE(
        test.dialogs.LastShown(),
        std::string("The specified region has been searched. \n2 replacements have been made."));
    QCOMPARE(Child(find, "cmdFind")->text(), QStringLiteral("&Find"));
    // Edits made through the find dialog mark the window as changed, like typing does.
    QVERIFY(window.changed());

    // Nothing to replace: no message at all.
    test.dialogs.ClearShown();
    Child<QLineEdit>(find, "txtFind")->setText(QStringLiteral("zz"));
    Click(find, "cmdReplaceAll");
    QVERIFY(test.dialogs.Shown().empty());
  }

  void ChangedTextAsksOnceBeforeClosing() {
    testing::TestProgram test;
    const auto file = test.folder.path() / "Ranks1.txt";
    testing::WriteFileBytes(file, "Ranks\r\nSmith\r\n");
    frmRTBEdit window(test.program);
    window.PrintText(file);
    QVERIFY(!window.changed());
    // Loading turns each CRLF into a newline and drops the final line end; the later save writes
    // CRLF again, the last one included.
    QCOMPARE(window.TextBox()->toPlainText(), QStringLiteral("Ranks\nSmith"));
    // A fresh textCursor sits at offset 0, so "Mr " goes in front of "Ranks".
    window.TextBox()->textCursor().insertText(QStringLiteral("Mr "));
    QVERIFY(window.changed());

    test.dialogs.QueueAnswer(Answer::No);
    window.CloseCommand();
    QCOMPARE(test.dialogs.Shown(),
             std::vector<std::string>{"Would you like to save your changes?"});
    // Answering No closes without saving: the text is cleared, the window is no longer changed and
    // the file keeps its bytes.
    QVERIFY(window.TextBox()->toPlainText().isEmpty());
    QVERIFY(!window.changed());
    QCOMPARE(testing::ReadFileBytes(file), std::string("Ranks\r\nSmith\r\n"));

    // Yes saves through the save dialog; a cancelled dialog keeps the window as it was.
    window.PrintText(file);
    window.TextBox()->textCursor().insertText(QStringLiteral("Mr "));
    const auto saved = test.folder.path() / "Saved.txt";
    QString answer;
    // The chooser returns whatever answer holds at call time, so one window can first see a
    // cancelled dialog and later a real path.
    window.SetSaveFileChooser([&answer] { return answer; });
    test.dialogs.QueueAnswer(Answer::Yes);
    window.CloseCommand();
    // answer is still an empty QString here, which counts as a cancelled save: the text stays
    // changed.
    QVERIFY(window.changed());
    answer = QString::fromStdU16String(saved.u16string());
    test.dialogs.QueueAnswer(Answer::Yes);
    // Exit asks the same question, and with Yes and a path from the chooser writes the text to
    // that path.
    window.ExitCommand();
    QCOMPARE(testing::ReadFileBytes(saved), std::string("Mr Ranks\r\nSmith\r\n"));
    QVERIFY(!window.changed());
  }

  void SaveAsSaysWhereTheFileWent() {
    testing::TestProgram test;
    const auto file = test.folder.path() / "Ranks1.txt";
    testing::WriteFileBytes(file, "Ranks\r\n");
    frmRTBEdit window(test.program);
    window.PrintText(file);
    const auto saved = test.folder.path() / "Saved.txt";
    window.SetSaveFileChooser([&saved] { return QString::fromStdU16String(saved.u16string()); });
    window.SaveAsCommand();
    auto* notice = Child<SavedFileNotice>(&window, "fraSavedFile");
    QVERIFY(!notice->isHidden());
    // The notice text is "Saved " followed by the full path of the new file.
    QCOMPARE(notice->Text(), "Saved " + QString::fromStdString(saved.string()));
    Click(notice, "cmdOpenFolder");
    // The open-folder button passes the file's folder to the shell, recorded here as a list of
    // opened paths.
    QCOMPARE(test.shell.opened, std::vector<std::string>{test.folder.path().string()});
  }

  // The keys close the window as its close box would: changed text is offered for saving.
  void EscapeAndCtrlWCloseTheViewer() {
    testing::TestProgram test;
    const auto file = test.folder.path() / "Ranks1.txt";
    testing::WriteFileBytes(file, "Ranks\r\n");
    // QKeyCombination bundles key and modifiers so one loop drives both shortcuts; each pass
    // builds a new window because the key hides the previous one.
    const QKeyCombination keys[] = {QKeyCombination(Qt::Key_Escape),
                                    QKeyCombination(Qt::ControlModifier, Qt::Key_W)};
    for (const QKeyCombination key : keys) {
      frmRTBEdit window(test.program);
      window.PrintText(file);
      window.show();
      window.TextBox()->textCursor().insertText(QStringLiteral("Mr "));
      test.dialogs.QueueAnswer(Answer::No);
      // The key goes to the text box itself, so the shortcut must work while the editor has focus.
      QTest::keyClick(window.TextBox(), key.key(), key.keyboardModifiers());
      QVERIFY(!window.isVisible());
      QCOMPARE(test.dialogs.LastShown(), std::string("Would you like to save your changes?"));
    }
    // Both passes answered No, so the file on disk is unchanged.
    QCOMPARE(testing::ReadFileBytes(file), std::string("Ranks\r\n"));
  }

  // Escape is the settings screen's Cancel: nothing is stored.
  void EscapeCancelsThePrinterSettings() {
    testing::TestProgram test;
    frmPrinterSettings screen(test.program);
    screen.show();
    Child<QLineEdit>(&screen, "txtNotePadFont")->setText(QStringLiteral("Lucida Console"));
    QTest::keyClick(Child<QLineEdit>(&screen, "txtNotePadFont"), Qt::Key_Escape);
    QVERIFY(!screen.isVisible());
    // Get returns its fallback "unset" only for a key that was never written, so this proves
    // Escape stored nothing.
    QCOMPARE(test.settings.Get("KVR", "Printer", "NotePadFont", "unset"), std::string("unset"));
  }

  void PreviewWrapsAtThePrintedWidth() {
    testing::TestProgram test;
    const auto file = test.folder.path() / "Cross1.txt";
    testing::WriteFileBytes(file, "a\r\n" + std::string(80, '.') + "\r\nb\r\n");
    frmRTBEdit portrait(test.program);
    // The two windows differ only in the last PrintFont field; the second gives a wider wrap width
    // and a wider window.
    portrait.PrintPreview(file, PrintFont{"Courier New", 10, 1});
    frmRTBEdit landscape(test.program);
    landscape.PrintPreview(file, PrintFont{"Courier New", 10, 2});
    QVERIFY(portrait.preview());
    QVERIFY(landscape.TextBox()->lineWrapColumnOrWidth() >
            portrait.TextBox()->lineWrapColumnOrWidth());
    QVERIFY(landscape.width() > portrait.width());
    // The font size combo shows the size passed in the PrintFont.
    QCOMPARE(Child<QComboBox>(&portrait, "cboFontSize")->currentText(), QStringLiteral("10"));
    QVERIFY(test.dialogs.Shown().empty());
  }

  void PrinterSettingsStoreTheirKeys() {
    testing::TestProgram test;
    test.settings.Set("KVR", "Printer", "HTMCol", "#123456");
    frmPrinterSettings screen(test.program);
    QCOMPARE(Child<QLineEdit>(&screen, "txtHTMCol")->text(), QStringLiteral("#123456"));
    // With no stored value the scroll wait combo starts at 20, and OK stores that 20.
    QCOMPARE(Child<QComboBox>(&screen, "cboScrollWaitS")->currentText(), QStringLiteral("20"));

    Click(&screen, "cmdFanFold");
    // Fan Fold sets the ranks font size to 14 and the ranks orientation combo to index 0.
    QCOMPARE(Child<QSpinBox>(&screen, "txtSizeRanks")->value(), 14);
    QCOMPARE(Child<QComboBox>(&screen, "cboOrtRanks")->currentIndex(), 0);
    test.dialogs.QueueAnswer(Answer::No);
    Click(&screen, "cmdRestoreColors");
    // Answering No to the restore question leaves the loaded colour untouched.
    QCOMPARE(Child<QLineEdit>(&screen, "txtHTMCol")->text(), QStringLiteral("#123456"));
    test.dialogs.QueueAnswer(Answer::Yes);
    Click(&screen, "cmdRestoreColors");
    QCOMPARE(test.dialogs.LastShown(), std::string("Restore the default HTM Color values?"));
    Child<QLineEdit>(&screen, "txtNotePadFont")->setText(QStringLiteral("Lucida Console"));
    Child<QComboBox>(&screen, "cboLeftMargin")->setCurrentIndex(5);
    Child<QCheckBox>(&screen, "chkPCBrowser")->setChecked(false);
    Click(&screen, "cmdOK");

    // A missing key reads as "unset", so each comparison below also proves the key was written.
    auto stored = [&test](const char* app, const char* section, const char* key) {
      return test.settings.Get(app, section, key, "unset");
    };
    QCOMPARE(stored("KVR", "Printer", "HTMCol"), std::string("#FFFFFF"));
    QCOMPARE(stored("KVR", "Printer", "MoveCardColor"), std::string("#96F5FF"));
    QCOMPARE(stored("KVR", "Printer", "NotePadFont"), std::string("Lucida Console"));
    // Index 5 of the left margin combo is stored as the text "0.5".
    QCOMPARE(stored("KVR", "Printer", "LeftMargin"), std::string("0.5"));
    QCOMPARE(stored("KVR", "Printer", "ScrollWaitS"), std::string("20"));
    QCOMPARE(stored("KVR", "Admin", "PC Browser"), std::string("0"));
    // OK writes keys under both the KVR and the TS application names, including fields this test
    // never touched, such as HistoryFont.
    QCOMPARE(stored("TS", "Printer", "RanksFontSize"), std::string("14"));
    QCOMPARE(stored("TS", "Printer", "RanksOrt"), std::string("0"));
    QCOMPARE(stored("TS", "Printer", "HistoryFont"), std::string("Courier New"));
  }
};

}  // namespace pontaro

// QTEST_MAIN supplies main, creates the application object and runs each private slot as a test.
QTEST_MAIN(pontaro::ViewersTest)
#include "viewers_test.moc"
