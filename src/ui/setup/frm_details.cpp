/*
 * Edits the club and event settings of the current event and hosts the ClubLookup dialog. Open
 * loads a DetailsForm through LoadDetails, and Show puts it into the controls and keeps it as
 * form_. Form reads the controls back on top of form_, so fields with no control carry through
 * unchanged. OK hands Form to ApplyDetails and closes only when that reports success. Country
 * changes, club defaults and club lookup each take Form, let a setup helper change it, and then
 * redisplay it. Prizes, masterpoint scale and deal import are top-level windows, each created
 * once; this screen hides while one is open and reappears on its return signal.
 */
#include "ui/setup/frm_details.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/dates.h"
#include "platform/error_trap.h"
#include "scoring/vp_scale_drawing.h"
#include "settings/ansi_text.h"
#include "setup/club_defaults.h"
#include "setup/club_lookup.h"
#include "setup/details_lists.h"
#include "ui/reports/grid_window.h"
#include "ui/setup/frm_deal.h"
#include "ui/setup/frm_mp_scale.h"
#include "ui/setup/frm_prizes.h"

namespace pontaro {
namespace {

// Pixel height each drop-down list aims for; AddList divides it by the row height to get the
// number of visible items.
constexpr int kDropDownHeight = 300;
// The club lookup window: the names in a list, and a text that completes itself to
// the first name beginning with what was typed.
class ClubLookup : public QDialog {
 public:
  // dialogs_ and clubs_ are references, so the list must outlive the dialog; ClubLookupClick keeps
  // it in a local across exec. List row i is clubs_[i], which Complete relies on when it
  // highlights by index.
  ClubLookup(UserDialogs& dialogs, const std::vector<ClubEntry>& clubs, QWidget* parent)
      : QDialog(parent), dialogs_(dialogs), clubs_(clubs) {
    setObjectName(QStringLiteral("frmClubLookup"));
    setWindowTitle(QStringLiteral("Club Lookup"));
    auto* layout = new QVBoxLayout(this);
    txtClub_ = new QLineEdit(this);
    txtClub_->setObjectName(QStringLiteral("txtClub"));
    // The filter watches key presses in the text so Complete can tell when an edit came from a
    // deletion key.
    txtClub_->installEventFilter(this);
    layout->addWidget(txtClub_);
    lstClubs_ = new QListWidget(this);
    lstClubs_->setObjectName(QStringLiteral("lstClubs"));
    for (const ClubEntry& club : clubs_) lstClubs_->addItem(ToQString(club.name));
    layout->addWidget(lstClubs_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ClubLookup::Ok);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // textEdited fires for typing only, not for setText, so a name filled in by code does not
    // start another completion.
    connect(txtClub_, &QLineEdit::textEdited, this, &ClubLookup::Complete);
    connect(txtClub_, &QLineEdit::returnPressed, this, &ClubLookup::Ok);
    // Highlighting a name copies it into the text; setText does not emit textEdited, so no
    // completion follows.
    connect(lstClubs_, &QListWidget::currentTextChanged, txtClub_, &QLineEdit::setText);
    resize(420, 480);
  }

  // Set only by Ok when the text names a club; it stays empty on Cancel.
  std::optional<ClubEntry> chosen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == txtClub_ && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // A deletion key sets suppress_ so the next edit is not completed. Typing "Ab" might
      // complete to "Abbey" with "bey" selected; Backspace removes the selection, and without the
      // flag the remaining "Ab" would at once complete to "Abbey" again.
      if (key == Qt::Key_Backspace || key == Qt::Key_Delete) suppress_ = true;
    }
    // The base result is returned, so the key still reaches the text.
    return QDialog::eventFilter(watched, event);
  }

