#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pontaro
