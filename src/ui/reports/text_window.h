#pragma once

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/program.h"
#include "output/pagination.h"

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPrinter;
class QTextEdit;

namespace pontaro {

class frmFind;
class SavedFileNotice;

inline constexpr const char* kSaveChangesText = "Would you like to save your changes?";

// The text window: print preview of a report (the printed line width, break lines shown
// dotted) and a small editor that prints page by page.
class frmRTBEdit : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmRTBEdit(Program& program, QWidget* parent = nullptr);
  ~frmRTBEdit() override;

  // Shows the file as it will print: the font, the orientation's printable width.
  void PrintPreview(const std::filesystem::path& file, const PrintFont& font);
  // Shows the file for editing in Courier New 10.
  void PrintText(const std::filesystem::path& file);

  // The menu commands.
  void OpenCommand();
  void CloseCommand();
  void SaveAsCommand();
  void PrintCommand();
  void ExitCommand();
  void FindCommand();

  bool changed() const { return changed_; }
  bool preview() const { return preview_; }
  QTextEdit* TextBox() const { return rtbText_; }
  frmFind* FindDialog() const;
  // Tests answer the save dialog; empty means cancelled.
  void SetSaveFileChooser(std::function<QString()> chooser) { choose_save_ = std::move(chooser); }
  // The printable width of the current printer in the given orientation, in screen pixels.
  int PrintableWidth(const PrintFont& font) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  bool LoadFile(const std::filesystem::path& file);
  // Asks about unsaved changes; false when the user abandoned the command.
  bool SaveChangesFirst();
  bool SaveTo(const QString& file_name);
  void SelectFontInLists(const QFont& font);
  void ApplyFontName(const QString& family);
  void ApplyFontSize(const QString& size);
  void ToggleFormat(int which);
  void DisplayLineNumber();
  void ShowSelectionState();
  void MarkBreakLines();
  void RestoreGeometry();
  void StoreGeometry();

  Program& program_;
  QTextEdit* rtbText_;
  QFontComboBox* cboFontName_;
  QComboBox* cboFontSize_;
  QLabel* lblStatus_;
  SavedFileNotice* saved_;
  QAction* actFind_ = nullptr;
  QAction* actBold_ = nullptr;
  QAction* actItalic_ = nullptr;
  QAction* actUnderline_ = nullptr;
  QAction* actLeft_ = nullptr;
  QAction* actCenter_ = nullptr;
  QAction* actRight_ = nullptr;
  QPointer<frmFind> find_;
  std::unique_ptr<QPrinter> printer_;
  std::function<QString()> choose_save_;
  bool changed_ = false;
  bool preview_ = false;
  bool loading_ = false;
};

}  // namespace pontaro
