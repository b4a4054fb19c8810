// Names typed on the command line with control characters in them are refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/cli_fixture.h"

namespace pontaro {
namespace {

class ControlCharacters : public testing::CliFixture {
 protected:
  void SetUp() override { CreateFourTeamEvent(); }

  // What the store and player database hold, as the listing commands print them.
  std::string Stored() {
    return Run({"events"}).out + Run({"event", "show", "1"}).out + Run({"members", "list"}).out;
  }
};

TEST_F(ControlCharacters, RefusedWithTheFieldNamedAndNothingStored) {
  const std::string before = Stored();
  const struct {
    std::vector<std::string> words;
    std::string field;
  } cases[] = {
      {{"event", "create", "--club", "Hill\ttop", "--name", "N", "--date", "01/02/2016",
        "--session", "1", "--section", "Red"},
       "club name"},
      {{"event", "create", "--club", "C", "--name", "N", "--date", "01/02/2016", "--session", "1",
        "--section", "R\x1b[2Jed"},
       "section"},
      {{"details", "1", "--name", "Cup\a"}, "event name"},
      {{"members", "add", "--first", "Ann", "--surname", "Able\r\nX"}, "surname"},
      {{"members", "add", "--first", "Ann", "--surname", "Able", "--notes", "a\x7f"}, "notes"},
      {{"names", "1", "--team", "3", "--name", "Red\tTeam"}, "team name of team 3"},
      {{"names", "1", "--team", "2", "--player", "2=Bob\x1b Baker"}, "name of player 2 of team 2"},
  };
  for (const auto& c : cases) {
    const testing::ProcessOutcome outcome = Run(c.words);
    SCOPED_TRACE(c.field);
    EXPECT_EQ(outcome.exit_code, 1) << outcome.err;
    EXPECT_NE(outcome.err.find("The " + c.field +
                               " may not hold control characters (tab, escape, line breaks)\n"),
              std::string::npos)
        << outcome.err;
    // The refused text is not echoed back to the terminal.
    EXPECT_TRUE(std::none_of(outcome.err.begin(), outcome.err.end(), [](unsigned char ch) {
      return ch != '\n' && (ch < 0x20 || ch == 0x7f);
    })) << outcome.err;
  }
  EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace pontaro
