/*
 * Turns one Enter in the score-entry box into a change of the event. ApplyScoreEntry reads the
 * trimmed, upper-cased text as a command, an assigned percentage, a number or a compact contract,
 * and checks it. StoreResult then writes the score into the boards record and the contract into
 * the contracts record. UpdateBoard rescores the board and recounts ScoresEntered, and the event
 * is backed up after each change. LastEntry is the repeat memory shared with the caller, and the
 * Auto Next Board step runs last, only for an Enter that nothing refused.
 */
#include "scoring/score_entry.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "scoring/bridge_score.h"
#include "scoring/contract_codes.h"
#include "scoring/contract_entry.h"
#include "scoring/illegal_score.h"
#include "scoring/score_entry_text.h"

namespace pontaro {
namespace {

// Scores from 8001 to 8000 + kMaxWeightedScores mark weighted (split) scores; IsWeighted and
// StoreResult both test this range.
constexpr int kFirstWeighted = 8001;
constexpr int kLastWeighted = 8000 + kMaxWeightedScores;

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

bool IsWeighted(const std::string& score_text) {
  const std::optional<int> score = ToInt(score_text);
  return score && *score >= kFirstWeighted && *score <= kLastWeighted;
}

// Two digits, "/", two digits: the NS and EW percentages of an assigned score.
std::optional<int> AssignedPercentages(const std::string& t) {
  const auto digit = [&t](std::size_t i) {
    return std::isdigit(static_cast<unsigned char>(t[i])) != 0;
  };
  if (t.size() != 5 || t[2] != '/' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) {
    return std::nullopt;
  }
  // "60/40" gives 10000 + 6000 + 40 = 16040, at or above 10000 where ScoreCells shows the two
  // percentages.
  const int ns = (t[0] - '0') * 10 + (t[1] - '0');
  const int ew = (t[3] - '0') * 10 + (t[4] - '0');
  return 10000 + 100 * ns + ew;
}

// A whole number of any length, saturated so an absurd entry is simply too large.
std::optional<long> ScoreValue(const std::string& text) {
  if (!IsWholeNumber(text)) return std::nullopt;
  long value = 0;
  const bool negative = text[0] == '-';
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    // Signs are skipped as non-digits and applied at the end; the cap keeps "123456789" at
    // 1000000, so no entry can overflow.
    value = std::min<long>(value * 10 + (c - '0'), 1000000);
  }
  return negative ? -value : value;
}

int FirstBoard(const EventRecord& section) {
  return std::max<int>(1, section.LowBoard);
}
int LastBoard(const EventRecord& section) {
  // LastBoard is never below FirstBoard nor above kMaxBoards, and LinesOf stays within
  // 0..kMaxLinesPerBoard, so loops over the records stay in range.
  return std::clamp<int>(section.HighBoard, FirstBoard(section), kMaxBoards);
}
int LinesOf(const EventRecord& section, int board) {
  return std::clamp<int>(section.ResultsPerBoard(board), 0, kMaxLinesPerBoard);
}

int NextBoard(const EventRecord& section, int board) {
  // Wraps both ways: after the last board comes the first, and before the first comes the last.
  return board >= LastBoard(section) ? FirstBoard(section) : board + 1;
}
int PreviousBoard(const EventRecord& section, int board) {
  return board <= FirstBoard(section) ? LastBoard(section) : board - 1;
}

void StoreResult(EventStore& store, const ScorePosition& at, int score, const LastEntry& entry) {
  store.Boards(at.section).Result(at.board, at.line).Score = static_cast<int16_t>(score);
  ContractLine& contract = store.Contracts(at.section).Contract(at.board, at.line);
  contract.ContractCode = EncodeContract(entry.contract);
  contract.Declarer = entry.declarer.empty() ? ' ' : entry.declarer[0];
  contract.LeadCode = EncodeLead(entry.lead);
  contract.ResultCode = EncodeResult(entry.result);
  // A plain score drops any weighted score kept for the line, so replacing a weighted entry leaves
  // no split record behind.
  if (score < kFirstWeighted || score > kLastWeighted) {
    SplitScoreDelete(store.Events(at.section), at.board, at.line);
  }
}

// Auto Next Board: the next board of the section still lacking results.
void StepToUnscoredBoard(Program& program, const ScorePosition& at, bool prompt,
                         ScoreEntryOutcome& out) {
  const EventRecord& section = program.store.Events(at.section);
  const BoardsRecord& results = program.store.Boards(at.section);
  int board = at.board;
  int steps = 0;
  // Walks forward from the current board, wrapping, to the first board lacking a result; when the
  // current board already lacks one, steps stays 0 and nothing moves.
  while (MissingScores(section, results, board) == 0) {
    // More steps than LastBoard means the walk went all the way round without finding a missing
    // result.
    if (steps > LastBoard(section)) {
      out.notice = "All boards in section " + section.SectionName + " scored";
      return;
    }
    board = NextBoard(section, board);
    ++steps;
  }
  if (steps == 0) return;
  if (prompt && program.dialogs.Ask("Move to next unscored board?", false) != Answer::Yes) return;
  out.select_board = board;
}

}  // namespace

