// The Internet screen's captions per organisation, and the "Send Email" screen sending
// through a mail server on loopback.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "events/event_create.h"
#include "net/email_settings.h"
#include "net/python_server.h"
#include "support/ui_fixture.h"
#include "ui/internet/frm_internet.h"
#include "ui/internet/frm_send_mail_cdo.h"

namespace pontaro {
namespace {

using testing::Button;
using testing::Child;
using testing::Click;

// Keeps the event files in the home folder and creates one event as the current event. It gives
// the event a slot number, a club name and the BridgeWebs club "hilltop", which the screen shows
// upper-cased.
struct Fixture : testing::UiFixture {
  Fixture() {
    KeepFilesInHome();
    n = *CreateEvent(program);
    EventRecord& event = program.store.Events(n);
    event.SlotNumber = static_cast<int16_t>(n);
    event.ClubName = "Hilltop BC";
    event.BridgeWebsClub = "hilltop";
    program.store.BackupEvent(n);
    program.store.SetCurrentEvent(n);
  }
  // Number of the event created by the constructor.
  int n = 0;
};

}  // namespace

class InternetScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void CaptionsFollowTheOrganisation() {
    struct Case {
      const char* nbo;
      QString results_file;
      bool mempad;
    };
    // Each case uses a fresh fixture, with the code set both in settings and on the program. The
    // Mempad button is expected visible only for SBU. isVisibleTo is used because the screen is
    // never shown.
    for (const Case& c :
         {Case{"TAV", "Create TAV DRF File", false}, Case{"SBU", "Create SBU MEMPAD File", true},
          Case{"ABF", "Create ABF XML File", false}}) {
      Fixture f;
      f.settings.Set("KVR", "Members", "NBO", c.nbo);
      f.program.nbo = c.nbo;
      frmInternet screen(f.program);
      screen.Open({}, {});
      const QString nbo = QLatin1String(c.nbo);
      QCOMPARE(Child<QGroupBox>(&screen, "fraNBO")->title(), nbo + " Submission");
      QCOMPARE(Button(&screen, "cmdCreateXML")->text(), c.results_file);
      QCOMPARE(Button(&screen, "cmdNBOWebsite")->text(), "Go to " + nbo + " Website");
      QCOMPARE(Button(&screen, "cmdEmailEventData")->text(), "Email " + nbo + " Event Data File");
      QCOMPARE(Button(&screen, "cmdEmailMempad")->isVisibleTo(&screen), c.mempad);
      QCOMPARE(Child<QGroupBox>(&screen, "fraBridgeWebs")->title(),
               QStringLiteral("Bridgewebs: HILLTOP"));
      QVERIFY(Child<QLabel>(&screen, "lblXMLFolder")
                  ->text()
                  .startsWith(QStringLiteral("XML files stored in folder ")));
      QVERIFY(Button(&screen, "cmdCreateXML")->isEnabled());
      QVERIFY(Child<QRadioButton>(&screen, "optXML")->isChecked());
    }
  }

  // The event data goes to the "Send Email" screen when the desktop's mail program is
  // not chosen; the screen sends it, says how it went and keeps its settings, the
  // password in the secret store only.
  // "Create BridgeWebs File": the XML file's checks, or the service's own file written
  // and its upload offered, refused while the event has no password.
  void CreateBridgeWebsFileWritesAndOffersUpload() {
    // No club number is set, so the default XML choice refuses.
    Fixture f;
    EventRecord& event = f.program.store.Events(f.n);
    event.EventName = "Spring Teams";
    event.EventDate = "05/01/2010";
    frmInternet screen(f.program);
    screen.Open({}, {});
    Click(&screen, "cmdCreateBridgeWebs");
    QCOMPARE(f.dialogs.LastShown(),
             std::string("Please set Club Name and Club Number in Event Details"));

    Child<QRadioButton>(&screen, "optCSV")->setChecked(true);
    // The queued Yes lets the CSV file be written. The upload is then refused for lack of a
    // password. The name follows the event date: "05/01/2010" with event n gives
    // TSJan05-2010-n.csv.
    f.dialogs.QueueAnswer(Answer::Yes);
    Click(&screen, "cmdCreateBridgeWebs");
    QCOMPARE(f.dialogs.LastShown(),
             std::string("Please set BridgeWebs Club and Password in Event Details to do the "
                         "Upload"));
    QVERIFY(std::filesystem::exists(f.HomePath() / "BridgeWebs" /
                                    ("TSJan05-2010-" + std::to_string(f.n) + ".csv")));
  }

