// pontaro: the scorer's operations without a screen, for scripts and tests.
#include <algorithm>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "app/program_folder.h"
#include "app/start_up.h"
#include "base/program.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "cli/command_line_dialogs.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/error_trap.h"
#include "platform/system_shell.h"
#include "settings/qt_settings_store.h"
#include "store/event_files_hold.h"

namespace pontaro {
namespace {

// The whole help text, written unchanged to standard output when the first word is help, which
// Parse also sets for --help or -h anywhere on the line. Nothing checks it against the parser or
// the command families, so a new command, flag or list option needs its line here as well as its
// entry in IsFlagOption or IsListOption.
constexpr const char* kUsage =
    "usage: pontaro [--home DIR] [--yes] COMMAND\n"
    "\n"
    "commands:\n"
    "  events                       list the stored events as the event list shows them:\n"
    "                               No, Event Name, Date, Sess, Sect, Tb, Rd, Brds, Sc, Upl,\n"
    "                               Components (tab-separated)\n"
    "  event create --club TEXT --name TEXT --date DD/MM/YYYY --session N --section TEXT\n"
    "                               create and save an event; prints its number\n"
    "  event show N                 the event and its results as JSON\n"
    "  event delete N               delete an event (asks: needs --yes)\n"
    "  combine sections N1 N2 ...   merge events into a multi-section event (asks: needs --yes)\n"
    "  combine sessions N1 N2 ...   combine events into a multi-session event (asks: needs "
    "--yes)\n"
    "  compress                     renumber the events in date order (asks: needs --yes)\n"
    "  pdf FILE.txt [--font-size N] [--out FILE.pdf]\n"
    "                               a text report as a PDF (60 lines a page, Courier, size 10)\n"
    "  boardpoints N --board B      the board's points by the event's method, one line per\n"
    "                               result: section position, line, NS team, EW team, score,\n"
    "                               NS points, EW points (blank when not scored; tab-separated)\n"
    "  calc score BOARD ENTRY [--us-style]\n"
    "                               the NS score of a compact entry such as 4SX+1E, or invalid\n"
    "  calc legal BOARD SCORE [--any-vul]   legal or illegal\n"
    "  calc imps DIFF [--modified]  the IMPs of a score difference\n"
    "  calc vp --scale CODE --boards B [--method CODE] MARGIN\n"
    "                               the VPs of the side with that IMP margin (2 decimals)\n"
    "  calc vp --method 9 --boards B --aggregates A B2\n"
    "                               the VPs of aggregate A against B2\n"
    "  calc vp-table --scale CODE --boards B [--method CODE]   the VP scale as a table\n"
    "  movement N --teams T --boards B [--rounds R] [--low-board L]\n"
    "           [--standard|--scorebreak INITIAL LATER|--library INDEX [--club-library]]\n"
    "           [--boards-down] [--ew-down-two] [--reverse]\n"
    "                               set the event's movement; all its results are deleted\n"
    "                               (asks: needs --yes). INDEX counts movements in the\n"
    "                               supplied (or club) library file from 1\n"
    "  movement-cards N             the event's table cards as text\n"
    "  swiss N --teams T --rounds R --boards B [--seed S] [--bye VPS|average]\n"
    "                               a Swiss movement, round 1 drawn (asks: needs --yes)\n"
    "  swiss N --draw-next | --redraw | --withdraw T | --late\n"
    "                               draw the next round, draw the last one again, leave a\n"
    "                               team out of later rounds, add a team from the next round\n"
    "                               (prints its number) (asks: needs --yes); a draw\n"
    "                               prints \"table, home team, away team\" and why they meet\n"
    "  report N swissdraw --round R [--format text|html] [--out FILE]\n"
    "                               the round's draw and why each match meets; prints the path\n"
    "  library list [--tables N]    the supplied and club movements: Tables, Index, Boards,\n"
    "                               Rounds, Std (Y supplied, N club), Ref, Description\n"
    "                               (tab-separated)\n"
    "  library add FILE             add a movement to the club's library (and its manual\n"
    "                               text to the club's manual), checked as the library\n"
    "                               screen checks it (asks: needs --yes); prints its index.\n"
    "                               FILE holds KEY: VALUE lines (# starts a comment):\n"
    "                                 name: [REF] Description   (the reference is optional)\n"
    "                                 tables: T   sets: N   boards-per-set: S   rounds: R\n"
    "                                 xsection: yes   (each pairing played one way only)\n"
    "                                 description: a line of manual text (repeatable)\n"
    "                                 table T: NS EW SET, NS EW SET, ...  (a card: one\n"
    "                                 entry per round, SET 0 for no boards)\n"
    "  library delete INDEX [--supplied]\n"
    "                               delete club movement INDEX and its manual text (asks:\n"
    "                               needs --yes); supplied movements are refused\n"
    "  details N [--club TEXT] [--name TEXT] [--date DD/MM/YYYY] [--session N|Multi]\n"
    "           [--section TEXT] [--method CODE] [--vp-scale CODE]\n"
    "           [--convert-vps|--no-convert-vps] [--boards-per-match N] [--cap-max N]\n"
    "           [--cap-min N] [--factor-imps] [--single-match]\n"
    "                               set the event's details and scoring options as the\n"
    "                               Details screen's OK does; prints the window title\n"
    "  members add --first TEXT --surname TEXT [--nbo NUMBER] [--email TEXT] [--tag TEXT]\n"
    "           [--county TEXT] [--house TEXT] [--postcode TEXT] [--tel-home TEXT]\n"
    "           [--tel-mobile TEXT] [--partner TEXT] [--notes TEXT] [--handicap N]\n"
    "           [--strat A|B|C|D] [--club-member]\n"
    "           [--email-results only-if-player|never|always]\n"
    "                               add a player to the player database; prints the id\n"
    "  units create N [--session S]\n"
    "                               create the event's scoring-unit database (asks when it\n"
    "                               exists: needs --yes); prints its path\n"
    "  units receive N [--session S] [--seconds T | --until-complete]\n"
    "                               read results and player numbers from the unit database\n"
    "                               as the scoring-unit screen does, writing the live ranks\n"
    "  units import FILE            a new event from a scoring-unit database; prints its\n"
    "                               number\n"
    "  members list [--letter L]    the live players: id, first name, surname, tag, national\n"
    "                               number, club member (tab-separated)\n"
    "  members show ID              the player's record as JSON\n"
    "  members export --format csv|xml [--out FILE]\n"
    "                               the player database as CSV or as the member-list XML\n"
    "                               (the reports folder's PlayerDB.csv|xml); prints its path\n"
    "  members import FILE [--replace] [--ignore-ids] --yes\n"
    "                               add the players of a CSV file (with --replace in place\n"
    "                               of the database, numbered by its PID column unless\n"
    "                               --ignore-ids), or replace them by a member-list XML file\n"
    "  members nbo-list download [--host URL] --yes\n"
    "                               fetch the organisation's member list from URL (else the\n"
    "                               stored server) into the shared-data folder; a failed or\n"
    "                               cut-short download keeps the old list; copies it into\n"
    "                               the units' national names file when there is one;\n"
    "                               prints its path\n"
    "  members update-from-nbo [--non-interactive] [--grade-server URL] --yes\n"
    "                               set every player's county, rank, grade, strat level and\n"
    "                               handicap from the downloaded list (grades from URL, else\n"
    "                               the stored grading service); prints the report's path\n"
    "  totals N [--sessions LOW-HIGH] [--exclude-adjustments] [--pairs butler|ximp]\n"
    "                               one line per rank position: rank (\"=\" when shared), team,\n"
    "                               total score, total, boards played, wins, draws, IMP\n"
    "                               quotient; then one line per match: team, opponent, boards,\n"
    "                               score, result (tab-separated)\n"
    "  serve N [--port P] [--bind ADDR]\n"
    "                               serve the event's live results (ranks at /, cross table,\n"
    "                               match scores, travellers) to browsers on the network until\n"
    "                               interrupted; prints the address and its QR code (--port 0:\n"
    "                               a free port; defaults from the settings: 0.0.0.0, 8080)\n"
    "  xml N [--out FILE]           write the results file for the national organisation\n"
    "                               (and its summary) into the XML folder; prints its path\n"
    "  webs write N                 write the club web service's results file; prints its path\n"
    "  webs read FILE --yes         read such a file into a new event; prints its number\n"
    "  webs upload N --host URL --club CODE --yes\n"
    "                               write it and upload it to the service (password from\n"
    "                               PONTARO_WEBS_PASSWORD)\n"
    "  webs members upload|download --host URL --club CODE --yes\n"
    "                               the player database to or from the service\n"
    "  masterpoints N --scale CODE [--event-type K] [--tables T] [--boards-index K]\n"
    "           [--win-award K] [--club-factor F] [--deduct-green|--no-deduct-green]\n"
    "           [--blue-pointed|--not-blue-pointed] [--stratified|--not-stratified]\n"
    "           [--won-local N] [--drawn-local N] [--won-green X] [--drawn-green X]\n"
    "           [--change-to-green N] [--top-local N] [--lowest-local N]\n"
    "           [--number-of-awards N] [--sp LOW,TOP,DECREMENT ...]\n"
    "           [--round-up-quarter|--no-round-up-quarter] [--ta TOP,LOWEST,PERCENT ...]\n"
    "                               set the master-point scale as the MP Scale screen's OK\n"
    "                               does (lists by position; --sp per block, --ta per strat\n"
    "                               level A-D) and save; prints the scale code\n"
    "  masterpoints N [--section S] the awards of the event's ranking: one line per rank\n"
    "                               position: rank, team, green, local, gold; then per\n"
    "                               player: team, player, NBO number, green, local, gold\n"
    "                               (tab-separated)\n"
    "  dcfile add N | delete N | finalise | show [--club-name TEXT] [--club-number N]\n"
    "                               add event N's awards to the current direct credit file,\n"
    "                               take them out, or finalise the file (each asks: needs\n"
    "                               --yes); all print the file's path, show then its lines\n"
    "  email results N --smtp HOST:PORT [--from ADDR] [--user U] [--ssl]\n"
    "                               send the event's results page to its players as \"Email\n"
    "                               Results to Players\" does (asks: needs --yes); the login's\n"
    "                               password comes from PONTARO_SMTP_PASSWORD; prints each\n"
    "                               recipient\n"
    "  certificates N [--all-players] [--pdf FILE]\n"
    "                               the master-point certificates of the awarded players\n"
    "                               without a membership number (every one with\n"
    "                               --all-players): the text's path, or printed as a PDF,\n"
    "                               which uses up their numbers\n"
    "  links N --same-positions     keep every team's line position in every session\n"
    "  links N --session S --add FROMSECT:LOW-HIGH=TOSECT:LOW-HIGH[,...]\n"
    "                               save the line movement from session S to S+1 (sections\n"
    "                               by place or name); both print each event team's\n"
    "                               position per session (tab-separated)\n"
    "  names N --team T [--section S] [--name TEXT] [--player K=ENTRY [K=ENTRY ...]]\n"
    "                               set a team's name and players K (1..max players) as\n"
    "                               typed on the names screen (numbers decoded, proper\n"
    "                               case per setting) and save; S counts the sections of\n"
    "                               (session 1 of) a combined event. Prints the team name,\n"
    "                               then per player: K, stored entry, name (tab-separated)\n"
    "  lineup N --team T --round R [--section S] [--ns K,L] [--ew K,L]\n"
    "                               seat squad positions K,L (0 = empty) in the team's\n"
    "                               North-South / East-West pair on every board of round R\n"
    "                               and save. Prints per pair: NS or EW, table, boards,\n"
    "                               K, L (tab-separated)\n"
    "  properties N --list [--section S] [--session S]\n"
    "                               one line per team: team, adjust, carry-forward, missing\n"
    "                               (0/1), category, strat level, exempt (0/1) (tab-separated;\n"
    "                               a later session of a combined event has only adjust\n"
    "                               and missing); S counts the sections of the session\n"
    "  properties N --team T [--section S] [--session S] [--adjust X] [--carry X]\n"
    "           [--missing|--present] [--category TEXT] [--strat A|B|C|D]\n"
    "           [--exempt|--not-exempt]\n"
    "                               set a team's properties as typed on the properties\n"
    "                               screen (numbers rounded to 2 decimals) and save; prints\n"
    "                               the team's line\n"
    "  properties N --default-strats [--copy-to-category] --yes\n"
    "                               set every team's strat level from its players' strat\n"
    "                               letters in the player database (and its category from\n"
    "                               the level) and save\n"
    "  score N --board B --line K ENTRY [--section S] [--session S] [--omit-last-zero]\n"
    "           [--omit-vul-check] [--us-style]\n"
    "                               type ENTRY on that result line and press Enter, as on\n"
    "                               the score-entry screen (420, 420-, 4SX+1E, 60/40, D, A,\n"
    "                               \"\" ...); prints the stored score, or the message\n"
    "  score N --file FILE [--omit-last-zero] [--omit-vul-check] [--us-style]\n"
    "                               one entry per line: BOARD LINE ENTRY (SECTION BOARD\n"
    "                               LINE ENTRY with several sections); prints \"line L: \"\n"
    "                               and the score, or the message for a refused line\n"
    "  report N matchscores|imps|scorecards|travellers [--format text|html|csv|xls]\n"
    "           [--out FILE] [--team T] [--boards LOW-HIGH] [--option NAME,NAME] [--dd]\n"
    "                               write the report; prints the file's path\n"
    "  report N ranks|crosstable|clubprint [--format text|html|csv|xls] [--out FILE]\n"
    "           [--section S] [--sessions LOW-HIGH] [--option NAME ...]\n"
    "                               write the report as the reports screen would (options:\n"
    "                               the screen's check boxes, e.g. wins-draws, prizes,\n"
    "                               team-order, club-crosstable); prints the file's path\n"
    "  deals show FILE [--format text|json] [--dd]\n"
    "                               the boards of a hand-record file (.pbn, .dlm, .dup,\n"
    "                               .bri): text diagrams, or JSON with board, dealer, vul\n"
    "                               and the four hands (\"-\" for a void); --dd adds each\n"
    "                               board's double-dummy tricks and par (\"dd\", \"par\")\n"
    "  deals import N FILE [--session S] --yes\n"
    "                               copy the file into the Deals folder under its name in\n"
    "                               lower case and record it for session S (1) of event N,\n"
    "                               as the Import Deal screen does; prints the name\n"
    "  report N hands [--format text|html|xml] [--dd]\n"
    "                               the hands of the event's hand-record file into the\n"
    "                               Deals folder (Hands.txt, .htm, .xml); prints the path\n"
    "  report N history|lineup [--format text|html|csv|xls] [--sessions LOW-HIGH]\n"
    "           [--section S] [--option initial-list]\n"
    "                               the history and start line-up reports; prints the\n"
    "                               file's path\n"
    "  report N history --find TEXT the history of every team with a player whose name\n"
    "                               holds TEXT, in Player.txt; prints the file's path\n"
    "  import events FOLDER N [N ...] [--copies K] [--replace M]\n"
    "                               copy events N of the event files in FOLDER in as new\n"
    "                               events (K copies of each, in the first free numbers),\n"
    "                               or let the one event N replace event M; written in one\n"
    "                               save (asks: needs --yes); prints the numbers made\n"
    "  export events FOLDER         copy the three event files into FOLDER; prints FOLDER\n"
    "  backup                       copy the event files, the player database and the\n"
    "                               day's log into a new folder of Backups; prints it\n"
    "  restore FOLDER               back up the event files, then put those of FOLDER (a\n"
    "                               backup) in their place (asks: needs --yes); prints the\n"
    "                               backup of the files replaced\n"
    "  demo                         create a scored demo event (8 teams, 32 boards); prints\n"
    "                               its number\n"
    "\n"
    "--home DIR  the program folder (default $PONTARO_HOME, else ~/PontaroTeams)\n"
    "--yes       answer Yes to every question; without it a question stops the command\n"
    "--option, --player, --sp and --ta may be given more than once; any other option only once\n";

// "members import" takes --replace alone; "import events" gives it an event number.
bool IsMembersReplaceFlag(const std::vector<std::string>& words, const std::string& word) {
  // Only the words already collected are seen, so "members" must come before --replace. In
  // "pontaro --replace 3 import events DIR 5", words is still empty, so --replace takes 3 as its
  // value. In "pontaro --replace members import f", it takes "members" as its value.
  return word == "--replace" && !words.empty() && words[0] == "members";
}

// Walks argv from the second entry, left to right, and sorts each word into one of four kinds:
// --yes, a flag with no value, an option that takes the next word as its value, or a bare command
// word. Options and words may be mixed in any order, and the bare words keep their order in
// args.words, which the command families index from 0.
Arguments Parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // --help or -h anywhere throws away everything parsed so far and what follows. So "pontaro
    // events --name x --help" only prints the usage, and no duplicate or missing-value check on
    // the rest is made.
    if (word == "--help" || word == "-h") {
      args.words = {"help"};
      return args;
    }
    // --yes may appear anywhere and more than once without error; it is kept apart from flags, so
    // Flag("yes") is always false.
    if (word == "--yes") {
      args.yes = true;
    } else if (word.starts_with("--") &&
               (IsFlagOption(word.substr(2)) || IsMembersReplaceFlag(args.words, word))) {
      // Flags are stored without their dashes, and a repeated flag is simply pushed again, since
      // Flag only tests whether a name is present.
      args.flags.push_back(word.substr(2));
    } else if (word.starts_with("--")) {
      // The next argv entry is taken as the value whatever it looks like. So "--name --yes" gives
      // name the value "--yes" and does not set yes.
      if (i + 1 >= argc) throw UsageError{word + " needs a value"};
      const std::string name = word.substr(2);
      const std::string value = argv[++i];
      // List options gather every occurrence in order and are converted to ANSI like single
      // options. They never reach the options map, so Optional and Required do not see them.
      if (IsListOption(name)) {
        args.all_options[name].push_back(Utf8ToAnsi(value));
      } else if (args.options.contains(name) || (name == "home" && args.home)) {
        throw UsageError{word + " is given more than once"};
      } else if (name == "home") {
        // --home keeps its value exactly as typed, without the Utf8ToAnsi conversion the other
        // option values get.
        args.home = value;
      } else {
        args.options[name] = Utf8ToAnsi(value);
      }
    } else {
      // Anything not starting with two dashes is a word, including a single-dash word such as
      // -420. So "calc imps -420" reaches the calc command with -420 as its difference.
      args.words.push_back(word);
    }
  }
  return args;
}