 private:
  void Complete(const QString& text) {
    if (suppress_) {
      suppress_ = false;
      return;
    }
    // An edit that empties the text has nothing to complete.
    if (text.isEmpty()) return;
    const std::optional<std::size_t> found = FindClub(clubs_, ToAnsi(text));
    // With no match, the typed text stays as it is.
    if (!found) return;
    const QString name = ToQString(clubs_[*found].name);
    // Blocks the text's signals while the completed name replaces what was typed.
    const QSignalBlocker block(txtClub_);
    txtClub_->setText(name);
    // Selects from the end of the typed part to the end of the name; for "Ab" completed to "Abbey"
    // that is "bey", so the next key typed replaces the suggestion.
    txtClub_->setSelection(static_cast<int>(text.size()), static_cast<int>(name.size()));
    lstClubs_->setCurrentRow(static_cast<int>(*found));
  }

  void Ok() {
    // The whole text is looked up again, so a name typed out in full counts only if FindClub
    // matches it, and empty text is refused even if FindClub would match.
    const std::optional<std::size_t> found = FindClub(clubs_, ToAnsi(txtClub_->text()));
    if (!found || txtClub_->text().isEmpty()) {
      dialogs_.Message("Invalid Club Name");
      return;
    }
    chosen = clubs_[*found];
    accept();
  }

  UserDialogs& dialogs_;
  const std::vector<ClubEntry>& clubs_;
  QLineEdit* txtClub_;
  QListWidget* lstClubs_;
  // Set by the key filter and cleared by the next Complete.
  bool suppress_ = false;
};

QString Number(int value) {
  return QString::number(value);
}

}  // namespace

