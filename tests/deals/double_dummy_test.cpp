#include <gtest/gtest.h>

#include <sstream>

#include "base/file_helpers.h"
#include "deals/deal_diagrams.h"
#include "deals/double_dummy_cache.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWholeSuit = "AKQJT98765432";

// Each seat holds one whole suit; `spades_at` names the seat with the spades, and the
// hearts, diamonds and clubs go round the table after it. Worked by hand: whoever is
// on lead wins every trick at no-trumps; in a suit, the side holding it trumps the
// opening lead and takes all thirteen. So the side with spades and diamonds makes 7S.
HandRecord OneSuitEach(int board, int spades_at) {
  HandRecord record;
  for (int suit = kSpades; suit <= kClubs; ++suit) {
    const int holder = (spades_at + suit) % 4;
    for (int seat = kNorth; seat <= kWest; ++seat) {
      record.deals[static_cast<std::size_t>(board)]
                  [static_cast<std::size_t>(HoldingIndex(seat, suit))] =
          seat == holder ? kWholeSuit : "-";
    }
  }
  record.present[static_cast<std::size_t>(board)] = true;
  record.first = record.last = board;
  return record;
}

TEST(DoubleDummyTest, WholeSuitsMakeAllOrNothingAndParFollowsTheVulnerability) {
  const struct {
    int board;
    int spades_at;
    int par;
    const char* contract;
  } cases[] = {
      {1, kNorth, 1510, "7S-NS"},  // none vulnerable
      {2, kNorth, 2210, "7S-NS"},  // North-South vulnerable
      {3, kNorth, 1510, "7S-NS"},  // East-West vulnerable
      {3, kEast, -2210, "7S-EW"},  // East-West vulnerable, their grand
      {2, kWest, -1510, "7S-EW"},  // North-South vulnerable, East-West's grand
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "board " << c.board << " spades at " << c.spades_at);
    const DoubleDummySet set = AnalyseDeals(OneSuitEach(c.board, c.spades_at));
    ASSERT_EQ(set.size(), 1u);
    const BoardAnalysis& made = set.at(c.board);
    for (int seat = kNorth; seat <= kWest; ++seat) {
      const bool spade_side = seat % 2 == c.spades_at % 2;
      const int ours = spade_side ? 13 : 0;
      // NT, S, H, D, C: the spade side holds spades and diamonds.
      EXPECT_EQ(made.tricks[static_cast<std::size_t>(seat)],
                (std::array<int, 5>{0, ours, 13 - ours, ours, 13 - ours}))
          << "seat " << seat;
    }
    EXPECT_EQ(made.par_score, c.par);
    EXPECT_EQ(made.par_contracts, std::vector<std::string>{c.contract});
  }
}

// North's thirteen spades and East's thirteen hearts each make a grand slam; South
// holds the top clubs and West the top diamonds. Worked by hand: at no-trumps East
// takes only West's six diamonds after South cashes seven clubs, so 7NT doubled by
// East goes seven down: 1700 not vulnerable, 2000 vulnerable. That beats North-South's
// 7S only when it costs less: 2210 with them vulnerable, 1510 without.
HandRecord SacrificeBoard(int board) {
  HandRecord record;
  const std::array<std::string, 16> holdings = {
      kWholeSuit, "-",        "-",       "-",        // North
      "-",        kWholeSuit, "-",       "-",        // East
      "-",        "-",        "765432",  "AKQJT98",  // South
      "-",        "-",        "AKQJT98", "765432"};  // West
  std::copy(holdings.begin(), holdings.end(),
            record.deals[static_cast<std::size_t>(board)].begin());
  record.present[static_cast<std::size_t>(board)] = true;
  return record;
}

