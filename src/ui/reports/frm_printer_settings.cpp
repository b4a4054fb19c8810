/*
 * Shows the stored printer and display settings in an editable window and writes them back when OK
 * is pressed. The constructor builds the controls, then Show fills them from LoadPrinterSettings;
 * Gathered reads them back into a new PrinterSettings, and SaveAndClose stores that result. The
 * preset buttons use the same round trip: they gather the current edits, let ApplyPaperDefaults,
 * RestoreHtmColors or RestoreScrollDefaults change the values, and show the result again, so
 * nothing is stored until OK. Each print kind from 0 to kStoredPrintKinds - 1 gets a row of font,
 * size and orientation controls named after PrintKindKey.
 */
#include "ui/reports/frm_printer_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "settings/ansi_text.h"
#include "ui/window_keys.h"

namespace pontaro {
namespace {

// Captions are indexed by PrintKind, in the same order as the grid rows and the stored kinds.
constexpr const char* kKindCaptions[kStoredPrintKinds] = {
    "Ranks",       "Match Scores",  "Score Cards", "Travellers",
    "Cross Table", "Start Line-up", "Movement",    "History / VP Scale"};

// Returns the widget it was given, so creating, naming and assigning fit in one expression.
template <class Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// Font sizes run from 5 to 72 points; Show's setValue clamps a stored size outside that range into
// it.
QSpinBox* SizeBox(QWidget* parent, const QString& name) {
  auto* box = Named(new QSpinBox(parent), name);
  box->setRange(5, 72);
  return box;
}

// Each entry shows its number and keeps it as item data, which SelectValue finds and Gathered
// reads; 5 to 100 in steps of 5 gives 20 entries, 5, 10 up to 100.
QComboBox* NumberList(QWidget* parent, const QString& name, int from, int to, int step) {
  auto* list = Named(new QComboBox(parent), name);
  for (int value = from; value <= to; value += step) list->addItem(QString::number(value), value);
  return list;
}

// Selects the entry holding the value, adding it when a stored value is off the list.
void SelectValue(QComboBox* list, int value) {
  // A stored wait of 7 is not among 5, 10 and so on, so "7" is added at the end and selected, and
  // Gathered reads 7 back unchanged.
  int index = list->findData(value);
  if (index < 0) {
    list->addItem(QString::number(value), value);
    index = list->count() - 1;
  }
  list->setCurrentIndex(index);
}

}  // namespace

frmPrinterSettings::frmPrinterSettings(Program& program, QWidget* parent)
    : QWidget(parent), program_(program) {
  setObjectName(QStringLiteral("frmPrinterSettings"));
  LeaveOnEscape(*this);
  setWindowTitle(QStringLiteral("Printer Settings"));

  txtNotePadFont_ = Named(new QLineEdit(this), QStringLiteral("txtNotePadFont"));
  txtNotePadFontSize_ = SizeBox(this, QStringLiteral("txtNotePadFontSize"));
  txtHTMRanksFont_ = Named(new QLineEdit(this), QStringLiteral("txtHTMRanksFont"));
  txtHTMRanksFontSize_ = SizeBox(this, QStringLiteral("txtHTMRanksFontSize"));
  txtHTMNormalFont_ = Named(new QLineEdit(this), QStringLiteral("txtHTMNormalFont"));
  txtHTMNormalFontSize_ = SizeBox(this, QStringLiteral("txtHTMNormalFontSize"));
  txtHTMTable_ = Named(new QLineEdit(this), QStringLiteral("txtHTMTable"));
  txtHTMCol_ = Named(new QLineEdit(this), QStringLiteral("txtHTMCol"));
  txtHTMRow_ = Named(new QLineEdit(this), QStringLiteral("txtHTMRow"));
  txtHTMBgd_ = Named(new QLineEdit(this), QStringLiteral("txtHTMBgd"));
  txtMoveCardColor_ = Named(new QLineEdit(this), QStringLiteral("txtMoveCardColor"));
  cboLeftMargin_ = Named(new QComboBox(this), QStringLiteral("cboLeftMargin"));
  // Entries carry tenths of an inch as data and show them as inches: data 3 reads "0.3", data 10
  // reads "1.0".
  for (int tenths = 0; tenths <= 10; ++tenths) {
    cboLeftMargin_->addItem(QString::number(tenths / 10.0, 'f', 1), tenths);
  }
  cboScrollLines_ = NumberList(this, QStringLiteral("cboScrollLines"), 1, 5, 1);
  cboScrollSpeed_ = NumberList(this, QStringLiteral("cboScrollSpeed"), 1, 40, 1);
  cboScrollWait_ = NumberList(this, QStringLiteral("cboScrollWaitS"), 5, 100, 5);
  txtScrollTime_ = Named(new QSpinBox(this), QStringLiteral("txtScrollTimeS"));
  txtScrollTime_->setRange(1, 3600);
  chkPCBrowser_ =
      Named(new QCheckBox(QStringLiteral("PC Browser"), this), QStringLiteral("chkPCBrowser"));
  cboScorecardsPerPage_ = Named(new QComboBox(this), QStringLiteral("cboScorecardsPerPage"));
  // Index 0 is "Auto" and index 1 is "1"; Show and Gathered use the index itself as the stored
  // value.
  cboScorecardsPerPage_->addItems({QStringLiteral("Auto"), QStringLiteral("1")});

  auto* display = new QFormLayout;
  display->addRow(QStringLiteral("Text editor font"), txtNotePadFont_);
  display->addRow(QStringLiteral("Text editor font size"), txtNotePadFontSize_);
  display->addRow(QStringLiteral("Web ranks font"), txtHTMRanksFont_);
  display->addRow(QStringLiteral("Web ranks font size"), txtHTMRanksFontSize_);
  display->addRow(QStringLiteral("Web tables font"), txtHTMNormalFont_);
  display->addRow(QStringLiteral("Web tables font size"), txtHTMNormalFontSize_);
  display->addRow(QStringLiteral("Table title colour"), txtHTMTable_);
  display->addRow(QStringLiteral("Heading row colour"), txtHTMCol_);
  display->addRow(QStringLiteral("Data row colour"), txtHTMRow_);
  display->addRow(QStringLiteral("Background colour"), txtHTMBgd_);
  display->addRow(QStringLiteral("Move card colour"), txtMoveCardColor_);
  display->addRow(QStringLiteral("Speed"), cboScrollSpeed_);
  display->addRow(QStringLiteral("Lines Per Second"), cboScrollLines_);
  display->addRow(QStringLiteral("Delay before Scroll (re)starts (secs)"), cboScrollWait_);
  display->addRow(QStringLiteral("Live results scroll time"), txtScrollTime_);
  display->addRow(QString(), chkPCBrowser_);

  auto* kinds = new QGridLayout;
  kinds->addWidget(new QLabel(QStringLiteral("Font"), this), 0, 1);
  kinds->addWidget(new QLabel(QStringLiteral("Size"), this), 0, 2);
  kinds->addWidget(new QLabel(QStringLiteral("Orientation"), this), 0, 3);
  for (int i = 0; i < kStoredPrintKinds; ++i) {
    // Object names join a prefix and the kind's key, so each kind's three controls get names of
    // their own.
    const QString key = QLatin1String(PrintKindKey(PrintKind(i)));
    txtFont_[i] = Named(new QLineEdit(this), QStringLiteral("txtFont") + key);
    txtSize_[i] = SizeBox(this, QStringLiteral("txtSize") + key);
    cboOrt_[i] = Named(new QComboBox(this), QStringLiteral("cboOrt") + key);
    cboOrt_[i]->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    // Row 0 holds the column headings, so kind i goes on row i + 1.
    kinds->addWidget(new QLabel(QLatin1String(kKindCaptions[i]), this), i + 1, 0);
    kinds->addWidget(txtFont_[i], i + 1, 1);
    kinds->addWidget(txtSize_[i], i + 1, 2);
    kinds->addWidget(cboOrt_[i], i + 1, 3);
  }
  auto* margin = new QFormLayout;
  margin->addRow(QStringLiteral("Left margin (inches)"), cboLeftMargin_);
  margin->addRow(QStringLiteral("Score cards per page"), cboScorecardsPerPage_);
  auto* printer = new QVBoxLayout;
  printer->addLayout(kinds);
  printer->addLayout(margin);

  auto* buttons = new QVBoxLayout;
  auto add = [this, buttons](const char* name, const QString& caption, auto slot) {
    auto* button = Named(new QPushButton(caption, this), QLatin1String(name));
    connect(button, &QPushButton::clicked, this, slot);
    buttons->addWidget(button);
  };
  auto paper = [this](PaperDefaults which) {
    // Current edits are gathered first, so fields the defaults leave alone keep what was typed
    // rather than going back to the stored values.
    PrinterSettings values = Gathered();
    ApplyPaperDefaults(values, which);
    Show(values);
  };
  add("cmdA4", QStringLiteral("Set A4 Defaults"), [paper] { paper(PaperDefaults::A4); });
  add("cmdA3", QStringLiteral("Set A3 Defaults"), [paper] { paper(PaperDefaults::A3); });
  add("cmdFanFold", QStringLiteral("Set Fan-Fold Paper Defaults  (14.5 x 11 )"),
      [paper] { paper(PaperDefaults::FanFold); });
  add("cmdRestoreColors", QStringLiteral("Restore HTM Colors"), [this] {
    // Any answer other than Yes leaves the fields as they are.
    if (program_.dialogs.Ask("Restore the default HTM Color values?") != Answer::Yes) return;
    PrinterSettings values = Gathered();
    RestoreHtmColors(values);
    Show(values);
  });
  add("cmdRestoreScroll", QStringLiteral("Restore Scroll defaults"), [this] {
    PrinterSettings values = Gathered();
    RestoreScrollDefaults(values);
    Show(values);
  });
  buttons->addStretch();
  add("cmdOK", QStringLiteral("OK"), [this] { SaveAndClose(); });
  // Cancel closes without storing, so edits made in the window, applied presets included, are not
  // saved.
  add("cmdCancel", QStringLiteral("Cancel"), [this] { close(); });

  auto* layout = new QHBoxLayout(this);
  auto* display_box = new QGroupBox(QStringLiteral("Display"), this);
  display_box->setLayout(display);
  auto* printer_box = new QGroupBox(QStringLiteral("Printer"), this);
  printer_box->setLayout(printer);
  layout->addWidget(display_box);
  layout->addWidget(printer_box);
  layout->addLayout(buttons);

  // Show runs last because it writes into the controls built above.
  Show(LoadPrinterSettings(program_.settings));
}

void frmPrinterSettings::Show(const PrinterSettings& values) {
  txtNotePadFont_->setText(ToQString(values.notepad_font));
  txtNotePadFontSize_->setValue(values.notepad_font_size);
  txtHTMRanksFont_->setText(ToQString(values.htm_ranks_font));
  txtHTMRanksFontSize_->setValue(values.htm_ranks_font_size);
  txtHTMNormalFont_->setText(ToQString(values.htm_normal_font));
  txtHTMNormalFontSize_->setValue(values.htm_normal_font_size);
  txtHTMTable_->setText(ToQString(values.htm_table));
  txtHTMCol_->setText(ToQString(values.htm_col));
  txtHTMRow_->setText(ToQString(values.htm_row));
  txtHTMBgd_->setText(ToQString(values.htm_bgd));
  txtMoveCardColor_->setText(ToQString(values.move_card_color));
  cboLeftMargin_->setCurrentIndex(cboLeftMargin_->findData(values.left_margin_tenths));
  // The scroll lists go through SelectValue, so a stored value off the list is added rather than
  // lost.
  SelectValue(cboScrollLines_, values.scroll_lines);
  SelectValue(cboScrollSpeed_, values.scroll_speed);
  SelectValue(cboScrollWait_, values.scroll_wait);
  txtScrollTime_->setValue(values.scroll_time);
  chkPCBrowser_->setChecked(values.pc_browser);
  cboScorecardsPerPage_->setCurrentIndex(values.scorecards_per_page);
  for (int i = 0; i < kStoredPrintKinds; ++i) {
    txtFont_[i]->setText(ToQString(values.kinds[i].name));
    txtSize_[i]->setValue(values.kinds[i].size);
    // Orientation is stored as a number where 2 means landscape; any other stored value shows as
    // Portrait.
    cboOrt_[i]->setCurrentIndex(values.kinds[i].orientation == 2 ? 1 : 0);
  }
}

PrinterSettings frmPrinterSettings::Gathered() const {
  PrinterSettings values;
  // Texts are trimmed of surrounding spaces before conversion with ToAnsi.
  values.notepad_font = ToAnsi(txtNotePadFont_->text().trimmed());
  values.notepad_font_size = txtNotePadFontSize_->value();
  values.htm_ranks_font = ToAnsi(txtHTMRanksFont_->text().trimmed());
  values.htm_ranks_font_size = txtHTMRanksFontSize_->value();
  values.htm_normal_font = ToAnsi(txtHTMNormalFont_->text().trimmed());
  values.htm_normal_font_size = txtHTMNormalFontSize_->value();
  values.htm_table = ToAnsi(txtHTMTable_->text().trimmed());
  values.htm_col = ToAnsi(txtHTMCol_->text().trimmed());
  values.htm_row = ToAnsi(txtHTMRow_->text().trimmed());
  values.htm_bgd = ToAnsi(txtHTMBgd_->text().trimmed());
  values.move_card_color = ToAnsi(txtMoveCardColor_->text().trimmed());
  // The lists give their item data, not the shown text or index: a left margin showing "0.3"
  // stores 3.
  values.left_margin_tenths = cboLeftMargin_->currentData().toInt();
  values.scroll_lines = cboScrollLines_->currentData().toInt();
  values.scroll_speed = cboScrollSpeed_->currentData().toInt();
  values.scroll_wait = cboScrollWait_->currentData().toInt();
  values.scroll_time = txtScrollTime_->value();
  values.pc_browser = chkPCBrowser_->isChecked();
  // Any index other than 1, including -1 for no selection, is stored as 0, "Auto".
  values.scorecards_per_page = cboScorecardsPerPage_->currentIndex() == 1 ? 1 : 0;
  for (int i = 0; i < kStoredPrintKinds; ++i) {
    // Orientation goes back as 2 for Landscape and 1 for Portrait, so a stored value other than 1
    // or 2 becomes 1 after a save.
    values.kinds[i] = PrintFont{ToAnsi(txtFont_[i]->text().trimmed()), txtSize_[i]->value(),
                                cboOrt_[i]->currentIndex() == 1 ? 2 : 1};
  }
  return values;
}

void frmPrinterSettings::SaveAndClose() {
  // Every report reads the stored settings when it is written.
  SavePrinterSettings(program_.settings, Gathered());
  close();
}

}  // namespace pontaro
