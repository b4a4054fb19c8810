// Runs the command-line program as a real process over a temporary program folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "store/event_record.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

class CommandLine : public testing::CliFixture {
 protected:
  // Only the name and date vary, so events differ only where the tests need them to.
  testing::ProcessOutcome Create(const std::string& name, const std::string& date) {
    return Run({"event", "create", "--club", "Hilltop BC", "--name", name, "--date", date,
                "--session", "1", "--section", "Red"});
  }
};

TEST_F(CommandLine, CreatesListsAndShowsEvents) {
  // An empty store lists nothing and prints no header.
  EXPECT_EQ(Run({"events"}).out, "");

  // Slots are given in order of creation.
  EXPECT_EQ(Create("Spring Cup", "05/03/2016").out, "1\n");
  EXPECT_EQ(Create("Winter Teams", "01/12/2015").out, "2\n");
  const testing::ProcessOutcome list = Run({"events"});
  EXPECT_EQ(list.exit_code, 0);
  // Each row is tab-separated, and the date is printed as dd/mm/yy.
  EXPECT_EQ(list.out,
            "1\tSpring Cup\t05/03/16\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n"
            "2\tWinter Teams\t01/12/15\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n");

  const testing::ProcessOutcome show = Run({"event", "show", "2"});
  ASSERT_EQ(show.exit_code, 0) << show.err;
  // show prints JSON with the event under "EventRecord" and the results next to it. The array
  // sizes below are fixed, whatever the event holds.
  const auto json = nlohmann::json::parse(show.out);
  const auto& event = json.at("EventRecord");
  EXPECT_EQ(event.at("EventName"), "Winter Teams");
  EXPECT_EQ(event.at("ClubName"), "Hilltop BC");
  EXPECT_EQ(event.at("SlotNumber"), 2);
  EXPECT_EQ(event.at("EventKind"), 99);
  EXPECT_EQ(event.at("EventCode"), "FFFF");
  EXPECT_EQ(event.at("Components").size(), 72u);
  EXPECT_EQ(event.at("Components")[0], 2);
  EXPECT_EQ(event.at("Movement").size(), 50u);
  EXPECT_EQ(event.at("Movement")[0].size(), 30u);
  EXPECT_EQ(event.at("Movement")[0][0].size(), 3u);
  EXPECT_EQ(event.at("PlayerNames").size(), 50u);
  EXPECT_EQ(event.at("PlayerNames")[0].size(), 12u);
  EXPECT_TRUE(json.at("results").empty());
}

TEST_F(CommandLine, CompressAsksUnlessToldYes) {
  Create("Later", "05/03/2016");
  Create("Earlier", "01/12/2015");

  const testing::ProcessOutcome asked = Run({"compress"});
  // Without --yes the question goes to standard error with exit code 3, and the slot order is left
  // as it was.
  EXPECT_EQ(asked.exit_code, 3);
  EXPECT_NE(asked.err.find("Compress the Scorer Data File in date order. Make a Backup first?"),
            std::string::npos);
  EXPECT_EQ(Run({"events"}).out.substr(0, 7), "1\tLater");

  const testing::ProcessOutcome done = Run({"compress", "--yes"});
  EXPECT_EQ(done.exit_code, 0) << done.err;
  // With --yes the events are renumbered in date order, so Earlier now takes slot 1, and a backup
  // is made first.
  EXPECT_NE(done.err.find("Compression complete. "), std::string::npos);
  EXPECT_EQ(Run({"events"}).out,
            "1\tEarlier\t01/12/15\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n"
            "2\tLater\t05/03/16\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n");
  EXPECT_FALSE(fs::is_empty(fs::path(home()) / "Backups"));
}

TEST_F(CommandLine, RefusesBadInputWithoutTouchingTheStore) {
  const struct {
    std::vector<std::string> words;
    int exit_code;
  } cases[] = {
      {{"frobnicate"}, 2},
      {{"event", "create", "--club", "C", "--name", "N", "--date", "31/02/2016", "--session", "1",
        "--section", "Red"},
       2},
      {{"event", "create", "--club", "C", "--name", "N", "--date", "01/02/2016", "--session", "two",
        "--section", "Red"},
       2},
      {{"event", "create", "--club", std::string(31, 'x'), "--name", "N", "--date", "01/02/2016",
        "--session", "1", "--section", "Red"},
       2},
      {{"event", "show", "0"}, 2},
      {{"event", "show", "7"}, 1},
  };
  for (const auto& c : cases) {
    const testing::ProcessOutcome outcome = Run(c.words);
    // Each case is refused: an unknown command, a date that does not exist, a session that is not
    // a number, a 31-character club name, slot 0 (all exit 2), and slot 7, which holds no event
    // (exit 1).
    EXPECT_EQ(outcome.exit_code, c.exit_code) << c.words[0] << " " << outcome.err;
  }
  // The empty list afterwards shows that no refused command wrote an event.
  EXPECT_EQ(Run({"events"}).out, "");
}

TEST_F(CommandLine, ReportsADamagedEventFileAndKeepsIt) {
  Create("Spring Cup", "05/03/2016");
  const fs::path events = fs::path(home()) / "TSEvents.dat";
  std::string bytes = testing::ReadFileBytes(events);
  // 100 bytes is less than a whole record, so the file now ends partway through a record.
  bytes += std::string(100, 'x');  // a cut-off second record
  testing::WriteFileBytes(events, bytes);

  // Reported and kept until the scorer says Yes.
  const testing::ProcessOutcome asked = Run({"events"});
  EXPECT_EQ(asked.exit_code, 3);
  EXPECT_NE(asked.err.find("TSEvents.dat ends in part of a record (100 bytes after record 1)"),
            std::string::npos)
      << asked.err;
  // The question leaves the file byte for byte as it was.
  EXPECT_EQ(testing::ReadFileBytes(events), bytes);

  // Then cut back to the last whole record, a copy of the file as it was kept.
  const testing::ProcessOutcome list = Run({"--yes", "events"});
  EXPECT_EQ(list.exit_code, 0) << list.err;
  EXPECT_EQ(list.out, "1\tSpring Cup\t05/03/16\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n");
  // The file is cut back to exactly one record of kEventRecordLength bytes.
  EXPECT_EQ(testing::ReadFileBytes(events), bytes.substr(0, kEventRecordLength));
  bool kept = false;
  // Every backup folder is searched, and one of them must hold the damaged file as it stood before
  // the cut.
  for (const auto& entry : fs::directory_iterator(fs::path(home()) / "Backups")) {
    kept = kept || testing::ReadFileBytes(entry.path() / "TSEvents.dat") == bytes;
  }
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace pontaro
