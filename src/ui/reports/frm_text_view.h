#pragma once

#include <QFont>
#include <QWidget>
#include <filesystem>

class QPlainTextEdit;

namespace pontaro {

// The program's own fixed-pitch text window for report files: read-only, in the
// configured viewer font.
class frmTextView : public QWidget {
  Q_OBJECT

 public:
  frmTextView(const std::filesystem::path& file, const QFont& font, QWidget* parent = nullptr);

 private:
  QPlainTextEdit* txtText_;
};

}  // namespace pontaro
