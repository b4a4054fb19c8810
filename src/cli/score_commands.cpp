// score N: results typed as on the score-entry screen, one entry or a file of them.
#include <fstream>
#include <iostream>
#include <sstream>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "scoring/score_entry.h"

namespace pontaro {
namespace {

// The same site names both the event load and each applied entry, as errors raised while typing in
// the score box.
const ErrorSite kEntrySite{"txtScore_KeyPress", OwnerKind::Form, "frmScores"};

constexpr const char* kScoreUsage =
    "usage: score N --board B --line K ENTRY [--section S] [--session S] | score N --file FILE";

// A line of a file that cannot be applied: reported with its number, not a usage error.
struct BadLine {
  // The message shown after the "line N: " prefix.
  std::string text;
};

// The entry screen's current session and sections.
struct EntryTarget {
  // A reference, so the target must not outlive the program it was built from.
  Program& program;
  ScoreEntryOptions options;
  ScoringScope scope;  // the session's sections by list position, and the event's method
};

// The key that makes the box act, as typing ENTRY and then Enter would find it; the
// entry must end with that key.
std::string EnteredText(const std::string& keys, int line_score) {
  // Each key goes through TranslateScoreKey with the box as built so far. Keys that do not act are
  // appended, and the first key that acts returns its text. kEnterKey is appended so that an entry
  // without an acting key still ends in one. If a key acts before the last typed key, the entry is
  // refused: with three typed keys, an action at index 1 gives "acts at its key 2".
  std::string box;
  const std::string typed = keys + kEnterKey;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const ScoreKey key = TranslateScoreKey(box, typed[i], line_score);
    if (!key.enter) {
      box += key.key;
      continue;
    }
    if (i + 1 < keys.size()) {
      throw BadLine{"the entry " + keys + " acts at its key " + std::to_string(i + 1) +
                    ", so nothing may follow it"};
    }
    return key.text;
  }
  return box;  // not reached: Enter always acts
}

ScorePosition Position(const EntryTarget& target, int section_position, int board, int line) {
  // section_position is 1-based into the session's section list, so with sections {5, 7}, position
  // 2 means event 7.
  if (section_position < 1 || section_position > static_cast<int>(target.scope.sections.size())) {
    throw BadLine{"there is no section " + std::to_string(section_position)};
  }
  const int section = target.scope.sections[static_cast<std::size_t>(section_position - 1)];
  const EventRecord& record = target.program.store.Events(section);
  // Boards run from LowBoard (never below 1) to HighBoard of that section's record.
  if (board < std::max<int>(1, record.LowBoard) || board > record.HighBoard) {
    throw BadLine{"there is no board " + std::to_string(board)};
  }
  // The line may not exceed the board's result count or kMaxLinesPerBoard, whichever is smaller.
  if (line < 1 || line > std::min<int>(record.ResultsPerBoard(board), kMaxLinesPerBoard)) {
    throw BadLine{"board " + std::to_string(board) + " has no line " + std::to_string(line)};
  }
  return {section, board, line};
}

// Applies one entry; its outcome goes to standard output, a refusal to standard error
// with the prefix. Returns whether it was accepted.
bool Apply(EntryTarget& target, const ScorePosition& at, const std::string& keys, LastEntry& last,
           const std::string& prefix) {
  EventStore& store = target.program.store;
  // cell is a reference, so the team numbers printed after a swap are read after ApplyScoreEntry
  // has run; its score before the entry steers the key translation.
  const ResultLine& cell = store.Boards(at.section).Result(at.board, at.line);
  const std::string text = EnteredText(keys, cell.Score);
  ScoreEntryOutcome outcome;
  // A trapped error counts as refused, with nothing printed here.
  if (!ErrorTrap(target.program.dialogs, kEntrySite, [&] {
        outcome = ApplyScoreEntry(target.program, target.scope, at, text, target.options, last);
      })) {
    return false;
  }
  // A non-empty message is a refusal; the screen's text is converted to UTF-8 for the terminal.
  if (!outcome.message.empty()) {
    std::cerr << prefix << AnsiToUtf8(outcome.message) << '\n';
    return false;
  }
  // The output is the stored score, the two teams separated by a tab after a swap, the board
  // chosen, or the weighted rows joined by "; " as "P% SCORE SIDE", with rows of empty score left
  // out.
  std::ostringstream shown;
  if (outcome.stored) {
    shown << outcome.score;
  } else if (outcome.teams_swapped) {
    shown << cell.NSTeam << '\t' << cell.EWTeam;
  } else if (outcome.select_board != 0) {
    shown << "board " << outcome.select_board;
  } else if (outcome.weighted_rows) {
    std::string separator;
    for (const WeightedRow& row : *outcome.weighted_rows) {
      if (row.score.empty()) continue;
      shown << separator << row.percent << "% " << row.score << ' ' << row.side;
      separator = "; ";
    }
  }
  // Enter over a stored result does nothing, and says nothing.
  if (!shown.str().empty()) std::cout << prefix << shown.str() << '\n';
  return true;
}

// Applies each non-blank line of the file in order and carries on past bad ones; the exit code
// fails if any line was refused.
int ApplyFile(EntryTarget& target, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "Cannot read " << path << '\n';
    return kExitFailed;
  }
  // The section column appears only when the session has more than one section; otherwise it
  // defaults to "1".
  const bool with_section = target.scope.sections.size() > 1;
  LastEntry last;
  ScorePosition previous;
  int refused = 0;
  std::string line_text;
  // number counts every line, blank ones included, so the prefixes match the file's own line
  // numbers.
  for (int number = 1; std::getline(in, line_text); ++number) {
    // Strips the carriage return so files with CRLF line ends parse the same way.
    if (!line_text.empty() && line_text.back() == '\r') line_text.pop_back();
    if (Trim(line_text).empty()) continue;
    const std::string prefix = "line " + std::to_string(number) + ": ";
    try {
      std::istringstream fields(line_text);
      std::string section_word = "1";
      std::string board_word;
      std::string line_word;
      if (with_section) fields >> section_word;
      fields >> board_word >> line_word;
      std::string keys;
      // The rest of the line after the line number is the entry, trimmed before it is applied.
      std::getline(fields, keys);
      const std::optional<int> section = ToInt(section_word);
      const std::optional<int> board = ToInt(board_word);
      const std::optional<int> line = ToInt(line_word);
      if (!section || !board || !line) {
        throw BadLine{with_section ? "expected SECTION BOARD LINE ENTRY"
                                   : "expected BOARD LINE ENTRY"};
      }
      const ScorePosition at = Position(target, *section, *board, *line);
      // Choosing another board on the screen forgets what R would repeat.
      if (at.section != previous.section || at.board != previous.board) last = {};
      previous = at;
      // A refusal is counted but does not stop the file.
      if (!Apply(target, at, Trim(keys), last, prefix)) ++refused;
    } catch (const BadLine& bad) {
      std::cerr << prefix << bad.text << '\n';
      ++refused;
    }
  }
  return refused == 0 ? kExitOk : kExitFailed;
}

}  // namespace

