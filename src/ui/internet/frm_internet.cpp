/*
 * Builds the internet publishing screen for the current event: a results-file group, a BridgeWebs
 * group, general buttons and Return. The captions of the first group stay blank until Open fills
 * them from the organisation code and the event's BridgeWebs club, and Open also stores the report
 * run and hooks used by the results e-mail. Every button except Return runs its work through Run,
 * which wraps it in ErrorTrap under the handler's procedure name. One SendMailScreen is made in
 * the constructor and copied into each e-mail handler.
 */
#include "ui/internet/frm_internet.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/email_messages.h"
#include "app/internet_screen.h"
#include "app/web_sites.h"
#include "net/internet_connected.h"
#include "platform/error_trap.h"
#include "reports/webs_upload.h"
#include "settings/ansi_text.h"
#include "ui/internet/results_file_box.h"
#include "ui/internet/send_mail_window.h"

namespace pontaro {
namespace {

// Creates a named radio button under the given parent and adds it to the layout. optCSV and optXML
// share a parent, so ticking one clears the other.
QRadioButton* AddOption(QWidget* parent, QBoxLayout* layout, const char* name,
                        const char* caption) {
  auto* option = new QRadioButton(QLatin1String(caption), parent);
  option->setObjectName(QLatin1String(name));
  layout->addWidget(option);
  return option;
}

// Same as AddOption, but for a named tick box.
QCheckBox* AddTick(QWidget* parent, QBoxLayout* layout, const char* name, const char* caption) {
  auto* tick = new QCheckBox(QLatin1String(caption), parent);
  tick->setObjectName(QLatin1String(name));
  layout->addWidget(tick);
  return tick;
}

}  // namespace

frmInternet::frmInternet(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmInternet"), parent) {
  setWindowTitle(QStringLiteral("Internet"));
  auto* layout = new QVBoxLayout(this);

  fraNBO_ = new QGroupBox(this);
  fraNBO_->setObjectName(QStringLiteral("fraNBO"));
  auto* nbo = new QGridLayout(fraNBO_);
  results_file_ = new ResultsFileBox(program, fraNBO_);
  cmdEmailMempad_ = AddButton(nbo, "cmdEmailMempad", QStringLiteral("Email MEMPAD File"));
  // Both captions are left empty here and set by Open.
  cmdNBOWebsite_ = AddButton(nbo, "cmdNBOWebsite", QString());
  cmdEmailEventData_ = AddButton(nbo, "cmdEmailEventData", QString());
  // The results-file box spans both columns of the first row.
  nbo->addWidget(results_file_, 0, 0, 1, 2);
  nbo->addWidget(cmdEmailMempad_, 1, 0);
  nbo->addWidget(cmdNBOWebsite_, 2, 0);
  nbo->addWidget(cmdEmailEventData_, 2, 1);
  layout->addWidget(fraNBO_);

  fraBridgeWebs_ = new QGroupBox(this);
  fraBridgeWebs_->setObjectName(QStringLiteral("fraBridgeWebs"));
  auto* bridgewebs = new QHBoxLayout(fraBridgeWebs_);
  auto* create_webs =
      AddButton(bridgewebs, "cmdCreateBridgeWebs", QStringLiteral("Create BridgeWebs File"));
  optCSV_ = AddOption(fraBridgeWebs_, bridgewebs, "optCSV", "csv file");
  optXML_ = AddOption(fraBridgeWebs_, bridgewebs, "optXML", "XML file");
  chkDisableMP_ =
      AddTick(fraBridgeWebs_, bridgewebs, "chkDisableMP", "Disable Masterpoint Display");
  chkOpenBW_ = AddTick(fraBridgeWebs_, bridgewebs, "chkOpenBW", "Open BW File (Test purposes)");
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

  // Made once; each e-mail lambda below captures its own copy by value.
  const SendMailScreen send_mail = SendMailWindow(program, *this);
  connect(cmdNBOWebsite_, &QPushButton::clicked, this,
          [this] { Run("cmdNBOWebsite_Click", [this] { WebSiteNBO(this->program()); }); });
  connect(cmdEmailEventData_, &QPushButton::clicked, this, [this, send_mail] {
    Run("cmdEmailEventData_Click", [this, send_mail] {
      EmailEventData(this->program(), this->program().store.CurrentEvent(), send_mail);
    });
  });
  connect(cmdEmailMempad_, &QPushButton::clicked, this, [this, send_mail] {
    Run("cmdEmailMempad_Click", [this, send_mail] {
      EmailMempadFile(this->program(), this->program().store.CurrentEvent(), send_mail);
    });
  });
  connect(create_webs, &QPushButton::clicked, this, [this] {
    Run("cmdCreateBridgeWebs_Click", [this] {
      // Aggregate order is XML, disable masterpoints, open the file. Since the two options exclude
      // each other, an unticked XML box means CSV.
      const WebsFileChoices choices{optXML_->isChecked(), chkDisableMP_->isChecked(),
                                    chkOpenBW_->isChecked()};
      // The session and Usebio choices come from the results-file box, so that box's ticks also
      // shape this file.
      CreateBridgeWebsFile(this->program(), this->program().store.CurrentEvent(), choices,
                           results_file_->Options());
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
  connect(ret, &QPushButton::clicked, this, [this] {
    // Closes without a confirmation and tells the owner through the returned signal.
    CloseWithoutAsking();
    emit returned();
  });
}

void frmInternet::Open(const ReportRun& run, const ReportHooks& hooks) {
  run_ = run;
  hooks_ = hooks;
  const int n = program().store.CurrentEvent();
  const InternetCaptions captions =
      InternetCaptionsFor(program().nbo, program().store.Events(n).BridgeWebsClub);
  fraNBO_->setTitle(ToQString(captions.nbo_frame));
  results_file_->Open(n);
  cmdNBOWebsite_->setText(ToQString(captions.web_site));
  cmdEmailEventData_->setText(ToQString(captions.event_data));
  // The MEMPAD button is shown only when the captions call for it.
  cmdEmailMempad_->setVisible(captions.mempad);
  fraBridgeWebs_->setTitle(ToQString(captions.bridgewebs_frame));
  // Each Open resets the BridgeWebs format to XML.
  optXML_->setChecked(true);
}

void frmInternet::Run(const char* procedure, const std::function<void()>& work) {
  // Errors from the work are caught and reported through the program's dialogs, tagged with the
  // procedure and this form's name.
  ErrorTrap(program().dialogs, {procedure, OwnerKind::Form, "frmInternet"}, work);
}

void frmInternet::CheckConnectionClick() {
  Run("cmdCheckInternet_Click", [this] {
    // The button's own caption becomes the answer, so the result stays visible after the check.
    cmdCheckInternet_->setText(InternetConnected(program(), true)
                                   ? QStringLiteral("Internet Connected")
                                   : QStringLiteral("Internet Not Connected"));
  });
}

}  // namespace pontaro