  void SendEmailScreenSendsAndKeepsItsSettings() {
    Fixture f;
    testing::TempFolder kept;
    // Runs a loopback SMTP server script that stores each received message in the kept folder. A
    // port of 0 means the server did not start.
    testing::PythonServer smtp("smtp_server.py", {kept.path().string(), "", ""});
    QVERIFY(smtp.port() != 0);
    // chkMAPI set to "0" routes the event data to the "Send Email" screen instead of the desktop
    // mail program.
    f.settings.Set("KVR", "Admin", "chkMAPI", "0");
    frmInternet screen(f.program);
    screen.Open({}, {});
    f.dialogs.QueueAnswer(Answer::Yes);
    Click(&screen, "cmdEmailEventData");
    QWidget* send = testing::TopLevel("frmSendMailCDO");
    QVERIFY(send != nullptr);
    QCOMPARE(Child<QLineEdit>(send, "txtSubject")->text(),
             QStringLiteral("Hilltop BC Single Teams Event"));
    QCOMPARE(Child<QTreeWidget>(send, "lstAttachments")->topLevelItemCount(), 3);

    Child<QLineEdit>(send, "txtFrom")->setText(QStringLiteral("scorer@club.org"));
    Child<QLineEdit>(send, "txtTo")->setText(QStringLiteral("ann@club.org"));
    Child<QCheckBox>(send, "chkRemoteServer")->setChecked(true);
    Child<QLineEdit>(send, "txtServer")->setText(QStringLiteral("127.0.0.1"));
    Child<QLineEdit>(send, "txtPassword")->setText(QStringLiteral("pw"));
    struct Case {
      int port;
      QString status;
      std::string says;
    };
    // The first case sends to the real server. The second uses port 1, where nothing listens, and
    // gives the error status. Only the start of the last dialog is compared.
    for (const Case& c : {Case{smtp.port(), "Email sent successfully", "Email Sent Successfully!"},
                          Case{1, "Error sending Email", "Error 7\n"}}) {
      f.dialogs.ClearShown();
      Child<QLineEdit>(send, "txtPort")->setText(QString::number(c.port));
      Click(send, "cmdSend");
      QCOMPARE(Child<QLabel>(send, "lblStatus")->text(), c.status);
      QCOMPARE(f.dialogs.LastShown().substr(0, c.says.size()), c.says);
    }
    // Only the first send reached the server, so its recipient and message are stored as file 1.
    QCOMPARE(testing::ReadFileBytes(kept.path() / "1.rcpt"), std::string("ann@club.org\n"));
    QVERIFY(testing::ReadFileBytes(kept.path() / "1.eml").find("TSBoards") != std::string::npos);

    Click(send, "cmdReturn");
    // Return saves the settings. The password is kept out of the settings file and is stored only
    // in the secret store.
    QCOMPARE(f.settings.Get("KVR", "Email", "SMTP", ""), std::string("127.0.0.1"));
    QCOMPARE(f.settings.Get("KVR", "Email", "chkRemoteServer", ""), std::string("1"));
    QCOMPARE(f.settings.Get("KVR", "Email", "Password", ""), std::string());
    QCOMPARE(f.program.secrets->Read(kSmtpPasswordKey), std::optional<std::string>("pw"));
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::InternetScreenTest)
#include "internet_test.moc"
