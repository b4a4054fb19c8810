/*
 * Tests WriteMasterPoints, which lays out masterpoint certificates as text lines for players
 * without a number, together with the helpers that split the lines into pages and size them.
 * Awards builds one awarded team and a second, unawarded team whose lone player never gets a
 * certificate. CertificateRun carries the serial prefix, first number, printer mode, the non_tav
 * switch and the office lines loaded by LoadMPOffices. Screen output puts two certificates side by
 * side per row. Printer output uses twelve lines per certificate, two per row and six rows to a
 * sheet, with a dotted separator between sheets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "masterpoints/certificates.h"
#include "output/print_file.h"
#include "platform/memory_settings_store.h"

namespace pontaro {
namespace {

EventRecord Event() {
  EventRecord event;
  event.ClubName = "Kings Bridge Club";
  event.EventDate = "07/03/2024";
  event.Country = "Scotland";
  return event;
}

DCAwards Awards(std::vector<DCPlayer> players) {
  DCTeam team;
  team.awards.green = 1.25f;
  team.awards.local = 30;
  team.players = std::move(players);
  DCTeam unawarded;
  // The default run never certifies this player, as the zero count in the first test shows.
  unawarded.players = {{0, "", "", "", "Zed Zero"}};
  return {{team, unawarded}, true};
}

// By default, players holding numbers get no certificate and next_number stays at 41. Turning
// non_tav off certifies them too, as 41 and 42.
TEST(Certificates, NumberedPlayersAreLeftToTheCreditFile) {
  const DCAwards numbered = Awards({{1, "1001", "", "", "Ann Able"}, {2, "1002", "", "", "Bo"}});
  CertificateRun run;
  run.first_number = 41;
  Certificates none = WriteMasterPoints(Event(), numbered, run);
  EXPECT_EQ(none.count, 0);
  EXPECT_TRUE(none.lines.empty());
  EXPECT_EQ(none.next_number, 41);

  run.non_tav = false;
  const Certificates all = WriteMasterPoints(Event(), numbered, run);
  EXPECT_EQ(all.count, 2);
  EXPECT_EQ(all.next_number, 43);
}

// Cy holds a number, so only Ann, Bob and Di are certified. Di, left without a partner, takes the
// left column.
TEST(Certificates, TwoSideBySideAndALoneRightPlayerMovesLeft) {
  const DCAwards awards = Awards({{0, "", "", "", "Ann Able"},
                                  {0, "", "", "", "Bob Baker"},
                                  {3, "1003", "", "", "Cy Cole"},
                                  {0, "", "", "", "Di Dane"}});
  CertificateRun run;
  run.prefix = "KB";
  run.first_number = 7;
  const Certificates certificates = WriteMasterPoints(Event(), awards, run);
  EXPECT_EQ(certificates.count, 3);
  // Each left column is padded to 39 characters, and serials are the prefix followed by the number
  // zero-padded to six digits.
  const std::string rule(34, '_');
  const std::vector<std::string> expected = {
      rule + "     " + rule,
      " SCOTTISH BRIDGE UNION MPsKB000007" + std::string(6, ' ') +
          "SCOTTISH BRIDGE UNION MPsKB000008",
      "Kings Bridge Club" + std::string(22, ' ') + "Kings Bridge Club" + std::string(13, ' '),
      "Ann Able" + std::string(31, ' ') + "Bob Baker",
      "Green Points  1.25" + std::string(21, ' ') + "Green Points  1.25",
      "Local Points    30" + std::string(21, ' ') + "Local Points    30",
      "07/03/2024" + std::string(29, ' ') + "07/03/2024",
      "Valid for THREE years only" + std::string(13, ' ') + "Valid for THREE years only",
      rule + "     " + rule,
      rule,
      " SCOTTISH BRIDGE UNION MPsKB000009",
  };
  ASSERT_GE(certificates.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(certificates.lines[i], expected[i]) << i;
  }
  EXPECT_EQ(certificates.lines[12], "Di Dane");
}

TEST(Certificates, PrintedSheetsHoldSixRows) {
  std::vector<DCPlayer> players;
  for (int p = 1; p <= 12; ++p) players.push_back({0, "", "", "", "Player " + std::to_string(p)});
  DCAwards awards = Awards(players);
  awards.teams[0].awards.local = 0;  // one award line: twelve lines a certificate
  awards.teams.push_back(awards.teams[0]);
  CertificateRun run;
  run.printer = true;
  const Certificates certificates = WriteMasterPoints(Event(), awards, run);
  EXPECT_EQ(certificates.count, 24);
  ASSERT_EQ(certificates.lines.size(), 12u * 12u + 1u);
  EXPECT_EQ(certificates.lines[72], std::string(80, '.'));
  EXPECT_EQ(certificates.lines[8].substr(0, 26), " MASTER POINTS OFFICE,SBU ");
  // Both certificates of the row carry the office line, the right one starting at column 78.
  EXPECT_EQ(certificates.lines[8].substr(78), " MASTER POINTS OFFICE,SBU");
}

// On every printed sheet the five lines of small print of each row, and only they, are
// printed at 6 points.
TEST(Certificates, SmallPrintIsTheFiveLongLinesOfEveryRow) {
  std::vector<DCPlayer> players;
  for (int p = 1; p <= 12; ++p) players.push_back({0, "", "", "", "Player " + std::to_string(p)});
  DCAwards awards = Awards(players);
  awards.teams[0].awards.local = 0;
  awards.teams.push_back(awards.teams[0]);
  // In printer mode green and local share one line, so a team with both awards still takes twelve
  // lines.
  awards.teams[2].awards.local = 30;  // both awards: still twelve lines
  CertificateRun run;
  run.printer = true;
  const std::vector<std::string> small_print = {
      "This certificate is valid for 3 years from the date of issue.",
      "It should be submitted for registration within that period to",
      " MASTER POINTS OFFICE,SBU",
      "Provided you are an individual member of the SBU,these points will",
      "be entered on your record and you may attain ranks of Master Player.",
  };
  const PrintFont font = CertificatePrintFont();
  EXPECT_EQ(font.size, 12);
  const auto pages = PrintPages(WriteMasterPoints(Event(), awards, run).lines);
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    ASSERT_EQ(page.size(), 72u);
    for (std::size_t i = 0; i < page.size(); ++i) {
      const bool small = std::find(small_print.begin(), small_print.end(),
                                   page[i].substr(0, page[i].find("  ", 1))) != small_print.end();
      EXPECT_EQ(LineSize(font.line_sizes, font.size, i), small ? 6 : 12) << i << ": " << page[i];
    }
  }
}

// The office line follows the event's country; each office's line is a setting, by default
// the union's own words (the Welsh office has no default address).
TEST(Certificates, OfficeLineFollowsTheCountryAndItsSetting) {
  // Only the Wales and TAV offices are set here; Scotland and Ireland fall back to their defaults.
  MemorySettingsStore settings;
  settings.Set("TS", "MasterPoints", "OfficeWales", "1 High Street, Cardiff");
  settings.Set("TS", "MasterPoints", "OfficeTAV", "MASTER POINTS OFFICE,TAV,2 Low Road");
  const struct {
    const char* country;
    const char* office;
    const char* member_of;
  } cases[] = {
      {"Wales", "    1 High Street, Cardiff", "WBU"},
      {"Scotland", " MASTER POINTS OFFICE,SBU", "SBU"},
      {"Ireland", "    MASTER POINTS OFFICE,Irish BU", "Irish BU"},
      {"England", "  MASTER POINTS OFFICE,TAV,2 Low Road", "TAV"},
  };
  CertificateRun run;
  run.printer = true;
  // The offices are loaded once and shared by every case, and only the country changes between
  // cases.
  run.offices = LoadMPOffices(settings);
  for (const auto& c : cases) {
    EventRecord event = Event();
    event.Country = c.country;
    const Certificates one = WriteMasterPoints(event, Awards({{0, "", "", "", "Ann Able"}}), run);
    ASSERT_EQ(one.lines.size(), 12u);
    EXPECT_EQ(one.lines[4], "Green Points  1.25 Local Points    30");
    EXPECT_EQ(one.lines[8], c.office) << c.country;
    EXPECT_EQ(one.lines[9], "Provided you are an individual member of the " +
                                std::string(c.member_of) + ",these points will")
        << c.country;
  }
  MemorySettingsStore defaults;
  // Without a setting, the TAV office line is the union's default words.
  EXPECT_EQ(LoadMPOffices(defaults).tav, "MASTER POINTS OFFICE,TAV,");
}

}  // namespace
}  // namespace pontaro
