#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>

class QComboBox;
class QPrinter;
class QTextBrowser;

namespace pontaro {

// Fills a browser view with a page or text file: report pages are ANSI, text files show
// in a fixed-pitch font, and links and pictures are found beside the file.
void LoadIntoBrowser(QTextBrowser& view, const std::filesystem::path& file);

// The program's own browser window for report pages.
class frmBrowser : public QWidget {
  Q_OBJECT

 public:
  explicit frmBrowser(QWidget* parent = nullptr);
  ~frmBrowser() override;

  void Navigate(const std::filesystem::path& file);
  // "Font Size": 0 "Smallest" to 4 "Largest".
  void SetTextZoom(int level);
  QTextBrowser* View() const { return brwWebBrowser_; }

 private:
  QTextBrowser* brwWebBrowser_;
  QComboBox* cboFontSize_;
  std::unique_ptr<QPrinter> printer_;
  std::filesystem::path file_;
  int zoom_ = 2;
};

}  // namespace pontaro