// Loads the event, picks the session, builds the entry target with the three option flags, and
// then applies either a whole file or one entry at --board and --line.
int RunScoreCommand(Program& program, const Arguments& args) {
  if (args.words.size() < 2) throw UsageError{kScoreUsage};
  const int n = EventNumberArgument(args.words[1]);
  if (!ErrorTrap(program.dialogs, kEntrySite, [&] { LoadNewEvent(program, n); })) {
    return kExitFailed;
  }
  EventStore& store = program.store;
  EventRecord& event = store.Events(n);
  if (event.SlotNumber == 0) return EventNotInUse(n);

  int session_number = 1;
  // A multi-session event accepts 1 to Sessions (at least 1). Any other event accepts only the
  // session it holds, so an event holding session 2 rejects "--session 1", and a non-number never
  // compares equal.
  if (const std::optional<std::string> session = args.Optional("session")) {
    if (event.EventKind == kKindMultiSession) {
      session_number = NumberIn(*session, 1, std::max<int>(event.Sessions, 1), "--session");
    } else if (ToInt(*session) != event.Session) {
      throw UsageError{"event " + std::to_string(n) + " holds session " +
                       std::to_string(event.Session) + " only"};
    }
  }

  EntryTarget target{program, {}, SessionOf(store, ScopeOf(store, n), session_number)};
  target.options.omit_last_zero = args.Flag("omit-last-zero");
  target.options.omit_vul_check = args.Flag("omit-vul-check");
  target.options.us_style = args.Flag("us-style");

  if (const std::optional<std::string> file = args.Optional("file")) {
    // File mode refuses ENTRY words, --board and --line.
    if (args.words.size() > 2 || args.Optional("board") || args.Optional("line")) {
      throw UsageError{"--file replaces --board, --line and ENTRY"};
    }
    return ApplyFile(target, *file);
  }

  // The section is 1 to the number of sections in the chosen session, defaulting to 1.
  const int section = args.Optional("section")
                          ? NumberIn(*args.Optional("section"), 1,
                                     static_cast<int>(target.scope.sections.size()), "--section")
                          : 1;
  const int board = NumberIn(args.Required("board", 2), 1, kMaxBoards, "--board");
  const int line = NumberIn(args.Required("line", 2), 1, kMaxLinesPerBoard, "--line");
  std::string keys;
  // Every word after the event number is joined with single spaces and turned from UTF-8 to ANSI,
  // so the words "4S" and "=" become "4S =".
  for (std::size_t i = 2; i < args.words.size(); ++i) {
    keys += (keys.empty() ? "" : " ") + Utf8ToAnsi(args.words[i]);
  }
  // This is checked after joining; a single empty word still counts, and it means Enter alone.
  if (args.words.size() < 3) throw UsageError{"ENTRY is required (\"\" for Enter alone)"};
  try {
    // A single entry starts with nothing for R to repeat.
    LastEntry last;
    const ScorePosition at = Position(target, section, board, line);
    return Apply(target, at, keys, last, "") ? kExitOk : kExitFailed;
  } catch (const BadLine& bad) {
    // Unlike file mode, a bad position or entry here becomes a usage error.
    throw UsageError{bad.text};
  }
}

}  // namespace pontaro
