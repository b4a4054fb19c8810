#pragma once

#include <QString>
#include <string>

#include "platform/user_dialogs.h"

class QWidget;

namespace pontaro {

// Questions and messages as modal boxes over the window in front.
class QtDialogs : public UserDialogs {
 public:
  void Message(const std::string& text) override;
  // The program's own yes/no box, captioned "MsgBox".
  Answer Ask(const std::string& text, bool default_no = true, Icon icon = Icon::Question) override;
  Answer AskTitled(const std::string& title, const std::string& text,
                   bool default_no = true) override;
  Answer AskYesNoCancel(const std::string& text, bool default_no = false) override;
  Answer AskOkCancel(const std::string& text) override;
  std::string ChooseOpenFile(const std::string& filter, const std::string& start_dir) override;
  std::string ChooseFolder(const std::string& prompt, const std::string& start_dir) override;
  std::optional<std::string> Input(const std::string& prompt) override;
};

// A file-chooser filter "Label|*.ext|Label|*.*" as Qt writes it: "Label (*.ext);;Label (*.*)".
// Several patterns of one entry may be joined with ";".
QString FileFilterToQt(const std::string& filter);

}  // namespace pontaro
