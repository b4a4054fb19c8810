/*
 * Builds the unit options screen from the option table and keeps two maps, from each stored value
 * name to its check box or combo box, so that Values and SetValues can turn the controls into a
 * UnitSettings map and back. Open refills the list choices, loads the saved values, fills the
 * session list for a multi-session event and sets the database buttons. Every set-up action builds
 * a UnitContext from the program, the screen's SqliteUnitDatabase and its UnitDatabaseState, so
 * each step sees what the previous one left behind. CreateDatabase and UpdateMovement set
 * database_ready_, which switches the buttons over, and BMInitialise returns the screen to its
 * starting state.
 */
#include "ui/units/frm_unit_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "base/text.h"
#include "members/member_codes.h"
#include "platform/error_trap.h"
#include "platform/national_names_folder.h"
#include "settings/ansi_text.h"
#include "store/component_list.h"
#include "ui/units/import_progress_bar.h"
#include "units/unit_control_program.h"
#include "units/unit_log.h"
#include "units/unit_name_import.h"
#include "units/unit_settings_save.h"
#include "units/unit_tables_fill.h"

namespace pontaro {
namespace {

// Each site names one guarded action and this form to ErrorTrap, so a failure is reported against
// the button or load step that caused it.
const ErrorSite kLoadSite{"Form_Load", OwnerKind::Form, "frmUnitSettings"};
const ErrorSite kWriteNamesSite{"cmdWriteNames_Click", OwnerKind::Form, "frmUnitSettings"};
const ErrorSite kCopyNamesSite{"cmdCopyPlayerNames_Click", OwnerKind::Form, "frmUnitSettings"};
const ErrorSite kCopyNationalSite{"cmdCopyNationalNames_Click", OwnerKind::Form, "frmUnitSettings"};

// Labels of the list options (check boxes carry their own captions).
QString ListLabel(std::string_view key) {
  // Searched in order on each call; a key that is not listed falls through to the fallback below.
  static const std::pair<std::string_view, const char*> kLabels[] = {
      {"AutopoweroffTime", "Auto power off (seconds)"},
      {"VerificationTime", "Verification time (seconds)"},
      {"EnterResultsMethod", "Enter results method"},
      {"MaximumResults", "Maximum results"},
      {"ShowContract", "Show contract"},
      {"ScorePoints", "Score points"},
      {"BM2ResultsOverview", "Results overview"},
      {"BM2ShowPlayerNames", "Player names"},
      {"BM2Ranking", "Ranking"},
      {"BM2SummaryPoints", "Summary points"},
      {"BM2PairNumberEntry", "Pair number entry"},
      {"BM2NumberValidation", "Number validation"},
      {"BM2NameSource", "Name source"},
      {"BM2EnterHandRecordWhen", "Enter hand records at"},
  };
  for (const auto& [name, label] : kLabels) {
    if (name == key) return QString::fromLatin1(label);
  }
  // Unlisted keys show their own key as the label; for example "UnknownKey" stays "UnknownKey",
  // while "ShowContract" becomes "Show contract".
  return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// Control names are the prefix plus the option key, for example ("chk", "ShowContract") gives
// "chkShowContract", so each widget's name follows its stored value name.
QString ObjectName(const char* prefix, std::string_view key) {
  return QString::fromLatin1(prefix) +
         QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

// The list combo boxes start empty: Open fills their choices and values, so Open must run before
// the screen is used.
frmUnitSettings::frmUnitSettings(Program& program, QWidget* parent)
    : ProgramScreen(program, QStringLiteral("frmUnitSettings"), parent) {
  auto* layout = new QVBoxLayout(this);

  // The database set-up: what must be done before the units can send anything.
  auto* setup = new QGroupBox(QStringLiteral("Database"), this);
  auto* setup_grid = new QGridLayout(setup);
  cboBridgeUnit_ = new QComboBox(setup);
  cboBridgeUnit_->setObjectName(QStringLiteral("cboBridgeUnit"));
  // The unit list holds every entry of kUnitKinds; ShowKind selects the current kind by its text,
  // so the stored kind must be one of these entries.
  for (const char* kind : kUnitKinds) cboBridgeUnit_->addItem(QString::fromLatin1(kind));
  cboSession_ = new QComboBox(setup);
  cboSession_->setObjectName(QStringLiteral("cboSession"));
  cboUpdateRound_ = new QComboBox(setup);
  cboUpdateRound_->setObjectName(QStringLiteral("cboUpdateRound"));
  // Index i stands for round i + 1, so CreateDatabase and UpdateMovement add 1 to the index; index
  // 0 is "Round 1".
  for (int round = 1; round <= 30; ++round) {
    cboUpdateRound_->addItem(QStringLiteral("Round %1").arg(round));
  }
  chkResetServer_ = new QCheckBox(QStringLiteral("Reset Server"), setup);
  chkResetServer_->setObjectName(QStringLiteral("chkResetServer"));
  lblDatabase_ = new QLabel(setup);
  lblDatabase_->setObjectName(QStringLiteral("lblDatabase"));
  lblBcsProgram_ = new QLabel(setup);
  lblBcsProgram_->setObjectName(QStringLiteral("lblBcsProgram"));

  auto* setup_buttons = new QHBoxLayout;
  cmdCreateDatabase_ = AddButton(setup_buttons, "cmdCreateDatabase", "Create Database");
  cmdLaunchBCS_ = AddButton(setup_buttons, "cmdLaunchBCS", "Launch BCS");
  cmdUpdateMovement_ = AddButton(setup_buttons, "cmdUpdateMovement", "Update Movement");
  cmdWriteNames_ = AddButton(setup_buttons, "cmdWriteNames", "Write Names to BCS");
  QPushButton* browse = AddButton(setup_buttons, "cmdBrowse", "Browse");
  setup_grid->addWidget(new QLabel(QStringLiteral("Unit"), setup), 0, 0);
  setup_grid->addWidget(cboBridgeUnit_, 0, 1);
  setup_grid->addWidget(new QLabel(QStringLiteral("Session"), setup), 0, 2);
  setup_grid->addWidget(cboSession_, 0, 3);
  setup_grid->addWidget(chkResetServer_, 0, 4);
  setup_grid->addWidget(cboUpdateRound_, 0, 5);
  setup_grid->addLayout(setup_buttons, 1, 0, 1, 6);
  setup_grid->addWidget(lblDatabase_, 2, 0, 1, 6);
  setup_grid->addWidget(lblBcsProgram_, 3, 0, 1, 6);
  layout->addWidget(setup);

  // Filling the scorer's player database from the names the control program holds.
  auto* names = new QGroupBox(QStringLiteral("Player Names"), this);
  auto* names_grid = new QGridLayout(names);
  auto* names_buttons = new QHBoxLayout;
  cmdCopyPlayerNames_ = AddButton(names_buttons, "cmdCopyPlayerNames",
                                  "Copy BCS Player Names Table to Scorer Database");
  // The caption stays empty here because it depends on program().nbo, and Open sets it each time
  // the screen is shown.
  cmdCopyNationalNames_ = AddButton(names_buttons, "cmdCopyNationalNames", "");
  txtNationalNames_ = new QLineEdit(names);
  txtNationalNames_->setObjectName(QStringLiteral("txtNationalNames"));
  // Read-only: the path comes only from the settings in Open or from BrowseNationalNames.
  txtNationalNames_->setReadOnly(true);
  auto* path_row = new QHBoxLayout;
  path_row->addWidget(txtNationalNames_, 1);
  QPushButton* browse_names = AddButton(path_row, "cmdBrowseNationalNames", "Browse");
  prgImport_ = new QProgressBar(names);
  prgImport_->setObjectName(QStringLiteral("prgImport"));
  // Hidden until an import's ImportProgressBar::Start shows it; the copy handlers hide it again
  // when the import ends.
  prgImport_->hide();
  names_grid->addLayout(names_buttons, 0, 0);
  names_grid->addLayout(path_row, 1, 0);
  names_grid->addWidget(prgImport_, 2, 0);
  layout->addWidget(names);

  // Every option, in the order of the option table: lists on the left, ticks beside.
  auto* options = new QWidget(this);
  auto* grid = new QGridLayout(options);
  int list_row = 0;
  int check_row = 0;
  // Each option's control goes into checks_, lists_ or txtPin_ according to its kind. Values and
  // SetValues look the controls up with .at() by the same keys, so any option missing here would
  // make those lookups throw.
  for (const UnitOption& option : UnitOptions()) {
    const std::string key(option.key);
    switch (option.control) {
      case UnitOptionControl::kCheck: {
        auto* box = new QCheckBox(ToCaption(option.caption), options);
        box->setObjectName(ObjectName("chk", key));
        checks_[key] = box;
        // Check boxes fill two columns beside the lists: check_row 0 goes to (0,2), 1 to (0,3) and
        // 2 to (1,2).
        grid->addWidget(box, check_row / 2, 2 + check_row % 2);
        ++check_row;
        break;
      }
      case UnitOptionControl::kList:
      case UnitOptionControl::kInterval: {
        auto* list = new QComboBox(options);
        list->setObjectName(ObjectName("cbo", key));
        lists_[key] = list;
        grid->addWidget(new QLabel(ListLabel(key), options), list_row, 0);
        grid->addWidget(list, list_row, 1);
        ++list_row;
        break;
      }
      case UnitOptionControl::kText: {
        // The text option is kept in txtPin_ and limited to four characters; SetValues also cuts
        // stored values to four.
        txtPin_ = new QLineEdit(options);
        txtPin_->setObjectName(ObjectName("txt", key));
        txtPin_->setMaxLength(4);
        grid->addWidget(new QLabel(ToCaption(option.caption), options), list_row, 0);
        grid->addWidget(txtPin_, list_row, 1);
        ++list_row;
        break;
      }
    }
  }
  // Shown for what the units are told regardless of any option.
  auto* pair_numbers = new QCheckBox(QStringLiteral("Show Pair Numbers at Round Info"), options);
  // These two fixed boxes are not in checks_, so Values never reports them. They continue the same
  // two-column numbering after the option boxes.
  pair_numbers->setObjectName(QStringLiteral("chkShowPairNumbers"));
  pair_numbers->setChecked(true);
  pair_numbers->setEnabled(false);
  grid->addWidget(pair_numbers, check_row / 2, 2 + check_row % 2);
  ++check_row;
  auto* intermediate =
      new QCheckBox(QStringLiteral("Intermediate transmission of contract"), options);
  intermediate->setObjectName(QStringLiteral("chkIntermediateResults"));
  intermediate->setEnabled(false);
  grid->addWidget(intermediate, check_row / 2, 2 + check_row % 2);

  // The option grid sits in a scroll area that takes all spare height (stretch 1), so a long
  // option table stays reachable on a small screen.
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(options);
  scroll->setWidgetResizable(true);
  layout->addWidget(scroll, 1);

  // Two rows: the defaults, then the units and the way out.
  auto* defaults = new QHBoxLayout;
  // Each button's slot is connected further down, once every control it touches has been created.
  QPushButton* store_club = AddButton(defaults, "cmdStoreClub", "Store Options as Club Defaults");
  QPushButton* restore_club =
      AddButton(defaults, "cmdRestoreClub", "Restore Options to Club Defaults");
  QPushButton* tav = AddButton(defaults, "cmdTavDefaults", "Restore TAV Teams Defaults");
  defaults->addStretch();
  layout->addLayout(defaults);
  auto* buttons = new QHBoxLayout;
  cmdResetBridgemates_ =
      AddButton(buttons, "cmdResetBridgemates", "Reset Bridgemates when BCS running");
  buttons->addStretch();
  QPushButton* ok = AddButton(buttons, "cmdOK", "OK");
  QPushButton* cancel = AddButton(buttons, "cmdCancel", "Cancel");
  layout->addLayout(buttons);

  connect(store_club, &QPushButton::clicked, this, [this] { StoreClubDefaults(); });
  connect(restore_club, &QPushButton::clicked, this, [this] { RestoreClubDefaults(); });
  connect(tav, &QPushButton::clicked, this, [this] { RestoreTavDefaults(); });
  // The context is built at click time, so the reset uses the database and state held at that
  // moment; ShowKind shows this button for only one unit kind.
  connect(cmdResetBridgemates_, &QPushButton::clicked, this, [this] {
    UnitContext context = Context();
    BMResetBridgemates(context);
  });
  connect(ok, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(cmdCreateDatabase_, &QPushButton::clicked, this, [this] { CreateDatabase(); });
  connect(cmdLaunchBCS_, &QPushButton::clicked, this, [this] { LaunchBcs(); });
  connect(cmdUpdateMovement_, &QPushButton::clicked, this, [this] { UpdateMovement(); });
  connect(cmdWriteNames_, &QPushButton::clicked, this, [this] { WriteNames(); });
  connect(browse, &QPushButton::clicked, this, [this] { BrowseBcsProgram(); });
  connect(cmdCopyPlayerNames_, &QPushButton::clicked, this, [this] { CopyPlayerNames(); });
  connect(cmdCopyNationalNames_, &QPushButton::clicked, this, [this] { CopyNationalNames(); });
  connect(browse_names, &QPushButton::clicked, this, [this] { BrowseNationalNames(); });
  // textActivated fires only when the user picks an entry, so ShowKind's setCurrentText does not
  // call ChangeUnitKind again.
  connect(cboBridgeUnit_, &QComboBox::textActivated, this,
          [this](const QString& kind) { ChangeUnitKind(kind); });
}

void frmUnitSettings::Open() {
  const int current = program().store.CurrentEvent();
  if (current != event_) {
    // The database in use belongs to one event: another event starts afresh.
    state_ = UnitDatabaseState{};
    // A database made for another event must not unlock the buttons that need one.
    database_ready_ = false;
    event_ = current;
  }

  // The organisation's code names two of the name-source choices.
  const std::string nbo = StoredNbo(program().settings);
  // The choices depend on the organisation code, so the lists are rebuilt on every Open. Clearing
  // a list drops its selection, which is why SetValues runs after this loop.
  for (const UnitOption& option : UnitOptions()) {
    const auto list = lists_.find(option.key);
    if (list == lists_.end()) continue;
    list->second->clear();
    for (const std::string& choice : UnitOptionChoices(option, nbo)) {
      list->second->addItem(ToQString(choice));
    }
  }

  UnitSettings values;
  if (!ErrorTrap(program().dialogs, kLoadSite,
                 [&] { values = OpeningUnitSettings(program().settings); })) {
    // Whatever broke the loading must not break it again next time.
    program().settings.DeleteSection(kUnitSettingsApp, kUnitSettingsSection);
    // After the saved section is deleted, the values are loaded again with UnitDefaults::kScreen.
    values = LoadUnitSettings(program().settings, kUnitSettingsSection, UnitDefaults::kScreen);
  }
  SetValues(values);

  // The list gets a blank first entry so that index equals session number. For example, components
  // with sessions 1, 2 and 2 give "", "1" and "2", and a remembered session 2 selects index 2.
  cboSession_->clear();
  if (IsMultiSession()) {
    int sessions = 0;
    for (int n : ComponentList(program().store, current)) {
      sessions = std::max<int>(sessions, program().store.Events(n).Session);
    }
    cboSession_->addItem(QString());
    for (int s = 1; s <= sessions; ++s) cboSession_->addItem(QString::number(s));
    if (state_.session > 0) cboSession_->setCurrentIndex(state_.session);
  }
  // The session can be chosen only in a multi-session event and only until a database path exists;
  // after that the database's session is fixed.
  cboSession_->setEnabled(IsMultiSession() && state_.database_path.empty());
  // Index 1 makes "Round 2" the proposed round for a movement update each time the screen opens.
  cboUpdateRound_->setCurrentIndex(1);
  cmdCopyNationalNames_->setText(
      ToQString("Copy " + program().nbo + " BCS-Database to Scorer Database"));
  txtNationalNames_->setText(ToQString(NationalNamesFile(program().settings).string()));
  ShowKind();
  ShowDatabaseButtons();
  show();
}

bool frmUnitSettings::IsMultiSession() {
  const int current = program().store.CurrentEvent();
  // Event 0 means there is no current event, and the check comes first so that Events is never
  // asked for it.
  return current != 0 && program().store.Events(current).EventKind == kKindMultiSession;
}

// A blank entry or text that is not a number gives 0.
int frmUnitSettings::ChosenSession() const {
  return ToInt(ToAnsi(cboSession_->currentText())).value_or(0);
}

void frmUnitSettings::ShowKind() {
  const std::string kind = UnitKind(program());
  // The kind is also copied into program().bridge_unit, so the rest of the program sees the kind
  // this screen shows.
  program().bridge_unit = kind;
  setWindowTitle(ToQString(kind + " Options"));
  cboBridgeUnit_->setCurrentText(ToQString(kind));
  cmdResetBridgemates_->setVisible(kind == "Bridgemate");
  lblBcsProgram_->setText(ToQString(BcsProgramFile(program())));
}

void frmUnitSettings::ShowDatabaseButtons() {
  // Create Database is enabled exactly while no database is ready; the three buttons that need a
  // database are enabled exactly the other way round.
  cmdCreateDatabase_->setEnabled(!database_ready_);
  for (QPushButton* button : {cmdLaunchBCS_, cmdUpdateMovement_, cmdWriteNames_}) {
    button->setEnabled(database_ready_);
  }
  lblDatabase_->setText(ToQString(state_.database_path.string()));
}

// Checks are encoded as "1" or "0", lists by their index as a decimal (no selection, -1, is stored
// as "0"), intervals by the text shown, and the text option as typed. For example, a list at its
// third entry gives "2".
UnitSettings frmUnitSettings::Values() const {
  UnitSettings values;
  for (const UnitOption& option : UnitOptions()) {
    const std::string key(option.key);
    switch (option.control) {
      case UnitOptionControl::kCheck:
        values[key] = checks_.at(key)->isChecked() ? "1" : "0";
        break;
      case UnitOptionControl::kList:
        values[key] = std::to_string(std::max(0, lists_.at(key)->currentIndex()));
        break;
      case UnitOptionControl::kInterval:
        values[key] = ToAnsi(lists_.at(key)->currentText());
        break;
      case UnitOptionControl::kText:
        values[key] = ToAnsi(txtPin_->text());
        break;
    }
  }
  return values;
}

void frmUnitSettings::SetValues(const UnitSettings& values) {
  for (const UnitOption& option : UnitOptions()) {
    const auto found = values.find(option.key);
    if (found == values.end()) continue;
    const std::string& value = found->second;
    const std::string key(option.key);
    switch (option.control) {
      case UnitOptionControl::kCheck:
        // Any non-zero integer ticks the box; text that cannot be read as an integer unticks it.
        checks_.at(key)->setChecked(ToInt(Trim(value)).value_or(0) != 0);
        break;
      case UnitOptionControl::kList: {
        QComboBox* list = lists_.at(key);
        const int at = ToInt(Trim(value)).value_or(0);
        // An index outside the list falls back to the first entry: "7" on a three-entry list
        // selects index 0.
        list->setCurrentIndex(at >= 0 && at < list->count() ? at : 0);
        break;
      }
      case UnitOptionControl::kInterval: {
        QComboBox* list = lists_.at(key);
        const int at = list->findText(ToQString(Trim(value)));
        // An interval whose text is not among the choices leaves the current selection as it is.
        if (at >= 0) list->setCurrentIndex(at);
        break;
      }
      case UnitOptionControl::kText:
        txtPin_->setText(ToQString(value.substr(0, 4)));
        break;
    }
  }
}

void frmUnitSettings::StoreClubDefaults() {
  // The current control values are saved as the club defaults without asking first.
  StoreUnitSettings(program().settings, Values(), true);
  program().dialogs.Message("Club Default Options have been saved");
}

void frmUnitSettings::RestoreClubDefaults() {
  if (program().dialogs.Ask("Confirm you wish to restore Club Defaults?") != Answer::Yes) return;
  // Runs only after a Yes. The result goes through SetValues, so options it does not contain keep
  // their current values.
  SetValues(ClubUnitSettings(program().settings, Values()));
}

void frmUnitSettings::RestoreTavDefaults() {
  if (program().dialogs.Ask("Confirm you wish to restore TAV Defaults?") != Answer::Yes) return;
  const int current = program().store.CurrentEvent();
  // With no current event, a default EventRecord is passed.
  const EventRecord event = current != 0 ? program().store.Events(current) : EventRecord{};
  SetValues(TavUnitSettings(Values(), event));
}

void frmUnitSettings::Accept() {
  UnitSettings values = Values();
  UnitContext context = Context();
  // Accepting depends on whether the control program is running, which is checked at the moment OK
  // is clicked.
  const bool done = AcceptUnitSettings(context, values, BCSRunning(program()));
  // A later session may have lost "Member Numbers" on the way, saved or not.
  SetValues(values);
  // When accepting fails the screen stays open, showing the adjusted values.
  if (!done) return;
  CloseWithoutAsking();
  // The path is empty when no database was set up in this run.
  emit accepted(state_.database_path);
}

void frmUnitSettings::Cancel() {
  // The question is asked only once a database path exists; without one the screen closes at once.
  if (!state_.database_path.empty() &&
      program().dialogs.Ask("Confirm you wish to Cancel ?") != Answer::Yes) {
    return;
  }
  CloseWithoutAsking();
  emit cancelled();
}

void frmUnitSettings::CreateDatabase() {
  // The session is stored before the context is built, so the creation sees the session chosen in
  // the list.
  state_.session = ChosenSession();
  UnitContext context = Context();
  const CreateDatabaseResult result =
      CreateUnitDatabase(context, cboUpdateRound_->currentIndex() + 1);
  // A non-empty message means creation failed: it is shown and nothing on the screen changes.
  if (!result.message.empty()) {
    program().dialogs.Message(result.message);
    return;
  }
  database_ready_ = true;
  // Reset Server is ticked only when a new database was created, so the next launch resets the
  // server for it.
  chkResetServer_->setChecked(result.created);
  cboSession_->setEnabled(false);
  ShowDatabaseButtons();
  // Focus moves to Launch BCS, the next step after creation.
  cmdLaunchBCS_->setFocus();
}

void frmUnitSettings::LaunchBcs() {
  UnitContext context = Context();
  // The reset flag goes along with the launch; a failed start leaves both the tick and the button
  // as they are.
  if (!BMProStarted(context, state_.database_path, chkResetServer_->isChecked(), 1)) return;
  // Cleared after a successful start, so a later launch does not reset the server again.
  chkResetServer_->setChecked(false);
  cmdLaunchBCS_->setEnabled(false);
}

void frmUnitSettings::UpdateMovement() {
  const std::string item = ToAnsi(cboUpdateRound_->currentText());
  const int round = cboUpdateRound_->currentIndex() + 1;
  // Every outcome below is written to the unit log, starting with the round chosen in the list.
  BMWriteLog(program(), "Update Movement command from " + item);
  if (!BCSRunning(program())) {
    program().dialogs.Message("Movement may only be updated when " + UnitKind(program()) +
                              " Control Software is running");
    BMWriteLog(program(), "No update - BCS not running");
    return;
  }
  if (program().dialogs.Ask("\nUpdate movement data from Round " + std::to_string(round) +
                            " onwards?\n\n(You will see a BCS Report when the update is "
                            "complete) ") != Answer::Yes) {
    BMWriteLog(program(), "Database Unchanged");
    return;
  }
  // A session already set by an earlier create or update is kept; otherwise the list's choice is
  // taken.
  if (state_.session == 0) state_.session = ChosenSession();
  UnitContext context = Context();
  const std::string message = UpdateUnitMovement(context, round);
  // The session is locked even when the update then reports a failure.
  cboSession_->setEnabled(false);
  if (!message.empty()) {
    BMWriteLog(program(), message);
    program().dialogs.Message(message);
    return;
  }
  // A successful update also makes the database ready, so the name and launch buttons work without
  // Create Database.
  database_ready_ = true;
  ShowDatabaseButtons();
}

void frmUnitSettings::WriteNames() {
  if (program().dialogs.Ask("Send preset or corrected Player Names to BCS?\nEnsure you have set "
                            "the Names in Round 1 Seating LineUp",
                            true, Icon::Warning) != Answer::Yes) {
    return;
  }
  // The button stays disabled while the names are sent, so a second click cannot start another
  // send.
  cmdWriteNames_->setEnabled(false);
  bool written = false;
  UnitContext context = Context();
  const bool ok =
      ErrorTrap(program().dialogs, kWriteNamesSite, [&] { written = BMWriteNamesToBCS(context); });
  // After a failed send, the screen's database is tidied before the button is enabled again.
  if (!ok) BMTidyDB(database_);
  cmdWriteNames_->setEnabled(true);
  if (!ok) return;
  // The message depends on whether any names were written; nothing is written until the first
  // round's lineup exists.
  program().dialogs.Message(written ? "Names have been sent to BCS"
                                    : "Warning - No names sent as Initial Round Lineup has not "
                                      "yet been defined");
}

void frmUnitSettings::BrowseBcsProgram() {
  const std::filesystem::path current(BcsProgramFile(program()));
  // The file dialog opens in the folder of the program file currently set.
  const std::string chosen = program().dialogs.ChooseOpenFile(
      "EXE Files (*.exe)|*.exe|All Files (*.*)|*.*", current.parent_path().string());
  // An empty result means the dialog was cancelled, and the stored program file stays unchanged.
  if (chosen.empty()) return;
  StoreBcsProgramFile(program(), chosen);
  // Refreshes the program label along with the rest of the kind display.
  ShowKind();
}

void frmUnitSettings::BMInitialise() {
  database_ready_ = false;
  state_.session = 0;
  cboSession_->setEnabled(IsMultiSession());
  // Index 0 is the blank entry, so ChosenSession returns 0 afterwards.
  cboSession_->setCurrentIndex(0);
  ShowDatabaseButtons();
}

void frmUnitSettings::CopyPlayerNames() {
  // The import lets the screen answer clicks between lines: no second import meanwhile.
  cmdCopyPlayerNames_->setEnabled(false);
  // The bar is shown by the import itself; each imported line lets the screen repaint.
  ImportProgressBar progress(prgImport_);
  ErrorTrap(program().dialogs, kCopyNamesSite,
            [&] { CopyUnitPlayerNames(program(), database_, state_.database_path, progress); });
  // Hidden here on every path, including after a failed import.
  prgImport_->hide();
  cmdCopyPlayerNames_->setEnabled(true);
}

void frmUnitSettings::CopyNationalNames() {
  cmdCopyNationalNames_->setEnabled(false);
  ImportProgressBar progress(prgImport_);
  // The national names are read through their own database object, which is destroyed when this
  // call returns; the screen's database_ is not involved.
  SqliteUnitDatabase national;
  ErrorTrap(program().dialogs, kCopyNationalSite,
            [&] { CopyNationalPlayerNames(program(), national, progress); });
  prgImport_->hide();
  cmdCopyNationalNames_->setEnabled(true);
}

void frmUnitSettings::BrowseNationalNames() {
  const std::string chosen = BrowseNationalNamesFile(program());
  // An empty choice means the dialog was cancelled, so the path shown stays as it was.
  if (!chosen.empty()) txtNationalNames_->setText(ToQString(chosen));
}

void frmUnitSettings::ChangeUnitKind(const QString& kind) {
  StoreUnitKind(program(), ToAnsi(kind));
  // Refreshes the title, the reset button and the program label for the new kind.
  ShowKind();
}

}  // namespace pontaro