// Each add call puts a caption and its widget on the current grid row. Column 2 places a second
// pair on the same row, and incrementing row moves to the next line.
frmDetails::frmDetails(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmDetails"), parent) {
  auto* grid = new QGridLayout(this);
  int row = 0;
  // row is captured by reference, so each call uses the row as it stands at that moment.
  const auto add = [&](const QString& caption, QWidget* widget, int column = 0) {
    grid->addWidget(new QLabel(caption, this), row, column);
    grid->addWidget(widget, row, column + 1);
  };

  txtClubName_ = AddText("txtClubName", 30);
  txtClubNumber_ = AddText("txtClubNumber", 6);
  add(QStringLiteral("Club Name"), txtClubName_);
  add(QStringLiteral("Club Number"), txtClubNumber_, 2);
  ++row;
  cboCountry_ = AddList("cboCountry");
  for (const std::string& country : CountryList()) cboCountry_->addItem(ToQString(country));
  txtWebSite_ = AddText("txtWebSite", 255);
  add(QStringLiteral("Country (NBO)"), cboCountry_);
  add(QStringLiteral("Web Site"), txtWebSite_, 2);
  ++row;
  txtContactName_ = AddText("txtContactName", 30);
  txtContactPhone_ = AddText("txtContactPhone", 30);
  add(QStringLiteral("Contact Name"), txtContactName_);
  add(QStringLiteral("Contact Phone"), txtContactPhone_, 2);
  ++row;
  txtContactEmail_ = AddText("txtContactEmail", 60);
  add(QStringLiteral("Contact Email"), txtContactEmail_);
  ++row;
  txtEventName_ = AddText("txtEventName", 30);
  add(QStringLiteral("Event Name"), txtEventName_);
  auto* date = new QWidget(this);
  auto* date_layout = new QHBoxLayout(date);
  date_layout->setContentsMargins(0, 0, 0, 0);
  cboDay_ = AddList("cboDay");
  cboMonth_ = AddList("cboMonth");
  cboYear_ = AddList("cboYear");
  // Index 0 is day 1, shown zero-padded; Show subtracts 1 and Form adds it back. Month works the
  // same way.
  for (int d = 1; d <= 31; ++d) cboDay_->addItem(QStringLiteral("%1").arg(d, 2, 10, QChar('0')));
  for (int m = 1; m <= 12; ++m) cboMonth_->addItem(ToQString(ShMonth(m)));
  // Index 0 is kFirstYear; Show subtracts kFirstYear and Form adds it back.
  for (int y = kFirstYear; y <= kLastYear; ++y) cboYear_->addItem(Number(y));
  for (QComboBox* list : {cboDay_, cboMonth_, cboYear_}) date_layout->addWidget(list);
  add(QStringLiteral("Date"), date, 2);
  ++row;
  cboSession_ = AddList("cboSession");
  // Index 0 is "Multi" and index s is session s, so form.session is the index itself; Show clamps
  // it to 0 to 30 to fit the list.
  cboSession_->addItem(QStringLiteral("Multi"));
  for (int s = 1; s <= 30; ++s) cboSession_->addItem(Number(s));
  txtSection_ = AddText("txtSection", 30);
  add(QStringLiteral("Session"), cboSession_);
  add(QStringLiteral("Section"), txtSection_, 2);
  ++row;
  txtDirector_ = AddText("txtDirector", 30);
  txtScorer_ = AddText("txtScorer", 30);
  add(QStringLiteral("Director"), txtDirector_);
  add(QStringLiteral("Scorer"), txtScorer_, 2);
  ++row;
  lblEventCode_ = new QLabel(this);
  lblEventCode_->setObjectName(QStringLiteral("lblEventCode"));
  cboEventCode_ = AddList("cboEventCode");
  grid->addWidget(lblEventCode_, row, 0);
  grid->addWidget(cboEventCode_, row, 1, 1, 3);
  ++row;
  cboMethod_ = AddList("cboMethod");
  // Entries follow ScoringMethodList order; Form maps the index back to its code through that
  // list, and Show uses MethodPosition. The VP scale list works the same way with VPScaleList.
  for (const CodedEntry& entry : ScoringMethodList()) cboMethod_->addItem(entry.text);
  grid->addWidget(new QLabel(QStringLiteral("Method"), this), row, 0);
  grid->addWidget(cboMethod_, row, 1, 1, 3);
  ++row;
  cboVPScale_ = AddList("cboVPScale");
  for (const CodedEntry& entry : VPScaleList()) cboVPScale_->addItem(entry.text);
  chkConvertVPs_ = new QCheckBox(QStringLiteral("Convert IMPs to VPs"), this);
  chkConvertVPs_->setObjectName(QStringLiteral("chkConvertVPs"));
  add(QStringLiteral("VP Scale"), cboVPScale_);
  grid->addWidget(chkConvertVPs_, row, 2, 1, 2);
  ++row;
  chkFactorImps_ = new QCheckBox(QStringLiteral("Factor IMPs"), this);
  chkFactorImps_->setObjectName(QStringLiteral("chkFactorImps"));
  chkFactorImps_->setToolTip(
      QStringLiteral("Tick if IMPs are factored for Teams who play less boards"));
  cboBoardsPerMatch_ = AddList("cboBoardsPerMatch");
  for (const std::string& entry : BoardsPerMatchList())
    cboBoardsPerMatch_->addItem(ToQString(entry));
  grid->addWidget(chkFactorImps_, row, 0, 1, 2);
  add(QStringLiteral("Boards per Match"), cboBoardsPerMatch_, 2);
  ++row;
  const QString cap_tip = QStringLiteral(
      "0=Unused. Capping is applicable to IMP/XIMP Scoring. The Caps are the Max and Min IMP "
      "value attainable in a single match.");
  txtCapMax_ = AddText("txtCapMax", 3);
  txtCapMin_ = AddText("txtCapMin", 4);
  txtCapMax_->setToolTip(cap_tip);
  txtCapMin_->setToolTip(cap_tip);
  add(QStringLiteral("Max Cap"), txtCapMax_);
  add(QStringLiteral("Min Cap"), txtCapMin_, 2);
  ++row;
  chkSingleMatch_ = new QCheckBox(
      QStringLiteral("Single Match between teams (possibly spanning several Sessions)"), this);
  chkSingleMatch_->setObjectName(QStringLiteral("chkSingleMatch"));
  grid->addWidget(chkSingleMatch_, row++, 0, 1, 4);
  chkInSectionRanking_ = new QCheckBox(
      QStringLiteral("In-Section Ranking List (Allow separate Ranking Lists for each section in "
                     "MultiSection events)"),
      this);
  chkInSectionRanking_->setObjectName(QStringLiteral("chkInSectionRanking"));
  grid->addWidget(chkInSectionRanking_, row++, 0, 1, 4);
  fraSessions_ =
      new QGroupBox(QStringLiteral("Sessions for Scoring across 2 Parallel Sections"), this);
  auto* sessions = new QHBoxLayout(fraSessions_);
  for (int s = 1; s <= kMaxScoringSessions; ++s) {
    auto* box = new QCheckBox(Number(s), fraSessions_);
    box->setObjectName(QStringLiteral("chkSession%1").arg(s));
    sessions->addWidget(box);
    // chkSessions_ is filled at positions 1 to kMaxScoringSessions, so session s is at index s and
    // every loop over it starts at 1.
    chkSessions_[static_cast<std::size_t>(s)] = box;
  }
  grid->addWidget(fraSessions_, row++, 0, 1, 4);
  txtBridgeWebsClub_ = AddText("txtBridgeWebsClub", 30);
  txtBridgeWebsCode_ = AddText("txtBridgeWebsCode", 20);
  // Password echo keeps the Bridgewebs code off the screen.
  txtBridgeWebsCode_->setEchoMode(QLineEdit::Password);
  add(QStringLiteral("Bridgewebs Club"), txtBridgeWebsClub_);
  add(QStringLiteral("Bridgewebs Password"), txtBridgeWebsCode_, 2);
  ++row;

  auto* buttons = new QGridLayout;
  grid->addLayout(buttons, row, 0, 1, 4);
  auto* first = new QHBoxLayout;
  auto* second = new QHBoxLayout;
  buttons->addLayout(first, 0, 0);
  buttons->addLayout(second, 1, 0);
  cmdOK_ = AddButton(first, "cmdOK", QStringLiteral("OK"));
  cmdCancel_ = AddButton(first, "cmdCancel", QStringLiteral("Cancel"));
  cmdStoreDefaults_ =
      AddButton(first, "cmdStoreDefaults", QStringLiteral("Store as Club Defaults"));
  cmdRestoreDefaults_ =
      AddButton(first, "cmdRestoreDefaults", QStringLiteral("Restore Club Defaults"));
  cmdClubLookup_ = AddButton(first, "cmdClubLookup", QStringLiteral("Club Lookup"));
  cmdPrintVPScale_ = AddButton(second, "cmdPrintVPScale", QStringLiteral("Print VP Scale"));
  cmdMasterpoints_ = AddButton(second, "cmdMasterpoints", QStringLiteral("Masterpoints"));
  cmdImportDeal_ = AddButton(second, "cmdImportDeal", QStringLiteral("Import Deal"));
  cmdSetPrizes_ = AddButton(second, "cmdSetPrizes", QStringLiteral("Set Prizes"));

  // activated fires only on the scorer's choice, not when Show sets the current text, so loading a
  // form never calls ChangeCountry.
  connect(cboCountry_, &QComboBox::activated, this, &frmDetails::CountryChanged);
  connect(cmdOK_, &QPushButton::clicked, this, &frmDetails::OkClick);
  connect(cmdCancel_, &QPushButton::clicked, this, &frmDetails::CancelClick);
  connect(cmdStoreDefaults_, &QPushButton::clicked, this, &frmDetails::StoreDefaultsClick);
  connect(cmdRestoreDefaults_, &QPushButton::clicked, this, &frmDetails::RestoreDefaultsClick);
  connect(cmdClubLookup_, &QPushButton::clicked, this, &frmDetails::ClubLookupClick);
  connect(cmdPrintVPScale_, &QPushButton::clicked, this, &frmDetails::PrintVPScaleClick);
  connect(cmdSetPrizes_, &QPushButton::clicked, this, &frmDetails::SetPrizesClick);
  connect(cmdMasterpoints_, &QPushButton::clicked, this, &frmDetails::MasterpointsClick);
  connect(cmdImportDeal_, &QPushButton::clicked, this, &frmDetails::ImportDealClick);
}