// Parses, answers help, builds the Program from the settings, dialogs, shell and clock,
// initialises it, takes the event files' lock where needed, and hands off to one command family
// chosen by the first word and sometimes the second or third. A family's return value becomes the
// exit code through main.
int Run(int argc, char** argv) {
  const Arguments args = Parse(argc, argv);
  const auto& words = args.words;
  // Reached for an empty command line or for options given without any command word; main turns it
  // into the usage exit code.
  if (words.empty()) throw UsageError{"no command given"};
  if (words[0] == "help") {
    std::cout << kUsage;
    return kExitOk;
  }

  // Help and the no-command case above return before any settings, program folder or lock is
  // touched, so they work without a usable program folder.
  QtSettingsStore settings(UserSettingsFolder());
  // The demo's own steps ask the questions a scorer would answer with Yes.
  CommandLineDialogs dialogs(args.yes || words[0] == "demo");
  SystemShell shell;
  SystemClock clock;
  // The program folder comes from --home when given; ResolveProgramFolder decides it otherwise.
  Program program({settings, dialogs, shell, clock}, ResolveProgramFolder(args.home));
  // A failed start-up ends the run with kExitFailed before any lock is taken or any command runs.
  if (!CommonInitialise(program)) return kExitFailed;

  // A command reads the event, changes it and writes it back under the event files'
  // lock, so a second writer waits rather than overwriting. Receiving from the units
  // runs for long: it takes the lock for each save only, as the screens do.
  std::optional<EventFilesHold> hold;
  // Only the exact pairs "units receive" and "deals show" are exempt; "units create", "units
  // import" and "deals import" take the hold like other commands.
  const bool receiving = words[0] == "units" && words.size() > 1 && words[1] == "receive";
  // Showing a hand-record file reads only the file named on the command line, so it needs no event
  // lock.
  const bool showing_deals = words[0] == "deals" && words.size() > 1 && words[1] == "show";
  // Serving reads the files under the lock for each look only, so others can save.
  if (!receiving && !showing_deals && words[0] != "calc" && words[0] != "pdf" &&
      words[0] != "serve")
    hold.emplace(program.store.Paths());

  // One line per command family.
  if (words[0] == "report" && words.size() > 2 && IsMatchReportKind(words[2])) {
    return RunMatchReportCommand(program, args);
  }
  if (words[0] == "report" && words.size() > 2 && words[2] == "swissdraw") {
    return RunSwissReportCommand(program, args);
  }
  if (words[0] == "report" && words.size() > 2 && words[2] == "hands") {
    return RunHandsReportCommand(program, args);
  }
  // Every report kind not caught by the three tests above, such as ranks, crosstable or history,
  // goes to the results reports. The specific tests must stay before this line, or their kinds
  // would be routed here.
  if (words[0] == "report") return RunResultsReportCommand(program, args);
  if (words[0] == "deals") return RunDealsCommand(program, args);
  // pdf turns a text file into a PDF, so it runs without the event files' hold.
  if (words[0] == "pdf") return RunReportCommand(program, args);
  // The demo runs with every question answered Yes, as set where the dialogs are built.
  if (words[0] == "demo") return RunDemoCommand(program, args);
  if (words[0] == "import" || words[0] == "export" || words[0] == "backup" ||
      words[0] == "restore") {
    // The four commands that copy whole event files share one handler; backup and restore take no
    // event number.
    return RunEventFilesCommand(program, args);
  }
  // Both "members" commands and "members nbo-list" reach the same handler, which reads the later
  // words itself.
  if (words[0] == "members") return RunMemberCommand(program, args);
  if (words[0] == "details") return RunDetailsCommand(program, args);
  if (words[0] == "names") return RunNamesCommand(program, args);
  if (words[0] == "lineup") return RunLineupCommand(program, args);
  if (words[0] == "calc") return RunCalcCommand(program, args);
  if (words[0] == "boardpoints") return RunBoardCommand(program, args);
  if (words[0] == "score") return RunScoreCommand(program, args);
  if (words[0] == "totals") return RunTotalsCommand(program, args);
  if (words[0] == "serve") return RunServeCommand(program, args);
  if (words[0] == "xml") return RunXmlCommand(program, args);
  if (words[0] == "webs") return RunWebsCommand(program, args);
  if (words[0] == "masterpoints") return RunMasterpointsCommand(program, args);
  if (words[0] == "dcfile") return RunDcFileCommand(program, args);
  if (words[0] == "email") return RunEmailCommand(program, args);
  if (words[0] == "certificates") return RunCertificatesCommand(program, args);
  // Must come before the plain units test below, so that receive and import go to the reader while
  // create goes to RunUnitsCommand.
  if (words[0] == "units" && words.size() > 1 && (words[1] == "receive" || words[1] == "import")) {
    // For receive no hold was taken above, so this command locks the event files itself for each
    // save.
    return RunUnitsReadCommand(program, args);
  }
  if (words[0] == "units") return RunUnitsCommand(program, args);
  if (words[0] == "links") return RunLinksCommand(program, args);
  if (words[0] == "properties") return RunPropertiesCommand(program, args);
  // Both spellings share a handler, which tells them apart by words[0].
  if (words[0] == "movement" || words[0] == "movement-cards") {
    return RunMovementCommand(program, args);
  }
  if (words[0] == "library") return RunLibraryCommand(program, args);
  if (words[0] == "swiss") return RunSwissCommand(program, args);
  // Must come before the general event test below, or "event delete" would go to RunEventCommand.
  // Other "event" sub-words, such as create and show, still fall through to it.
  if (words[0] == "combine" || (words.size() > 1 && words[0] == "event" && words[1] == "delete")) {
    return RunEventListCommand(program, args);
  }
  if (words[0] == "events" || words[0] == "event" || words[0] == "compress") {
    return RunEventCommand(program, args);
  }
  // By this point the program has been initialised and, for most words, the hold taken; main
  // prints this with the usage hint and returns kExitUsage.
  throw UsageError{"unknown command: " + words[0]};
}

}  // namespace

