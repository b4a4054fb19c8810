/*
 * Checks DrawSwissRound from several sides. A table of cases checks the pairings and explanation
 * lines for rematch swaps, byes and a withdrawn team, and another test checks that home and away
 * alternate. Random events are played round by round: every team still in must play exactly once,
 * the reported rematch count must match the meetings, and byes must stay within one of each other.
 * In small fields the draw's rematches and cost must also equal the best found by trying every
 * pairing. The last test checks the Ordinal text.
 */
#include "swiss/swiss_draw.h"

#include <gtest/gtest.h>

#include <random>

namespace pontaro {
namespace {

// Teams 1..n standing in their numbers' order.
std::vector<SwissTeam> Field(int n) {
  std::vector<SwissTeam> teams(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    teams[static_cast<std::size_t>(i)].number = i + 1;
    // Team 1 gets n VPs and team n gets 1, so the standings match the team numbers.
    teams[static_cast<std::size_t>(i)].vps = n - i;
  }
  return teams;
}

void Met(std::vector<SwissTeam>& teams, int a, int b, int round) {
  // Meetings are stored on both teams, keyed by the other team's number, with the round as the
  // value.
  teams[static_cast<std::size_t>(a - 1)].met[b] = round;
  teams[static_cast<std::size_t>(b - 1)].met[a] = round;
}

std::vector<std::string> Tables(const SwissDraw& draw) {
  std::vector<std::string> lines;
  for (const SwissMatch& m : draw.matches) {
    lines.push_back(std::to_string(m.table) + ": " + std::to_string(m.home) + " v " +
                    std::to_string(m.away));
  }
  // A zero bye means the field was even and no one sat out.
  if (draw.bye != 0) lines.push_back("bye: " + std::to_string(draw.bye));
  return lines;
}

TEST(SwissDraw, ExplainsEachMatchAgainstTheTopDownDraw) {
  struct Case {
    const char* name;
    int teams;
    std::vector<std::array<int, 3>> met;  // team, team, round
    std::vector<int> had_bye;
    int withdrawn = 0;
    std::vector<std::string> tables;
    std::vector<std::string> explanation;
  };
  const Case cases[] = {
      {"forced swap",
       6,
       {{3, 4, 2}},
       {},
       0,
       {"1: 1 v 2", "2: 3 v 5", "3: 4 v 6"},
       {"1st v 2nd", "3rd had met 4th in round 2: 3rd v 5th, 4th v 6th",
        "3rd had met 4th in round 2: 3rd v 5th, 4th v 6th",
        "cost of the draw 9, top-down draw without constraints 3"}},
      {"swap at the top moves the next match",
       6,
       {{1, 2, 1}},
       {},
       0,
       {"1: 1 v 3", "2: 2 v 4", "3: 5 v 6"},
       {"1st had met 2nd in round 1: 1st v 3rd, 2nd v 4th",
        "1st had met 2nd in round 1: 1st v 3rd, 2nd v 4th", "5th v 6th",
        "cost of the draw 9, top-down draw without constraints 3"}},
      {"bye to the lowest",
       5,
       {},
       {},
       0,
       {"1: 1 v 2", "2: 3 v 4", "bye: 5"},
       {"1st v 2nd", "3rd v 4th", "bye: lowest team without a bye",
        "cost of the draw 3, top-down draw without constraints 3"}},
      {"bye passes a team that had one",
       5,
       {},
       {5},
       0,
       {"1: 1 v 2", "2: 3 v 5", "bye: 4"},
       {"1st v 2nd", "3rd v 5th, as 4th has the bye", "bye: lowest team without a bye",
        "cost of the draw 9, top-down draw without constraints 3"}},
      {"bye moves up to avoid a rematch",
       3,
       {{1, 2, 1}, {1, 3, 2}},
       {},
       0,
       {"1: 2 v 3", "bye: 1"},
       {"1st had met 2nd in round 1: 1st has the bye, 2nd v 3rd",
        "bye: a lower team without a bye would have met a team again",
        "cost of the draw 10, top-down draw without constraints 2"}},
      {"withdrawn team",
       5,
       {},
       {},
       3,
       {"1: 1 v 2", "2: 4 v 5"},
       {"1st v 2nd", "3rd v 4th", "team 3 withdrew after round 2: not drawn",
        "cost of the draw 2, top-down draw without constraints 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SwissTeam> teams = Field(c.teams);
    for (const auto& m : c.met) Met(teams, m[0], m[1], m[2]);
    for (int t : c.had_bye) teams[static_cast<std::size_t>(t - 1)].byes = 1;
    // Round 2 matches the note "withdrew after round 2" expected in the case.
    if (c.withdrawn != 0) teams[static_cast<std::size_t>(c.withdrawn - 1)].withdrawn_after = 2;
    const SwissDraw draw = DrawSwissRound(teams);
    EXPECT_EQ(Tables(draw), c.tables);
    EXPECT_EQ(draw.Explanation(), c.explanation);
  }
}

TEST(SwissDraw, EachTeamAlternatesHomeAndAway) {
  std::vector<SwissTeam> teams = Field(4);
  teams[0].last_home = true;   // 1st was home: away now
  teams[1].last_home = false;  // 2nd was away
  teams[2].homes = 2;          // 3rd has been home more often than 4th
  teams[3].homes = 1;
  // Each table string lists home first. Team 2 is home because team 1 was home last time, and team
  // 4 is home because team 3 has been home more often.
  EXPECT_EQ(Tables(DrawSwissRound(teams)), (std::vector<std::string>{"1: 2 v 1", "2: 4 v 3"}));
}

// Every perfect pairing of the places (with a bye place when odd): the fewest rematches and,
// among those, the least cost, by trying them all.
struct Best {
  // Starts at a huge value, so the first complete pairing the search reaches always becomes the
  // best.
  int rematches = 1 << 30;
  long long cost = 0;
};

void Search(const std::vector<const SwissTeam*>& order, int fewest_byes, std::vector<bool>& used,
            int rematches, long long cost, Best& best) {
  const int n = static_cast<int>(order.size());
  // An odd field is rounded up to an even number of slots, and slot n then stands for the bye. For
  // example, 5 places use slots 0 to 5.
  const int slots = n + n % 2;
  // Takes the lowest free slot. Pairing it first means each set of pairs is reached only once, not
  // once per order.
  int a = 0;
  while (a < slots && used[static_cast<std::size_t>(a)]) ++a;
  if (a == slots) {
    // Rematches count first and cost only breaks ties, the same order the draw is checked against.
    if (rematches < best.rematches || (rematches == best.rematches && cost < best.cost)) {
      best = {rematches, cost};
    }
    return;
  }
  used[static_cast<std::size_t>(a)] = true;
  for (int b = a + 1; b < slots; ++b) {
    if (used[static_cast<std::size_t>(b)]) continue;
    // A pair's cost is the square of its place gap. Places 0 and 1 cost 1, and place 3 with the
    // bye slot 5 costs 4.
    const long long d = static_cast<long long>(b - a) * (b - a);
    int again = 0;
    if (b == n) {
      // Only a team with the fewest byes among the teams still in may take the bye slot.
      if (order[static_cast<std::size_t>(a)]->byes > fewest_byes) continue;
    } else {
      again =
          order[static_cast<std::size_t>(a)]->met.count(order[static_cast<std::size_t>(b)]->number)
              ? 1
              : 0;
    }
    // The used flags are shared by every level of the recursion. Each pair is marked before going
    // deeper and unmarked after, so the next b starts from the same state. With 11 teams this
    // visits 10395 complete pairings.
    used[static_cast<std::size_t>(b)] = true;
    Search(order, fewest_byes, used, rematches + again, cost + d, best);
    used[static_cast<std::size_t>(b)] = false;
  }
  used[static_cast<std::size_t>(a)] = false;
}

Best BruteForce(const std::vector<SwissTeam>& teams) {
  std::vector<const SwissTeam*> order;
  for (const SwissTeam& t : teams) {
    // Withdrawn teams take no slot at all.
    if (t.withdrawn_after == 0) order.push_back(&t);
  }
  // The sort is stable, so teams level on VPs keep their order in the vector, which is their team
  // number.
  std::stable_sort(order.begin(), order.end(),
                   [](const SwissTeam* a, const SwissTeam* b) { return a->vps > b->vps; });
  int fewest = 1 << 30;
  for (const SwissTeam* t : order) fewest = std::min(fewest, t->byes);
  // Holds one more slot than there are teams, so the bye slot n always has a flag even when n is
  // even and it goes unused.
  std::vector<bool> used(order.size() + 1, false);
  Best best;
  Search(order, fewest, used, 0, 0, best);
  return best;
}

// Plays a random event round by round, checking every draw.
void PlayRandomEvent(std::mt19937& random, int n, int rounds, bool brute_force) {
  std::vector<SwissTeam> teams = Field(n);
  // Everyone starts level, so round 1 is drawn from equal standings.
  for (SwissTeam& t : teams) t.vps = 0;
  for (int round = 1; round <= rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // About one round in eight after the first withdraws a random team, effective from the round
    // just played.
    if (round > 1 && random() % 8 == 0) {
      teams[random() % teams.size()].withdrawn_after = round - 1;
    }
    const SwissDraw draw = DrawSwissRound(teams);
    // Drawing again from the same teams must give the same tables, so the draw depends on nothing
    // but its input.
    ASSERT_EQ(Tables(DrawSwissRound(teams)), Tables(draw));

    std::map<int, int> plays;
    int rematches = 0;
    for (const SwissMatch& m : draw.matches) {
      ++plays[m.home];
      ++plays[m.away];
      rematches += teams[static_cast<std::size_t>(m.home - 1)].met.count(m.away) ? 1 : 0;
    }
    if (draw.bye != 0) ++plays[draw.bye];
    for (const SwissTeam& t : teams) {
      // A bye counts as taking part. Teams still in appear exactly once, and withdrawn teams never
      // appear.
      ASSERT_EQ(plays[t.number], t.withdrawn_after == 0 ? 1 : 0) << "team " << t.number;
    }
    ASSERT_EQ(draw.rematches, rematches);
    if (brute_force) {
      const Best best = BruteForce(teams);
      ASSERT_EQ(draw.rematches, best.rematches);
      // The exhaustive search only checks the totals and not the exact pairs, since several
      // pairings can tie.
      ASSERT_EQ(draw.cost, best.cost);
    }

    for (const SwissMatch& m : draw.matches) {
      // Home takes 0 to 20 VPs and away the rest, so every match shares 20.
      const int home_vps = static_cast<int>(random() % 21);
      SwissTeam& home = teams[static_cast<std::size_t>(m.home - 1)];
      SwissTeam& away = teams[static_cast<std::size_t>(m.away - 1)];
      home.vps += home_vps;
      away.vps += 20 - home_vps;
      Met(teams, m.home, m.away, round);
      ++home.homes;
      ++away.aways;
      home.last_home = true;
      away.last_home = false;
    }
    if (draw.bye != 0) {
      // The bye is worth 12 VPs, and the bye count it adds feeds the next round's bye choice.
      teams[static_cast<std::size_t>(draw.bye - 1)].vps += 12;
      ++teams[static_cast<std::size_t>(draw.bye - 1)].byes;
    }
    int fewest = 1 << 30;
    int most = 0;
    for (const SwissTeam& t : teams) {
      if (t.withdrawn_after != 0) continue;
      fewest = std::min(fewest, t.byes);
      most = std::max(most, t.byes);
    }
    // Only teams still in are compared, so a withdrawn team's byes do not count here.
    ASSERT_LE(most - fewest, 1) << "a second bye while a team has fewer";
  }
}

TEST(SwissDraw, SmallFieldsMatchTheBestPairingByBruteForce) {
  // A fixed seed makes every run play the same events. Fields have 4 to 11 teams and 3 to 12
  // rounds, small enough to search exhaustively.
  std::mt19937 random(20261214);
  for (int event = 0; event < 150; ++event) {
    const int n = 4 + static_cast<int>(random() % 8);
    const int rounds = 3 + static_cast<int>(random() % 10);
    SCOPED_TRACE("event " + std::to_string(event) + ": " + std::to_string(n) + " teams");
    PlayRandomEvent(random, n, rounds, true);
  }
}

TEST(SwissDraw, LargeFieldsPlayEveryTeamOnceARound) {
  std::mt19937 random(31);
  for (int event = 0; event < 30; ++event) {
    // Fields of 12 to 50 teams skip the exhaustive search, whose number of pairings grows too
    // fast, and keep only the per-round checks.
    const int n = 12 + static_cast<int>(random() % 39);
    const int rounds = 3 + static_cast<int>(random() % 10);
    SCOPED_TRACE("event " + std::to_string(event) + ": " + std::to_string(n) + " teams");
    PlayRandomEvent(random, n, rounds, false);
  }
}

TEST(SwissDraw, OrdinalsReadAsSpoken) {
  // 11, 12 and 13 take "th" even though they end in 1, 2 and 3, while 21 and 102 do not.
  const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},
                                               {4, "4th"},   {11, "11th"}, {12, "12th"},
                                               {13, "13th"}, {21, "21st"}, {102, "102nd"}};
  for (const auto& [place, text] : cases) EXPECT_EQ(Ordinal(place), text);
}

}  // namespace
}  // namespace pontaro
