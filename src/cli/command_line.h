#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"

namespace pontaro {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitQuestion = 3;

// A command used wrongly: its one line and "see pontaro --help", exit code 2.
struct UsageError {
  std::string text;
};

struct Arguments {
  std::optional<std::string> home;
  bool yes = false;
  std::vector<std::string> words;              // command words, in order (UTF-8)
  std::map<std::string, std::string> options;  // --name value, values in ANSI
  // Every value, in order, of each list option (IsListOption); those are not in options.
  std::map<std::string, std::vector<std::string>> all_options;
  std::vector<std::string> flags;  // --name given without a value

  bool Flag(const std::string& name) const;
  // The option's value (trimmed), or a UsageError when missing or wider than width.
  std::string Required(const std::string& name, std::size_t width) const;
  std::optional<std::string> Optional(const std::string& name) const;
};

// An event number given on the command line (1..250), or a UsageError.
int EventNumberArgument(const std::string& word);
// A number from low to high given on the command line, or a UsageError naming `what`.
int NumberIn(const std::string& text, int low, int high, const std::string& what);
// Says that event n holds no event, and gives the exit code for it.
int EventNotInUse(int n);

// Options that take no value; every other --name takes the next word as its value.
// Each command family adds its own flags here.
bool IsFlagOption(const std::string& name);
// Options that may be given more than once, each value adding to the list; any other
// option given twice is a usage error.
bool IsListOption(const std::string& name);

// The command families. Each returns an exit code, or throws UsageError.
int RunEventCommand(Program& program, const Arguments& args);
// pdf FILE.txt [--font-size N] [--out FILE.pdf].
int RunReportCommand(Program& program, const Arguments& args);
// calc score|legal|imps|vp|vp-table.
int RunCalcCommand(Program& program, const Arguments& args);
// boardpoints N --board B.
int RunBoardCommand(Program& program, const Arguments& args);
// combine sections|sessions N1 N2 ..., event delete N.
int RunEventListCommand(Program& program, const Arguments& args);
// movement N ... (the movement screen's choice, saved), movement-cards N.
int RunMovementCommand(Program& program, const Arguments& args);
// swiss N --teams T --rounds R --boards B [--seed S] | --draw-next | --redraw | --withdraw T.
int RunSwissCommand(Program& program, const Arguments& args);
// report N swissdraw --round R [--format text|html] [--out FILE].
int RunSwissReportCommand(Program& program, const Arguments& args);
// library add FILE | delete INDEX [--supplied] | list [--tables N]: the movements library.
int RunLibraryCommand(Program& program, const Arguments& args);
// details N ...: the Details screen's OK with the options given, saved.
int RunDetailsCommand(Program& program, const Arguments& args);
// members add|list|show: the player database.
int RunMemberCommand(Program& program, const Arguments& args);
// members export|import: the player database to and from CSV and XML files.
int RunMemberTransferCommand(Program& program, const Arguments& args);
// members nbo-list download, members update-from-nbo: the national member list.
int RunMemberNboCommand(Program& program, const Arguments& args);
// names N --team T ...: a team's name and players, stored as the names screen does.
int RunNamesCommand(Program& program, const Arguments& args);
// lineup N --team T --round R [--ns K,L] [--ew K,L]: one team's seating in a round.
int RunLineupCommand(Program& program, const Arguments& args);
// masterpoints N --scale CODE ...: the "MP Scale" screen's OK, saved; masterpoints N
// [--section S]: the awards of the event's ranking.
int RunMasterpointsCommand(Program& program, const Arguments& args);
// dcfile add N | delete N | finalise | show [--club-name TEXT] [--club-number N]: the
// direct credit file of master-point awards.
int RunDcFileCommand(Program& program, const Arguments& args);
// email results N --smtp HOST:PORT [--from ADDR] [--user U] [--ssl]: the results e-mail
// to the players, through the mail server given.
int RunEmailCommand(Program& program, const Arguments& args);
// certificates N [--all-players] [--pdf FILE]: the master-point certificates.
int RunCertificatesCommand(Program& program, const Arguments& args);
// totals N [--sessions LOW-HIGH] [--exclude-adjustments] [--pairs butler|ximp]: ranking and
// match results, or the players' ranking of a pairs view.
int RunTotalsCommand(Program& program, const Arguments& args);
// xml N [--out FILE]: the results file for the national organisation; prints its path.
int RunXmlCommand(Program& program, const Arguments& args);
// webs write N | webs read FILE: the club web service's results files.
int RunWebsCommand(Program& program, const Arguments& args);
// demo: a scored demo event.
int RunDemoCommand(Program& program, const Arguments& args);
// links N --same-positions | --session S --add FROM=TO[,...]: save the line movement.
int RunLinksCommand(Program& program, const Arguments& args);
// properties N --list | --team T ... | --default-strats: the teams' properties, as the
// properties screen shows and stores them.
int RunPropertiesCommand(Program& program, const Arguments& args);
// score N --board B --line K ENTRY | --file FILE: results typed as on the entry screen.
int RunScoreCommand(Program& program, const Arguments& args);
// deals show FILE [--format text|json]: the boards of a hand-record file; deals import
// N FILE [--session S]: the file copied into the Deals folder and recorded for the session.
int RunDealsCommand(Program& program, const Arguments& args);
// report N hands [--format text|html|xml]: the session's hands, as "Print Deal" writes them.
int RunHandsReportCommand(Program& program, const Arguments& args);
// units create N [--session S]: the event's scoring-unit database.
int RunUnitsCommand(Program& program, const Arguments& args);
// units receive N [--seconds T | --until-complete]: the receiving cycle without a screen.
int RunUnitsReadCommand(Program& program, const Arguments& args);
// report N matchscores|imps|scorecards|travellers [--format text|html|csv|xls] [--out FILE]
// [--team T] [--boards LOW-HIGH] [--option a,b]: prints the written file's path.
bool IsMatchReportKind(const std::string& word);
int RunMatchReportCommand(Program& program, const Arguments& args);
// report N ranks|crosstable|clubprint|history|lineup: the reports screen's run, written to a
// file; report N history --find TEXT: its "Find Player".
int RunResultsReportCommand(Program& program, const Arguments& args);
// import events FOLDER N ..., export events FOLDER, backup, restore FOLDER: the event
// files as a whole.
int RunEventFilesCommand(Program& program, const Arguments& args);
// serve N [--port P] [--bind ADDR]: the results pages on the network until interrupted.
int RunServeCommand(Program& program, const Arguments& args);
// The stored events, one line per event, with the event list's columns.
int ListEventsAsShown(Program& program);

}  // namespace pontaro
