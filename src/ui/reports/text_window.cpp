/*
 * Shows a report file in a main window in one of two ways: as a print preview wrapped at the
 * printer's width, with page-break lines greyed, or as a plain-text editor with font, bold,
 * italic, underline and alignment controls. LoadFile does all loading and sets loading_, so the
 * textChanged handler marks changed_ only for the user's own edits. Every command that would drop
 * the text calls SaveChangesFirst first, and SaveChangesFirst checks changed_. One QPrinter, made
 * at construction, serves both the preview width sums and printing; its orientation is set before
 * either reads its page. The window's place and size are kept in twips in the settings, restored
 * at construction and stored on close outside preview.
 */
#include "ui/reports/text_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <fstream>
#include <iterator>

#include "base/settings_table.h"
#include "base/text.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"
#include "ui/reports/frm_find.h"
#include "ui/reports/qt_printer_metrics.h"
#include "ui/saved_file_notice.h"
#include "ui/window_keys.h"

namespace pontaro {
namespace {

// Settings section that holds the window geometry; it is passed with "TS" to both LoadSettings and
// SaveSettings.
constexpr const char* kSection = "RTBEdit";

// The window's place and size in twips, kept between runs.
struct WindowTwips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
// Each entry ties a settings key and its default, given as text, to one WindowTwips field. At 96
// dpi the default 9675 by 7230 twips comes to 645 by 482 pixels.
constexpr SettingField<WindowTwips> kGeometryFields[] = {
    {"MainLeft", "0", &WindowTwips::left},
    {"MainTop", "0", &WindowTwips::top},
    {"MainWidth", "9675", &WindowTwips::width},
    {"MainHeight", "7230", &WindowTwips::height},
};
constexpr const char* kForm = "frmRTBEdit";
// Pairs of "description|pattern" in the form program_.dialogs.ChooseOpenFile takes; the Qt save
// dialogs below use Qt's own ";;" form instead.
constexpr const char* kTextFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

// Picks the attribute ToggleFormat flips; any value other than kBold or kItalic falls through to
// underline.
enum Format { kBold, kItalic, kUnderline };

// Builds the ErrorSite that ErrorTrap reports with: the procedure name, marked as belonging to
// this form.
ErrorSite Site(const char* procedure) {
  return {procedure, OwnerKind::Form, kForm};
}

}  // namespace

// The widgets exist before BuildMenus, because the toolbar takes the two font lists.
// RestoreGeometry runs after the layout is set, so the stored size is applied last.
frmRTBEdit::frmRTBEdit(Program& program, QWidget* parent)
    : QMainWindow(parent),
      program_(program),
      rtbText_(new QTextEdit(this)),
      cboFontName_(new QFontComboBox(this)),
      cboFontSize_(new QComboBox(this)),
      lblStatus_(new QLabel(this)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QLatin1String(kForm));
  CloseOnEscapeOrCtrlW(*this);
  setWindowTitle(QStringLiteral("RTF Edit"));

  rtbText_->setObjectName(QStringLiteral("rtbText"));
  // Pasted rich text arrives as plain text. The Format commands still set character formats, but
  // SaveTo writes only toPlainText, so those formats are never saved.
  rtbText_->setAcceptRichText(false);
  cboFontName_->setObjectName(QStringLiteral("cboFontName"));
  cboFontSize_->setObjectName(QStringLiteral("cboFontSize"));
  // One item per whole point size from 5 to 72. SelectFontInLists matches on whole points, so a
  // 10.5-point font shows as "10".
  for (int size = 5; size <= 72; ++size) cboFontSize_->addItem(QString::number(size));
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  statusBar()->addWidget(lblStatus_);
  // Stays hidden until SaveTo or PrintCommand reports a file that was written.
  saved_ = new SavedFileNotice(program_.shell, Qt::Horizontal, this);
  statusBar()->addPermanentWidget(saved_);

