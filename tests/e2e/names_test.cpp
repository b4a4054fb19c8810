// The names command run as a real process.
#include <gtest/gtest.h>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Runs the names command as a separate process on a four-team event and reads event 1 back through
// the event store. SetUp builds the event through the fixture and adds Ann Able under national
// number 12345, so a player given by that number can be matched to her. The tests cover how names
// and numbers are stored and echoed, the duplicate-name confirmation, team and player slots
// outside the event, and options that may or may not repeat.
class NamesCommand : public testing::CliFixture {
 protected:
  fs::path home_path() const { return folder_.path() / "home"; }

  void SetUp() override {
    CreateFourTeamEvent();
    ASSERT_EQ(Run({"members", "add", "--first", "Ann", "--surname", "Able", "--nbo", "12345"}).out,
              "1\n");
  }

  // A new store on every call, so each read follows the latest saved run.
  EventRecord StoredEvent() {
    EventStore store({home_path() / "TSEvents.dat", home_path() / "TSBoards.dat",
                      home_path() / "TSContracts.dat"});
    store.LoadEvent(1);
    return store.Events(1);
  }
};

TEST_F(NamesCommand, StoresNumbersAsNumbersAndNamesProperCased) {
  // Player 1 is given by number with leading zeros, players 3 and 4 by lower-case or padded names,
  // and player 2 is not given.
  const testing::ProcessOutcome set =
      Run({"names", "1", "--team", "2", "--name",
           "Z\xC3\xA9"
           "bras",
           "--player", "1=0012345", "3=mary o'neill-smith", "4=jo  "});
  ASSERT_EQ(set.exit_code, 0) << set.err;
  // After the team name, each line is slot, stored value and name shown: 0012345 is stored as
  // 12345 and shown as Ann Able, and names are proper-cased and trimmed, so "jo  " becomes Jo.
  EXPECT_EQ(set.out,
            "Z\xC3\xA9"
            "bras\n"
            "1\t12345\tAnn Able\n"
            "2\t\t\n"
            "3\tMary O'Neill-Smith\tMary O'Neill-Smith\n"
            "4\tJo\tJo\n");
  const EventRecord stored = StoredEvent();
  // The stored team name has one byte where the typed name had two, while the command's output
  // echoed the typed bytes.
  EXPECT_EQ(stored.TeamNames(2),
            "Z\xE9"
            "bras");
  EXPECT_EQ(stored.PlayerNames(2, 1), "12345");
  EXPECT_EQ(stored.PlayerNames(2, 3), "Mary O'Neill-Smith");

  // Another team's change leaves the number stored as it was.
  ASSERT_EQ(Run({"names", "1", "--team", "1", "--player", "1=Bob Baker"}).exit_code, 0);
  // Team 1's change must not rewrite team 2's stored number.
  EXPECT_EQ(StoredEvent().PlayerNames(2, 1), "12345");
}

TEST_F(NamesCommand, DuplicateNeedsConfirmingAndBadInputIsRefused) {
  ASSERT_EQ(Run({"names", "1", "--team", "1", "--player", "2=john smith"}).exit_code, 0);

  // John Smith was already entered in team 1 in lower case: exit 3, the warning shows the name in
  // capitals, and nothing is stored.
  const testing::ProcessOutcome asked =
      Run({"names", "1", "--team", "3", "--player", "4=John Smith"});
  EXPECT_EQ(asked.exit_code, 3);
  EXPECT_EQ(asked.err.find("Warning: The name JOHN SMITH (Team 3) has been duplicated ?"), 0u)
      << asked.err;
  EXPECT_EQ(StoredEvent().PlayerNames(3, 4), "");

  // --yes before the command answers the warning, and the name is stored.
  EXPECT_EQ(Run({"--yes", "names", "1", "--team", "3", "--player", "4=John Smith"}).exit_code, 0);
  EXPECT_EQ(StoredEvent().PlayerNames(3, 4), "John Smith");

  // Team 5 in a four-team event, slot 5 of four, and a player without "=" are all usage errors.
  EXPECT_EQ(Run({"names", "1", "--team", "5"}).exit_code, 2);
  EXPECT_EQ(Run({"names", "1", "--team", "1", "--player", "5=Ann"}).exit_code, 2);
  EXPECT_EQ(Run({"names", "1", "--team", "1", "--player", "Ann"}).exit_code, 2);
  // Event 7 was never created, so the run fails with exit 1.
  const testing::ProcessOutcome unused = Run({"names", "7", "--team", "1"});
  EXPECT_EQ(unused.exit_code, 1);
  EXPECT_EQ(unused.err, "Event 7 is not in use\n");
}

TEST_F(NamesCommand, RepeatedOptionsAccumulateOrAreRefusedByName) {
  // --player may repeat, each one filling its own slot.
  const testing::ProcessOutcome both =
      Run({"names", "1", "--team", "2", "--player", "1=alpha", "--player", "2=beta"});
  ASSERT_EQ(both.exit_code, 0) << both.err;
  EXPECT_EQ(StoredEvent().PlayerNames(2, 1), "Alpha");
  EXPECT_EQ(StoredEvent().PlayerNames(2, 2), "Beta");
  const std::string team_name = StoredEvent().TeamNames(2);

  const struct {
    std::vector<std::string> words;
    std::string option;
  } refused[] = {
      {{"names", "1", "--team", "2", "--team", "3", "--player", "1=gamma"}, "--team"},
      {{"names", "1", "--team", "2", "--name", "One", "--name", "Two"}, "--name"},
      {{"--home", home(), "names", "1", "--team", "2", "--player", "1=gamma"}, "--home"},
  };
  // Repeated --team, --name or --home is refused as a usage error naming the option; the --home
  // case gives only one, so Run must already be passing another.
  for (const auto& c : refused) {
    const testing::ProcessOutcome outcome = Run(c.words);
    EXPECT_EQ(outcome.exit_code, 2) << c.option;
    EXPECT_NE(outcome.err.find(c.option), std::string::npos) << outcome.err;
  }
  // None of the refused runs changed a stored name.
  const EventRecord after = StoredEvent();
  EXPECT_EQ(after.PlayerNames(2, 1), "Alpha");
  EXPECT_EQ(after.PlayerNames(3, 1), "");
  EXPECT_EQ(after.TeamNames(2), team_name);
}

}  // namespace
}  // namespace pontaro
