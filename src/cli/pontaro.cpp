// pontaro: the scorer's operations without a screen, for scripts and tests.
#include <algorithm>
#include <iostream>
#include <set>
#include <string>

#include "app/program.h"
#include "app/program_folder.h"
#include "app/start_up.h"
#include "app/text.h"
#include "cli/command_line.h"
#include "cli/command_line_dialogs.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/error_trap.h"
#include "platform/recording_shell.h"
#include "ui/qt_settings_store.h"

namespace pontaro {
namespace {

constexpr const char* kUsage =
    "usage: pontaro [--home DIR] [--yes] COMMAND\n"
    "\n"
    "commands:\n"
    "  events                       list the stored events: number, name, date, session, "
    "section\n"
    "  event create --club TEXT --name TEXT --date DD/MM/YYYY --session N --section TEXT\n"
    "                               create and save an event; prints its number\n"
    "  event show N                 the event and its results as JSON\n"
    "  compress                     renumber the events in date order (asks: needs --yes)\n"
    "\n"
    "--home DIR  the program folder (default $PONTARO_HOME, else ~/PontaroTeams)\n"
    "--yes       answer Yes to every question; without it a question stops the command\n";

Arguments Parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--help" || word == "-h") {
      args.words = {"help"};
      return args;
    }
    if (word == "--yes") {
      args.yes = true;
    } else if (word.starts_with("--") && IsFlagOption(word.substr(2))) {
      args.flags.push_back(word.substr(2));
    } else if (word.starts_with("--")) {
      if (i + 1 >= argc) throw UsageError{word + " needs a value"};
      if (word == "--home") {
        args.home = argv[++i];
      } else {
        args.options[word.substr(2)] = Utf8ToAnsi(argv[++i]);
      }
    } else {
      args.words.push_back(word);
    }
  }
  return args;
}

int Run(int argc, char** argv) {
  const Arguments args = Parse(argc, argv);
  const auto& words = args.words;
  if (words.empty()) throw UsageError{"no command given"};
  if (words[0] == "help") {
    std::cout << kUsage;
    return kExitOk;
  }

  QtSettingsStore settings(UserSettingsFolder());
  CommandLineDialogs dialogs(args.yes);
  RecordingShell shell;
  SystemClock clock;
  Program program({settings, dialogs, shell, clock}, ResolveProgramFolder(args.home));
  if (!CommonInitialise(program)) return kExitFailed;

  // One line per command family.
  if (words[0] == "events" || words[0] == "event" || words[0] == "compress") {
    return RunEventCommand(program, args);
  }
  throw UsageError{"unknown command: " + words[0]};
}

}  // namespace

bool Arguments::Flag(const std::string& name) const {
  return std::find(flags.begin(), flags.end(), name) != flags.end();
}

std::optional<std::string> Arguments::Optional(const std::string& name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return Trim(found->second);
}

std::string Arguments::Required(const std::string& name, std::size_t width) const {
  const std::optional<std::string> value = Optional(name);
  if (!value) throw UsageError{"--" + name + " is required"};
  if (value->size() > width) {
    throw UsageError{"--" + name + " is longer than " + std::to_string(width) + " characters"};
  }
  return *value;
}

bool IsFlagOption(const std::string& name) {
  // Add each command family's flags here.
  static const std::set<std::string> kFlags = {};
  return kFlags.contains(name);
}

}  // namespace pontaro

int main(int argc, char** argv) {
  try {
    return pontaro::Run(argc, argv);
  } catch (const pontaro::UsageError& error) {
    std::cerr << "pontaro: " << error.text << "\n\n" << pontaro::kUsage;
    return pontaro::kExitUsage;
  } catch (const pontaro::UnansweredQuestion& question) {
    std::cerr << pontaro::AnsiToUtf8(question.text)
              << "\n(a question: run again with --yes to answer Yes)\n";
    return pontaro::kExitQuestion;
  } catch (const std::exception& error) {
    std::cerr << "pontaro: " << error.what() << '\n';
    return pontaro::kExitFailed;
  }
}
