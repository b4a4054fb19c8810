// Why a score is refused: the limit, a number no contract scores, or the
// vulnerability the board would need.
#include "scoring/illegal_score.h"

#include <gtest/gtest.h>

namespace pontaro {
namespace {

TEST(IllegalScore, SaysWhatTheScoreWouldNeed) {
  // Board 1 is Love All, board 2 NS Game, board 3 EW Game.
  const struct {
    long score;
    int board;
    bool any_vul;
    std::string reason;
  } cases[] = {
      {420, 1, false, ""},
      {-620, 3, false, ""},
      {620, 1, false, "620 needs NS vulnerable"},
      {-620, 1, false, "-620 needs EW vulnerable"},
      {-620, 2, false, "-620 needs EW vulnerable"},
      {420, 2, false, "420 needs NS not vulnerable"},
      {620, 1, true, ""},
      {625, 1, false, "625 is not a bridge score"},
      {625, 1, true, "625 is not a bridge score"},
      {7610, 1, true, "7610 is over 7600"},
      {-7610, 4, false, "-7610 is over 7600"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IllegalScoreReason(c.score, c.board, c.any_vul), c.reason)
        << c.score << " on board " << c.board;
  }
}

}  // namespace
}  // namespace pontaro
