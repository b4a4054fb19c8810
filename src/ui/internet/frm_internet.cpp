#include "ui/internet/frm_internet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/email_messages.h"
#include "app/internet_screen.h"
#include "app/web_sites.h"
#include "members/member_codes.h"
#include "net/internet_connected.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/internet/send_mail_window.h"
#include "ui/not_available.h"

namespace pontaro {

frmInternet::frmInternet(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmInternet"), parent) {
  setWindowTitle(QStringLiteral("Internet"));
  auto* layout = new QVBoxLayout(this);

  fraNBO_ = new QGroupBox(this);
  fraNBO_->setObjectName(QStringLiteral("fraNBO"));
  auto* nbo = new QGridLayout(fraNBO_);
  cmdCreateXML_ = AddButton(nbo, "cmdCreateXML", QString());
  cmdEmailMempad_ = AddButton(nbo, "cmdEmailMempad", QStringLiteral("Email MEMPAD File"));
  cmdNBOWebsite_ = AddButton(nbo, "cmdNBOWebsite", QString());
  cmdEmailEventData_ = AddButton(nbo, "cmdEmailEventData", QString());
  nbo->addWidget(cmdCreateXML_, 0, 0);
  nbo->addWidget(cmdEmailMempad_, 0, 1);
  nbo->addWidget(cmdNBOWebsite_, 1, 0);
  nbo->addWidget(cmdEmailEventData_, 1, 1);
  cboSession_ = new QComboBox(fraNBO_);
  cboSession_->setObjectName(QStringLiteral("cboSession"));
  nbo->addWidget(cboSession_, 2, 0, 1, 2);
  lblXMLFolder_ = new QLabel(fraNBO_);
  lblXMLFolder_->setObjectName(QStringLiteral("lblXMLFolder"));
  nbo->addWidget(lblXMLFolder_, 3, 0, 1, 2);
  auto* change_folder = AddButton(nbo, "cmdChangeXMLFolder", QStringLiteral("Change XML Folder"));
  nbo->addWidget(change_folder, 4, 0);
  layout->addWidget(fraNBO_);
  // The results file and its mailing come with the results-file screen.
  MarkNotAvailable(*cmdCreateXML_);
  MarkNotAvailable(*cmdEmailMempad_);

  fraBridgeWebs_ = new QGroupBox(this);
  fraBridgeWebs_->setObjectName(QStringLiteral("fraBridgeWebs"));
  auto* bridgewebs = new QHBoxLayout(fraBridgeWebs_);
  // The web-service exchange comes with its own issue.
  MarkNotAvailable(
      *AddButton(bridgewebs, "cmdCreateBridgeWebs", QStringLiteral("Create BridgeWebs File")));
  auto* service_site =
      AddButton(bridgewebs, "cmdBridgeWebsSite", QStringLiteral("Go to Bridgewebs"));
  layout->addWidget(fraBridgeWebs_);

  auto* general = new QHBoxLayout;
  layout->addLayout(general);
  auto* email_results =
      AddButton(general, "cmdEmailResults", QStringLiteral("Email Results to Players"));
  auto* club_site = AddButton(general, "cmdClubWebsite", QStringLiteral("Go to Club Website"));
  cmdCheckInternet_ =
      AddButton(general, "cmdCheckInternet", QStringLiteral("Check Internet Connection"));
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  buttons->addStretch();
  auto* ret = AddButton(buttons, "cmdReturn", QStringLiteral("Return"));

  const SendMailScreen send_mail = SendMailWindow(program, *this);
  connect(cmdNBOWebsite_, &QPushButton::clicked, this,
          [this] { Run("cmdNBOWebsite_Click", [this] { WebSiteNBO(this->program()); }); });
  connect(cmdEmailEventData_, &QPushButton::clicked, this, [this, send_mail] {
    Run("cmdEmailEventData_Click", [this, send_mail] {
      EmailEventData(this->program(), this->program().store.CurrentEvent(), send_mail);
    });
  });
  connect(service_site, &QPushButton::clicked, this, [this] {
    Run("cmdBridgeWebsSite_Click",
        [this] { WebSiteBridgeWebs(this->program(), this->program().store.CurrentEvent()); });
  });
  connect(club_site, &QPushButton::clicked, this,
          [this] { Run("cmdClubWebsite_Click", [this] { WebSiteClub(this->program()); }); });
  connect(email_results, &QPushButton::clicked, this, [this, send_mail] {
    Run("cmdEmailResults_Click",
        [this, send_mail] { EmailResultsToPlayers(this->program(), run_, hooks_, send_mail); });
  });
  connect(cmdCheckInternet_, &QPushButton::clicked, this, &frmInternet::CheckConnectionClick);
  connect(change_folder, &QPushButton::clicked, this, &frmInternet::ChangeXmlFolderClick);
  connect(ret, &QPushButton::clicked, this, [this] {
    CloseWithoutAsking();
    emit returned();
  });
}

void frmInternet::Open(const ReportRun& run, const ReportHooks& hooks) {
  run_ = run;
  hooks_ = hooks;
  const EventRecord& event = program().store.Events(program().store.CurrentEvent());
  const InternetCaptions captions =
      InternetCaptionsFor(StoredNbo(program().settings), event.BridgeWebsClub);
  fraNBO_->setTitle(ToQString(captions.nbo_frame));
  cmdCreateXML_->setText(ToQString(captions.results_file));
  cmdNBOWebsite_->setText(ToQString(captions.web_site));
  cmdEmailEventData_->setText(ToQString(captions.event_data));
  cmdEmailMempad_->setVisible(captions.mempad);
  fraBridgeWebs_->setTitle(ToQString(captions.bridgewebs_frame));
  cboSession_->clear();
  for (const std::string& choice : XmlSessionChoices(event))
    cboSession_->addItem(ToQString(choice));
  cboSession_->setVisible(cboSession_->count() > 0);
  ShowXmlFolder();
}

void frmInternet::ShowXmlFolder() {
  lblXMLFolder_->setText(QStringLiteral("XML files stored in folder ") +
                         ToQString(program().paths.xml_folder.string()));
}

void frmInternet::Run(const char* procedure, const std::function<void()>& work) {
  ErrorTrap(program().dialogs, {procedure, OwnerKind::Form, "frmInternet"}, work);
}

void frmInternet::CheckConnectionClick() {
  Run("cmdCheckInternet_Click", [this] {
    cmdCheckInternet_->setText(InternetConnected(program(), true)
                                   ? QStringLiteral("Internet Connected")
                                   : QStringLiteral("Internet Not Connected"));
  });
}

void frmInternet::ChangeXmlFolderClick() {
  Run("cmdChangeXMLFolder_Click", [this] {
    if (ChangeXmlFolder(program())) ShowXmlFolder();
  });
}

}  // namespace pontaro