  auto* centre = new QWidget(this);
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(7, 0, 7, 7);  // about 100 twips either side
  layout->addWidget(rtbText_);
  setCentralWidget(centre);
  BuildMenus();

  // LoadFile and CloseCommand set loading_ while they replace the text, so their changes do not
  // set changed_.
  connect(rtbText_, &QTextEdit::textChanged, this, [this] {
    if (!loading_) changed_ = true;
  });
  // Each cursor move refreshes the line number in the status bar and the check marks of the style
  // and alignment buttons.
  connect(rtbText_, &QTextEdit::cursorPositionChanged, this, [this] {
    DisplayLineNumber();
    ShowSelectionState();
  });
  // A font chosen here is merged into the current format. SelectFontInLists blocks this signal
  // while it only shows a font, so showing a font never reformats the text.
  connect(cboFontName_, &QFontComboBox::currentFontChanged, this,
          [this](const QFont& font) { ApplyFontName(font.family()); });
  // textActivated fires only when the user picks an item, not when setCurrentIndex is called.
  connect(cboFontSize_, &QComboBox::textActivated, this, &frmRTBEdit::ApplyFontSize);
  RestoreGeometry();
  DisplayLineNumber();
}

frmRTBEdit::~frmRTBEdit() = default;

// find_ is a QPointer, so this returns null once the find window has been deleted.
frmFind* frmRTBEdit::FindDialog() const {
  return find_;
}

