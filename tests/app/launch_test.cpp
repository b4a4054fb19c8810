/*
 * Tests BOSInitialise, which parses a command line of Event=, Session= and Bos= keywords into
 * LaunchParameters. Through scripted dialogs it asks whether to continue when a part is missing,
 * and whether to create the event's data folder. The LaunchTest fixture keeps one temporary
 * folder, one dialog script and one LaunchParameters across calls. Each looped case therefore
 * resets launch and clears the shown messages before queueing its answer.
 */
#include <gtest/gtest.h>

#include "app/launch.h"
#include "base/file_helpers.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// This question is asked when a keyword is absent, and also, per the cases below, for a stray word
// or a repeated keyword.
constexpr const char* kMissingQuestion =
    "Warning: Missing Parameter (one of Event=,Session=,Bos=).  Continue?";

// The base folder has capitals: folder names are case-sensitive here, so it must keep
// them while the rest of the command line is lower-cased.
struct LaunchTest : ::testing::Test {
  TempFolder temp;
  ScriptedDialogs dialogs;
  LaunchParameters launch;
  // Lies inside the temporary folder but is never created by the fixture, so the event's data
  // folder under it starts out missing.
  std::string base = (temp.path() / "Bos").string();

  LaunchOutcome Run(const std::string& command_line) {
    return BOSInitialise(command_line, launch, dialogs);
  }
};

TEST_F(LaunchTest, EmptyCommandLineDoesNothing) {
  EXPECT_EQ(Run(""), LaunchOutcome::Continue);
  EXPECT_EQ(Run("   "), LaunchOutcome::Continue);
  EXPECT_FALSE(launch.launched);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(LaunchTest, KeywordsInAnyOrderAndCaseOfferTheDataFolder) {
  const std::string lines[] = {
      "Event=Spring Cup Session=2 BOS=" + base,
      "bos=" + base + " SESSION=2 eVeNt=Spring Cup",
      "  session=2 bos=" + base + "  EVENT=SPRING CUP  ",
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line);
    LaunchParameters fresh;
    launch = fresh;
    dialogs.ClearShown();
    dialogs.QueueAnswer(Answer::No);  // leave the folder missing so every line is asked

    EXPECT_EQ(Run(line), LaunchOutcome::Continue);
    // The event name is lower-cased and its inner blank kept, while the leading and trailing
    // blanks of the third line are dropped.
    EXPECT_EQ(launch.event_name, "spring cup");
    EXPECT_EQ(launch.session, 2);
    EXPECT_EQ(launch.base_folder, base);
    EXPECT_TRUE(launch.launched);
    const fs::path folder = fs::path(base) / "spring cup" / "data";
    EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"Folder " + folder.string() +
                                                        " does not exist - Create it now ?"});
  }
  // Answering No every time means nothing was created, not even the base folder.
  EXPECT_FALSE(FolderExists(temp.path() / "Bos"));
}

TEST_F(LaunchTest, YesCreatesTheDataFolderAndAnExistingOneIsNotAskedFor) {
  dialogs.QueueAnswer(Answer::Yes);
  Run("event=Cup session=1 bos=" + base);
  EXPECT_TRUE(FolderExists(temp.path() / "Bos" / "cup" / "data"));
  EXPECT_EQ(LaunchDataFolder(launch), temp.path() / "Bos" / "cup" / "data");

  dialogs.ClearShown();
  launch = {};
  // The second run finds the folder already present, so it is launched without any question.
  Run("event=Cup session=1 bos=" + base);
  EXPECT_TRUE(launch.launched);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(LaunchTest, MissingParameterAsksAndNoEndsTheProgram) {
  const struct {
    const char* line;
    Answer answer;
    LaunchOutcome outcome;
  } cases[] = {
      {"event=Cup session=2", Answer::No, LaunchOutcome::EndProgram},
      {"event=Cup session=2", Answer::Yes, LaunchOutcome::Continue},
      {"junk event=Cup session=2 bos=x", Answer::No, LaunchOutcome::EndProgram},
      {"event=a event=b session=2 bos=x", Answer::Yes, LaunchOutcome::Continue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Assigning {} resets every field, so a launched flag from an earlier case cannot carry over.
    launch = {};
    dialogs.ClearShown();
    dialogs.QueueAnswer(c.answer);
    EXPECT_EQ(Run(c.line), c.outcome);
    EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{kMissingQuestion});
    // Even when Yes lets the program continue, a line with a missing or doubtful part is not
    // counted as launched.
    EXPECT_FALSE(launch.launched);
  }
}

TEST_F(LaunchTest, RejectedPartsLeaveTheLaunchUnset) {
  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {"event=Cup session=two bos=" + base, "NonNumeric Session specified?"},
      {"event=Cup session= bos=" + base, "NonNumeric Session specified?"},
      {"#Whatever session=1 bos=" + base, "Invalid argument: whatever"},
      // An event name may not lead the data folder out of the base folder.
      {"event=../../elsewhere session=1 bos=" + base, "Invalid argument: event=../../elsewhere"},
      {"event=/etc session=1 bos=" + base, "Invalid argument: event=/etc"},
      {"event=Cup session=1 bos=", "Invalid argument: bos="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    launch = {};
    dialogs.ClearShown();
    // A rejected part shows one message and still returns Continue, unlike the missing-parameter
    // question, where No ends the program.
    EXPECT_EQ(Run(c.line), LaunchOutcome::Continue);
    EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{c.message});
    EXPECT_FALSE(launch.launched);
  }
  // No rejected line wrote anything under the temporary folder, including the event names that try
  // to leave the base folder.
  EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

}  // namespace
}  // namespace pontaro