// A linear search over the collected flags; it tests presence only, so a repeated flag counts
// once.
bool Arguments::Flag(const std::string& name) const {
  return std::find(flags.begin(), flags.end(), name) != flags.end();
}

// Looks only in the single-value options map; --home and the list options are never found here.
// The value comes back with surrounding spaces trimmed, so "--name '  '" yields an empty string
// rather than nullopt.
std::optional<std::string> Arguments::Optional(const std::string& name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return Trim(found->second);
}

// The width limit is checked on the trimmed value after its conversion to ANSI, counted in
// characters of that string. With width 10, "  Club  " trims to "Club" (4) and passes, while an
// 11-character name is refused.
std::string Arguments::Required(const std::string& name, std::size_t width) const {
  const std::optional<std::string> value = Optional(name);
  if (!value) throw UsageError{"--" + name + " is required"};
  if (value->size() > width) {
    throw UsageError{"--" + name + " is longer than " + std::to_string(width) + " characters"};
  }
  return *value;
}

// Accepts only what ToInt reads as a whole number from 1 to kMaxEvents; a word ToInt refuses and
// an out-of-range number give the same usage error.
int EventNumberArgument(const std::string& word) {
  const std::optional<int> n = ToInt(word);
  if (!n || *n < 1 || *n > kMaxEvents) throw UsageError{"the event number must be 1 to 250"};
  return *n;
}

