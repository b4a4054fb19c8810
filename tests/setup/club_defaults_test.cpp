#include <gtest/gtest.h>

#include "setup/club_defaults.h"
#include "setup/details_fixture.h"

namespace pontaro {
namespace {

TEST_F(Details, ClubDefaultsComeBackOnAnotherEvent) {
  DetailsForm form = Valid(1);
  form.method = 10;  // Lederer
  form.convert_vps = true;
  form.country = "Cyprus";
  form.event_codes = EventCodeChoices(program().codes, "Cyprus", "");
  form.event_code = 3;
  form.director = "Ann";
  t_.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(StoreClubDefaults(program(), form));
  EXPECT_EQ(t_.dialogs.LastShown(),
            "Confirm you wish to store these as the Normal default Club/Event Details?");

  Single(2, 8);
  DetailsForm other = LoadDetails(program(), 2);
  other.event_name = "Kept";
  t_.dialogs.QueueAnswer(Answer::No);
  EXPECT_FALSE(RestoreClubDefaults(program(), other));
  EXPECT_NE(other.method, 10);
  t_.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(RestoreClubDefaults(program(), other));
  EXPECT_EQ(other.method, 10);
  EXPECT_TRUE(other.convert_vps);
  EXPECT_EQ(other.country, "Cyprus");
  EXPECT_EQ(other.event_code, 3);
  EXPECT_EQ(other.director, "Ann");
  EXPECT_EQ(other.club_name, "Hilltop BC");
  EXPECT_EQ(other.event_name, "Kept");
}

}  // namespace
}  // namespace pontaro
