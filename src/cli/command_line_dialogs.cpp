/*
 * Stands in for the screen's dialogs on the command line. Messages are converted from ANSI and
 * written to standard error. Each yes/no or OK question goes through Answered: with --yes it is
 * echoed with " Yes" and accepted, and without it the command stops with an UnansweredQuestion
 * carrying its text. File, folder and text-input requests always stop the command, with or without
 * --yes.
 */
#include "cli/command_line_dialogs.h"

#include <iostream>

#include "platform/ansi.h"

namespace pontaro {

void CommandLineDialogs::Message(const std::string& text) {
  std::cerr << AnsiToUtf8(text) << '\n';
}

// default_no and the icon are ignored: under --yes every question counts as answered Yes, whatever
// the screen's default.
Answer CommandLineDialogs::Ask(const std::string& text, bool, Icon) {
  return Answered(text, Answer::Yes);
}

Answer CommandLineDialogs::AskTitled(const std::string& title, const std::string& text, bool) {
  return Answered(title + ": " + text, Answer::Yes);
}

Answer CommandLineDialogs::AskYesNoCancel(const std::string& text, bool) {
  return Answered(text, Answer::Yes);
}

Answer CommandLineDialogs::AskOkCancel(const std::string& text) {
  return Answered(text, Answer::Ok);
}

// No file can be picked without a screen, so this throws even under --yes, with the filter as the
// question's text.
std::string CommandLineDialogs::ChooseOpenFile(const std::string& filter, const std::string&) {
  throw UnansweredQuestion{filter};
}

std::string CommandLineDialogs::ChooseFolder(const std::string& prompt, const std::string&) {
  throw UnansweredQuestion{prompt};
}

std::optional<std::string> CommandLineDialogs::Input(const std::string& prompt) {
  throw UnansweredQuestion{prompt};
}

// AskOkCancel passes Answer::Ok here, so its echo still ends in " Yes" while the caller receives
// Ok.
Answer CommandLineDialogs::Answered(const std::string& text, Answer yes) const {
  if (!yes_to_all_) throw UnansweredQuestion{text};
  std::cerr << AnsiToUtf8(text) << " Yes\n";
  return yes;
}

}  // namespace pontaro