void frmRTBEdit::BuildMenus() {
  // Makes an action owned by the window and connects it. It is added to a menu only when one is
  // given; toolbar-only actions pass nullptr.
  auto add = [this](QMenu* menu, const char* name, const QString& caption, auto slot) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, slot);
    if (menu != nullptr) menu->addAction(action);
    return action;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* open = add(file, "mnuOpen", QStringLiteral("&Open..."), [this] { OpenCommand(); });
  add(file, "mnuClose", QStringLiteral("&Close"), [this] { CloseCommand(); });
  QAction* save_as =
      add(file, "mnuSaveAs", QStringLiteral("Save &As..."), [this] { SaveAsCommand(); });
  QAction* print = add(file, "mnuPrint", QStringLiteral("&Print"), [this] { PrintCommand(); });
  add(file, "mnuExit", QStringLiteral("E&xit"), [this] { ExitCommand(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  QAction* cut = add(edit, "mnuCut", QStringLiteral("Cu&t"), [this] { rtbText_->cut(); });
  QAction* copy = add(edit, "mnuCopy", QStringLiteral("&Copy"), [this] { rtbText_->copy(); });
  QAction* paste = add(edit, "mnuPaste", QStringLiteral("&Paste"), [this] { rtbText_->paste(); });
  add(edit, "mnuSelectAll", QStringLiteral("&Select All"), [this] { rtbText_->selectAll(); });
  actFind_ = add(edit, "mnuFind", QStringLiteral("&Find..."), [this] { FindCommand(); });

  QMenu* format = menuBar()->addMenu(QStringLiteral("F&ormat"));
  // Replaces the selection with its upper-case text; with nothing selected it does nothing.
  add(format, "mnuAllCaps", QStringLiteral("&All Caps"), [this] {
    QTextCursor cursor = rtbText_->textCursor();
    if (cursor.hasSelection()) cursor.insertText(cursor.selectedText().toUpper());
  });
  add(format, "mnuFont", QStringLiteral("&Font..."), [this] {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, rtbText_->currentFont(), this);
    // Cancelling the font dialog leaves the format untouched.
    if (!ok) return;
    QTextCharFormat chosen;
    chosen.setFont(font);
    rtbText_->mergeCurrentCharFormat(chosen);
  });
  actBold_ = add(format, "mnuBold", QStringLiteral("&Bold"), [this] { ToggleFormat(kBold); });
  actItalic_ =
      add(format, "mnuItalic", QStringLiteral("&Italic"), [this] { ToggleFormat(kItalic); });
  actUnderline_ = add(format, "mnuUnderline", QStringLiteral("&Underline"),
                      [this] { ToggleFormat(kUnderline); });
  // The three alignment actions have no menu; they appear only on the toolbar below.
  actLeft_ = add(nullptr, "tbrAlignLeft", QStringLiteral("Align Left"),
                 [this] { rtbText_->setAlignment(Qt::AlignLeft); });
  actCenter_ = add(nullptr, "tbrCenter", QStringLiteral("Center"),
                   [this] { rtbText_->setAlignment(Qt::AlignHCenter); });
  actRight_ = add(nullptr, "tbrAlignRight", QStringLiteral("Align Right"),
                  [this] { rtbText_->setAlignment(Qt::AlignRight); });
  // Checkable, so ShowSelectionState can show the style and alignment at the cursor.
  for (QAction* toggle : {actBold_, actItalic_, actUnderline_, actLeft_, actCenter_, actRight_}) {
    toggle->setCheckable(true);
  }

  QToolBar* tools = addToolBar(QStringLiteral("Tools"));
  tools->setObjectName(QStringLiteral("tbToolBar"));
  // "New" runs the same command as Open: it offers to save, then asks for a file to open.
  QAction* new_file = add(nullptr, "tbrNew", QStringLiteral("New"), [this] { OpenCommand(); });
  for (QAction* action : {new_file, open, save_as, print, cut, copy, paste, actBold_, actItalic_,
                          actUnderline_, actLeft_, actCenter_, actRight_, actFind_}) {
    tools->addAction(action);
  }
  // The toolbar names "Open" and "Save As" without the menu's dots and markers.
  tools->widgetForAction(open)->setToolTip(QStringLiteral("Open"));
  tools->widgetForAction(save_as)->setToolTip(QStringLiteral("Save As"));
  tools->addWidget(cboFontName_);
  tools->addWidget(cboFontSize_);
}

// Reads the whole file as bytes and converts them with ToQString. It removes every CR, so CR LF
// line ends become single breaks, and drops one trailing LF, so text saved by SaveTo (which adds a
// final CR LF) does not gain an empty last line on reload. A file that cannot be opened throws
// ProgramError; otherwise the result is always true.
bool frmRTBEdit::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ProgramError(kErrorFileNotFound, "File not found");
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  QString text = ToQString(bytes);
  text.remove(QLatin1Char('\r'));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  loading_ = true;
  rtbText_->setPlainText(text);
  // Runs before loading_ is cleared, so greying the break lines does not count as an edit.
  if (preview_) MarkBreakLines();
  loading_ = false;
  // Cleared here as well, so a freshly loaded file never counts as changed.
  changed_ = false;
  DisplayLineNumber();
  return true;
}

// Greys only blocks whose whole text equals the break line exactly; a block with extra spaces or
// other characters is left as it is.
void frmRTBEdit::MarkBreakLines() {
  // The pages break at these lines: show them as faint dotted rules.
  const QString dots = ToQString(BreakCandidateLine());
  QTextCharFormat faint;
  faint.setForeground(QColor(Qt::gray));
  for (QTextBlock block = rtbText_->document()->begin(); block.isValid(); block = block.next()) {
    if (block.text() != dots) continue;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(faint);
  }
}

// Sets the shared printer's orientation from the font, so later page reads in PrintPreview see the
// same orientation. It then turns inches into screen pixels at the window's horizontal dpi.
// Example: paper 11 in wide with a left margin of 0.25 in, at 96 dpi, gives lround(10.75 * 96) =
// 1032 pixels.
int frmRTBEdit::PrintableWidth(const PrintFont& font) const {
  printer_->setPageOrientation(PageOrientation(font));
  const QRectF paper = printer_->paperRect(QPrinter::Inch);
  const QRectF page = printer_->pageRect(QPrinter::Inch);
  return static_cast<int>(std::lround((paper.width() - page.left()) * logicalDpiX()));
}

