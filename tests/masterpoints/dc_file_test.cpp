/*
 * Tests the direct credit CSV file. SetDCFileName builds the file path from the club and the
 * serial kept in MPSerialNo.txt. AddToDCFile appends one event's block after a Yes answer,
 * FinaliseDCFile writes totals and advances the serial, and DeleteFromDCFile removes one event's
 * block. The fixture creates the event and opens the first file in SetUp, so each test starts at
 * serial 1 with no file text. Refusals are checked both by the message the scripted dialogs last
 * showed and by the file text staying unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/whole_file.h"
#include "masterpoints/dc_file.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

class DirectCreditFile : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::MakeOneBoardEvent(test_.program.store, 420);
    Named("Spring Teams", "07/03/2024");
    club_ = {"Kings Bridge Club", "1234"};
    // Dereferenced directly, because every test needs a valid file name.
    file_ = *SetDCFileName(test_.program, club_, false);
  }

  void Named(const std::string& name, const std::string& date) {
    EventRecord& event = test_.program.store.Events(1);
    event.EventName = name;
    event.EventDate = date;
    event.MPScale = "A ";
    event.Teams = 4;
  }

  // Team 1 of four named players, two holding numbers, wins 1.25 green points.
  static DCAwards Awards() {
    DCTeam team;
    team.awards.green = 1.25f;
    team.players = {{7, "1001", "Ann", "Able", "Ann Able"},
                    {0, "", "", "", "Bob Baker"},
                    {9, "1003", "Cy", "Cole", "Cy Cole"},
                    {0, "", "", "", "Di Dane"}};
    DCTeam nothing;
    nothing.players = {{3, "1005", "Ed", "East", "Ed East"}};
    // Ed East holds a number, but his team has no award, so he never appears in the file.
    return {{team, nothing}, true};
  }

  bool Add() {
    // The Yes answers the confirmation asked before the block is written.
    test_.dialogs.QueueAnswer(Answer::Yes);
    return AddToDCFile(test_.program, file_, 1, [] { return std::optional(Awards()); });
  }

  std::string Text() const { return ReadFileIfPresent(file_); }

  testing::TestProgram test_;
  DCClub club_;
  fs::path file_;
};

TEST_F(DirectCreditFile, NameFollowsClubAndSerial) {
  // The name is PS, the club number padded to six digits, a dash and the serial padded to four.
  // Then come A and the first word of the club name.
  EXPECT_EQ(DCFileName(club_, 12), "PS001234-0012AKings.csv");
  EXPECT_EQ(DCFileName({"Solo", "77"}, 3), "PS000077-0003ASolo.csv");
  EXPECT_EQ(file_.filename(), "PS001234-0001AKings.csv");
  EXPECT_EQ(ReadFileIfPresent(file_.parent_path() / "MPSerialNo.txt"), "1\r\n");

  test_.dialogs.ClearShown();
  // An empty club name or a blank club number is refused with its own message.
  EXPECT_FALSE(SetDCFileName(test_.program, {"", "1234"}, false));
  EXPECT_EQ(test_.dialogs.LastShown(), "Please set Club Name for Direct Credit File");
  EXPECT_FALSE(SetDCFileName(test_.program, {"Kings", " "}, false));
  EXPECT_EQ(test_.dialogs.LastShown(), "Please set Club TAV Number for Direct Credit File");
}

TEST_F(DirectCreditFile, AnEventsBlockCreditsNumberedPlayersAndCountsTheOthers) {
  ASSERT_TRUE(Add());
  // Only numbered players get A rows, with green 1.25 written as 125. The E row counts 4 players
  // awarded, 2 sent and 2 to print.
  EXPECT_EQ(
      Text(),
      "C,Date,Description,Club No,TAV No,Forename,Surname,Local,Blue,Green,Gold,Net,MPYear\r\n"
      "A,07/03/2024,Spring Teams,7,1001,Ann,Able,0,0,125,0,0,2024\r\n"
      "A,07/03/2024,Spring Teams,9,1003,Cy,Cole,0,0,125,0,0,2024\r\n"
      "C,Date,Description,All Awards,Awards Sent,Awards Pnted,Tables,Winners,Scale,Event "
      "Type\r\n"
      "E,07/03/2024,Spring Teams,4,2,2,4,1,A,P\r\n");
  EXPECT_EQ(test_.dialogs.LastShown(),
            "Direct Credit File updated with 2 new awards and 2 awards to be printed");

  // The same event again is refused before anything is asked.
  const std::string before = Text();
  EXPECT_FALSE(AddToDCFile(test_.program, file_, 1, [] { return std::optional(Awards()); }));
  EXPECT_EQ(test_.dialogs.LastShown(),
            "Direct Credit File already includes an Event with this Date and Name?");
  EXPECT_EQ(Text(), before);
}

TEST_F(DirectCreditFile, FinalisedFileTakesNothingMoreAndTheSerialMovesOn) {
  ASSERT_TRUE(Add());
  Named("Summer Teams", "07/06/2024");
  // The totals row sums both E rows: 8 awarded, 4 sent and 4 printed.
  ASSERT_TRUE(Add());
  test_.dialogs.QueueAnswer(Answer::Yes);
  const std::optional<fs::path> next = FinaliseDCFile(test_.program, file_, club_);
  ASSERT_TRUE(next);
  EXPECT_TRUE(Text().ends_with("C,Total Awards,Total Sent,Total Printed\r\nT,8,4,4\r\n"));
  EXPECT_EQ(next->filename(), "PS001234-0002AKings.csv");
  EXPECT_EQ(ReadFileIfPresent(file_.parent_path() / "MPSerialNo.txt"), "2\r\n");
  EXPECT_EQ(test_.dialogs.LastShown(), file_.string() + "\nfinalised");

  const std::string finalised = Text();
  Named("Autumn Teams", "07/09/2024");
  EXPECT_FALSE(AddToDCFile(test_.program, file_, 1, [] { return std::optional(Awards()); }));
  EXPECT_EQ(test_.dialogs.LastShown(),
            "Direct Credit File is already finalised? Reset MPSerialno.txt to the next (unused) "
            "value!");
  test_.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_FALSE(FinaliseDCFile(test_.program, file_, club_));
  EXPECT_EQ(test_.dialogs.LastShown(),
            "Direct Credit File already finalised? Reset mpserialno.txt to the next (unused) "
            "value!");
  EXPECT_EQ(Text(), finalised);
  // After the refusals the serial stays at 2, though the next file's name is already taken from
  // it.
  EXPECT_EQ(ReadFileIfPresent(file_.parent_path() / "MPSerialNo.txt"), "2\r\n");
}

// A comma in a name would shift the fields after it: the totals would add the wrong
// fields and the same event would not be known again.
TEST_F(DirectCreditFile, CommasInNamesKeepEveryFieldInItsPlace) {
  Named("Spring,Teams", "07/03/2024");
  test_.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(AddToDCFile(test_.program, file_, 1, [] {
    DCAwards awards = Awards();
    awards.teams[0].players[0].surname = "Able, Jr";
    return std::optional(awards);
  }));
  // The comma in the event name becomes a space, and the comma in the surname becomes a space
  // beside the one already there.
  EXPECT_NE(Text().find("A,07/03/2024,Spring Teams,7,1001,Ann,Able  Jr,0,0,125,0,0,2024\r\n"),
            std::string::npos)
      << Text();
  EXPECT_FALSE(AddToDCFile(test_.program, file_, 1, [] { return std::optional(Awards()); }));
  EXPECT_EQ(test_.dialogs.LastShown(),
            "Direct Credit File already includes an Event with this Date and Name?");
  test_.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(FinaliseDCFile(test_.program, file_, club_));
  // The totals still add the right fields: 4 awarded, 2 sent, 2 printed.
  EXPECT_TRUE(Text().ends_with("T,4,2,2\r\n")) << Text();
}

TEST_F(DirectCreditFile, DeletingTheMiddleEventRemovesExactlyItsBlock) {
  const std::vector<std::pair<std::string, std::string>> events = {
      {"First", "01/01/2024"}, {"Second", "02/02/2024"}, {"Third", "03/03/2024"}};
  std::vector<std::string> blocks;
  for (const auto& [name, date] : events) {
    const std::string before = Text();
    Named(name, date);
    ASSERT_TRUE(Add());
    // Each block is the text that its own add appended to the file.
    blocks.push_back(Text().substr(before.size()));
  }
  test_.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(DeleteFromDCFile(test_.program, file_, {"02/02/2024", "Second", ""}));
  // The delete confirmation preselects No, so only an explicit Yes removes anything.
  EXPECT_EQ(test_.dialogs.LastPreselected(), Answer::No);
  EXPECT_EQ(Text(), blocks[0] + blocks[2]);
  const std::vector<DCEvent> left = DCFileEvents(file_);
  ASSERT_EQ(left.size(), 2u);
  // Events are listed with a reversed date in year, month, day order.
  EXPECT_EQ(left[1].rev_date, "20240303");
  // The temporary file used while rewriting is removed afterwards.
  EXPECT_FALSE(fs::exists(file_.parent_path() / "TempMPFile.csv"));
}

}  // namespace
}  // namespace pontaro
