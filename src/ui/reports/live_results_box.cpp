/*
 * A check box turns live serving of the current event's results on and off. Ticking it builds a
 * ResultsServer and a LiveResults over it, starts the server on the address and port from the
 * settings, and lets a repeating timer call Refresh. The served address then shows as selectable
 * text and, when it encodes, as a QR image that the print button puts on an A4 sheet. Unticking,
 * or a failed start, tears all of this down in SetServing; the this-computer-only box writes the
 * serve-address setting and is locked while serving.
 */
#include "ui/reports/live_results_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "base/settings_table.h"
#include "base/text.h"
#include "publish/publish_settings.h"

namespace pontaro {
namespace {

constexpr const char* kServeTip =
    "Anyone on this network can read the results of the current event at this address";
// Looked at this often, a stored result reaches the pages well inside two seconds.
constexpr int kRefreshMs = 250;
constexpr int kQuietZone = 4;

// The code as black and white modules inside its quiet zone, one pixel a module.
QImage CodeImage(const QrCode& code) {
  // Modules plus a quiet zone on each side: a 21-module code gives a 29-pixel square.
  const int side = code.size + 2 * kQuietZone;
  QImage image(side, side, QImage::Format_Mono);
  // Every pixel starts at index 1, so the quiet zone and light modules share a value; only dark
  // modules are set to 0, shifted in by the quiet zone.
  image.fill(1);
  for (int y = 0; y < code.size; ++y) {
    for (int x = 0; x < code.size; ++x) {
      if (code.Dark(x, y)) image.setPixel(x + kQuietZone, y + kQuietZone, 0);
    }
  }
  return image;
}

}  // namespace

LiveResultsBox::LiveResultsBox(Program& program, QWidget* parent)
    : QWidget(parent), program_(program) {
  setObjectName(QStringLiteral("fraLiveResults"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  serve_ = new QCheckBox(QStringLiteral("Serve results on this network"), this);
  serve_->setObjectName(QStringLiteral("chkServeResults"));
  serve_->setToolTip(QString::fromLatin1(kServeTip));
  this_computer_only_ = new QCheckBox(QStringLiteral("This computer only"), this);
  this_computer_only_->setObjectName(QStringLiteral("chkThisComputerOnly"));
  // Starts ticked only when the stored address is exactly kThisComputerOnly.
  this_computer_only_->setChecked(ReadSetting(program_.settings, kServeAddress) ==
                                  kThisComputerOnly);
  address_ = new QLabel(this);
  address_->setObjectName(QStringLiteral("lblServeAddress"));
  address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  address_->setToolTip(QString::fromLatin1(kServeTip));
  code_image_ = new QLabel(this);
  code_image_->setObjectName(QStringLiteral("imgServeCode"));
  print_sheet_ = new QPushButton(QStringLiteral("Print QR Sheet"), this);
  print_sheet_->setObjectName(QStringLiteral("cmdPrintQrSheet"));
  print_sheet_->setEnabled(false);
  layout->addWidget(serve_);
  layout->addWidget(this_computer_only_);
  layout->addWidget(code_image_);
  layout->addWidget(address_, 1);
  layout->addWidget(print_sheet_);

  refresh_timer_.setParent(this);
  refresh_timer_.setInterval(kRefreshMs);
  connect(&refresh_timer_, &QTimer::timeout, this, [this] { Refresh(); });
  connect(serve_, &QCheckBox::toggled, this, [this](bool on) { SetServing(on); });
  connect(this_computer_only_, &QCheckBox::toggled, this, [this](bool only) {
    // Unticking stores the setting's default, not whatever address was there before ticking.
    WriteSetting(program_.settings, kServeAddress,
                 only ? kThisComputerOnly : kServeAddress.default_value);
  });
  connect(print_sheet_, &QPushButton::clicked, this, [this] { PrintSheet(); });
}

LiveResultsBox::~LiveResultsBox() = default;

void LiveResultsBox::SetServing(bool on) {
  // Stop the timer first so no tick reaches a half-reset state; live_ goes before server_ because
  // it was built on a reference to *server_.
  refresh_timer_.stop();
  live_.reset();
  server_.reset();
  served_address_.clear();
  code_.reset();
  address_->clear();
  code_image_->clear();
  print_sheet_->setEnabled(false);
  // The bind address is read only at start, so it is locked while serving.
  this_computer_only_->setEnabled(!on);
  if (!on) return;

  const int n = program_.store.CurrentEvent();
  const std::string bind = ReadSetting(program_.settings, kServeAddress);
  // A port that is not a number leaves this empty; Start is then never called and bound stays 0.
  const std::optional<int> port = ToInt(ReadSetting(program_.settings, kServePort));
  server_ = std::make_unique<ResultsServer>();
  live_ = std::make_unique<LiveResults>(program_, n, *server_);
  const int bound = port ? server_->Start(bind, *port) : 0;
  // Unticking the box fires toggled, which re-enters SetServing(false) and resets the server and
  // live objects made above.
  if (n == 0 || bound == 0) {
    program_.dialogs.Message("Cannot serve the results on " + bind + " port " +
                             ReadSetting(program_.settings, kServePort));
    serve_->setChecked(false);
    return;
  }
  // One refresh at once rather than waiting for the first tick.
  Refresh();
  const std::string address = ResultsAddress(bind, bound);
  served_address_ = QString::fromStdString(address);
  address_->setText(served_address_);
  // Encoding can fail; then no image is shown and the print button stays disabled.
  code_ = EncodeQr(address);
  if (code_) {
    // Twice the image size, so each module shows as 2×2 screen pixels: 29 pixels become 58.
    code_image_->setPixmap(QPixmap::fromImage(CodeImage(*code_).scaled(
        (code_->size + 2 * kQuietZone) * 2, (code_->size + 2 * kQuietZone) * 2)));
  }
  print_sheet_->setEnabled(code_.has_value());
  refresh_timer_.start();
}

void LiveResultsBox::Refresh() {
  if (!live_) return;
  try {
    live_->Refresh();
  } catch (const std::exception&) {
    // The files busy with another program's save: the next look reads them.
  }
}

// Sizes follow the viewport width: a 1400-pixel-wide page gives a 100-pixel title in the top fifth
// and a 933-pixel code square starting 233 pixels in, with the address in a band a sixth of the
// page high below it.
void LiveResultsBox::PaintSheet(QPagedPaintDevice& device) const {
  if (!code_) return;
  QPainter painter(&device);
  const QRect page = painter.viewport();
  QFont font = painter.font();
  font.setPixelSize(page.width() / 14);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, page.width(), page.height() / 5), Qt::AlignCenter,
                   QStringLiteral("Scan for live results"));
  const int side = page.width() * 2 / 3;
  const QRect square((page.width() - side) / 2, page.height() / 5, side, side);
  // The one-pixel-per-module image is stretched to fill the square.
  painter.drawImage(square, CodeImage(*code_));
  font.setPixelSize(page.width() / 24);
  font.setBold(false);
  painter.setFont(font);
  painter.drawText(QRect(0, square.bottom(), page.width(), page.height() / 6), Qt::AlignCenter,
                   served_address_);
}

void LiveResultsBox::PrintSheet() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("Scan for live results"));
  // Cancelling the dialog prints nothing.
  if (dialog.exec() != QDialog::Accepted) return;
  // The painter in PaintSheet ends when it goes out of scope, which finishes the page.
  PaintSheet(printer);
}

}  // namespace pontaro
