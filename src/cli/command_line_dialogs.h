#pragma once

#include "platform/user_dialogs.h"

namespace pontaro {

// The command line asks nothing: messages go to standard error, and a question
// stops the command with its text unless --yes answers every question with Yes.
class CommandLineDialogs : public UserDialogs {
 public:
  explicit CommandLineDialogs(bool yes_to_all) : yes_to_all_(yes_to_all) {}

  void Message(const std::string& text) override;
  Answer Ask(const std::string& text, bool default_no, Icon icon) override;
  // The question with its title in front.
  Answer AskTitled(const std::string& title, const std::string& text, bool default_no) override;
  Answer AskYesNoCancel(const std::string& text, bool default_no) override;
  Answer AskOkCancel(const std::string& text) override;
  std::string ChooseOpenFile(const std::string& filter, const std::string& start_dir) override;
  std::string ChooseFolder(const std::string& prompt, const std::string& start_dir) override;
  std::optional<std::string> Input(const std::string& prompt) override;

 private:
  Answer Answered(const std::string& text, Answer yes) const;

  bool yes_to_all_;
};

}  // namespace pontaro
