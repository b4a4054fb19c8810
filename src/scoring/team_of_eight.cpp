/*
 * Scores one team-of-8 line from its four mirror results by four methods: IMP each section then
 * add, cross-IMPs, add then IMP, and aggregate. Each method gathers its parts in a Tally, which
 * counts only parts that scored, and all but Teamof8ImpAdd end in Finish, which adds the
 * assigned-result parts and rounds to whole points. Badness classifies the four results once per
 * call. When bad results leave gaps, OneBad and TwoBad build substitute differences from the good
 * ones, and ScoreTheSplit handles a line with exactly one weighted score.
 */
#include "scoring/team_of_eight.h"

#include <cmath>

#include "scoring/adjusted_scores.h"
#include "scoring/rounding.h"
#include "scoring/team_of_four.h"
#include "scoring/weighted_scores.h"
#include "scoring/whole_points.h"

namespace pontaro {
namespace {

// Points added up from the parts of a team-of-8 line; nothing added means no points.
struct Tally {
  // The sum starts at zero and scored stays false until a scored part arrives, which is how
  // callers tell "no points" from a zero result.
  LinePoints sum{0, 0};
  bool scored = false;

  void Add(const LinePoints& points) {
    // Unscored parts are skipped entirely, so they neither change the sum nor mark the tally
    // scored.
    if (!points.Scored()) return;
    sum.ns += points.ns;
    sum.ew += points.ew;
    scored = true;
  }
  // A single difference credited to North-South is mirrored onto East-West as its negative, e.g. 4
  // becomes {4, -4}.
  void AddToNS(float value) { Add({value, -value}); }
};

// Which of the four results cannot be compared, and how many are weighted scores.
struct Badness {
  // The bools add as 0 or 1. With own1 and swap2 bad, own is 1, swap is 1, all is 2 and
  // OneOwnOneSwap holds. splits counts IsSplit over the four results apart from the bad flags.
  explicit Badness(const MirrorResults& r)
      : own1(IsBad(r.own1)),
        swap1(IsBad(r.swap1)),
        own2(IsBad(r.own2)),
        swap2(IsBad(r.swap2)),
        own(own1 + own2),
        swap(swap1 + swap2),
        all(own + swap),
        splits(IsSplit(r.own1) + IsSplit(r.swap1) + IsSplit(r.own2) + IsSplit(r.swap2)) {}

  bool own1, swap1, own2, swap2;
  int own, swap, all, splits;

