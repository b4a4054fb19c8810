/*
 * Reads and stores the control program's location and the unit kind in the settings, and starts or
 * signals that program on a scoring-unit database. BMProStarted checks the player-number option,
 * then checks that the program file exists and is not already running, and asks the user. It then
 * builds the switches and hands them to BcsCommandLine, whose argument vector starts the program
 * without a shell. BMResetBridgemates relies on BCSRunning and writes a marker into the shared
 * database for the running program to act on. Failures thrown inside either are caught by
 * ErrorTrap instead of escaping to the caller.
 */
#include "units/unit_control_program.h"

#include <system_error>

#include "base/settings_table.h"
#include "base/text.h"
#include "platform/error_trap.h"
#include "platform/unit_control_program_file.h"
#include "units/unit_log.h"
#include "units/unit_settings.h"

namespace pontaro {

namespace {

// "BMFile"'s default depends on where the program runs: DefaultBcsProgramFile.
constexpr StoredSetting kBcsProgramFile{"KVR", "Bridgemate", "BMFile", ""};
constexpr StoredSetting kUnitKind{"KVR", "Bridgemate", "BridgeUnit", "Bridgemate"};

// Splits on single spaces only and drops empty words, so "/s  /r" gives {"/s", "/r"}; tabs and
// other blanks stay inside a word.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Shows the common error message with the hint about the program's location below it.
class HintDialogs : public UserDialogs {
 public:
  // Only Message adds the hint, and every other call passes straight through. The wrapped dialogs
  // are held by reference, so they must outlive this object.
  explicit HintDialogs(UserDialogs& inner) : inner_(inner) {}
  void Message(const std::string& text) override {
    inner_.Message(text +
                   "\nPlease ensure you have set the correct BCS Program (Set BCS "
                   "Location button)");
  }
  Answer Ask(const std::string& text, bool default_no, Icon icon) override {
    return inner_.Ask(text, default_no, icon);
  }
  Answer AskYesNoCancel(const std::string& text, bool default_no) override {
    return inner_.AskYesNoCancel(text, default_no);
  }
  Answer AskOkCancel(const std::string& text) override { return inner_.AskOkCancel(text); }
  std::string ChooseOpenFile(const std::string& filter, const std::string& start_dir) override {
    return inner_.ChooseOpenFile(filter, start_dir);
  }
  std::string ChooseFolder(const std::string& prompt, const std::string& start_dir) override {
    return inner_.ChooseFolder(prompt, start_dir);
  }
  std::optional<std::string> Input(const std::string& prompt) override {
    return inner_.Input(prompt);
  }

