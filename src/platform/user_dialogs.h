#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pontaro {

// Answers as the program's message boxes return them.
enum class Answer { Ok = 1, Cancel = 2, Closed = 3, Yes = 6, No = 7 };

enum class Icon { None, Information, Question, Warning, Critical };

// Thrown by dialogs that may not answer a question themselves (tests, the command
// line); it passes through every error trap so the question's text reaches the caller.
struct UnansweredQuestion {
  std::string text;
};

// Every question and message that core operations put to the user goes through
// this seam, so the operations stay testable without a screen. Texts are ANSI.
class UserDialogs {
 public:
  virtual ~UserDialogs() = default;

  virtual void Message(const std::string& text) = 0;
  // Yes/No question; with default_no the No button is preselected.
  virtual Answer Ask(const std::string& text, bool default_no = true,
                     Icon icon = Icon::Question) = 0;
  // A Yes/No question whose box carries a title of its own; where no box shows one it
  // is asked as Ask asks.
  virtual Answer AskTitled(const std::string& title, const std::string& text,
                           bool default_no = true) {
    static_cast<void>(title);
    return Ask(text, default_no);
  }
  // Yes/No/Cancel question; with default_no the No button is preselected.
  virtual Answer AskYesNoCancel(const std::string& text, bool default_no = false) = 0;
  virtual Answer AskOkCancel(const std::string& text) = 0;
  // Empty when the user cancels.
  virtual std::string ChooseOpenFile(const std::string& filter, const std::string& start_dir) = 0;
  virtual std::string ChooseFolder(const std::string& prompt, const std::string& start_dir) = 0;
  virtual std::optional<std::string> Input(const std::string& prompt) = 0;

  // The technical detail behind an error shown in plain words (the failing statement,
  // the library's own text) is never shown: it goes where the program keeps it (the
  // daily log), and is dropped until the program says where that is.
  void KeepDetailsWith(std::function<void(const std::string&)> keep) {
    keep_detail_ = std::move(keep);
  }
  void KeepDetail(const std::string& detail) const {
    if (keep_detail_) keep_detail_(detail);
  }

 private:
  std::function<void(const std::string&)> keep_detail_;
};

}  // namespace pontaro
