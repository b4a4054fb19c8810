/*
 * Computes the TAV rank and match awards for one ranking of an event from its trimmed scale code,
 * into a RankAwards. It returns nullopt, with a message, when the code is unknown or an SP or TA
 * curve cannot be built. ScaleFactor gives the code's base factor, and FactorFor moves it along a
 * larger or smaller ladder for long events and for short or long finals. Plain, qualifying and
 * special-final codes get a local ladder from Ladder and FillLadder. The county grand prix,
 * inter-county, northern league, SP and TA codes each have their own builder, and SP and TA also
 * take the match and local awards the event sets for itself.
 */
#include "masterpoints/tav_rules.h"

#include <array>
#include <cmath>

#include "base/text.h"
#include "scoring/rounding.h"

namespace pontaro {
namespace {

// An exact, case-sensitive match against each code.
bool OneOf(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes) {
    if (code == c) return true;
  }
  return false;
}

// 0 for the A scale of a family up to 4 for its E scale.
int ScaleStep(const std::string& code) {
  // Takes the first letter from A to E anywhere in the code, so "QC" and "CF" both give 2; a code
  // with no such letter gives 0.
  for (char letter : code) {
    if (letter >= 'A' && letter <= 'E') return letter - 'A';
  }
  return 0;
}

// A..E and FA..FE with 72 boards or more, QA..QE in a final: bigger (or smaller) events
// earn on their own ladder.
float FactorFor(const std::string& code, float f, const EventRecord& event, int boards) {
  // "C" with 72 boards steps from 2 to kLarge[2] = 3, and "QA" in a final of 12 boards drops from
  // 1 to 0.75. The special finals AF..EF keep their factor.
  static constexpr std::array<float, 5> kLarge{1.5f, 2, 3, 4, 6};
  static constexpr std::array<float, 5> kShort{0.75f, 1, 1.5f, 2, 3};
  const auto step = static_cast<std::size_t>(ScaleStep(code));
  const bool plain = OneOf(code, {"A", "B", "C", "D", "E", "FA", "FB", "FC", "FD", "FE"});
  if (plain && boards >= 72) return kLarge[step];
  // Event types 2 to 4 are the A, B and C finals of the event type list.
  const bool final = event.MPEventType >= 2 && event.MPEventType <= 4;
  if (OneOf(code, {"QA", "QB", "QC", "QD", "QE"}) && final) {
    if (boards >= 36) return kLarge[step];
    if (boards <= 17) return kShort[step];
  }
  return f;
}

// No strat (0) is row 0 and level A is row 1, so the step tables carry an unstratified row before
// A.
int StratRow(char strat) {
  return strat == 0 ? 0 : strat - 'A' + 1;
}

// Match length as the match awards count it.
float MatchBoards(int boards_per_match) {
  // Matches over 35 boards count as 27, matches of 18 to 35 count as 18, and shorter matches count
  // as played.
  if (boards_per_match > 35) return 27;
  if (boards_per_match >= 18) return 18;
  return static_cast<float>(boards_per_match);
}

// places and step set the ladder; w is the cap before the factor, and t is the board count above
// which the cap grows.
struct LocalLadder {
  int places = 0;
  float step = 0;
  float w = 0;
  float t = 0;
};

void FillLadder(RankAwards& awards, LocalLadder ladder, float f, int boards, char strat,
                const TieGroups& ties) {
  // The cap grows with the square root of the boards over t: w 300, t 60 and 240 boards give 300 ×
  // 2 = 600 before rounding.
  if (static_cast<float>(boards) > ladder.t) {
    ladder.w = RoundUpTo(ladder.w * std::sqrt(static_cast<float>(boards) / ladder.t), 1);
  }
  const float cap = RoundUpTo(ladder.w * f, 1);
  float top = static_cast<float>(ladder.places) * ladder.step;
  // A ladder whose top passes the cap is flattened: the top becomes the cap, and the step is
  // spread again so the last place still gets one step.
  if (top > cap) {
    top = cap;
    ladder.step = cap / static_cast<float>(ladder.places);
  }
  for (int j = 1; j <= ladder.places; ++j) {
    awards.local.Set(j, RoundUpTo(top - static_cast<float>(j - 1) * ladder.step, 1));
  }
  // Only an unstratified ranking has a floor, 6 times the factor, and that floor is also kept on
  // the awards.
  const float minimum = strat == 0 ? 6 * f : 0;
  AdjustForTies(awards.local, ladder.places, minimum, 1, ties);
  awards.local_minimum = minimum;
}

LocalLadder Ladder(const std::string& code, const EventRecord& event, const ScaleSize& size,
                   float f, char strat) {
  static constexpr std::array<float, 5> kPlainStep{10, 9, 7, 5, 3};
  static constexpr std::array<float, 5> kQualiStep{18, 15, 12, 9, 6};
  const auto row = static_cast<std::size_t>(StratRow(strat));
  const int tables = size.tables;
  // Event type 1 is a second or subsequent qualifier, which gets the smaller cap.
  const bool second = event.MPEventType == 1;
  LocalLadder ladder;
  if (OneOf(code, {"QA", "QB", "QC", "QD", "QE"})) {
    ladder.places = (tables + 3) / 4;
    ladder.step = kQualiStep[row] * f;
    // When a quarter of the tables exceeds a known team count, places drop to the team count and
    // the step grows so the top stays the same: 20 tables and 4 teams turn 5 places into 4, with
    // the step times 5/4.
    if (static_cast<float>(tables) / 4 > static_cast<float>(event.Teams) && event.Teams > 0) {
      ladder.step = static_cast<float>(ladder.places) * ladder.step / event.Teams;
      ladder.places = event.Teams;
    }
    // Qualifiers of 72 boards or more get half as much again per place.
    if (size.boards >= 72) ladder.step *= 1.5f;
    ladder.w = second ? 180 : 300;
    ladder.t = second ? 40 : 65;
  } else if (OneOf(code, {"AF", "BF", "CF", "DF", "EF"})) {
    ladder.places = (tables + 7) / 8;
    ladder.step = 40 * f;
    ladder.w = second ? 180 : 300;
    ladder.t = second ? 36 : 60;
  } else {
    // Shorter events spread over fewer places, rounded up: a quarter of the tables up to 17
    // boards, a third up to 35, and half beyond.
    ladder.step = kPlainStep[row] * f;
    if (size.boards <= 17) {
      ladder.places = (tables + 3) / 4;
      ladder.w = 75;
      ladder.t = 30;
    } else if (size.boards <= 35) {
      ladder.places = (tables + 2) / 3;
      ladder.w = 100;
      ladder.t = 30;
    } else {
      ladder.places = (tables + 1) / 2;
      ladder.w = second ? 180 : 300;
      ladder.t = second ? 36 : 60;
    }
  }
  return ladder;
}

void SetMatchLocal(RankAwards& awards, const std::string& code, const EventRecord& event,
                   const ScaleSize& size, float f) {
  const bool quali = OneOf(code, {"QA", "QB", "QC", "QD", "QE"});
  // Qualifying scales under 36 boards set no match awards.
  if (quali && size.boards < 36) return;
  // 24 boards per match count as 18, so factor 1 gives 27 before rounding up. Other scales then
  // multiply by the win-award choice, with an index above 4 counting as 1.
  float won = RoundUpTo(MatchBoards(size.boards_per_match) * f * 1.5f, 1);
  if (!quali) {
    static constexpr std::array<float, 5> kIncrease{1, 1.5f, 2, 3, 4};
    const std::size_t index = event.MPWinAwardIndex <= 4 ? event.MPWinAwardIndex : 0;
    won = RoundAway(won * kIncrease[index], 0);
  }
  awards.local_per_win = static_cast<int>(won);
  // A draw earns half a win, rounded up, so 27 gives 14.
  awards.local_per_draw = (awards.local_per_win + 1) / 2;
}

void CountyGrandPrix(RankAwards& awards, const EventRecord& event, const ScaleSize& size,
                     const TieGroups& ties) {
  const float tables = static_cast<float>(size.tables);
  // The top is a twenty-fourth of the tables plus a half, passed to RoundUpTo with a step of 0.5;
  // 48 tables give 2.5.
  const float top = RoundUpTo(tables / 24 + 0.5f, 0.5f);
  auto final_curve = [&](float share, float first) {
    const int places = static_cast<int>(RoundUpTo(share * tables, 1));
    SetAwardsTAs(awards.green, places, first, 0.25f);
    AdjustForTies(awards.green, places, awards.green.At(places), 0.01f, ties);
  };
  // Type 2, the A final, rewards half the field from the full top; type 3, the B final, rewards a
  // third of it from half the top; type 4, the C final, rewards only the winner. Other types earn
  // green per match: the boards per match over 29.
  switch (event.MPEventType) {
    case 2:
      final_curve(0.5f, top);
      break;
    case 3:
      final_curve(0.33f, top / 2);
      break;
    case 4:
      awards.green.Set(1, 0.25f);
      break;
    default:
      awards.green_per_win = RoundUpTo(static_cast<float>(size.boards_per_match) / 29, 0.01f);
      awards.green_per_draw = RoundUpTo(awards.green_per_win / 2, 0.01f);
  }
}

void InterCounty(RankAwards& awards, const std::string& code, const ScaleSize& size) {
  // The division is the code's digit, so "I2" gives 2.
  const int division = code[1] - '0';
  const int bpm = size.boards_per_match;
  float g = 0;
  // g is a quarter per division number when matches reach 24 boards, or reach 16 boards in
  // divisions 1 and 2. Division 1 still gets a quarter from 8 boards, and anything else gets
  // nothing.
  if (bpm >= 24 || (division <= 2 && bpm >= 16)) {
    g = 0.25f * static_cast<float>(division);
  } else if (division == 1 && bpm >= 8) {
    g = 0.25f;
  }
  awards.green_per_win = g;
  // Over 15 tables the top three get 3g, 2g and g; with 11 to 15 tables the top two are rewarded,
  // with 6 to 10 the winner only, and with fewer none.
  if (size.tables > 15) {
    for (int place = 1; place <= 3; ++place)
      awards.green.Set(place, static_cast<float>(4 - place) * g);
  } else if (size.tables >= 11) {
    awards.green.Set(1, 2 * g);
    awards.green.Set(2, g);
  } else if (size.tables >= 6) {
    awards.green.Set(1, g);
  }
}

// The second letter picks the division, with "NA" first; the runner-up gets half the winner's
// green, and a draw gets half a win's local award.
void NorthernLeague(RankAwards& awards, const std::string& code) {
  static constexpr std::array<float, 4> kWinner{2, 1.5f, 1, 0.5f};
  static constexpr std::array<int, 4> kWon{48, 36, 24, 18};
  const auto division = static_cast<std::size_t>(code[1] - 'A');
  awards.green.Set(1, kWinner[division]);
  awards.green.Set(2, kWinner[division] / 2);
  awards.local_per_win = kWon[division];
  awards.local_per_draw = kWon[division] / 2;
}

// The local curve and match awards the event sets for itself.
bool OwnAwards(UserDialogs& dialogs, RankAwards& awards, const EventRecord& event,
               const ScaleSize& size, const TieGroups& ties) {
  // Match awards are always copied from the event. The local curve is built only when the event
  // sets a number of awards, and its result is what this returns.
  awards.green_per_win = event.MatchWonGreenAward;
  awards.green_per_draw = event.MatchDrawnGreenAward;
  awards.local_per_win = event.MatchWonLocalAward;
  awards.local_per_draw = event.MatchDrawnLocalAward;
  if (event.NumberOfAwards <= 0) return true;
  return SetAwardsLocal(dialogs, awards.local, size.tables, event.TopLocalAward,
                        event.LowestLocalAward, event.NumberOfAwards, ties);
}

bool GrandPrixScale(UserDialogs& dialogs, RankAwards& awards, const EventRecord& event,
                    const ScaleSize& size, char strat, const TieGroups& ties) {
  // Strat 0 or A reads row 0, B reads row 1, and so on; the missing-awards warning shows only for
  // level A, so unset lower levels pass quietly.
  const auto level = static_cast<std::size_t>(strat <= 'A' ? 0 : strat - 'A');
  const int percent = event.StratPercentOfField[level];
  if (percent < 1) {
    if (level == 0) dialogs.Message("Warning: No GP Rank Awards set for TAV scale");
  } else {
    // Places are the percent of the tables, rounded up: 30 tables at 20% give 6.
    const int places = static_cast<int>(
        RoundUpTo(static_cast<float>(size.tables) * static_cast<float>(percent) / 100, 1));
    SetAwardsTAs(awards.green, places, event.StratTopAward[level], event.StratLowestAward[level]);
    if (places >= 1) AdjustForTies(awards.green, places, awards.green.At(places), 0.01f, ties);
  }
  // The event's own match and local awards are added whether or not rank awards were set.
  return OwnAwards(dialogs, awards, event, size, ties);
}

}  // namespace