QLineEdit* frmDetails::AddText(const char* name, int max_length) {
  auto* text = new QLineEdit(this);
  text->setObjectName(QLatin1String(name));
  text->setMaxLength(max_length);
  // Enter moves on, as a form filled in line by line.
  connect(text, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  return text;
}

QComboBox* frmDetails::AddList(const char* name) {
  auto* list = new QComboBox(this);
  list->setObjectName(QLatin1String(name));
  // For a font 16 pixels high, 300 / (16 + 4) gives 15 visible items; the inner max avoids
  // dividing by zero and the outer keeps at least one item.
  list->setMaxVisibleItems(std::max(1, kDropDownHeight / std::max(1, fontMetrics().height() + 4)));
  return list;
}

void frmDetails::Open() {
  // The event index is fixed here; OK and Print VP Scale use it even if the current event changes
  // while the screen is open.
  event_ = program().store.CurrentEvent();
  // If loading fails, ErrorTrap handles it, form_ keeps what it held before, and Show still puts
  // that on screen.
  ErrorTrap(program().dialogs, {"Form_Load", OwnerKind::Form, "frmDetails"},
            [&] { form_ = LoadDetails(program(), event_); });
  const EventRecord& event = program().store.Events(event_);
  setWindowTitle(ToQString(program().window_title));
  // Control events have the session list disabled.
  cboSession_->setEnabled(!event.IsControlEvent());
  chkSingleMatch_->setVisible(ShowsSingleMatch(event));
  for (int s = 1; s <= kMaxScoringSessions; ++s) {
    // Boxes beyond SessionBoxCount are hidden, and Form then counts them as unticked.
    chkSessions_[static_cast<std::size_t>(s)]->setVisible(s <= SessionBoxCount(event));
  }
  Show(form_);
}

// The event codes depend on the country, so the label and list are rebuilt together; both Show and
// CountryChanged call this.
void frmDetails::FillEventCodes(const DetailsForm& form) {
  lblEventCode_->setText(ToQString(EventCodeLabel(form.country)));
  cboEventCode_->clear();
  for (const EventCodeChoice& choice : form.event_codes)
    cboEventCode_->addItem(ToQString(choice.text));
  // form.event_code is an index into form.event_codes.
  cboEventCode_->setCurrentIndex(form.event_code);
}

void frmDetails::Show(const DetailsForm& form) {
  // The whole form is kept so Form can return the fields that have no control.
  form_ = form;
  txtClubName_->setText(ToQString(form.club_name));
  txtClubNumber_->setText(ToQString(form.club_number));
  // On a non-editable list, a country that is not in CountryList leaves the previous selection in
  // place.
  cboCountry_->setCurrentText(ToQString(form.country));
  txtContactName_->setText(ToQString(form.contact_name));
  txtContactPhone_->setText(ToQString(form.contact_phone));
  txtContactEmail_->setText(ToQString(form.contact_email));
  txtWebSite_->setText(ToQString(form.web_site));
  txtEventName_->setText(ToQString(form.event_name));
  cboDay_->setCurrentIndex(form.day - 1);
  cboMonth_->setCurrentIndex(form.month - 1);
  cboYear_->setCurrentIndex(form.year - kFirstYear);
  cboSession_->setCurrentIndex(std::clamp(form.session, 0, 30));
  txtSection_->setText(ToQString(form.section));
  txtDirector_->setText(ToQString(form.director));
  txtScorer_->setText(ToQString(form.scorer));
  FillEventCodes(form);
  cboMethod_->setCurrentIndex(MethodPosition(form.method));
  cboVPScale_->setCurrentIndex(VPScalePosition(form.vp_scale));
  chkConvertVPs_->setChecked(form.convert_vps);
  chkFactorImps_->setChecked(form.factor_imps);
  txtCapMax_->setText(ToQString(form.cap_max));
  txtCapMin_->setText(ToQString(form.cap_min));
  cboBoardsPerMatch_->setCurrentIndex(form.boards_per_match);
  chkSingleMatch_->setChecked(form.single_match);
  chkInSectionRanking_->setChecked(form.in_section_ranking);
  for (int s = 1; s <= kMaxScoringSessions; ++s) {
    chkSessions_[static_cast<std::size_t>(s)]->setChecked(
        form.across_sessions[static_cast<std::size_t>(s)]);
  }
  txtBridgeWebsClub_->setText(ToQString(form.bridgewebs_club));
  txtBridgeWebsCode_->setText(ToQString(form.bridgewebs_code));
}

DetailsForm frmDetails::Form() const {
  // Starting from form_ carries over every field not read below, such as event_codes.
  DetailsForm form = form_;
  form.club_name = ToAnsi(txtClubName_->text());
  form.club_number = ToAnsi(txtClubNumber_->text());
  form.country = ToAnsi(cboCountry_->currentText());
  form.contact_name = ToAnsi(txtContactName_->text());
  form.contact_phone = ToAnsi(txtContactPhone_->text());
  form.contact_email = ToAnsi(txtContactEmail_->text());
  form.web_site = ToAnsi(txtWebSite_->text());
  form.event_name = ToAnsi(txtEventName_->text());
  form.day = cboDay_->currentIndex() + 1;
  form.month = cboMonth_->currentIndex() + 1;
  form.year = cboYear_->currentIndex() + kFirstYear;
  // max(0, …) turns the -1 of an empty or unselected list into 0 here and for the other lists
  // below.
  form.session = std::max(0, cboSession_->currentIndex());
  form.section = ToAnsi(txtSection_->text());
  form.director = ToAnsi(txtDirector_->text());
  form.scorer = ToAnsi(txtScorer_->text());
  form.event_code = std::max(0, cboEventCode_->currentIndex());
  form.method =
      ScoringMethodList()[static_cast<std::size_t>(std::max(0, cboMethod_->currentIndex()))].code;
  form.vp_scale =
      VPScaleList()[static_cast<std::size_t>(std::max(0, cboVPScale_->currentIndex()))].code;
  form.convert_vps = chkConvertVPs_->isChecked();
  form.factor_imps = chkFactorImps_->isChecked();
  form.cap_max = ToAnsi(txtCapMax_->text());
  form.cap_min = ToAnsi(txtCapMin_->text());
  form.boards_per_match = std::max(0, cboBoardsPerMatch_->currentIndex());
  form.single_match = chkSingleMatch_->isChecked();
  form.in_section_ranking = chkInSectionRanking_->isChecked();
  for (int s = 1; s <= kMaxScoringSessions; ++s) {
    const QCheckBox* box = chkSessions_[static_cast<std::size_t>(s)];
    // isHidden is used rather than isVisible because isVisible is false for every box while the
    // screen itself is hidden; a box hidden by Open counts as unticked even if it was ticked
    // before.
    form.across_sessions[static_cast<std::size_t>(s)] = !box->isHidden() && box->isChecked();
  }
  form.bridgewebs_club = ToAnsi(txtBridgeWebsClub_->text());
  form.bridgewebs_code = ToAnsi(txtBridgeWebsCode_->text());
  return form;
}

// Takes the current controls, lets ChangeCountry rewrite the form for the newly chosen country,
// and keeps the result as form_; only the event-code label and list are redrawn, while the other
// controls keep the scorer's edits.
void frmDetails::CountryChanged() {
  DetailsForm form = Form();
  ChangeCountry(program(), form, form.country);
  form_ = form;
  FillEventCodes(form);
}

void frmDetails::OkClick() {
  // saved stays false if ErrorTrap catches a failure or ApplyDetails refuses, and then the screen
  // stays open with its edits.
  bool saved = false;
  ErrorTrap(program().dialogs, {"cmdOK_Click", OwnerKind::Form, "frmDetails"},
            [&] { saved = ApplyDetails(program(), event_, Form()); });
  if (!saved) return;
  CloseWithoutAsking();
  emit detailsSaved();
}

void frmDetails::CancelClick() {
  CloseWithoutAsking();
  emit detailsCancelled();
}

// The defaults are taken from the controls as they stand, not from the saved event.
void frmDetails::StoreDefaultsClick() {
  ErrorTrap(program().dialogs, {"StoreClubDefaults", OwnerKind::Form, "frmDetails"},
            [&] { StoreClubDefaults(program(), Form()); });
}

void frmDetails::RestoreDefaultsClick() {
  // RestoreClubDefaults fills the form in place; the controls change only when it reports true.
  DetailsForm form = Form();
  bool restored = false;
  ErrorTrap(program().dialogs, {"RestoreClubDefaults", OwnerKind::Form, "frmDetails"},
            [&] { restored = RestoreClubDefaults(program(), form); });
  if (restored) Show(form);
}

void frmDetails::ClubLookupClick() {
  DetailsForm form = Form();
  // clubs stays empty if ClubList fails inside ErrorTrap or returns nothing, and then no dialog
  // opens.
  std::optional<std::vector<ClubEntry>> clubs;
  ErrorTrap(program().dialogs, {"ClubLookup", OwnerKind::Form, "frmDetails"},
            [&] { clubs = ClubList(program(), form.country); });
  if (!clubs) return;
  ClubLookup lookup(program().dialogs, *clubs, this);
  // Cancel, or OK without a chosen club, leaves the form as it was.
  if (lookup.exec() != QDialog::Accepted || !lookup.chosen) return;
  // ApplyClub writes the club into the form; Show then displays it and keeps it as form_.
  ApplyClub(program(), form, *lookup.chosen);
  Show(form);
}

void frmDetails::PrintVPScaleClick() {
  const DetailsForm form = Form();
  // A Boards per Match index of 0 means the count comes from the movement.
  int boards = form.boards_per_match;
  // Calculated from the movement: one round's boards.
  if (boards == 0) boards = program().store.Events(event_).BoardsPerRound;
  ErrorTrap(program().dialogs, {"cmdPrintVPScale_Click", OwnerKind::Form, "frmDetails"}, [&] {
    const std::optional<VPScaleGrid> scale =
        DisplayVPScalesTM(program().dialogs, form.method, form.vp_scale, boards);
    if (!scale) return;
    // Two columns: the title and headings go in as heading rows, then the column captions, then
    // one row per scale entry.
    GridModel grid = MakeGrid(2);
    grid.AddRow({scale->title}, true);
    for (const std::string& heading : scale->headings) grid.AddRow({heading}, true);
    grid.AddRow({scale->columns[0], scale->columns[1]});
    for (const auto& cells : scale->rows) grid.AddRow({cells[0], cells[1]});
    ShowGrid(program(), std::move(grid), scale->title, "VPScale");
  });
}

void frmDetails::SetPrizesClick() {
  // Created once and reused, so later clicks only refresh and show the window. It has no parent,
  // so it is deleted through this screen's destroyed signal.
  if (prizes_ == nullptr) {
    // A window of its own: hiding this screen must not hide it.
    prizes_ = new frmPrizes(program());
    connect(this, &QObject::destroyed, prizes_, &QObject::deleteLater);
    // This screen comes back when prizesSaved is emitted.
    connect(prizes_, &frmPrizes::prizesSaved, this, [this] { show(); });
  }
  // Open runs before show so the window reflects the current event.
  prizes_->Open();
  prizes_->show();
  hide();
}

void frmDetails::MasterpointsClick() {
  if (mp_scale_ == nullptr) {
    // A window of its own: hiding this screen must not hide it.
    mp_scale_ = new frmMPScale(program());
    connect(this, &QObject::destroyed, mp_scale_, &QObject::deleteLater);
    connect(mp_scale_, &frmMPScale::returned, this, [this] { show(); });
  }
  mp_scale_->Open();
  mp_scale_->show();
  hide();
}

void frmDetails::ImportDealClick() {
  if (deal_ == nullptr) {
    // A window of its own: hiding this screen must not hide it.
    deal_ = new frmDeal(program());
    connect(this, &QObject::destroyed, deal_, &QObject::deleteLater);
    connect(deal_, &frmDeal::returned, this, [this] { show(); });
  }
  deal_->Open();
  deal_->show();
  hide();
}

}  // namespace pontaro
