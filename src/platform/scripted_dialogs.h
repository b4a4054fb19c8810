#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/user_dialogs.h"

namespace pontaro {

// Dialogs for tests and for the command-line program: answers come from a queue,
// and every text shown is recorded. An unexpected question throws, so a test
// never hangs.
class ScriptedDialogs : public UserDialogs {
 public:
  void QueueAnswer(Answer answer) { answers_.push_back(answer); }
  void QueueText(std::string text) { texts_.push_back(std::move(text)); }
  // With a default answer set, questions beyond the queue take it instead of throwing.
  void SetDefaultAnswer(Answer answer) { default_answer_ = answer; }
  // Runs while a question is open, before its answer is taken: what a test lets happen
  // meanwhile (timers firing behind a modal message).
  void SetWhileAsking(std::function<void(const std::string& text)> while_asking) {
    while_asking_ = std::move(while_asking);
  }

  const std::vector<std::string>& Shown() const { return shown_; }
  std::string LastShown() const { return shown_.empty() ? std::string() : shown_.back(); }
  void ClearShown() { shown_.clear(); }
  // The button the last Yes/No or Yes/No/Cancel question preselected.
  Answer LastPreselected() const { return last_preselected_; }
  // The title of the last question that carried one.
  const std::string& LastTitle() const { return last_title_; }

  void Message(const std::string& text) override;
  Answer Ask(const std::string& text, bool default_no, Icon icon) override;
  Answer AskTitled(const std::string& title, const std::string& text, bool default_no) override;
  Answer AskYesNoCancel(const std::string& text, bool default_no) override;
  Answer AskOkCancel(const std::string& text) override;
  std::string ChooseOpenFile(const std::string& filter, const std::string& start_dir) override;
  std::string ChooseFolder(const std::string& prompt, const std::string& start_dir) override;
  std::optional<std::string> Input(const std::string& prompt) override;

 private:
  Answer NextAnswer(const std::string& text);
  std::string NextText(const std::string& prompt);

  std::deque<Answer> answers_;
  std::deque<std::string> texts_;
  std::optional<Answer> default_answer_;
  std::function<void(const std::string&)> while_asking_;
  std::vector<std::string> shown_;
  Answer last_preselected_ = Answer::Yes;
  std::string last_title_;
};

}  // namespace pontaro