int MissingScores(const EventRecord& section, const BoardsRecord& results, int board) {
  const int lines = LinesOf(section, board);
  int entered = 0;
  // Lines count from 1, and a line counts as entered when its Score is anything but
  // kScoreNotEntered.
  for (int k = 1; k <= lines; ++k) {
    if (results.Result(board, k).Score != kScoreNotEntered) ++entered;
  }
  return lines - entered;
}

BoardScores UpdateBoard(EventStore& store, const ScoringScope& scope, int section, int board) {
  // The scope-wide recount and rescoring of this board come first, then every board of the section
  // is recounted from its own results.
  RecountScoresEntered(store, scope.sections, board);
  BoardScores scores = SetBoardImps(store, scope, board);
  EventRecord& record = store.Events(section);
  const BoardsRecord& results = store.Boards(section);
  for (int b = FirstBoard(record); b <= LastBoard(record); ++b) {
    record.ScoresEntered(b) =
        static_cast<int16_t>(LinesOf(record, b) - MissingScores(record, results, b));
  }
  return scores;
}

BoardScores ClearBoardScores(EventStore& store, const ScoringScope& scope, int section, int board) {
  const int lines = LinesOf(store.Events(section), board);
  for (int k = 1; k <= lines; ++k) {
    // The weighted score goes first, then the line is emptied to kScoreNotEntered with blank
    // contract codes.
    SplitScoreDelete(store.Events(section), board, k);
    store.Boards(section).Result(board, k).Score = kScoreNotEntered;
    ContractLine& contract = store.Contracts(section).Contract(board, k);
    contract.ContractCode = 0;
    contract.LeadCode = 0;
    contract.ResultCode = 0;
    contract.Declarer = ' ';
  }
  BoardScores scores = UpdateBoard(store, scope, section, board);
  store.BackupEvent(scope.event);
  return scores;
}

