// The calc commands run as a real process.
#include <gtest/gtest.h>

#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// No extra setup: the tests only use Run from CliFixture.
class Calc : public testing::CliFixture {};

TEST_F(Calc, AnswersOneLine) {
  const struct {
    std::vector<std::string> words;
    std::string out;
  } cases[] = {
      {{"calc", "score", "1", "4SX+1E"}, "-690\n"},
      {{"calc", "score", "2", "3NT-2W"}, "100\n"},
      {{"calc", "score", "4", "7NTXX-13W"}, "7600\n"},
      {{"calc", "score", "1", "4H10SHK"}, "420\n"},
      {{"calc", "score", "1", "4S5N", "--us-style"}, "450\n"},
      {{"calc", "score", "1", "4S3N", "--us-style"}, "invalid\n"},
      {{"calc", "score", "1", "4SQ"}, "invalid\n"},
      {{"calc", "legal", "3", "-620"}, "legal\n"},
      {{"calc", "legal", "2", "-620"}, "illegal\n"},
      {{"calc", "legal", "1", "620", "--any-vul"}, "legal\n"},
      {{"calc", "imps", "-450"}, "-10\n"},
      {{"calc", "vp", "--scale", "7", "--boards", "16", "1"}, "10.31\n"},
      {{"calc", "vp", "--scale", "7", "--boards", "16", "-4"}, "8.80\n"},
      {{"calc", "vp", "--scale", "1", "--boards", "24", "51"}, "20.00\n"},
      {{"calc", "vp", "--scale", "8", "--boards", "4", "--method", "5", "8"}, "12.00\n"},
      {{"calc", "vp", "--method", "9", "--boards", "6", "--aggregates", "800", "1200"}, "0.50\n"},
  };
  // Every case must exit with 0 and print exactly one line. "invalid" and "illegal" are answers,
  // not errors.
  for (const auto& c : cases) {
    const testing::ProcessOutcome outcome = Run(c.words);
    EXPECT_EQ(outcome.exit_code, 0) << c.words[1] << " " << c.words[3] << outcome.err;
    EXPECT_EQ(outcome.out, c.out) << c.words[1] << " " << c.words[3];
  }
}

TEST_F(Calc, DrawsAScaleOrSaysWhyNot) {
  const testing::ProcessOutcome table = Run({"calc", "vp-table", "--scale", "1", "--boards", "24"});
  ASSERT_EQ(table.exit_code, 0) << table.err;
  // The header and the first row come before the "11 - 9" row. Scale 1 is shown as TAV, and 0 to 1
  // IMP gives 10 - 10.
  EXPECT_EQ(table.out.substr(0, table.out.find("11 - 9")),
            "Victory Point Scale\nVPScale : TAV\nScoring: Imps\nMatches of 24 Boards\n"
            "Victory Points  Imp Difference\n10 - 10         0 - 1\n");
  // The last row is open-ended: 51 IMPs or more give 20 - 0, which matches the vp case for 51
  // giving 20.00.
  EXPECT_NE(table.out.find("\n20 - 0          51 + \n"), std::string::npos);

  const testing::ProcessOutcome refused = Run({"calc", "vp-table", "--boards", "24"});
  // With no --scale there is no table: exit code 1, nothing on standard output and the reason on
  // standard error.
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("No VP Scale Set"), std::string::npos);

  const testing::ProcessOutcome no_scale =
      Run({"calc", "vp", "--scale", "0", "--boards", "16", "5"});
  // Scale 0 counts as no scale set, so it is a run failure with exit 1 rather than a usage error.
  EXPECT_EQ(no_scale.exit_code, 1);
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"calc", "score", "0", "4S=N"},
        {"calc", "score", "1"},
        {"calc", "vp", "--boards", "16", "5"},
        {"calc", "vp", "--scale", "1", "--boards", "x", "5"},
        {"calc", "frob"}}) {
    // Each of these is a usage error with exit 2: a score argument of 0, a missing contract, a
    // missing --scale, a --boards value that is not a number, and an unknown calc word.
    EXPECT_EQ(Run(words).exit_code, 2) << words.back();
  }
}

}  // namespace
}  // namespace pontaro
