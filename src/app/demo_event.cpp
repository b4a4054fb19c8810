/*
 * Builds a complete demonstration teams event. It creates an event, fills in the details, picks a
 * movement, enters eight named teams of four players, and scores every board from a fixed list of
 * contracts. The steps run in order, and the first one that fails ends the build with no event
 * number returned.
 */
#include "app/demo_event.h"

#include <array>
#include <string>

#include "base/current_event.h"
#include "base/scoring_methods.h"
#include "events/event_create.h"
#include "names/name_lookup.h"
#include "names/names_grid.h"
#include "scoring/score_entry.h"
#include "setup/details_form.h"
#include "setup/movement.h"

namespace pontaro {
namespace {

constexpr int kTeams = 8;
constexpr int kBoards = 32;

constexpr std::array<const char*, kTeams> kTeamNames = {"Aces",   "Bells",   "Crowns",   "Dragons",
                                                        "Eagles", "Falcons", "Griffins", "Harps"};
// There are four players per team, in team order: team t takes entries 4(t-1) to 4(t-1)+3, so team
// 1 is Ann Archer, Bob Archer, Cath Ball and Dan Ball.
constexpr std::array<const char*, 4 * kTeams> kPlayers = {
    "Ann Archer", "Bob Archer", "Cath Ball",  "Dan Ball",   "Eve Carter",  "Fred Carter",
    "Gail Dunn",  "Hugh Dunn",  "Iris Ellis", "Jack Ellis", "Kate Ford",   "Liam Ford",
    "Mary Grant", "Nick Grant", "Olive Hart", "Paul Hart",  "Rose Irving", "Sam Irving",
    "Tina Jones", "Vic Jones",  "Wendy King", "Alan King",  "Beth Lane",   "Carl Lane",
    "Dora Moss",  "Ed Moss",    "Fay Nolan",  "Gus Nolan",  "Hope Owen",   "Ian Owen",
    "Jill Price", "Ken Price"};

// The contract each board is played in: level, strain and declarer.
constexpr std::array<const char*, 16> kContracts = {"4SN", "3NTS", "2HE",  "4HW",  "1NTN", "3DS",
                                                    "5CE", "6SN",  "2SW",  "3NTE", "4HS",  "2DN",
                                                    "3CW", "4SE",  "1NTW", "6NTS"};

// A compact entry: most tables make the contract exactly, a few make an overtrick or go
// one down, so the matches are close but not level.
std::string DemoEntry(int board, int line) {
  // Boards 17 to 32 repeat the 16 contracts. For example, board 17 gives (17-1)%16 = 0 and so
  // plays 4SN again.
  const std::string contract = kContracts[static_cast<std::size_t>((board - 1) % 16)];
  // The declarer is always the last character, so the result is placed between the strain and the
  // declarer.
  const std::size_t declarer_at = contract.size() - 1;
  std::string result = "=";
  if ((board * 5 + line * 3) % 7 == 0) result = "+1";
  if ((board + line * 2) % 9 == 0) result = "-1";
  return contract.substr(0, declarer_at) + result + contract.substr(declarer_at);
}

bool SetDetails(Program& program, int n) {
  DetailsForm form = LoadDetails(program, n);
  const LocalDateTime today = program.clock.Now();
  form.club_name = "Demo Bridge Club";
  form.event_name = "Club Teams";
  form.day = today.day;
  form.month = today.month;
  form.year = today.year;
  form.session = 1;
  form.director = "Pat Director";
  form.scorer = "Sam Scorer";
  // IMPs, converted to VPs on the continuous WBF scale.
  form.method = static_cast<int>(ScoringMethod::Imps);
  form.vp_scale = static_cast<int>(VPScale::WBFContinuous);
  form.convert_vps = true;
  return ApplyDetails(program, n, form);
}

bool SetMovement(Program& program, int n) {
  const std::vector<MovementRow> rows =
      ListMovements(program.paths, program.settings, kTeams, ListOption::Standard);
  // With no standard movement listed for eight teams, no demo can be built.
  if (rows.empty()) return false;
  MovementChoices choices;
  choices.teams = kTeams;
  ItemClick(choices, rows.front(), 1);
  choices.boards = kBoards;
  return MovementOk(program, n, choices, rows) == MovementOutcome::Saved;
}

void SetNames(Program& program, int n) {
  NameLookup lookup(program);
  NamesGrid grid = FillNamesGrid(lookup, program.store.Events(n));
  for (int team = 1; team <= kTeams; ++team) {
    grid.Team(team).name = kTeamNames[static_cast<std::size_t>(team - 1)];
    for (int player = 1; player <= 4; ++player) {
      EnterPlayer(lookup, grid, team, player,
                  kPlayers[static_cast<std::size_t>((team - 1) * 4 + player - 1)]);
    }
  }
  StoreSectionNames(program, lookup, grid, n);
  program.store.BackupEvent(n);
}

bool EnterResults(Program& program, int n) {
  const ScoreEntryOptions options;
  const ScoringScope scope = ScopeOf(program.store, n);
  for (int board = 1; board <= kBoards; ++board) {
    // LastEntry is fresh for each board, so nothing carries over from one board's entries to the
    // next board.
    LastEntry last;
    // The line count is read from the event for each board, as the chosen movement laid it out.
    const int lines = program.store.Events(n).ResultsPerBoard(board);
    for (int line = 1; line <= lines; ++line) {
      const ScoreEntryOutcome outcome =
          ApplyScoreEntry(program, scope, {n, board, line}, DemoEntry(board, line), options, last);
      // The first refused entry shows its message and stops all the boards after it.
      if (!outcome.stored) {
        program.dialogs.Message(outcome.message);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::optional<int> CreateDemoEvent(Program& program) {
  const std::optional<int> n = CreateEvent(program);
  if (!n) return std::nullopt;
  // Short-circuit evaluation means the movement is set only after the details have been applied.
  if (!SetDetails(program, *n) || !SetMovement(program, *n)) return std::nullopt;
  LoadNewEvent(program, *n);
  SetNames(program, *n);
  if (!EnterResults(program, *n)) return std::nullopt;
  return n;
}

}  // namespace pontaro
