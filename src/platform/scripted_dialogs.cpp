/*
 * Records each text before answering it, and draws answers from two queues: button answers from
 * one, typed or chosen text from the other. When the answer queue is empty, the default answer is
 * used if one is set. When the text queue is empty, the call throws UnansweredQuestion with the
 * prompt.
 */
#include "platform/scripted_dialogs.h"

namespace pontaro {

void ScriptedDialogs::Message(const std::string& text) {
  shown_.push_back(text);
}

Answer ScriptedDialogs::Ask(const std::string& text, bool default_no, Icon) {
  last_preselected_ = default_no ? Answer::No : Answer::Yes;
  return NextAnswer(text);
}

Answer ScriptedDialogs::AskTitled(const std::string& title, const std::string& text,
                                  bool default_no) {
  last_title_ = title;
  // Goes through Ask, which records the text and the preselected button.
  return Ask(text, default_no, Icon::Question);
}

Answer ScriptedDialogs::AskYesNoCancel(const std::string& text, bool default_no) {
  last_preselected_ = default_no ? Answer::No : Answer::Yes;
  return NextAnswer(text);
}

Answer ScriptedDialogs::AskOkCancel(const std::string& text) {
  return NextAnswer(text);
}

std::string ScriptedDialogs::ChooseOpenFile(const std::string& filter, const std::string&) {
  return NextText(filter);
}

std::string ScriptedDialogs::ChooseFolder(const std::string& prompt, const std::string&) {
  return NextText(prompt);
}

std::optional<std::string> ScriptedDialogs::Input(const std::string& prompt) {
  return NextText(prompt);
}

Answer ScriptedDialogs::NextAnswer(const std::string& text) {
  shown_.push_back(text);
  // The hook runs before the queue is read, so an answer the hook queues is the one returned.
  if (while_asking_) while_asking_(text);
  if (!answers_.empty()) {
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  if (default_answer_) return *default_answer_;
  throw UnansweredQuestion{text};
}

std::string ScriptedDialogs::NextText(const std::string& prompt) {
  shown_.push_back(prompt);
  if (texts_.empty()) throw UnansweredQuestion{prompt};
  std::string text = std::move(texts_.front());
  texts_.pop_front();
  return text;
}

}  // namespace pontaro
