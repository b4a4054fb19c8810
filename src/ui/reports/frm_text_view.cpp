/*
 * Opens a report file in a read-only, unwrapped plain-text window titled with the file name and
 * set in the font passed in; the window deletes itself when closed.
 */
#include "ui/reports/frm_text_view.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>
#include <string>

#include "settings/ansi_text.h"
#include "ui/window_keys.h"

namespace pontaro {

frmTextView::frmTextView(const std::filesystem::path& file, const QFont& font, QWidget* parent)
    : QWidget(parent), txtText_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("frmTextView"));
  CloseOnEscapeOrCtrlW(*this);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdU16String(file.filename().u16string()));

  // Report files are ANSI text.
  std::ifstream in(file, std::ios::binary);
  // The whole file is read as bytes and converted with ToQString; a file that cannot be opened
  // gives an empty view.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  txtText_->setObjectName(QStringLiteral("txtText"));
  txtText_->setReadOnly(true);
  txtText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtText_->setFont(font);
  txtText_->setPlainText(ToQString(bytes));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(txtText_);
  resize(800, 600);
}

}  // namespace pontaro