// Both bounds are inclusive, and the option's name goes into the message. For example,
// NumberIn("0", 1, 5, "--team") throws "--team must be a number from 1 to 5".
int NumberIn(const std::string& text, int low, int high, const std::string& what) {
  const std::optional<int> value = ToInt(text);
  if (!value || *value < low || *value > high) {
    throw UsageError{what + " must be a number from " + std::to_string(low) + " to " +
                     std::to_string(high)};
  }
  return *value;
}

// Callers return this value directly, so an unused event slot ends the command with kExitFailed
// after the message on standard error.
int EventNotInUse(int n) {
  std::cerr << "Event " << n << " is not in use\n";
  return kExitFailed;
}

// Names listed here take no value. Any other double-dash word that is not a list option consumes
// the following word, so a flag missing from this set would silently swallow the next command word
// or option. Names are stored without dashes and are shared by every command family.
bool IsFlagOption(const std::string& name) {
  // Add each command family's flags here.
  static const std::set<std::string> kFlags = {"standard",
                                               "dd",
                                               "club-library",
                                               "boards-down",
                                               "ew-down-two",
                                               "reverse",
                                               "us-style",
                                               "any-vul",
                                               "modified",
                                               "club-member",
                                               "ignore-ids",
                                               "non-interactive",
                                               "exclude-adjustments",
                                               "convert-vps",
                                               "no-convert-vps",
                                               "factor-imps",
                                               "single-match",
                                               "omit-last-zero",
                                               "omit-vul-check",
                                               "same-positions",
                                               "until-complete",
                                               "list",
                                               "missing",
                                               "present",
                                               "exempt",
                                               "not-exempt",
                                               "default-strats",
                                               "copy-to-category",
                                               "deduct-green",
                                               "no-deduct-green",
                                               "blue-pointed",
                                               "not-blue-pointed",
                                               "stratified",
                                               "not-stratified",
                                               "round-up-quarter",
                                               "no-round-up-quarter",
                                               "all-players",
                                               "supplied",
                                               "ssl",
                                               "draw-next",
                                               "redraw",
                                               "late"};
  return kFlags.contains(name);
}

