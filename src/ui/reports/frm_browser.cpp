/*
 * Loads a report page or text file into a text browser and wraps it in a window with save, page
 * set-up, preview, print and zoom controls. Navigate records the file and calls LoadIntoBrowser,
 * which picks plain text or HTML by extension. One printer object is shared by page set-up,
 * preview and print, so choices made in one carry into the next. Zoom is kept as a level index in
 * zoom_ and applied as the difference between two kZoomSteps entries.
 */
#include "ui/reports/frm_browser.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>

#include "settings/ansi_text.h"
#include "ui/window_keys.h"

namespace pontaro {
namespace {

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdU16String(path.u16string());
}

// Text zoom levels as steps of the view's font size away from "Medium".
constexpr int kZoomSteps[] = {-4, -2, 0, 3, 6};

}  // namespace

// The whole file is read as raw bytes; a file that cannot be opened gives an empty string and so
// an empty view.
void LoadIntoBrowser(QTextBrowser& view, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  view.document()->setBaseUrl(QUrl::fromLocalFile(PathText(file)));
  view.setSearchPaths({PathText(file.parent_path())});
  const std::string extension = file.extension().string();
  // Only these three exact spellings take the plain-text path; any other extension, another casing
  // included, is passed to setHtml.
  if (extension == ".txt" || extension == ".TXT" || extension == ".csv") {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    view.document()->setDefaultFont(font);
    view.setPlainText(ToQString(bytes));
  } else {
    view.setHtml(ToQString(bytes));
  }
}

frmBrowser::frmBrowser(QWidget* parent)
    : QWidget(parent),
      brwWebBrowser_(new QTextBrowser(this)),
      cboFontSize_(new QComboBox(this)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("frmBrowser"));
  CloseOnEscapeOrCtrlW(*this);
  setWindowTitle(QStringLiteral("WebBrowser"));
  brwWebBrowser_->setObjectName(QStringLiteral("brwWebBrowser"));
  brwWebBrowser_->setOpenExternalLinks(true);
  cboFontSize_->setObjectName(QStringLiteral("cboFontSize"));
  cboFontSize_->addItems({QStringLiteral("Smallest"), QStringLiteral("Small"),
                          QStringLiteral("Medium"), QStringLiteral("Large"),
                          QStringLiteral("Largest")});
  // Set before currentIndexChanged is connected below, so this first index does not call
  // SetTextZoom; zoom_ starts at 2, "Medium", whose kZoomSteps entry is 0.
  cboFontSize_->setCurrentIndex(zoom_);

  auto* buttons = new QHBoxLayout;
  auto add = [this, buttons](const char* name, const QString& caption, auto slot) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    connect(button, &QPushButton::clicked, this, slot);
    buttons->addWidget(button);
  };
  add("cmdSave", QStringLiteral("Save"), [this] {
    const QString name =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save"), PathText(file_.filename()));
    // A cancelled dialog, or Save before any Navigate, leaves name or file_ empty and nothing is
    // copied.
    if (name.isEmpty() || file_.empty()) return;
    std::error_code ignored;
    // The error_code overload keeps a failed copy from throwing; its result is not looked at
    // afterwards.
    std::filesystem::copy_file(file_, std::filesystem::path(name.toStdU16String()),
                               std::filesystem::copy_options::overwrite_existing, ignored);
  });
  add("cmdPageSetup", QStringLiteral("Page Setup"), [this] {
    QPageSetupDialog dialog(printer_.get(), this);
    dialog.exec();
  });
  add("cmdPrintPreview", QStringLiteral("Print Preview"), [this] {
    QPrintPreviewDialog dialog(printer_.get(), this);
    // Each time the preview needs pages it asks through paintRequested, and the browser's document
    // is printed onto the printer it passes.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { brwWebBrowser_->document()->print(printer); });
    dialog.exec();
  });
  add("cmdPrint", QStringLiteral("Print"), [this] {
    QPrintDialog dialog(printer_.get(), this);
    // Only an accepted dialog prints, with the settings that dialog wrote into printer_.
    if (dialog.exec() == QDialog::Accepted) brwWebBrowser_->document()->print(printer_.get());
  });
  buttons->addStretch();
  buttons->addWidget(new QLabel(QStringLiteral("Font Size"), this));
  buttons->addWidget(cboFontSize_);
  connect(cboFontSize_, &QComboBox::currentIndexChanged, this, &frmBrowser::SetTextZoom);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(brwWebBrowser_, 1);
  // The window fills the screen; the layout scales its controls with it.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(screen->availableGeometry());
  }
}

frmBrowser::~frmBrowser() = default;

void frmBrowser::Navigate(const std::filesystem::path& file) {
  // file_ is kept so that Save can later copy the same file.
  file_ = file;
  LoadIntoBrowser(*brwWebBrowser_, file);
}

void frmBrowser::SetTextZoom(int level) {
  // Levels outside 0 to 4 would index past kZoomSteps, so they are ignored.
  if (level < 0 || level > 4) return;
  // zoomIn takes a relative step, so the move is the difference of the two levels' steps: Medium
  // (0) to Largest (6) is +6, Largest back to Smallest (-4) is -10, which zooms out.
  brwWebBrowser_->zoomIn(kZoomSteps[level] - kZoomSteps[zoom_]);
  zoom_ = level;
  // zoom_ is updated first, so when setCurrentIndex fires currentIndexChanged and re-enters
  // SetTextZoom, the step difference is zero and the index already matches, which ends the calls.
  if (cboFontSize_->currentIndex() != level) cboFontSize_->setCurrentIndex(level);
}

}  // namespace pontaro