 private:
  UserDialogs& inner_;
};

}  // namespace

std::string BcsProgramFile(Program& program) {
  return ReadSetting(program.settings, kBcsProgramFile, DefaultBcsProgramFile());
}

void StoreBcsProgramFile(Program& program, const std::string& file) {
  WriteSetting(program.settings, kBcsProgramFile, file);
}

std::string UnitKind(Program& program) {
  return ReadSetting(program.settings, kUnitKind);
}

void StoreUnitKind(Program& program, const std::string& kind) {
  WriteSetting(program.settings, kUnitKind, kind);
}

bool BCSRunning(Program& program) {
  bool running = false;
  ErrorTrap(program.dialogs, ErrorSite{"BCSRunning", OwnerKind::Module, "UnitDatabase"}, [&] {
    std::string file = BcsProgramFile(program);
    // Keeps only the name after the last slash or backslash, so "tools/ctl.exe" becomes "CTL.EXE"
    // after upper-casing; the match below is a substring test.
    const std::size_t slash = file.find_last_of("\\/");
    if (slash != std::string::npos) file = file.substr(slash + 1);
    file = ToUpper(file);
    // An empty name would be found inside every process name, so with no file set the result stays
    // false.
    if (file.empty()) return;
    // Stops at the first process whose upper-cased name contains the file name. An exception goes
    // only as far as ErrorTrap, and running is returned as it stood.
    for (const std::string& process : program.shell.RunningProcesses()) {
      if (ToUpper(process).find(file) != std::string::npos) {
        running = true;
        return;
      }
    }
  });
  return running;
}

BcsCommand BcsCommandLine(const std::string& kind, const std::string& program_file,
                          const std::string& database, const std::string& switches) {
  BcsCommand command;
  // BridgePhone ignores the switches; its arguments are fixed words around the database path.
  if (kind == "BridgePhone") {
    command.text = program_file + " Vantrel " + database + " Start " + " WLAN";
    command.arguments = {"Vantrel", database, "Start", "WLAN"};
    return command;
  }
  // BridgePad puts the bracketed path inside quotes and the others do not: database "ev.bws" gives
  // /f:"[ev.bws]" against /f:[ev.bws].
  const std::string file_switch =
      kind == "BridgePad" ? "/f:\"[" + database + "]\"" : "/f:[" + database + "]";
  command.text = program_file + " " + file_switch + " " + switches;
  command.arguments.push_back(file_switch);
  // The text keeps the switches as given, while the argument vector splits them into words:
  // switches "/s /r" give arguments {"/f:[ev.bws]", "/s", "/r"}.
  for (const std::string& word : Words(switches)) command.arguments.push_back(word);
  return command;
}

bool BMProStarted(UnitContext& context, const std::filesystem::path& database, bool reset,
                  int start_round) {
  Program& program = context.program;
  bool started = false;
  // The wrapper goes to ErrorTrap only, so the location hint is added to messages sent through
  // ErrorTrap; the prompts inside still go straight to program.dialogs.
  HintDialogs hint(program.dialogs);
  ErrorTrap(hint, ErrorSite{"BMProStarted", OwnerKind::Module, "UnitDatabase"}, [&] {
    const EventRecord& event = program.store.Events(program.store.CurrentEvent());
    std::string suffix;
    // Three cases set the suffix shown in the prompts and the log: entry off; a later session of a
    // multisession event, where entry is forced off in the database and the suffix stays empty;
    // and entry on.
    if (StoredUnitOption(program, "MemberNumbers") != "1") {
      suffix = "/ No Player Number Entry";
    } else if (event.EventKind == kKindMultiSession && context.state.session != 1) {
      {
        // The inner braces close the connection before the dialog, so the file is not held open
        // while the user answers.
        UnitConnection db(context.database, database);
        db->Execute("UPDATE Settings SET MemberNumbers = 0");
      }
      // Cancel stops the launch, but the MemberNumbers change written above stays in the database.
      if (program.dialogs.AskOkCancel(
              "Warning - Player Number entry has been switched off - it is only used for "
              "Session 1 in Multisession events!") == Answer::Cancel) {
        return;
      }
    } else {
      suffix = "/ Player Number Entry";
    }
    // The error code keeps a filesystem failure from throwing; such a path counts as missing and
    // gets this message.
    const std::string file = BcsProgramFile(program);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
      program.dialogs.Message(
          "BCS Program File does not exist?\nSet the File with BCS Admin Tab > BCS Control "
          "Program button");
      return;
    }
    // A second instance is refused, and the user is told how to find the one already running.
    if (BCSRunning(program)) {
      program.dialogs.Message(
          "BCS Program already running. \n(If BCS not visible, right-click an empty task "
          "bar area to show running programs)");
      BMWriteLog(program, "Bridge Scorer already running");
      return;
    }
    const bool concurrent = StoredUnitOption(program, "BM2BMPro") == "1";
    const std::string concurrent_word = concurrent ? "Concurrent " : "";
    const std::string kind = UnitKind(program);
    std::string switches;
    // A reset launch states the start round and passes "/s /r", while a recovery launch passes
    // only "/r". Either one returns without starting unless the answer is Yes.
    if (reset) {
      BMWriteLog(program, "Launch Bridge Scorer Software (with Server Reset)" + suffix);
      if (program.dialogs.Ask("Launch " + concurrent_word + kind + " program with Server Reset " +
                              suffix +
                              "?\n\nThis resets the Server and uploads it with new Movement "
                              "Data. \nThe Bridge Table Top Units will start from Round " +
                              std::to_string(start_round)) != Answer::Yes) {
        return;
      }
      switches = "/s /r";
    } else {
      BMWriteLog(program, "Launch Bridge Scorer Software (without Server Reset)" + suffix);
      if (program.dialogs.Ask(
              "Launch " + concurrent_word + kind + " program without Server Reset " + suffix +
              "?\n\nThis recovers a previously running Session without "
              "changing any Movement Data or clearing any Results. ") != Answer::Yes) {
        return;
      }
      switches = "/r";
    }
    if (concurrent) switches += "/pi";
    // The hand-record switch lists positions 1..n, one per section of the session, not section
    // event numbers: three sections give " /h:[1,2,3]". It is added only when the event's file is
    // a regular file in the Deals folder.
    const std::string hand_records = Trim(event.HandRecordFile);
    if (!hand_records.empty() &&
        std::filesystem::is_regular_file(program.paths.program_folder / "Deals" / hand_records,
                                         error)) {
      const std::vector<int> sections = UnitSectionEvents(program, context.state.session);
      switches += " /h:[";
      for (std::size_t i = 1; i <= sections.size(); ++i) {
        switches += (i > 1 ? "," : "") + std::to_string(i);
      }
      switches += "]";
    }
    const BcsCommand command = BcsCommandLine(kind, file, database.string(), switches);
    // A failed start becomes a ProgramError, which ErrorTrap catches, so started stays false.
    if (!program.shell.StartProgram(file, command.arguments)) {
      throw ProgramError(kErrorFileNotFound, "cannot start " + file);
    }
    BMWriteLog(program, "Bridge Scorer started" + concurrent_word);
    started = true;
  });
  return started;
}

void BMResetBridgemates(UnitContext& context) {
  Program& program = context.program;
  // An empty database path means no database was created yet, and nothing is asked.
  if (context.state.database_path.empty()) {
    program.dialogs.Message("Please create the database first");
    return;
  }
  if (program.dialogs.Ask(
          "Confirm you wish to Reset All Bridgemates (Note BCS Report on completion)?") !=
      Answer::Yes) {
    return;
  }
  // The running check comes after the confirmation, so the user answers before learning whether a
  // program is there to act on it.
  if (!BCSRunning(program)) {
    program.dialogs.Message(UnitKind(program) + " Scorer not yet running");
    return;
  }
  const bool ok = ErrorTrap(
      program.dialogs, ErrorSite{"BMResetBridgemates", OwnerKind::Module, "UnitDatabase"}, [&] {
        BMWriteLog(program, "Reset Bridgemates");
        UnitConnection db(context.database, context.state.database_path);
        db->Execute("UPDATE Tables SET UpdateFromRound = 998");
      });
  // ErrorTrap's result tells whether the update failed; only then is BMTidyDB run, after the
  // connection's scope has closed the file.
  if (!ok) BMTidyDB(context.database);
}

}  // namespace pontaro
