/*
 * Tests for the code tables built at start-up: event codes by country, masterpoint rank titles by
 * national body, and the member-list file for each body. InitialiseEventCodes fills
 * codes.event_codes from built-in lists plus a Scottish list read from EventsSBU.csv in the folder
 * it is given. InitialiseMPRanks fills codes.mp_ranks. The tests pin list lengths, first and last
 * entries, and the positions at which particular titles must stay.
 */
#include <gtest/gtest.h>

#include "app/event_codes.h"
#include "app/mp_ranks.h"
#include "app/nbo_defaults.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::TempFolder;
using testing::WriteFileBytes;

// The temporary folder has no EventsSBU.csv, so this test also covers the Scottish fallback.
TEST(EventCodes, FixedListsKeepTheirPositions) {
  TempFolder temp;
  CodeTables codes;
  InitialiseEventCodes(codes, temp.path());

  const auto& england = codes.event_codes.at("England");
  ASSERT_EQ(england.size(), 18u);
  // The default sits first and again in its numeric place, so positions stay stable.
  EXPECT_EQ(england[0].code, "10");
  EXPECT_EQ(england[0].description, "10 Normal Club Session");
  EXPECT_EQ(england[6].description, "10 Normal Club Session");
  EXPECT_EQ(england[3].description, "04 Teaching / Supervised Play (No MPs, No KPR)");
  EXPECT_EQ(england[17].code, "99");
  EXPECT_EQ(england[17].description, "99 TAV Event (TAV Staff use only)");

  // Australian codes mix letters and digits, so codes are compared as strings.
  const auto& australia = codes.event_codes.at("Australia");
  ASSERT_EQ(australia.size(), 4u);
  EXPECT_EQ(australia[0].code, "0E");
  EXPECT_EQ(australia[3].code, "B5");
  EXPECT_EQ(australia[1].description, "0F Supervised Duplicates (Blue/Green Points)");

  const auto& cyprus = codes.event_codes.at("Cyprus");
  ASSERT_EQ(cyprus.size(), 13u);
  // Cyprus codes are the zero-padded positions: entry 3 has code "03", and entry 12 has "12" with
  // no padding.
  for (std::size_t i = 0; i < cyprus.size(); ++i) {
    EXPECT_EQ(cyprus[i].code, (i < 10 ? "0" : "") + std::to_string(i));
  }
  EXPECT_EQ(cyprus[12].description, "12 Club Gold Point Event");

  // No Scottish file: one empty entry.
  const auto& scotland = codes.event_codes.at("Scotland");
  // A missing file still leaves one entry with an empty code, so the Scottish list is never empty.
  ASSERT_EQ(scotland.size(), 1u);
  EXPECT_EQ(scotland[0].code, "");
}

// The first line starting with MEMPAD marks the file as the list, and a whitespace-only line is
// skipped. Each row gives code, field2 and field3, and name joins field2 and field3 with "/". A
// row holding only "15" therefore gets the name "/".
TEST(EventCodes, ScottishListFromTheSharedFile) {
  TempFolder temp;
  CodeTables codes;
  WriteFileBytes(temp.path() / "EventsSBU.csv",
                 "MEMPAD,Event list\r\n"
                 "07,Club Pairs,All Clubs\r\n"
                 "  \r\n"
                 "12,Cup,Edinburgh BC,extra,fields\r\n"
                 "15\r\n");
  InitialiseEventCodes(codes, temp.path());
  const auto& scotland = codes.event_codes.at("Scotland");
  // Three data rows give three entries; neither the header nor the blank line becomes one.
  ASSERT_EQ(scotland.size(), 3u);
  EXPECT_EQ(scotland[0].code, "07");
  EXPECT_EQ(scotland[0].field2, "Club Pairs");
  EXPECT_EQ(scotland[0].field3, "All Clubs");
  EXPECT_EQ(scotland[0].name, "Club Pairs/All Clubs");
  EXPECT_EQ(scotland[1].field3, "Edinburgh BC");  // the fourth field takes the rest
  EXPECT_EQ(scotland[2].code, "15");
  EXPECT_EQ(scotland[2].name, "/");

  // A file that is not the list (an error page, say) is not read as one.
  WriteFileBytes(temp.path() / "EventsSBU.csv", "<html>MEMPAD</html>\n07,Club Pairs,All\n");
  InitialiseEventCodes(codes, temp.path());
  // Running the initialisation again replaces the earlier Scottish list rather than adding to it.
  ASSERT_EQ(codes.event_codes.at("Scotland").size(), 1u);
  EXPECT_EQ(codes.event_codes.at("Scotland")[0].code, "");
}

