/*
 * Provides the results-file panel used on the internet screen: a create button with a session
 * choice, version and content ticks, an open-after-create tick, and the XML folder with a button
 * to change it. Open(n) must run first; it stores the event index, sets the caption and session
 * choices, and resets the ticks. Options gathers the current choices for CreateClick and for the
 * screen's BridgeWebs file. Both button handlers run their work inside ErrorTrap under the
 * internet form's name.
 */
#include "ui/internet/results_file_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "base/file_helpers.h"
#include "platform/error_trap.h"
#include "reports/results_xml.h"
#include "settings/ansi_text.h"
#include "ui/named_widget.h"

namespace pontaro {

ResultsFileBox::ResultsFileBox(Program& program, QWidget* parent)
    : QWidget(parent), program_(program) {
  auto* layout = new QGridLayout(this);
  cmdCreateXML_ = new QPushButton(this);
  cmdCreateXML_->setObjectName(QStringLiteral("cmdCreateXML"));
  cboSession_ = new QComboBox(this);
  cboSession_->setObjectName(QStringLiteral("cboSession"));
  chkUsebio12_ = NewNamed<QCheckBox>("chkUsebio12", QStringLiteral("Usebio V1.2"), this);
  chkSectionName_ =
      NewNamed<QCheckBox>("chkSectionName", QStringLiteral("Include Section Name"), this);
  chkPrizeCategory_ =
      NewNamed<QCheckBox>("chkPrizeCategory", QStringLiteral("Include Prize Category"), this);
  chkPrizeAwards_ =
      NewNamed<QCheckBox>("chkPrizeAwards", QStringLiteral("Include Prize Awards"), this);
  chkOpenXML_ =
      NewNamed<QCheckBox>("chkOpenXML", QStringLiteral("Open DRF File (Test purposes)"), this);
  lblXMLFolder_ = new QLabel(this);
  lblXMLFolder_->setObjectName(QStringLiteral("lblXMLFolder"));
  lblXMLFolder_->setWordWrap(true);
  auto* change = new QPushButton(QStringLiteral("Change XML Folder"), this);
  change->setObjectName(QStringLiteral("cmdChangeXMLFolder"));

  layout->addWidget(cmdCreateXML_, 0, 0);
  layout->addWidget(cboSession_, 0, 1);
  layout->addWidget(chkUsebio12_, 1, 0);
  layout->addWidget(chkSectionName_, 1, 1);
  layout->addWidget(chkPrizeCategory_, 2, 0);
  layout->addWidget(chkPrizeAwards_, 2, 1);
  layout->addWidget(chkOpenXML_, 3, 0, 1, 2);
  layout->addWidget(lblXMLFolder_, 4, 0);
  layout->addWidget(change, 4, 1);

  connect(cmdCreateXML_, &QPushButton::clicked, this, &ResultsFileBox::CreateClick);
  connect(change, &QPushButton::clicked, this, &ResultsFileBox::ChangeFolderClick);
}

void ResultsFileBox::Open(int n) {
  // Kept so CreateClick builds the file for the event this box was opened with.
  n_ = n;
  cmdCreateXML_->setText(ToQString(ResultsFileCaption(program_.nbo)));
  cboSession_->clear();
  for (const std::string& choice : ResultsSessionChoices(program_.store.Events(n))) {
    cboSession_->addItem(ToQString(choice));
  }
  cboSession_->setCurrentIndex(0);
  // With no session choices the combo is hidden, and Options then reads its index as 0.
  cboSession_->setVisible(cboSession_->count() > 0);
  chkUsebio12_->setChecked(true);
  chkSectionName_->setChecked(false);
  // Section naming is unticked and hidden again on every Open.
  chkSectionName_->hide();
  chkPrizeCategory_->setChecked(false);
  chkPrizeAwards_->setChecked(false);
  ShowFolder();
}

ResultsXmlOptions ResultsFileBox::Options() const {
  ResultsXmlOptions options;
  // An empty combo reports -1, which is raised to 0 here.
  options.session = std::max(cboSession_->currentIndex(), 0);
  options.version_12 = chkUsebio12_->isChecked();
  options.section_label = chkSectionName_->isChecked();
  options.prize_category = chkPrizeCategory_->isChecked();
  options.prize_awards = chkPrizeAwards_->isChecked();
  return options;
}

void ResultsFileBox::CreateClick() {
  const ResultsXmlOptions options = Options();
  ErrorTrap(program_.dialogs, {"cmdCreateXML_Click", OwnerKind::Form, "frmInternet"}, [&] {
    const std::optional<ResultsXmlFiles> files = CreateResultsXml(program_, n_, options);
    // Opens the results file only when creation returned files, the tick is on and the file exists
    // on disk.
    if (files && chkOpenXML_->isChecked() && FileExists(files->results)) {
      program_.shell.ShowTextFile(files->results);
    }
  });
}

void ResultsFileBox::ChangeFolderClick() {
  ErrorTrap(program_.dialogs, {"cmdChangeXMLFolder_Click", OwnerKind::Form, "frmInternet"}, [&] {
    // The label is redrawn only when ChangeXmlFolder reports a change.
    if (ChangeXmlFolder(program_)) ShowFolder();
  });
}

void ResultsFileBox::ShowFolder() {
  lblXMLFolder_->setText(QStringLiteral("XML files stored in folder ") +
                         ToQString(program_.paths.xml_folder.string()));
}

}  // namespace pontaro