  // Two bad own results also make all == 2 but fail this test.
  bool OneOwnOneSwap() const { return own == 1 && swap == 1; }
};

bool AllReal(const MirrorResults& r) {
  return IsReal(r.own1) && IsReal(r.swap1) && IsReal(r.own2) && IsReal(r.swap2);
}

// Every assigned result at the given weight: own results as the line's own table,
// swap results as the other table.
template <class Adjust>
LinePoints AssignedParts(const MirrorResults& r, Adjust adjust) {
  // The assigned value goes in the line's own position for own results and in the other table's
  // position for swap results, with 100 in the remaining position. Results that are not assigned
  // add nothing.
  LinePoints parts{0, 0};
  const auto add = [&](const LinePoints& p) {
    parts.ns += p.ns;
    parts.ew += p.ew;
  };
  if (IsAssigned(r.own1)) add(adjust(r.own1, 100));
  if (IsAssigned(r.own2)) add(adjust(r.own2, 100));
  if (IsAssigned(r.swap1)) add(adjust(100, r.swap1));
  if (IsAssigned(r.swap2)) add(adjust(100, r.swap2));
  return parts;
}

// Callers use this to mark the tally scored, so a line whose only parts are assigned results still
// gets points.
bool AnyAssigned(const MirrorResults& r) {
  return IsAssigned(r.own1) || IsAssigned(r.own2) || IsAssigned(r.swap1) || IsAssigned(r.swap2);
}

// The one weighted score of a line with no bad result, against the sum of the other
// three in its orientation.
template <class Scorer>
LinePoints ScoreTheSplit(const MirrorResults& r, Scorer scorer) {
  // own1, swap1 and own2 are tested in turn, and swap2 is otherwise taken as the split; callers
  // call this only when splits == 1 and all == 0. The against value combines the other three in
  // the split's orientation: for a split own1 it is own2 - swap1 - swap2, and for a split swap1 it
  // is own1 + own2 - swap2.
  const int f = r.own1 + r.own2;
  if (IsSplit(r.own1))
    return scorer(*r.section1, r.own1, r.own2 - r.swap1 - r.swap2, SplitSide::kOwn);
  if (IsSplit(r.swap1)) return scorer(*r.section1, r.swap1, f - r.swap2, SplitSide::kOther);
  if (IsSplit(r.own2))
    return scorer(*r.section2, r.own2, r.own1 - r.swap1 - r.swap2, SplitSide::kOwn);
  return scorer(*r.section2, r.swap2, f - r.swap1, SplitSide::kOther);
}

// Assigned parts are added before rounding, so their fractions round together with the rest.
LinePoints Finish(const Tally& tally, const LinePoints& assigned) {
  if (!tally.scored) return {};
  return {RoundWhole(tally.sum.ns + assigned.ns), RoundWhole(tally.sum.ew + assigned.ew)};
}

// The three differences that stand in for the IMPs of the four results when one of
// them is bad, and the single difference when one own and one swap result are.
struct Estimate {
  int x = 0, y = 0, z = 0;
};

// x and y are the two single comparisons left, and z is the two-table difference with the bad
// result replaced by its partner on the same side. Example with own1 bad, own2=420, swap1=400 and
// swap2=450: x=20, y=-30, z=2·420-400-450=-10.
Estimate OneBad(const MirrorResults& r, const Badness& bad) {
  const int f = r.own1 + r.own2;
  if (bad.own1) return {r.own2 - r.swap1, r.own2 - r.swap2, 2 * r.own2 - r.swap1 - r.swap2};
  if (bad.own2) return {r.own1 - r.swap1, r.own1 - r.swap2, 2 * r.own1 - r.swap1 - r.swap2};
  if (bad.swap1) return {r.own1 - r.swap2, r.own2 - r.swap2, f - 2 * r.swap2};
  return {r.own1 - r.swap1, r.own2 - r.swap1, f - 2 * r.swap1};
}

// This is the one good own result against the one good swap result. The last case covers own2 and
// swap2 both bad, and callers use it only when OneOwnOneSwap holds.
int TwoBad(const MirrorResults& r, const Badness& bad) {
  if (bad.own1 && bad.swap1) return r.own2 - r.swap2;
  if (bad.own1 && bad.swap2) return r.own2 - r.swap1;
  if (bad.own2 && bad.swap1) return r.own1 - r.swap2;
  return r.own1 - r.swap1;
}

// To the nearest 10, halves up.
float NearestTen(float value) {
  // Example: 35 gives floor(4.0)·10 = 40, and -35 gives floor(-3.0)·10 = -30.
  return 10 * std::floor(value / 10 + 0.5f);
}

}  // namespace

LinePoints Teamof8ImpAdd(const MirrorResults& r) {
  Tally tally;
  const auto section = [&](int own, int swap, const EventRecord* s) {
    // A pair with a bad result scores only if one side is assigned, at weight 3.
    if (IsBad(own) || IsBad(swap)) {
      if (IsAssigned(own) || IsAssigned(swap)) tally.Add(AdjImps(3, own, swap));
    } else {
      tally.Add(Teamof4Imps({own, swap, s, s}));
    }
  };
  section(r.own1, r.swap1, r.section1);
  section(r.own2, r.swap2, r.section2);

  const Badness bad(r);
  // Only the crossing pairs add a comparison: with own1 and swap1 bad, section 2's own pairing has
  // already used both good results.
  if (bad.all == 2) {
    // Two good results at different sections still make one comparison.
    if (bad.own1 && bad.swap2) tally.Add(Teamof4Imps({r.own2, r.swap1, r.section2, r.section1}));
    if (bad.own2 && bad.swap1) tally.Add(Teamof4Imps({r.own1, r.swap2, r.section1, r.section2}));
  }
  // Unlike the other three methods, this result is not rounded to whole points.
  return tally.scored ? tally.sum : LinePoints{};
}

LinePoints Teamof8XImps(const MirrorResults& r) {
  struct Comparison {
    int own;
    int swap;
    const EventRecord* own_section;
    const EventRecord* swap_section;
  };
  const Comparison comparisons[] = {{r.own1, r.swap1, r.section1, r.section1},
                                    {r.own1, r.swap2, r.section1, r.section2},
                                    {r.own2, r.swap1, r.section2, r.section1},
                                    {r.own2, r.swap2, r.section2, r.section2}};
  int skipped = 0;
  // skipped counts spoiled comparisons, not results. One bad result spoils two of the four; one
  // bad own and one bad swap spoil three; two bad own results spoil all four.
  for (const Comparison& c : comparisons) skipped += IsBad(c.own) || IsBad(c.swap);

  Tally tally;
  for (const Comparison& c : comparisons) {
    if (IsBad(c.own) || IsBad(c.swap)) continue;
    LinePoints p = Teamof4Imps({c.own, c.swap, c.own_section, c.swap_section});
    if (!p.Scored()) continue;
    if (skipped == 2) {
      // One bad result: the two comparisons left stand for three.
      p = {RoundAway(p.ns * 4 / 3, 2), RoundAway(p.ew * 4 / 3, 2)};
    } else if (skipped == 3) {
      // With three spoiled, the one comparison left counts double.
      p = {p.ns * 2, p.ew * 2};
    }
    tally.Add(p);
  }
  // The factor is indexed by skipped (0 to 4, one entry each): 0 when nothing is skipped, then 3
  // up to 6 for four skipped.
  constexpr float kFactors[] = {0, 3, 4, 5, 6};
  const float factor = kFactors[skipped];
  const LinePoints assigned =
      AssignedParts(r, [&](int own, int swap) { return AdjImps(factor, own, swap); });
  if (AnyAssigned(r)) tally.scored = true;
  return Finish(tally, assigned);
}

LinePoints Teamof8AddImps(const MirrorResults& r, ImpScale scale) {
  const Badness bad(r);
  Tally tally;
  // With every result real, the line's whole difference own1 + own2 - swap1 - swap2 is IMPed once
  // on the chosen scale.
  if (AllReal(r))
    tally.AddToNS(static_cast<float>(Imps(r.own1 + r.own2 - r.swap1 - r.swap2, scale)));

  // The weight for assigned results grows with the bad ones: 2 for one, 3 for one own and one
  // swap, 4 for any other two or more, and 0 with none.
  float weight = 0;
  if (bad.all == 1) {
    weight = 2;
  } else if (bad.OneOwnOneSwap()) {
    weight = 3;
  } else if (bad.all >= 2) {
    weight = 4;
  }
  const LinePoints assigned =
      AssignedParts(r, [&](int own, int swap) { return AdjImps(weight, own, swap); });
  if (AnyAssigned(r)) tally.scored = true;

  const auto imps = [&](int difference) { return static_cast<float>(Imps(difference, scale)); };
  // With one bad result and no split, the IMPs of OneBad's three differences are averaged.
  if (bad.splits == 0 && bad.all == 1) {
    const Estimate e = OneBad(r, bad);
    tally.AddToNS(RoundAway((imps(e.x) + imps(e.y) + imps(e.z)) / 3, 4));
  }
  // The single remaining difference counts as half its IMPs plus a quarter of the IMPs of twice
  // the difference.
  if (bad.splits == 0 && bad.OneOwnOneSwap()) {
    const int x = TwoBad(r, bad);
    tally.AddToNS(RoundAway(0.5f * imps(x) + 0.25f * imps(2 * x), 4));
  }
  // A lone weighted score with every result comparable goes to SplitScoreImps on the same scale.
  if (bad.splits == 1 && bad.all == 0) {
    tally.Add(ScoreTheSplit(r, [&](const EventRecord& s, int split, int against, SplitSide side) {
      return SplitScoreImps(s, split, against, side, scale);
    }));
  }
  return Finish(tally, assigned);
}

LinePoints Teamof8Add(const MirrorResults& r) {
  const Badness bad(r);
  const int f = r.own1 + r.own2;
  Tally tally;
  if (AllReal(r)) tally.AddToNS(static_cast<float>(f - r.swap1 - r.swap2));

  // These are the aggregate counterparts of the IMP weights: 100, 200 and 300.
  float weight = 0;
  if (bad.all == 1) {
    weight = 100;
  } else if (bad.OneOwnOneSwap()) {
    weight = 200;
  } else if (bad.all >= 2) {
    weight = 300;
  }
  const LinePoints assigned =
      AssignedParts(r, [&](int own, int swap) { return AdjAgg(weight, own, swap); });
  if (AnyAssigned(r)) tally.scored = true;

  // x and y are the two sides' totals with the bad result replaced by its partner. With own1 bad,
  // own2=420, swap1=400 and swap2=450: x=440, y=450, two-thirds of -10 is -6.667, and NearestTen
  // gives -10.
  if (bad.splits == 0 && bad.all == 1) {
    int x = f;
    int y = 0;
    if (bad.own1) {
      x = 2 * r.own2 - r.swap1;
      y = r.swap2;
    } else if (bad.own2) {
      x = 2 * r.own1 - r.swap1;
      y = r.swap2;
    } else if (bad.swap1) {
      y = 2 * r.swap2;
    } else {
      y = 2 * r.swap1;
    }
    tally.AddToNS(NearestTen(RoundAway(static_cast<float>(2.0 / 3.0 * (x - y)), 4)));
  }
  if (bad.splits == 0 && bad.OneOwnOneSwap()) {
    // The remaining difference is rounded to the nearest 10 without scaling.
    tally.AddToNS(NearestTen(RoundAway(static_cast<float>(TwoBad(r, bad)), 4)));
  }
  if (bad.splits == 1 && bad.all == 0) tally.Add(ScoreTheSplit(r, SplitScoreAgg));
  return Finish(tally, assigned);
}

}  // namespace pontaro
