/*
 * Tests how the unit database for an event is named, created, recreated and updated, and how
 * options, player names and signals reach it, all through the fixture's shared program, database
 * and state. Most tests call Create, which builds the database for event 1 at
 * state_.database_path, then read tables back through Rows. Dialog answers are queued before the
 * call that asks, so the queue order must match the order of the prompts. The last tests cover how
 * the control program's command line is built and started, and how a later session switches player
 * number entry off.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "members/member_file.h"
#include "support/test_support.h"
#include "units/unit_control_program.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_settings.h"
#include "units/unit_settings_save.h"
#include "units/unit_setup.h"
#include "units/unit_tables_fill.h"

namespace pontaro {
namespace {

using testing::TestProgram;

// Event 1: four teams, three rounds of two boards from board 1; table 4 sits out
// round 3 (board set 0).
class UnitSetupTest : public ::testing::Test {
 protected:
  // Event 1 becomes the current event with a four-team movement, and the members file is placed in
  // the per-test folder so the member tests write there.
  void SetUp() override {
    EventRecord& event = Event(1);
    event.EventName = "Club Teams";
    event.EventDate = "05/01/2010";
    event.Session = 1;
    event.SectionName = "Main";
    SetMovement(event, 4);
    program().store.SetCurrentEvent(1);
    program().paths.members_file = test_.folder.path() / "members.dat";
  }

  // Slot 1 holds the table's own number, slot 2 the EW team rotated by round, and slot 3 the board
  // set, which is the round number. For four teams, table 1 round 2 gets EW (1+2-1)%4+1 = 3, and
  // board set 2 with two boards per round from board 1 gives boards 3 to 4, as the RoundData test
  // expects.
  static void SetMovement(EventRecord& event, int teams) {
    event.SlotNumber = 1;
    event.Teams = static_cast<int16_t>(teams);
    event.Rounds = 3;
    event.BoardsPerRound = 2;
    event.LowBoard = 1;
    for (int table = 1; table <= teams; ++table) {
      for (int round = 1; round <= 3; ++round) {
        event.Movement(table, round, 1) = static_cast<uint8_t>(table);
        // With the two teams of the section-limit test, table 2 round 1 gets (2+1-1)%2+1 = 1.
        event.Movement(table, round, 2) = static_cast<uint8_t>((table + round - 1) % teams + 1);
        event.Movement(table, round, 3) = static_cast<uint8_t>(round);
      }
    }
    // Only movements with at least four tables get the sit-out, so the two-team sections keep
    // boards every round.
    if (teams >= 4) event.Movement(4, 3, 3) = 0;
  }

  Program& program() { return test_.program; }
  EventRecord& Event(int n) { return test_.program.store.Events(n); }

  // A new connection is made for each query, against whatever path the last call left in state_.
  std::vector<UnitRow> Rows(const std::string& sql) {
    UnitConnection db(database_, state_.database_path);
    return db->Query(sql);
  }

  // The message is empty on success, and created tells whether a new file was made.
  CreateDatabaseResult Create() { return CreateUnitDatabase(context_, 1); }

  TestProgram test_;
  SqliteUnitDatabase database_;
  UnitDatabaseState state_;
  // Members are built in declaration order, so context_ must come after the program, database and
  // state it refers to.
  UnitContext context_{test_.program, database_, state_};
};

// The name is Event plus the slot number, then -S and the session only for multi-session events,
// then the date; the path is under the test folder's Databases.
TEST_F(UnitSetupTest, DatabaseNameFollowsEventSessionAndDate) {
  BMGetDBName(program(), state_, "2");
  EXPECT_EQ(state_.base_name, "Event1-Jan05-2010");
  EXPECT_EQ(state_.database_path, test_.folder.path() / "Databases" / "Event1-Jan05-2010.bws");

  Event(1).EventKind = kKindMultiSession;
  BMGetDBName(program(), state_, "2");
  EXPECT_EQ(state_.base_name, "Event1-S2-Jan05-2010");

  // With launch parameters set, the file goes under the launch folder's club data folder and is
  // named after the club and session instead.
  program().launch = LaunchParameters{"CLUB17", 2, "/launch", true};
  BMGetDBName(program(), state_, "2");
  EXPECT_EQ(state_.database_path, std::filesystem::path("/launch/CLUB17/data/CLUB17-S2.bws"));
}

TEST_F(UnitSetupTest, NewDatabaseHoldsSectionsMovementTablesAndSlots) {
  const CreateDatabaseResult result = Create();
  ASSERT_EQ(result.message, "");
  EXPECT_TRUE(result.created);

  // The description joins event name, date, session and section name, then 26 trailing spaces.
  const auto sections = Rows("SELECT * FROM Section");
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].Int("ID"), 1);
  EXPECT_EQ(sections[0].Text("Letter"), "A");
  EXPECT_EQ(sections[0].Int("Tables"), 4);
  EXPECT_EQ(sections[0].Text("Description"),
            "Club Teams 05/01/2010  Session 1 Section Main" + std::string(26, ' '));
  EXPECT_EQ(sections[0].Int("ScoringType"), 2);
  EXPECT_EQ(sections[0].Int("Winners"), 2);

  const auto rounds = Rows("SELECT * FROM RoundData ORDER BY rowid");
  ASSERT_EQ(rounds.size(), 12u);  // table by table, round by round
  // Row index is (table-1)*3 + (round-1): index 1 is table 1 round 2, index 11 is table 4 round 3.
  EXPECT_EQ(rounds[1].Int("Table"), 1);
  EXPECT_EQ(rounds[1].Int("Round"), 2);
  EXPECT_EQ(rounds[1].Int("EWPair"), 3);
  // Board set 2 at two boards per round from board 1 gives 1 + (2-1)*2 = 3 up to 4.
  EXPECT_EQ(rounds[1].Int("LowBoard"), 3);
  EXPECT_EQ(rounds[1].Int("HighBoard"), 4);
  EXPECT_EQ(rounds[11].Int("LowBoard"), 0);  // table 4 round 3: board set 0
  EXPECT_EQ(rounds[11].Int("HighBoard"), 0);

  const auto tables = Rows("SELECT * FROM Tables");
  ASSERT_EQ(tables.size(), 4u);
  // Every table row points at the one client row made for this computer.
  const auto client = Rows("SELECT ID, Computer FROM Clients");
  ASSERT_EQ(client.size(), 1u);
  EXPECT_EQ(client[0].Text("Computer"), "TESTPC");
  for (const UnitRow& row : tables) {
    EXPECT_EQ(row.Int("ComputerID"), client[0].Int("ID"));
    EXPECT_EQ(row.Int("Status"), 1);
    EXPECT_EQ(row.Int("LogOnOff"), 2);
    EXPECT_EQ(row.Int("UpdateFromRound"), 0);
  }
  // 16 rows are 4 tables times 4 seats, each with a blank number and round 0.
  EXPECT_EQ(Rows("SELECT * FROM PlayerNumbers WHERE Number = '' AND Round = 0").size(), 16u);
  EXPECT_EQ(Rows("SELECT * FROM HandRecord").size(), 0u);

  // The log file is named after the day of the test clock.
  const std::string log =
      testing::ReadFileBytes(test_.folder.path() / "Reports" / "BMLog2026-12-14.txt");
  EXPECT_NE(log.find("Created New Database"), std::string::npos);
  EXPECT_NE(log.find("Set initial movement for Section 1"), std::string::npos);
}

// The units show hands from the section's hand-record file; a void goes in empty.
TEST_F(UnitSetupTest, HandRecordRowsComeFromTheSectionsDealFile) {
  // Hand records are read from the Deals folder under the test folder; the copied sample holds
  // three boards.
  Event(1).HandRecordFile = "club.bri";
  std::filesystem::create_directories(test_.folder.path() / "Deals");
  std::filesystem::copy_file(
      std::filesystem::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "deals" / "deals.bri",
      test_.folder.path() / "Deals" / "club.bri");
  ASSERT_EQ(Create().message, "");
  const auto rows = Rows("SELECT * FROM HandRecord ORDER BY Board");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].Int("Section"), 1);
  EXPECT_EQ(rows[1].Int("Board"), 2);
  EXPECT_EQ(rows[1].Text("NorthSpades"), "AKQJT98");
  EXPECT_EQ(rows[1].Text("NorthHearts"), "");
  EXPECT_EQ(rows[1].Text("EastHearts"), "AKQJT");
  EXPECT_EQ(rows[1].Text("SouthDiamonds"), "T98");
  EXPECT_EQ(rows[1].Text("WestSpades"), "");
  EXPECT_EQ(rows[1].Text("WestClubs"), "5432");
}

TEST_F(UnitSetupTest, SettingsRowUsesStoredOptionsAndRowDefaults) {
  program().settings.Set("TS", "Settings", "LeadCard", "1");
  program().settings.Set("TS", "Settings", "AutopoweroffTime", "45");
  program().settings.Set("TS", "Settings", "BM2PINcode", "1234");
  ASSERT_EQ(Create().message, "");
  const auto rows = Rows("SELECT * FROM Settings");
  ASSERT_EQ(rows.size(), 1u);
  const UnitRow& row = rows[0];
  struct Expect {
    const char* field;
    std::string value;
  };
  // The first three come from the stored options; the rest are the row's defaults.
  const Expect expected[] = {
      {"LeadCard", "1"},
      {"AutopoweroffTime", "45"},
      {"BM2PINcode", "1234"},
      {"ShowOwnResult", "1"},
      {"RepeatResults", "1"},
      {"BM2ScoreRecap", "0"},
      {"ShowPairNumbers", "1"},
      {"IntermediateResults", "0"},
      {"HandRecordValidation", "1"},
      {"BM2GameSummary", "1"},
      {"BM2NumberEntryPreloadValues", "1"},
  };
  for (const Expect& e : expected) EXPECT_EQ(row.Text(e.field), e.value) << e.field;
}

TEST_F(UnitSetupTest, RecreatingKeepsATimeStampedCopyOrResumes) {
  ASSERT_EQ(Create().message, "");
  { UnitConnection(database_, state_.database_path)->Execute("DELETE FROM Section"); }

  // No keeps the existing file as it is and reports created as false.
  test_.dialogs.QueueAnswer(Answer::No);  // resume
  CreateDatabaseResult result = Create();
  EXPECT_EQ(result.message, "");
  EXPECT_FALSE(result.created);
  EXPECT_TRUE(Rows("SELECT * FROM Section").empty());

  // Yes moves the old file into Backups under its base name plus the test clock's time, then
  // builds a new one.
  test_.dialogs.QueueAnswer(Answer::Yes);
  result = Create();
  EXPECT_TRUE(result.created);
  EXPECT_EQ(Rows("SELECT * FROM Section").size(), 1u);
  const auto copy = test_.folder.path() / "Backups" / "Event1-Jan05-2010-1030-00.bws";
  ASSERT_TRUE(std::filesystem::exists(copy));
  SqliteUnitDatabase old;
  old.Open(copy);
  // The copy still has no sections, so it is the old file and not the new one.
  EXPECT_TRUE(old.Query("SELECT * FROM Section").empty());
}

TEST_F(UnitSetupTest, ALockedFileIsNotReplaced) {
  ASSERT_EQ(Create().message, "");
  SqliteUnitDatabase other(0);
  other.Open(state_.database_path);
  // The open write transaction locks the file, so the replace answered Yes below must fail.
  other.Begin();  // the other process is writing
  test_.dialogs.QueueAnswer(Answer::Yes);
  const CreateDatabaseResult result = Create();
  EXPECT_EQ(result.message,
            "Cannot create database - Database file already open? or Bridge Scorer still "
            "running with it ???");
  // Rolling back releases the lock; the one section left shows the first database survived.
  other.Rollback();
  EXPECT_EQ(Rows("SELECT * FROM Section").size(), 1u);
}

TEST_F(UnitSetupTest, SeventyTwoSectionsFitAndSeventyThreeAreRefusedUntouched) {
  EventRecord& control = Event(1);
  control.EventKind = kKindMultiSection;
  // Event 1 becomes a multi-section control whose components are events 2 to 73, each a two-team
  // section.
  for (int i = 1; i <= 72; ++i) {
    control.Components(i) = static_cast<uint8_t>(i + 1);
    SetMovement(Event(i + 1), 2);
  }
  control.ComponentCount = 73;
  // 73 components are refused before the Databases folder is even made.
  EXPECT_EQ(Create().message, "Error - Too many sections...> 72");
  EXPECT_FALSE(std::filesystem::exists(test_.folder.path() / "Databases"));

  control.ComponentCount = 72;
  ASSERT_EQ(Create().message, "");
  const auto sections = Rows("SELECT ID, Letter FROM Section ORDER BY ID");
  ASSERT_EQ(sections.size(), 72u);
  // Sections 1 to 26 get single letters, 27 to 52 doubled ones and from 53 tripled ones, so
  // section 27 is AA and section 72 is 72-53 = 19 letters past A, TTT.
  EXPECT_EQ(sections[26].Text("Letter"), "AA");
  EXPECT_EQ(sections[71].Text("Letter"), "TTT");
  // 144 tables are 72 sections times 2 tables.
  EXPECT_EQ(Rows("SELECT * FROM Tables").size(), 144u);
}

TEST_F(UnitSetupTest, SectionNamesServeAsLettersOnlyWhenAllAreValid) {
  EventRecord& control = Event(1);
  control.EventKind = kKindMultiSection;
  control.ComponentCount = 2;
  control.Components(1) = 2;
  control.Components(2) = 3;
  struct Case {
    const char* option;
    const char* first;
    const char* second;
    bool valid;
  };
  // With the option on, names such as "bb " and "ZZZ" pass together, while a single name like
  // "Blue" or "AB" fails the whole set; with the option off even plain letters fail.
  const Case cases[] = {
      {"1", "bb ", "ZZZ", true},
      {"1", "B", "Blue", false},
      {"1", "B", "AB", false},
      {"0", "B", "C", false},
  };
  for (const Case& c : cases) {
    program().settings.Set("TS", "Settings", "BMLetters", c.option);
    Event(2).SectionName = c.first;
    Event(3).SectionName = c.second;
    EXPECT_EQ(BMValidLetters(program(), {2, 3}), c.valid) << c.first << "/" << c.second;
  }
}

TEST_F(UnitSetupTest, MovementUpdateKeepsLogOnOffAndSignalsTheRound) {
  ASSERT_EQ(Create().message, "");
  {
    UnitConnection db(database_, state_.database_path);
    // Table 2 is set to 1 and table 3 to 0 to see which states the update keeps.
    db->Execute("UPDATE Tables SET LogOnOff = 1 WHERE [Table] = 2");
    db->Execute("UPDATE Tables SET LogOnOff = 0 WHERE [Table] = 3");
  }
  Event(1).Movement(1, 3, 2) = 4;
  // Updating from round 3 rewrites RoundData, sets UpdateFromRound to 3 on every table and on the
  // event, and leaves Clients and Section at one row each.
  EXPECT_EQ(UpdateUnitMovement(context_, 3), "");
  const auto tables = Rows("SELECT [Table], LogOnOff, UpdateFromRound FROM Tables ORDER BY rowid");
  ASSERT_EQ(tables.size(), 4u);
  const int expected_log_on[] = {2, 1, 2, 2};  // 0 is no state: the default again
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(tables[i].Int("LogOnOff"), expected_log_on[i]);
    EXPECT_EQ(tables[i].Int("UpdateFromRound"), 3);
  }
  EXPECT_EQ(Rows("SELECT EWPair FROM RoundData WHERE [Table] = 1 AND Round = 3")[0].Int("EWPair"),
            4);
  EXPECT_EQ(Event(1).BMUpdateFromRound, 3);
  EXPECT_EQ(Rows("SELECT * FROM Clients").size(), 1u);
  EXPECT_EQ(Rows("SELECT * FROM Section").size(), 1u);

  // With the file removed the update returns its missing-file message.
  std::filesystem::remove(state_.database_path);
  EXPECT_EQ(UpdateUnitMovement(context_, 2),
            "Database File does not exist? - BMPro still running with it ??");
}

TEST_F(UnitSetupTest, PlayerNamesByNationalNumberSkipOthersAndCutLongNames) {
  const struct {
    const char* first;
    const char* surname;
    const char* nbo;
    bool live;
  } players[] = {
      {"Anna", "Lindqvist", "1234", true},
      {"Bartholomew", "Fitzgerald-Smythe", "5678", true},
      {"Carl", "Otto", "NZ12", true},
      {"Dora", "Gone", "9999", false},
  };
  for (const auto& p : players) {
    MemberRecord record;
    record.FirstName = p.first;
    record.Surname = p.surname;
    record.NBONumber = p.nbo;
    // The fourth member is added and then deleted, so the file holds it as deleted.
    const int id = AddMember(program().paths.members_file, record);
    if (!p.live) DeleteMember(program().paths.members_file, id);
  }
  // With national-number input on, only members whose number is all digits and who are not deleted
  // are written: two of the four.
  program().settings.Set("TS", "Names", "chkNBOInput", "1");
  ASSERT_EQ(Create().message, "");
  const auto names = Rows("SELECT ID, strID, Name FROM PlayerNames ORDER BY rowid");
  ASSERT_EQ(names.size(), 2u);
  // The number goes in both as an integer ID and as text in strID.
  EXPECT_EQ(names[0].Int("ID"), 1234);
  EXPECT_EQ(names[0].Text("strID"), "1234");
  EXPECT_EQ(names[0].Text("Name"), "Anna Lindqvist");
  // First name, a space and the surname, cut after 11 + 1 + 6 characters.
  EXPECT_EQ(names[1].Text("Name"), "Bartholomew Fitzge");  // 18 characters
}

TEST_F(UnitSetupTest, SignalsReachEveryTable) {
  ASSERT_EQ(Create().message, "");
  // Updating the settings table signals 997 to all four tables.
  BMUpdateSettingsTable(context_);
  EXPECT_EQ(Rows("SELECT * FROM Tables WHERE UpdateFromRound = 997").size(), 4u);

  test_.dialogs.QueueAnswer(Answer::Yes);
  // Reset needs the control program running; with nothing running it only shows a message.
  BMResetBridgemates(context_);
  EXPECT_EQ(test_.dialogs.LastShown(), "Bridgemate Scorer not yet running");

  // The shell now reports the BMFile path as running, so Yes leads to the 998 signal on every
  // table.
  test_.shell.running = {"bash", "/opt/tools/pontaro-unit-sim"};
  program().settings.Set("KVR", "Bridgemate", "BMFile", "/opt/tools/pontaro-unit-sim");
  test_.dialogs.QueueAnswer(Answer::Yes);
  BMResetBridgemates(context_);
  EXPECT_EQ(Rows("SELECT * FROM Tables WHERE UpdateFromRound = 998").size(), 4u);
}

TEST(BcsCommandLineTest, EachUnitKindGetsItsOwnCommandLine) {
  struct Case {
    const char* kind;
    const char* text;
    std::vector<std::string> arguments;
  };
  // Three kinds pass the database as /f:[path] followed by the switches, one of them with the
  // bracketed path in quotes; the fourth gets a fixed word, the bare path, Start and a mode word
  // and drops the switches. The double space in its text yields no empty argument.
  const Case cases[] = {
      {"Bridgemate",
       "/bin/bcs /f:[/db/Event1.bws] /s /r/pi /h:[1,2]",
       {"/f:[/db/Event1.bws]", "/s", "/r/pi", "/h:[1,2]"}},
      {"BridgeScorer",
       "/bin/bcs /f:[/db/Event1.bws] /s /r/pi /h:[1,2]",
       {"/f:[/db/Event1.bws]", "/s", "/r/pi", "/h:[1,2]"}},
      {"BridgePad",
       "/bin/bcs /f:\"[/db/Event1.bws]\" /s /r/pi /h:[1,2]",
       {"/f:\"[/db/Event1.bws]\"", "/s", "/r/pi", "/h:[1,2]"}},
      {"BridgePhone",
       "/bin/bcs Vantrel /db/Event1.bws Start  WLAN",
       {"Vantrel", "/db/Event1.bws", "Start", "WLAN"}},
  };
  for (const Case& c : cases) {
    const BcsCommand command =
        BcsCommandLine(c.kind, "/bin/bcs", "/db/Event1.bws", "/s /r/pi /h:[1,2]");
    EXPECT_EQ(command.text, c.text) << c.kind;
    EXPECT_EQ(command.arguments, c.arguments) << c.kind;
  }
}

// Records the argument vector the control program was started with.
class ArgumentShell : public RecordingShell {
 public:
  // Keeps the arguments, then lets the base record the program, so both started and last_arguments
  // can be checked.
  bool StartProgram(const std::filesystem::path& program,
                    const std::vector<std::string>& arguments) override {
    last_arguments = arguments;
    return RecordingShell::StartProgram(program, arguments);
  }
  std::vector<std::string> last_arguments;
};

TEST_F(UnitSetupTest, StartingTheControlProgramAsksAndPassesTheDatabase) {
  ArgumentShell shell;
  // A separate Program is built because the fixture's program uses test_.shell; this one shares
  // settings, dialogs and clock and gets a copy of event 1.
  Program launcher(Seams{test_.settings, test_.dialogs, shell, test_.clock}, test_.folder.path());
  launcher.store.Events(1) = Event(1);
  launcher.store.SetCurrentEvent(1);
  UnitContext context{launcher, database_, state_};
  const auto bcs = test_.folder.path() / "bcs-program";
  // An empty file is enough for the existence check on BMFile.
  testing::WriteFileBytes(bcs, "");
  launcher.settings.Set("KVR", "Bridgemate", "BMFile", bcs.string());
  ASSERT_EQ(CreateUnitDatabase(context, 1).message, "");

  test_.dialogs.QueueAnswer(Answer::Yes);
  // Yes to the prompt starts BMFile once with /f:[path], /s and /r.
  EXPECT_TRUE(BMProStarted(context, state_.database_path, true, 1));
  EXPECT_EQ(test_.dialogs.LastShown(),
            "Launch Bridgemate program with Server Reset / Player Number Entry?\n\nThis resets "
            "the Server and uploads it with new Movement Data. \nThe Bridge Table Top Units will "
            "start from Round 1");
  ASSERT_EQ(shell.started.size(), 1u);
  EXPECT_EQ(shell.started[0], bcs);
  EXPECT_EQ(shell.last_arguments,
            (std::vector<std::string>{"/f:[" + state_.database_path.string() + "]", "/s", "/r"}));

  // Once the path shows as running, a second start is refused with a message.
  shell.running = {bcs.string()};
  EXPECT_FALSE(BMProStarted(context, state_.database_path, false, 1));
  EXPECT_EQ(test_.dialogs.LastShown(),
            "BCS Program already running. \n(If BCS not visible, right-click an empty task bar "
            "area to show running programs)");

  shell.running.clear();
  launcher.settings.Set("KVR", "Bridgemate", "BMFile", (test_.folder.path() / "none").string());
  // A BMFile path that does not exist is refused as well.
  EXPECT_FALSE(BMProStarted(context, state_.database_path, false, 1));
  EXPECT_EQ(test_.dialogs.LastShown(),
            "BCS Program File does not exist?\nSet the File with BCS Admin Tab > BCS Control "
            "Program button");
  // Neither refused call started anything, so the count stays at one.
  EXPECT_EQ(shell.started.size(), 1u);
}

TEST_F(UnitSetupTest, LaterSessionSwitchesPlayerNumberEntryOff) {
  Event(1).EventKind = kKindMultiSession;
  Event(1).ComponentCount = 0;
  ArgumentShell shell;
  const auto bcs = test_.folder.path() / "bcs-program";
  testing::WriteFileBytes(bcs, "");
  program().settings.Set("KVR", "Bridgemate", "BMFile", bcs.string());
  // Session 2 of a multi-session event whose settings row has MemberNumbers 1.
  state_.session = 2;
  state_.database_path = test_.folder.path() / "s2.bws";
  database_.Create(state_.database_path);
  database_.Close();
  {
    UnitConnection(database_, state_.database_path)
        ->Execute("INSERT INTO Settings (MemberNumbers) VALUES (1)");
  }
  // The warning appears and MemberNumbers is cleared to 0 before the Cancel answer stops the
  // launch, so nothing is started.
  test_.dialogs.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(BMProStarted(context_, state_.database_path, true, 1));
  EXPECT_EQ(test_.dialogs.LastShown(),
            "Warning - Player Number entry has been switched off - it is only used for Session 1 "
            "in Multisession events!");
  EXPECT_EQ(Rows("SELECT MemberNumbers FROM Settings")[0].Int("MemberNumbers"), 0);
  EXPECT_TRUE(test_.shell.started.empty());
}

}  // namespace
}  // namespace pontaro

namespace pontaro {
namespace {

TEST_F(UnitSetupTest, SavedOptionsReachTheSettingsRowAndTheControlProgram) {
  ASSERT_EQ(Create().message, "");
  { UnitConnection(database_, state_.database_path)->Execute("UPDATE Tables SET LogOnOff = 1"); }
  // Stored options are read with the screen's own defaults filled in, then TavUnitSettings adds
  // the event's values.
  UnitSettings values = OpeningUnitSettings(program().settings);
  EXPECT_EQ(values["BM2ResultsOverview"], "1");  // the screen's own default
  values = TavUnitSettings(values, Event(1));
  values["BMLetters"] = "1";
  test_.dialogs.QueueAnswer(Answer::Yes);
  // With Yes, the values are written to the settings row, every table gets 997, and the options
  // are stored, BMLetters included.
  EXPECT_TRUE(AcceptUnitSettings(context_, values, true));
  EXPECT_EQ(Rows("SELECT * FROM Tables WHERE UpdateFromRound = 997").size(), 4u);
  const UnitRow row = Rows("SELECT * FROM Settings")[0];
  EXPECT_EQ(row.Int("AutopoweroffTime"), 25);
  EXPECT_EQ(row.Int("BM2NameSource"), 3);
  EXPECT_EQ(row.Int("ShowContract"), 1);
  EXPECT_EQ(program().settings.Get("RFCM", "Settings", "OverrideDBSettings"), "No");
  EXPECT_EQ(program().settings.Get("TS", "Settings", "BMLetters"), "1");

  // Club defaults leave out the per-session line-up option.
  values["BM2NumberEntryEachRound"] = "1";
  // Storing as club defaults writes under ClubSettings but leaves out the per-session option;
  // Get's fourth argument comes back when the key is absent, so "-" shows it was not written.
  StoreUnitSettings(program().settings, values, true);
  EXPECT_EQ(program().settings.Get("TS", "ClubSettings", "BM2NumberEntryEachRound", "-"), "-");
  EXPECT_EQ(program().settings.Get("TS", "ClubSettings", "BM2NameSource"), "3");
}

TEST(UnitSettingsTest, TavPinIsTheEventDateForTheOneScorerWhoAskedForIt) {
  EventRecord event;
  event.EventDate = "05/01/2010";
  const struct {
    const char* scorer;
    const char* pin;
  } cases[] = {{"Quarn", "0105"}, {"Quarn  Club", "0105"}, {"Quarnby", "5718"}, {"", "5718"}};
  for (const auto& c : cases) {
    event.Scorer = c.scorer;
    const UnitSettings values = TavUnitSettings({{"RepeatResults", "1"}}, event);
    EXPECT_EQ(values.at("BM2PINcode"), c.pin) << c.scorer;
    EXPECT_EQ(values.at("RepeatResults"), "1");   // left as it was
    EXPECT_EQ(values.at("MaximumResults"), "0");  // "Unlimited"
  }
}

}  // namespace
}  // namespace pontaro
