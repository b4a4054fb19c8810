// details runs as a real process: the Details screen's OK from the command line.
#include <gtest/gtest.h>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// StoredEvent reads event 1 straight from the three event files, so each check sees what reached
// disk and not what the CLI printed.
class DetailsCommand : public testing::CliFixture {
 protected:
  fs::path home() const { return folder_.path() / "home"; }

  EventRecord StoredEvent() {
    EventStore store(
        {home() / "TSEvents.dat", home() / "TSBoards.dat", home() / "TSContracts.dat"});
    store.LoadEvent(1);
    return store.Events(1);
  }
};

TEST_F(DetailsCommand, AppliesTheOkStepsAndRefusesAsTheScreenDoes) {
  ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                 "05/03/2016", "--session", "1", "--section", "Red"})
                .out,
            "1\n");

  // One call sets the name, scoring method, VP scale and options; every value is then checked in
  // the stored record.
  const testing::ProcessOutcome done =
      Run({"details", "1", "--name", "Winter Teams", "--method", "10", "--vp-scale", "8",
           "--no-convert-vps", "--boards-per-match", "7", "--cap-max", "20", "--factor-imps"});
  ASSERT_EQ(done.exit_code, 0) << done.err;
  EXPECT_EQ(done.out,
            "Event 1: Hilltop BC Winter Teams 05/03/2016 Session 1 Section Red Lederer\n");
  EventRecord event = StoredEvent();
  EXPECT_EQ(event.EventName, "Winter Teams");
  EXPECT_EQ(event.ScoringMethod, 10);
  EXPECT_EQ(event.VPScale, 8);
  EXPECT_EQ(event.NoVPConversion, kTrue);
  EXPECT_EQ(event.VPBoardsPerMatch, 7);
  EXPECT_EQ(event.CapMax, 20);
  EXPECT_EQ(event.FactorImps, kTrue);

  // Each case adds its words to "details 1". Only the start of the error text is compared, since
  // the message may be followed by more output.
  const struct {
    std::vector<std::string> words;
    const char* message;
  } kRefused[] = {
      {{"--date", "31/02/2016"}, "Invalid date\n"},
      {{"--method", "5", "--vp-scale", "7"}, "XImps only supported with TAV or WBFD Scale\n"},
      {{"--method", "0", "--vp-scale", "10", "--convert-vps"},
       "Please specify the VP Scale for Imp to VP conversion\n"},
      {{"--method", "8"}, "Team of 8 scoring needs 2 Mirror Sections per session \n"},
  };
  for (const auto& c : kRefused) {
    std::vector<std::string> words = {"details", "1"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    const testing::ProcessOutcome refused = Run(words);
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.err.substr(0, std::string(c.message).size()), c.message);
  }
  // The whole record is compared, so a refused call that changed any field would fail here.
  EXPECT_EQ(StoredEvent(), event);  // nothing refused reached the file

  // Method 42 gives exit code 2, not the refusal code 1 the cases above return; a missing event 2
  // gives 1.
  EXPECT_EQ(Run({"details", "1", "--method", "42"}).exit_code, 2);
  EXPECT_EQ(Run({"details", "2"}).exit_code, 1);
}

}  // namespace
}  // namespace pontaro