// Sets the print font, wraps lines at the printable width and sizes the window to one page before
// loading. If ErrorTrap catches an error, such as LoadFile's missing-file error, the font and size
// already set stay in place.
void frmRTBEdit::PrintPreview(const std::filesystem::path& file, const PrintFont& font) {
  ErrorTrap(program_.dialogs, Site("PrintPreview"), [&] {
    preview_ = true;
    const QFont qfont = PrintQFont(font);
    rtbText_->setFont(qfont);
    // The default font is set too, so text loaded later and new blocks start in the print font.
    rtbText_->document()->setDefaultFont(qfont);
    SelectFontInLists(qfont);
    // Lines wrap where the printer would wrap them.
    const int width = PrintableWidth(font);
    // A fixed pixel width wraps lines at the same place however wide the window is.
    rtbText_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    rtbText_->setLineWrapColumnOrWidth(width);
    const QRectF page = printer_->pageRect(QPrinter::Inch);
    const int height = static_cast<int>(std::lround(page.height() * logicalDpiY()));
    // At 96 dpi, 200 twips is 13 pixels and 800 twips is 53 pixels; integer division drops the
    // fractions.
    const int twips_200 = logicalDpiX() * 200 / 1440;
    const int twips_800 = logicalDpiY() * 800 / 1440;
    resize(width + twips_200 + rtbText_->verticalScrollBar()->sizeHint().width() +
               2 * rtbText_->frameWidth(),
           height + twips_800);
    LoadFile(file);
  });
}

// Shows the file unwrapped in the fixed print font, each file line as one line. preview_ is
// cleared, so closing the window will store its geometry.
void frmRTBEdit::PrintText(const std::filesystem::path& file) {
  preview_ = false;
  const QFont font = PrintQFont(PrintFont{"Courier New", 10, 2});
  rtbText_->setFont(font);
  rtbText_->document()->setDefaultFont(font);
  SelectFontInLists(font);
  rtbText_->setLineWrapMode(QTextEdit::NoWrap);
  // A file that cannot be read leaves the window empty, without a message.
  try {
    // The orientation is set on the shared printer, which PrintCommand later prints with.
    printer_->setPageOrientation(QPageLayout::Landscape);
    LoadFile(file);
  } catch (const std::exception&) {
  }
}

// Shows a font in the two lists with their signals blocked, so ApplyFontName and ApplyFontSize do
// not run. A size outside 5 to 72 finds no item and leaves the size list as it was.
void frmRTBEdit::SelectFontInLists(const QFont& font) {
  const QSignalBlocker block_name(cboFontName_);
  const QSignalBlocker block_size(cboFontSize_);
  cboFontName_->setCurrentFont(font);
  const int index = cboFontSize_->findText(QString::number(static_cast<int>(font.pointSizeF())));
  if (index >= 0) cboFontSize_->setCurrentIndex(index);
}

// mergeCurrentCharFormat applies to the selection, or to the text typed next when nothing is
// selected.
void frmRTBEdit::ApplyFontName(const QString& family) {
  QTextCharFormat chosen;
  chosen.setFontFamilies({family});
  rtbText_->mergeCurrentCharFormat(chosen);
}

void frmRTBEdit::ApplyFontSize(const QString& size) {
  QTextCharFormat chosen;
  chosen.setFontPointSize(size.toDouble());
  rtbText_->mergeCurrentCharFormat(chosen);
}

