#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

std::string Sample(const std::string& name) {
  return (fs::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "deals" / name).string();
}

class DealsCommandTest : public testing::CliFixture {};

TEST_F(DealsCommandTest, ShowGivesEveryBoardWithDealerVulnerabilityAndHands) {
  const testing::ProcessOutcome shown =
      Run({"deals", "show", Sample("deals.dup"), "--format", "json"});
  ASSERT_EQ(shown.exit_code, 0) << shown.err;
  const nlohmann::json boards = nlohmann::json::parse(shown.out);
  ASSERT_EQ(boards.size(), 3u);
  EXPECT_EQ(boards[1], nlohmann::json::parse(R"({"board": 2, "dealer": "E", "vul": "NS",
      "hands": {"N": "AKQJT98.-.AK.AKQJ", "E": "765.AKQJT.QJ.T98", "S": "432.98765.T98.76",
                "W": "-.432.765432.5432"}})"));
  EXPECT_EQ(boards[0]["vul"], "None");
  EXPECT_EQ(boards[2]["vul"], "EW");
}

TEST_F(DealsCommandTest, ShowSaysWhatIsWrongWithAFile) {
  const fs::path bad = folder_.path() / "bad.bri";
  testing::WriteFileBytes(bad, std::string(78, '9'));
  const testing::ProcessOutcome shown = Run({"deals", "show", bad.string()});
  EXPECT_EQ(shown.exit_code, 1);
  EXPECT_EQ(shown.err,
            "Error 62 (Board 1 in bad.bri: 99 is not a card number) in procedure SetDealBRI of "
            "Module modDeal\n");
  const testing::ProcessOutcome other = Run({"deals", "show", Sample("deals.dup") + ".txt"});
  EXPECT_EQ(other.exit_code, 1);
  EXPECT_EQ(other.err, "Filename must have file type .pbn, .dlm, .dup or .bri\n");
}

}  // namespace
}  // namespace pontaro