ScoreEntryOutcome ApplyScoreEntry(Program& program, const ScoringScope& scope,
                                  const ScorePosition& at, const std::string& box_text,
                                  const ScoreEntryOptions& options, LastEntry& last,
                                  const WeightedRows& weighted_box) {
  EventStore& store = program.store;
  EventRecord& section = store.Events(at.section);
  ScoreEntryOutcome out;
  const std::string t = ToUpper(Trim(box_text));

  if (!t.empty()) {
    if (t == "A") {
      if (program.dialogs.Ask("Pls confirm Arrowswitch", true) == Answer::Yes) {
        ResultLine& line = store.Boards(at.section).Result(at.board, at.line);
        std::swap(line.NSTeam, line.EWTeam);
        out.teams_swapped = true;
        out.board_scores = UpdateBoard(store, scope, at.section, at.board);
        store.BackupEvent(scope.event);
      }
      // A, S, N and P all return here, before the Auto Next Board step, whatever the answer to the
      // question.
      return out;
    }
    if (t == "S") {
      SplitScoreShowResult shown = SplitScoreShow(section, at.board, at.line);
      if (shown.message.empty()) {
        out.weighted_rows = shown.rows;
      } else {
        out.message = shown.message;
      }
      return out;
    }
    if (t == "N" || t == "P") {
      out.select_board = t == "N" ? NextBoard(section, at.board) : PreviousBoard(section, at.board);
      return out;
    }

    // The entry to store: its score text and contract, and whether it is checked.
    LastEntry entry;
    bool typed_number = false;
    // R after a weighted score repeats it through the weighted box, because its split record is
    // held there and not in the result line.
    if (t == "W" || (t == "R" && IsWeighted(last.score))) {
      SplitScoreSetResult set = SplitScoreSet(section, at.board, at.line, weighted_box);
      out.message = set.message;
      entry.score = set.score_text;
    } else if (t == "D") {
      // D stores the score text "1" without the numeric checks.
      entry.score = "1";
    } else if (t == "R" && last.score != "-1") {
      entry = last;
    } else if (const std::optional<int> assigned = AssignedPercentages(t)) {
      entry.score = std::to_string(*assigned);
    } else if (IsWholeNumber(t)) {
      entry.score = t;
      entry.checked = true;
      typed_number = true;
    } else {
      const std::string compact = WithoutBlanks(t);
      int score = kScoreNotEntered;
      // A compact contract has more than two characters and starts with a digit; CalculateScore
      // gives its score on this board.
      if (compact.size() > 2 && std::isdigit(static_cast<unsigned char>(compact[0]))) {
        const DecodedContract decoded = DecodeContract(compact, options.us_style);
        score = CalculateScore(at.board, decoded.contract, decoded.declarer, decoded.result).score;
        entry = {std::to_string(score), decoded.contract, decoded.declarer,
                 decoded.lead,          decoded.result,   true};
      }
      if (score == kScoreNotEntered) out.message = t + " has invalid contract details";
    }

    long score = 0;
    if (out.message.empty() && entry.checked) {
      const std::optional<long> value = ScoreValue(entry.score);
      if (!value) {
        out.message = "Non-Numeric score";
      } else {
        // last takes the entry before the legality check, so an illegal score can still be
        // repeated afterwards.
        last = entry;
        // Only a typed number is scaled: with omit_last_zero, 42 becomes 420, while a repeat or a
        // contract is used as it stands.
        score = typed_number && options.omit_last_zero ? *value * 10 : *value;
        out.reason = IllegalScoreReason(score, at.board, options.omit_vul_check);
        if (!out.reason.empty()) out.message = "Illegal Score";
      }
    } else if (out.message.empty()) {
      // Unchecked entries (weighted, D, assigned) skip the legality check; text that is not a
      // number becomes kScoreNotEntered.
      score = ScoreValue(entry.score).value_or(kScoreNotEntered);
    }

    if (out.message.empty()) {
      StoreResult(store, at, static_cast<int>(score), entry);
      // last keeps the stored number, so after 42 was stored as 420 an R repeats 420 and not 4200.
      entry.score = std::to_string(score);
      last = entry;
      out.stored = true;
      out.repeated = t == "R";
      out.score = static_cast<int>(score);
      out.board_scores = UpdateBoard(store, scope, at.section, at.board);
      store.BackupEvent(scope.event);
    }
  }

  // A refused entry stays on its board: the step follows only an accepted Enter.
  if (options.auto_next_board && out.message.empty()) {
    // An empty box also arrives here with no message, so Enter on an empty line runs the step.
    StepToUnscoredBoard(program, at, options.prompt, out);
  }
  // Any message, a refusal or S with nothing to show, keeps the scorer on the same row.
  out.next_row = out.message.empty();
  return out;
}

}  // namespace pontaro