// Reads the format at the cursor, flips the chosen attribute and merges back only that attribute.
// It then refreshes the toolbar checks. A weight at or above Bold counts as bold, so a heavier
// weight toggles to Normal.
void frmRTBEdit::ToggleFormat(int which) {
  QTextCharFormat current = rtbText_->currentCharFormat();
  QTextCharFormat chosen;
  switch (which) {
    case kBold:
      chosen.setFontWeight(current.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
      break;
    case kItalic:
      chosen.setFontItalic(!current.fontItalic());
      break;
    default:
      chosen.setFontUnderline(!current.fontUnderline());
      break;
  }
  rtbText_->mergeCurrentCharFormat(chosen);
  ShowSelectionState();
}

// blockNumber counts paragraphs, so a paragraph wrapped over several lines shows one number; 1 is
// added so the first line shows as 1.
void frmRTBEdit::DisplayLineNumber() {
  lblStatus_->setText(QStringLiteral("Line Number: ") +
                      QString::number(rtbText_->textCursor().blockNumber() + 1));
}

void frmRTBEdit::ShowSelectionState() {
  const QTextCharFormat format = rtbText_->currentCharFormat();
  actBold_->setChecked(format.fontWeight() >= QFont::Bold);
  actItalic_->setChecked(format.fontItalic());
  actUnderline_->setChecked(format.fontUnderline());
  const Qt::Alignment align = rtbText_->alignment();
  // Left shows checked whenever neither the centre bit nor the right bit is set, which includes
  // justified text.
  actLeft_->setChecked((align & Qt::AlignHCenter) == 0 && (align & Qt::AlignRight) == 0);
  actCenter_->setChecked((align & Qt::AlignHCenter) != 0);
  actRight_->setChecked((align & Qt::AlignRight) != 0);
}

// Offers to save unsaved text first. An empty or blank name from the dialog cancels. Errors from
// the load are reported under the name mnuOpen_Click.
void frmRTBEdit::OpenCommand() {
  if (!SaveChangesFirst()) return;
  const std::string chosen =
      program_.dialogs.ChooseOpenFile(kTextFilter, program_.paths.reports_folder.string());
  if (Trim(chosen).empty()) return;
  ErrorTrap(program_.dialogs, Site("mnuOpen_Click"), [&] {
    setWindowTitle(ToQString(chosen));
    LoadFile(std::filesystem::path(chosen));
  });
}

// Offers to save, then empties the text without marking it changed.
void frmRTBEdit::CloseCommand() {
  if (!SaveChangesFirst()) return;
  loading_ = true;
  rtbText_->clear();
  loading_ = false;
  changed_ = false;
}

void frmRTBEdit::SaveAsCommand() {
  // A chooser set by SetSaveFileChooser replaces the file dialog; an empty name from either one
  // cancels.
  const QString name = choose_save_ ? choose_save_()
                                    : QFileDialog::getSaveFileName(
                                          this, QStringLiteral("Save As"), QString(),
                                          QStringLiteral("Text Files (*.txt);;All Files (*)"));
  if (name.isEmpty()) return;
  SaveTo(name);
}

// Returns true, meaning go ahead, when nothing has changed or the answer is anything but Yes, so
// No drops the edits. Returns false when the save dialog is cancelled or SaveTo fails.
bool frmRTBEdit::SaveChangesFirst() {
  if (!changed_) return true;
  if (program_.dialogs.Ask(kSaveChangesText, false) != Answer::Yes) return true;
  const QString name = choose_save_ ? choose_save_()
                                    : QFileDialog::getSaveFileName(
                                          this, QStringLiteral("Save As"), QString(),
                                          QStringLiteral("Text Files (*.txt);;All Files (*)"));
  if (name.isEmpty()) return false;
  return SaveTo(name);
}

// Returns ErrorTrap's result, false when anything inside threw. Example: the text "a\nb" becomes
// the bytes "a\r\nb\r\n". Empty text writes an empty file.
bool frmRTBEdit::SaveTo(const QString& file_name) {
  return ErrorTrap(program_.dialogs, Site("SaveFile"), [&] {
    // Saved as the report files are written: ANSI with CR LF line ends.
    std::string bytes;
    for (const char c : ToAnsi(rtbText_->toPlainText())) {
      if (c == '\n') bytes += '\r';
      bytes += c;
    }
    // The final CR LF is what LoadFile removes again.
    if (!bytes.empty()) bytes += "\r\n";
    // The name is passed through UTF-16, so characters outside the local code page survive in the
    // path.
    const std::filesystem::path file(file_name.toStdU16String());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream state is checked after close, so a failure while flushing is caught too.
    if (!out) throw ProgramError(kErrorFileAccess, "Path/File access error");
    changed_ = false;
    saved_->ShowSaved(file);
  });
}

// Prints a clone of the document, so the printer layout, zero margin and page size never alter the
// layout on screen.
void frmRTBEdit::PrintCommand() {
  ErrorTrap(program_.dialogs, Site("PrintRTFBox"), [&] {
    // The printer chosen here is for this print only.
    const QString remembered = printer_->printerName();
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The whole printable area, page after page, without page numbers of its own.
    std::unique_ptr<QTextDocument> copy(rtbText_->document()->clone());
    // Laying out against the printer measures the fonts at printer resolution.
    copy->documentLayout()->setPaintDevice(printer_.get());
    copy->setDocumentMargin(0);
    // The page size is the printable area in device pixels; with margin 0 the text fills it.
    copy->setPageSize(printer_->pageRect(QPrinter::DevicePixel).size());
    copy->print(printer_.get());
    // Printing to a file (PDF) writes one the scorer may want to find.
    if (!printer_->outputFileName().isEmpty()) {
      saved_->ShowSaved(std::filesystem::path(printer_->outputFileName().toStdU16String()));
    }
    // Restored only after a print that ran; a cancelled dialog returns above without restoring.
    printer_->setPrinterName(remembered);
  });
}

void frmRTBEdit::ExitCommand() {
  if (!SaveChangesFirst()) return;
  changed_ = false;
  close();
}

// Keeps one find window: while it is open the Find action is disabled and asking again only raises
// it. On findClosed the window is deleted later and the QPointer becomes null, so the next call
// makes a fresh one.
void frmRTBEdit::FindCommand() {
  if (find_ != nullptr) {
    find_->raise();
    return;
  }
  find_ = new frmFind(*rtbText_, program_.dialogs, this);
  actFind_->setEnabled(false);
  connect(find_, &frmFind::findClosed, this, [this] {
    actFind_->setEnabled(true);
    if (find_ != nullptr) find_->deleteLater();
  });
  find_->show();
}

// Declining to save a changed text, by cancelling the save, keeps the window open. changed_ is
// cleared so the close is not asked about again.
void frmRTBEdit::closeEvent(QCloseEvent* event) {
  if (!SaveChangesFirst()) {
    event->ignore();
    return;
  }
  changed_ = false;
  if (find_ != nullptr) find_->close();
  // Skipped in preview, because PrintPreview resizes the window to the page and that size should
  // not become the stored size.
  if (!preview_ && !isMinimized()) StoreGeometry();
  event->accept();
}

// Converts twips to pixels using the horizontal dpi for both axes, truncating. Example at 96 dpi:
// 9675 twips gives 645 pixels.
void frmRTBEdit::RestoreGeometry() {
  WindowTwips twips;
  LoadSettings<WindowTwips>(program_.settings, "TS", kSection, kGeometryFields, twips);
  const auto pixels = [this](int value) { return value * logicalDpiX() / 1440; };
  move(pixels(twips.left), pixels(twips.top));
  resize(pixels(twips.width), pixels(twips.height));
}

// Does the reverse of RestoreGeometry. At 96 dpi, 645 pixels gives 9675 twips again, so an
// unchanged window keeps its stored numbers.
void frmRTBEdit::StoreGeometry() {
  const auto twips = [this](int pixels) { return pixels * 1440 / logicalDpiX(); };
  const WindowTwips stored{twips(x()), twips(y()), twips(width()), twips(height())};
  SaveSettings<WindowTwips>(program_.settings, "TS", kSection, kGeometryFields, stored);
}

}  // namespace pontaro