// Unknown codes give nullopt. The special codes give 0, because their builders do not use the
// factor.
std::optional<float> ScaleFactor(const std::string& code) {
  if (OneOf(code, {"A", "FA", "QA", "AF"})) return 1.0f;
  if (OneOf(code, {"B", "FB", "QB", "BF"})) return 1.5f;
  if (OneOf(code, {"C", "FC", "QC", "CF", "I1", "I2", "I3", "NA", "NB", "NC", "ND"})) return 2.0f;
  if (OneOf(code, {"D", "FD", "QD", "DF", "PH"})) return 3.0f;
  if (OneOf(code, {"E", "FE", "QE", "EF"})) return 4.0f;
  if (OneOf(code, {"G", "CG", "CN", "SP", "TA"})) return 0.0f;
  return std::nullopt;
}

std::optional<RankAwards> SetMPsTAV(UserDialogs& dialogs, const EventRecord& event,
                                    const ScaleSize& size, char strat, const TieGroups& ties) {
  // Trimmed so that a one-letter code stored padded to two characters still matches.
  const std::string code = Trim(event.MPScale);
  const std::optional<float> factor = ScaleFactor(code);
  if (!factor) {
    dialogs.Message("Warning - No Masterpoint Scale specified");
    return std::nullopt;
  }
  const float f = FactorFor(code, *factor, event, size.boards);
  RankAwards awards;
  // CN and G carry no awards, so the result is empty rather than nullopt.
  if (OneOf(code, {"CN", "G"})) return awards;
  if (code == "CG") {
    CountyGrandPrix(awards, event, size, ties);
  } else if (code[0] == 'I') {
    InterCounty(awards, code, size);
  } else if (code[0] == 'N') {
    NorthernLeague(awards, code);
  } else if (code == "SP") {
    // With round-up-quarter on, SetAwardsSP is passed a step of 0.25, and otherwise 0.001.
    const float step = event.RoundUpQuarter != kFalse ? 0.25f : 0.001f;
    if (!SetAwardsSP(dialogs, event.PlaceAwards, awards.green, size.tables, step, ties) ||
        !OwnAwards(dialogs, awards, event, size, ties)) {
      return std::nullopt;
    }
  } else if (code == "TA") {
    if (!GrandPrixScale(dialogs, awards, event, size, strat, ties)) return std::nullopt;
  } else {
    FillLadder(awards, Ladder(code, event, size, f, strat), f, size.boards, strat, ties);
    // Only two-letter codes that start with Q or end with F add match awards, which means QA..QE
    // and AF..EF; the plain one-letter scales and FA..FE get the ladder alone.
    if (code.size() == 2 && (code[0] == 'Q' || code[1] == 'F')) {
      SetMatchLocal(awards, code, event, size, f);
    }
  }
  return awards;
}

}  // namespace pontaro
