/*
 * Tests for event data after a full start-up: compressing the stored events, creating a new event
 * from the stored defaults, and writing an event as JSON. StartedProgram runs CommonInitialise
 * with a shared folder inside the temporary folder. Create makes, names, dates and backs up an
 * event and returns its number. StoredNames lists the names of the occupied slots in stored order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/start_up.h"
#include "events/compress_event_data.h"
#include "events/event_create.h"
#include "events/event_json.h"
#include "reports/report_options.h"
#include "setup/club_defaults.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::TestProgram;

struct StartedProgram : TestProgram {
  StartedProgram() {
    program.paths.shared_data_folder = folder.path() / "shared";
    CommonInitialise(program);
  }

  int Create(const std::string& name, const std::string& date) {
    const int n = *CreateEvent(program);
    program.store.Events(n).EventName = name;
    program.store.Events(n).EventDate = date;
    program.store.BackupEvent(n);
    return n;
  }

  std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    program.store.ScanEvents([&](int, const EventRecord& event) {
      // Slot number 0 marks an empty slot, which is left out.
      if (event.SlotNumber != 0) names.push_back(event.EventName);
      return true;
    });
    return names;
  }
};

// The events are created later date first, so a successful compression must reverse them. Cancel
// to the backup question stops after that one question and changes nothing.
TEST(CompressEventData, AsksForABackupAndRenumbersInDateOrder) {
  StartedProgram t;
  t.Create("Later", "05/03/2016");
  t.Create("Earlier", "01/12/2015");

  t.dialogs.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(CompressEventData(t.program));
  EXPECT_EQ(t.StoredNames(), (std::vector<std::string>{"Later", "Earlier"}));
  EXPECT_EQ(t.dialogs.Shown().size(), 1u);

  // Yes makes a backup first, then renumbers by date, so Earlier takes slot 1.
  t.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(CompressEventData(t.program));
  const fs::path backup = t.folder.path() / "Backups" / "Backup2026-12-14-103000";
  EXPECT_EQ(t.dialogs.LastShown(), "Backup in " + backup.string() + "\nCompression complete. ");
  EXPECT_TRUE(fs::exists(backup / "TSEvents.dat"));
  EXPECT_EQ(t.StoredNames(), (std::vector<std::string>{"Earlier", "Later"}));
  // What memory held belonged to the old numbers.
  EXPECT_EQ(t.program.store.CurrentEvent(), 0);
  EXPECT_EQ(t.program.store.Events(1).EventName, "");

  // No skips the backup, so the message names no backup folder.
  t.dialogs.QueueAnswer(Answer::No);
  EXPECT_TRUE(CompressEventData(t.program));
  EXPECT_EQ(t.dialogs.LastShown(), "Compression complete. ");
}

// With no events stored, compression returns false and says the data is empty.
TEST(CompressEventData, SaysSoWhenNoEventIsStored) {
  StartedProgram t;
  t.dialogs.QueueAnswer(Answer::No);
  EXPECT_FALSE(CompressEventData(t.program));
  EXPECT_EQ(t.dialogs.LastShown(), "Event Data Empty");
}

// The director is trimmed and the country comes from KVR; VPScale comes from TS. The other fields
// take fixed defaults: team categories are four spaces, team names one space, and the event code
// is "FFFF".
TEST(CreateEvent, FillsTheDefaultsOfANewEventFromTheSettings) {
  StartedProgram t;
  t.settings.Set(t.program.FolderApp(), "Event Details", "Director", "  Ann Lee ");
  t.settings.Set("KVR", "Event Details", "Country", "Wales");
  t.settings.Set("TS", "Event Details", "IMPScoring", "1");
  t.settings.Set("TS", "Event Details", "VPScale", "3");

  const int n = *CreateEvent(t.program);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(t.program.store.CurrentEvent(), 1);
  EXPECT_EQ(t.program.window_title, "Event 1");
  const EventRecord& event = t.program.store.Events(n);
  EXPECT_EQ(event.Components(1), 1);
  EXPECT_EQ(event.ComponentCount, 1);
  EXPECT_EQ(event.EventKind, kKindNoMovement);
  EXPECT_EQ(event.MaxPlayers, 4);
  EXPECT_EQ(event.TeamCategory(50), "    ");
  EXPECT_EQ(event.TeamStratLevel(1), "A");
  EXPECT_EQ(event.TeamNames(7), " ");
  EXPECT_EQ(event.EventCode, "FFFF");
  EXPECT_EQ(event.UseTeamNames, kTrue);
  EXPECT_EQ(event.Director, "Ann Lee");
  EXPECT_EQ(event.Country, "Wales");
  EXPECT_EQ(event.ClubFactor, 5);
  EXPECT_EQ(event.MPScale, "A");
  EXPECT_EQ(event.VPScale, 3);
  EXPECT_EQ(event.NoVPConversion, kFalse);
  // Not written until it is saved.
  EXPECT_EQ(*t.program.store.FreeSlot(), 1);
}

// What the details screen's OK and the reports screen store is what the next event takes.
TEST(CreateEvent, StartsFromWhatTheDetailsAndReportsScreensStored) {
  StartedProgram t;
  DetailsForm form;
  form.director = " Ann Lee ";
  form.contact_email = "<ann@example.org>";
  form.bridgewebs_code = "X1";
  form.country = "Wales";
  form.event_codes = {{"S1", 0}, {"S2", 4}};
  form.event_code = 1;
  form.vp_scale = 5;
  form.convert_vps = true;
  // The choice is index 1 of event_codes, {"S2", 4}, so ChargeCode becomes 4. The director is
  // trimmed, the angle brackets are stripped from the e-mail, and convert_vps true gives
  // NoVPConversion kFalse.
  StoreDefaults(t.program, kEventDetailsSection, form);
  ReportRun run;
  run.butler_drops = 2;
  // ButlerDrops comes from the reports screen's remembered options, not from the details section.
  SaveRememberedOptions(t.settings, run);

  const EventRecord& event = t.program.store.Events(*CreateEvent(t.program));
  EXPECT_EQ(event.Director, "Ann Lee");
  EXPECT_EQ(event.ContactEmail, "ann@example.org");
  EXPECT_EQ(event.BridgeWebsCode, "X1");
  EXPECT_EQ(event.Country, "Wales");
  EXPECT_EQ(event.ChargeCode, 4);
  EXPECT_EQ(event.VPScale, 5);
  EXPECT_EQ(event.NoVPConversion, kFalse);
  EXPECT_EQ(event.ButlerDrops, 2);
}

// EventJson turns ANSI text into UTF-8 and writes one-based arrays from zero, so Movement(2, 3, 1)
// appears at [1][2][0]. ResultsPerBoard(3) is 2, so board 3 gives two results, and the second one
// spells out the contract, declarer, lead and result.
TEST(EventJson, NamesEveryFieldAndSpellsOutTheResults) {
  StartedProgram t;
  const int n = *CreateEvent(t.program);
  EventRecord& event = t.program.store.Events(n);
  event.ClubName = "Caf\xE9 Club";  // ANSI e-acute
  event.Movement(2, 3, 1) = 7;
  event.PlayerNames(4, 2) = "Jo Bloggs";
  event.ResultsPerBoard(3) = 2;
  ResultLine& result = t.program.store.Boards(n).Result(3, 2);
  result = {5, 6, 620, {}};
  ContractLine& contract = t.program.store.Contracts(n).Contract(3, 2);
  contract = {1, 2, 3, 4, 20, 'S', 1, 14, {}};  // 4S by South, lead C2, made

  const auto json = nlohmann::json::parse(EventJson(t.program.store, n));
  const auto& record = json.at("EventRecord");
  EXPECT_EQ(record.at("ClubName"), "Caf\xC3\xA9 Club");
  EXPECT_EQ(record.at("Movement")[1][2][0], 7);
  EXPECT_EQ(record.at("PlayerNames")[3][1], "Jo Bloggs");
  EXPECT_EQ(record.at("SpareText"), "");
  // Fixed-size arrays are written whole, so their lengths are pinned here.
  EXPECT_EQ(record.at("Links").size(), 73u);
  EXPECT_EQ(record.at("WeightedScores")[0].at("Parts").size(), 5u);
  EXPECT_EQ(record.at("Reserve").size(), 5922u);

  const auto& results = json.at("results");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1], nlohmann::json::parse(R"({"board":3,"line":2,"NSTeam":5,"EWTeam":6,
      "Score":620,"Contract":"4S","Declarer":"S","Lead":"C2","Result":"=","Player1NS":1,
      "Player2NS":2,"Player1EW":3,"Player2EW":4})"));
}

}  // namespace
}  // namespace pontaro