TEST(DoubleDummyTest, ParIsTheSacrificeWhenItCostsLessThanTheGrand) {
  const struct {
    int board;
    int par;
    const char* contract;
  } cases[] = {
      {1, 1510, "7S-NS"},     // none vulnerable: the sacrifice would cost 1700
      {2, 1700, "7NT*-E-7"},  // North-South vulnerable
      {3, 1510, "7S-NS"},     // East-West vulnerable: it would cost 2000
      {4, 2000, "7NT*-E-7"},  // both vulnerable
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "board " << c.board);
    const BoardAnalysis made = AnalyseDeals(SacrificeBoard(c.board)).at(c.board);
    EXPECT_EQ(made.tricks[kEast][0], 6);
    EXPECT_EQ(made.tricks[kSouth][4], 7);
    EXPECT_EQ(made.par_score, c.par);
    EXPECT_EQ(made.par_contracts, std::vector<std::string>{c.contract});
  }
}

TEST(DoubleDummyTest, BoardsWithoutFourWholeHandsAreLeftOut) {
  HandRecord record = OneSuitEach(1, kNorth);
  record.deals[2] = record.deals[1];
  record.deals[2][HoldingIndex(kNorth, kSpades)] = "AKQJT9876543";  // twelve cards
  record.deals[3] = record.deals[1];
  record.deals[3][HoldingIndex(kEast, kSpades)] = "A";  // thirteen cards, the ace twice
  record.deals[3][HoldingIndex(kEast, kHearts)] = "KQJT98765432";
  record.present[2] = record.present[3] = true;
  const DoubleDummySet set = AnalyseDeals(record);
  EXPECT_EQ(set.size(), 1u);
  EXPECT_TRUE(set.contains(1));
}

TEST(DoubleDummyTest, TextDiagramCarriesTricksAndPar) {
  const HandRecord record = OneSuitEach(1, kNorth);
  const DoubleDummySet set = AnalyseDeals(record);
  std::ostringstream out;
  ReportWriter writer(out, ReportLayout::Text);
  PrintDealTXT(writer, record, 1, 1, 3, false, &set);
  const std::string text = out.str();
  for (const char* line : {"\r\n   NT  S  H  D  C\r\n", "\r\n N  0 13  0 13  0\r\n",
                           "\r\n E  0  0 13  0 13\r\n", "\r\n Par 1510: 7S-NS\r\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  }
}

class DoubleDummyCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    deal_file_ = folder_.path() / "set.pbn";
    testing::WriteFileBytes(deal_file_, "some content");
  }
  testing::TempFolder folder_;
  fs::path deal_file_;
};

// The kept analysis is what a second call returns: the proof is an analysis the solver
// would never give, written into the cache by hand.
TEST_F(DoubleDummyCacheTest, KeptAnalysisIsReadBackUntilTheFileChanges) {
  const HandRecord record = OneSuitEach(1, kNorth);
  EXPECT_FALSE(CachedDoubleDummy(deal_file_));
  EXPECT_EQ(DoubleDummyOf(deal_file_, record).at(1).par_score, 1510);
  std::string kept = ReadWholeFile(DoubleDummyCachePath(deal_file_));
  kept.replace(kept.find("1510"), 4, "4321");
  testing::WriteFileBytes(DoubleDummyCachePath(deal_file_), kept);
  EXPECT_EQ(DoubleDummyOf(deal_file_, record).at(1).par_score, 4321);
  ASSERT_TRUE(CachedDoubleDummy(deal_file_));

  testing::WriteFileBytes(deal_file_, "other content");
  EXPECT_FALSE(CachedDoubleDummy(deal_file_));
  EXPECT_EQ(DoubleDummyOf(deal_file_, record).at(1).par_score, 1510);
}

TEST_F(DoubleDummyCacheTest, DamagedCacheIsMadeAgain) {
  const HandRecord record = OneSuitEach(1, kNorth);
  DoubleDummyOf(deal_file_, record);
  const std::string whole = ReadWholeFile(DoubleDummyCachePath(deal_file_));
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("\0\x01", 2),
                                     std::string("{\"content\": 7}")}) {
    testing::WriteFileBytes(DoubleDummyCachePath(deal_file_), damaged);
    EXPECT_FALSE(CachedDoubleDummy(deal_file_));
    EXPECT_EQ(DoubleDummyOf(deal_file_, record).at(1).tricks[kNorth][1], 13);
    EXPECT_EQ(ReadWholeFile(DoubleDummyCachePath(deal_file_)), whole);
  }
}

}  // namespace
}  // namespace pontaro
