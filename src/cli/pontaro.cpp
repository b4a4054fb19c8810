// pontaro: the scorer's operations without a screen, for scripts and tests.
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/compress_event_data.h"
#include "app/daily_log.h"
#include "app/dates.h"
#include "app/event_create.h"
#include "app/event_json.h"
#include "app/program.h"
#include "app/program_folder.h"
#include "app/start_up.h"
#include "app/text.h"
#include "cli/command_line_dialogs.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/error_trap.h"
#include "platform/recording_shell.h"
#include "ui/qt_settings_store.h"

namespace pontaro {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitQuestion = 3;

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

struct UsageError {
  std::string text;
};

struct Arguments {
  std::optional<std::string> home;
  bool yes = false;
  std::vector<std::string> words;              // command words, in order
  std::map<std::string, std::string> options;  // --name value
};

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
    } else if (word.starts_with("--")) {
      if (i + 1 >= argc) throw UsageError{word + " needs a value"};
      const std::string value = Utf8ToAnsi(argv[++i]);
      if (word == "--home") {
        args.home = argv[i];
      } else {
        args.options[word.substr(2)] = value;
      }
    } else {
      args.words.push_back(word);
    }
  }
  return args;
}

std::string Required(const Arguments& args, const std::string& name, std::size_t width) {
  const auto found = args.options.find(name);
  if (found == args.options.end()) throw UsageError{"--" + name + " is required"};
  const std::string value = Trim(found->second);
  if (value.size() > width) {
    throw UsageError{"--" + name + " is longer than " + std::to_string(width) + " characters"};
  }
  return value;
}

int ListEvents(Program& program) {
  bool ok = ErrorTrap(program.dialogs, {"ListEvents", OwnerKind::Module, "pontaro"}, [&] {
    program.store.ScanEvents([](int n, const EventRecord& event) {
      if (event.SlotNumber != 0) {
        std::cout << n << '\t' << AnsiToUtf8(Trim(event.EventName)) << '\t'
                  << AnsiToUtf8(Trim(event.EventDate)) << '\t' << event.Session << '\t'
                  << AnsiToUtf8(Trim(event.SectionName)) << '\n';
      }
      return true;
    });
  });
  return ok ? kExitOk : kExitFailed;
}

int CreateEventCommand(Program& program, const Arguments& args) {
  const std::string club = Required(args, "club", 30);
  const std::string name = Required(args, "name", 40);
  const std::string date = Required(args, "date", 10);
  const std::string section = Required(args, "section", 30);
  const std::optional<int> session = ToInt(Required(args, "session", 10));
  if (!DateToDays(date)) throw UsageError{"--date must be a date as DD/MM/YYYY"};
  if (!session || *session < 1 || *session > 30) {
    throw UsageError{"--session must be a number from 1 to 30"};
  }

  std::optional<int> created;
  const bool ok = ErrorTrap(program.dialogs, {"CreateEvent", OwnerKind::Module, "pontaro"}, [&] {
    created = CreateEvent(program);
    if (!created) return;
    EventRecord& event = program.store.Events(*created);
    event.ClubName = club;
    event.EventName = name;
    event.EventDate = date;
    event.Session = static_cast<int16_t>(*session);
    event.SectionName = section;
    program.store.BackupEvent(*created);
    AppendLog(program.paths.log_file, program.clock, "Created Event " + std::to_string(*created));
  });
  if (!ok) return kExitFailed;
  if (!created) {
    program.dialogs.Message("Error - Event List is Full!");
    return kExitFailed;
  }
  std::cout << *created << '\n';
  return kExitOk;
}

int ShowEvent(Program& program, const std::string& number) {
  const std::optional<int> n = ToInt(number);
  if (!n || *n < 1 || *n > kMaxEvents) throw UsageError{"the event number must be 1 to 250"};
  bool in_use = false;
  std::string json;
  const bool ok = ErrorTrap(program.dialogs, {"ShowEvent", OwnerKind::Module, "pontaro"}, [&] {
    program.store.LoadEvent(*n);
    in_use = program.store.Events(*n).SlotNumber != 0;
    if (in_use) json = EventJson(program.store, *n);
  });
  if (!ok) return kExitFailed;
  if (!in_use) {
    std::cerr << "Event " << *n << " is not in use\n";
    return kExitFailed;
  }
  std::cout << json << '\n';
  return kExitOk;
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

  if (words[0] == "events" && words.size() == 1) return ListEvents(program);
  if (words[0] == "event" && words.size() == 2 && words[1] == "create") {
    return CreateEventCommand(program, args);
  }
  if (words[0] == "event" && words.size() == 3 && words[1] == "show") {
    return ShowEvent(program, words[2]);
  }
  if (words[0] == "compress" && words.size() == 1) {
    return CompressEventData(program) ? kExitOk : kExitFailed;
  }
  throw UsageError{"unknown command: " + words[0]};
}

}  // namespace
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
