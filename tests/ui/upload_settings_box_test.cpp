// The FTP settings box: what it loads and stores, and that the password stays out of the
// settings file whether or not a safe store takes it.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>
#include <chrono>
#include <string>

#include "settings/keychain_secret_store.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "ui/units/upload_settings_box.h"

namespace pontaro {
namespace {

using testing::Child;
using testing::ToPath;

constexpr const char* kNotKeptText =
    "The FTP password could not be kept in the computer's password store. It will be used "
    "until the program closes; type it again the next time.";

struct Fixture : testing::UiFixture {
  explicit Fixture(SecretStore& secrets) { program.secrets = &secrets; }

  // Every settings file the program wrote, as bytes.
  std::string SettingsFiles() const {
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(ToPath(settings_folder.path()))) {
      bytes += testing::ReadFileBytes(entry.path());
    }
    return bytes;
  }
};

void SetText(UploadSettingsBox& box, const char* name, const QString& text) {
  Child<QLineEdit>(&box, name)->setText(text);
}

}  // namespace

class UploadSettingsBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void LoadsMovesAnOldPasswordAndSavesItOutOfTheSettingsFile() {
    MemorySecretStore secrets;
    Fixture f(secrets);
    f.settings.Set("KVR", "Bridgemate", "HostName", "ftp.club.org");
    f.settings.Set("KVR", "Bridgemate", "UserName", "scorer");
    f.settings.Set("KVR", "Bridgemate", "WebPage", "Ranks1.htm");
    f.settings.Set("KVR", "Bridgemate", "Password", "old-pass");
    UploadSettingsBox box(f.program);

    box.Load();

    QCOMPARE(Child<QLineEdit>(&box, "txtHostName")->text(), QStringLiteral("ftp.club.org"));
    QCOMPARE(Child<QLineEdit>(&box, "txtUserName")->text(), QStringLiteral("scorer"));
    QCOMPARE(Child<QLineEdit>(&box, "txtWebPage")->text(), QStringLiteral("Ranks1.htm"));
    QLineEdit* password = Child<QLineEdit>(&box, "txtPassword");
    QCOMPARE(password->text(), QStringLiteral("old-pass"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(f.SettingsFiles().find("old-pass") == std::string::npos);

    SetText(box, "txtHostName", QStringLiteral("ftp.other.org"));
    SetText(box, "txtPassword", QStringLiteral("n\u00e9w pass"));
    QCOMPARE(box.Values().password, std::string("n\xE9w pass"));
    QVERIFY(box.Save());

    const std::string files = f.SettingsFiles();
    QVERIFY(files.find("ftp.other.org") != std::string::npos);
    QVERIFY(files.find("pass") == std::string::npos);
    QCOMPARE(secrets.Read(kFtpPasswordKey), std::optional<std::string>("n\xE9w pass"));
    QVERIFY(f.dialogs.Shown().empty());

    UploadSettingsBox reopened(f.program);
    reopened.Load();
    QCOMPARE(Child<QLineEdit>(&reopened, "txtPassword")->text(), QStringLiteral("n\u00e9w pass"));
  }

  // No secret service can be reached here (see main): the real store must give up
  // quickly, and the box says once that the password lasts only for this run.
  void WithoutASecretServiceThePasswordLastsThisRunAndTheScorerIsTold() {
    const std::chrono::milliseconds timeout(5000);
    KeychainSecretStore secrets(QStringLiteral("PontaroTeamsTest"), timeout);
    Fixture f(secrets);
    UploadSettingsBox box(f.program);
    box.Load();
    SetText(box, "txtHostName", QStringLiteral("ftp.club.org"));
    SetText(box, "txtPassword", QStringLiteral("s3cret"));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!box.Save());
    QVERIFY(!box.Save());
    QVERIFY(clock.elapsed() < timeout.count() + 2000);

    QCOMPARE(f.dialogs.Shown(), std::vector<std::string>{kNotKeptText});
    QVERIFY(f.SettingsFiles().find("s3cret") == std::string::npos);
    QCOMPARE(ReadFtpUploadSettings(f.program).password, std::string("s3cret"));
  }
};

}  // namespace pontaro

int main(int argc, char** argv) {
  // Whatever desktop runs the tests, none of them may reach its real secret store.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pontaro-test-bus");
  QApplication app(argc, argv);
  pontaro::UploadSettingsBoxTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "upload_settings_box_test.moc"
