#include <gtest/gtest.h>

#include "net/python_server.h"
#include "setup/club_lookup.h"
#include "setup/details_fixture.h"

namespace pontaro {
namespace {

TEST_F(Details, ClubLookup) {
  EXPECT_FALSE(ClubList(program(), "France").has_value());
  EXPECT_EQ(t_.dialogs.LastShown(),
            "Lookup only available if Country = England, Scotland or Wales!");
  EXPECT_TRUE(ClubList(program(), "Wales")->empty());  // no file: nothing to offer

  testing::WriteFileBytes(folder() / "KVR" / "ClubsTAV.csv",
                          "Hilltop BC,x,004021\n\nHillside,y,000077,extra,more\n");
  testing::WriteFileBytes(folder() / "KVR" / "ClubsSBU.csv", "0099,Glen BC\n");
  const std::vector<ClubEntry> english = *ClubList(program(), "England");
  ASSERT_EQ(english.size(), 2u);
  EXPECT_EQ(FindClub(english, "hills"), 1u);
  EXPECT_EQ(FindClub(english, "hil"), 0u);
  EXPECT_FALSE(FindClub(english, "Glen").has_value());

  DetailsForm form = Valid(1);
  ApplyClub(program(), form, english[1]);
  EXPECT_EQ(form.club_name, "Hillside");
  EXPECT_EQ(form.club_number, "77");
  const std::vector<ClubEntry> scottish = *ClubList(program(), "Scotland");
  ASSERT_EQ(scottish.size(), 1u);
  EXPECT_EQ(scottish[0].name, "Glen BC");
  EXPECT_EQ(scottish[0].number, "0099");
}

// The list is fetched afresh before each look-up when an address is set; a failed fetch
// keeps the copy already there.
TEST_F(Details, ClubListsFetchedFromTheirAddressKeepTheOldCopyOnFailure) {
  testing::PythonServer server("http_server.py", {});
  ASSERT_NE(server.port(), 0);
  const std::string host = "http://127.0.0.1:" + std::to_string(server.port());
  testing::WriteFileBytes(folder() / "KVR" / "ClubsTAV.csv", "Old BC,x,000001\n");

  t_.settings.Set("TS", "Downloads", "ClubsTAV", host + "/missing");
  std::vector<ClubEntry> clubs = *ClubList(program(), "England");
  ASSERT_EQ(clubs.size(), 1u);
  EXPECT_EQ(clubs[0].name, "Old BC");

  // The test server answers with the request, one line each: "GET", then the path.
  t_.settings.Set("TS", "Downloads", "ClubsTAV", host + "/ClubsTAV.csv");
  clubs = *ClubList(program(), "England");
  ASSERT_GE(clubs.size(), 2u);
  EXPECT_EQ(clubs[0].name, "GET");
  EXPECT_EQ(clubs[1].name, "/ClubsTAV.csv");
}

}  // namespace
}  // namespace pontaro
