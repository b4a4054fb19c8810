// The one-line account of an Enter that the score-entry screen keeps in view, so the
// scorer can check the last key without a box to dismiss.
#include <string>

#include "scoring/score_entry.h"

namespace pontaro {

std::string ScoreEntryStatus(const ScoreEntryOutcome& outcome, int line) {
  const std::string on_line = " on line " + std::to_string(line);
  if (!outcome.message.empty()) {
    return outcome.reason.empty() ? outcome.message : outcome.message + ": " + outcome.reason;
  }
  if (outcome.teams_swapped) return "Teams switched" + on_line;
  if (!outcome.stored) return {};
  const std::string score = std::to_string(outcome.score);
  if (outcome.repeated) return "Repeated: " + score;
  if (outcome.score == kScoreNotEntered) return "Deleted the result" + on_line;
  return "Stored " + score + on_line;
}

}  // namespace pontaro