// The size check requires exactly these 11 bodies in codes.mp_ranks, so a new body also needs a
// case here.
TEST(MPRanks, EveryListHasItsLengthAndEnds) {
  CodeTables codes;
  InitialiseMPRanks(codes);
  const struct {
    const char* nbo;
    std::size_t size;
    const char* first;
    const char* last;
  } cases[] = {
      {"TAV", 49, "Unranked", "Premier Grand Master"},
      {"WBU", 49, "Unranked", "Premier Grand Master"},
      {"ABF", 21, "Graduate", "Diamond Grand"},
      {"ACBL", 14, "Rookie", "Grand Life Master"},
      {"CBAI", 11, "Novice 'N2'", "Grand Master"},
      {"CBF", 15, "Unranked", "Grand Master"},
      {"FSB", 4, "Unranked", "Maitre National"},
      {"FVB", 7, "Unranked", "Gran Maestro"},
      {"PBF", 13, "Unranked", "1S"},
      {"SAF", 11, "Unranked", "Grandmaster"},
      {"SBU", 22, "Unranked", "Grand Master"},
  };
  EXPECT_EQ(codes.mp_ranks.size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nbo);
    // at() throws for a body that is missing, which fails the test instead of reading an empty
    // list.
    const auto& titles = codes.mp_ranks.at(c.nbo);
    ASSERT_EQ(titles.size(), c.size);
    EXPECT_EQ(titles.front(), c.first);
    EXPECT_EQ(titles.back(), c.last);
  }
}

// Positions are zero-based; for example, TAV entry 13 "Tournament Master" follows the five star
// grades ending at entry 12.
TEST(MPRanks, StarRangesLandOnTheirPositions) {
  CodeTables codes;
  InitialiseMPRanks(codes);
  // Positions the national rank codes are tied to.
  const struct {
    const char* nbo;
    std::size_t position;
    const char* title;
  } cases[] = {
      {"TAV", 8, "1* Master"},
      {"TAV", 12, "5* Master"},
      {"TAV", 13, "Tournament Master"},
      {"TAV", 17, "4* Tournament Master"},
      {"TAV", 18, "5+* Tournament Master"},
      {"TAV", 24, "5* Premier Master"},
      {"TAV", 25, "Premier Tourn Master"},
      {"TAV", 30, "5+* Premier Tourn Master"},
      {"TAV", 36, "5+* Regional Master"},
      {"TAV", 37, "Premier Regional Master"},
      {"TAV", 42, "5+* Premier Regional Master"},
      {"TAV", 43, "National Master"},
      {"CBAI", 3, "Intermdiate 'B1'"},
      {"SBU", 6, "1* Master"},
      {"SBU", 11, "Senior Master"},
      {"SBU", 12, "1* Senior Master"},
      {"SBU", 16, "5* Senior Master"},
      {"SBU", 17, "Scottish Master"},
  };
  // Inserting or removing any title before these positions shifts them and fails here.
  for (const auto& c : cases) {
    EXPECT_EQ(codes.mp_ranks.at(c.nbo).at(c.position), c.title) << c.nbo << " " << c.position;
  }
}

// Each body's member-list file sits in the shared folder, and several bodies share one file. An
// unknown body gives an empty path. The match is case-sensitive, so "tav" gives none.
TEST(NboDefaults, MemberListFiles) {
  const std::filesystem::path shared = std::filesystem::path("shared") / "KVR";
  const struct {
    const char* nbo;
    std::string name;
  } cases[] = {
      {"TAV", std::string(kTavListName) + ".csv"},
      {"WBU", "WBUMembersList.csv"},
      {"SBU", "SBUMembersList.csv"},
      {"CBF", "CBFMembersList.csv"},
      {"FSB", "FSB-Mitglieder.csv"},
      {"ACBL", "WBUMembersList.csv"},
      {"ABF", "WBUMembersList.csv"},
      {"CBAI", "WBUMembersList.csv"},
      {"FVB", "WBUMembersList.csv"},
      {"PBF", "WBUMembersList.csv"},
      {"SAF", "WBUMembersList.csv"},
      {"NZB", ""},
      {"tav", ""},
  };
  for (const auto& c : cases) {
    const std::filesystem::path expected =
        c.name.empty() ? std::filesystem::path() : shared / c.name;
    EXPECT_EQ(MemberListDownloadPath(shared, c.nbo), expected) << c.nbo;
  }
  // The length of kTavListName is pinned too, so a changed constant fails here as well as in the
  // path case above.
  EXPECT_EQ(std::string(kTavListName).size(), 13u);
}

}  // namespace
}  // namespace pontaro