// These may be repeated and are gathered into all_options in the order given; every other valued
// option is refused the second time.
bool IsListOption(const std::string& name) {
  static const std::set<std::string> kLists = {"option", "player", "sp", "ta"};
  return kLists.contains(name);
}

}  // namespace pontaro

// Turns each way a run can end into an exit code: the command's own code, kExitUsage for a usage
// error with a pointer to --help, kExitQuestion for a question that was not answered, and
// kExitFailed for any other exception, which is reported through DescribeError.
int main(int argc, char** argv) {
  try {
    return pontaro::Run(argc, argv);
  } catch (const pontaro::UsageError& error) {
    std::cerr << "pontaro: " << error.text << "\nsee pontaro --help\n";
    return pontaro::kExitUsage;
  } catch (const pontaro::UnansweredQuestion& question) {
    // The question text is held in ANSI, like the converted option values, so it is converted back
    // to UTF-8 for the terminal.
    std::cerr << pontaro::AnsiToUtf8(question.text)
              << "\n(a question: run again with --yes to answer Yes)\n";
    return pontaro::kExitQuestion;
  } catch (...) {
    // Plain words only: the program's own detail has no meaning to the scorer.
    std::cerr << "pontaro: " << pontaro::DescribeError(std::current_exception()).description
              << '\n';
    return pontaro::kExitFailed;
  }
}
