/*
 * Tests storing the Details form's club and event fields as club defaults and restoring them into
 * another event's form. Both StoreClubDefaults and RestoreClubDefaults ask for confirmation
 * through the dialogs and return false when it is refused. A restore fills the stored fields,
 * while the event name stays as typed.
 */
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

  // A second single event of 8 teams, loaded fresh, so its method starts different from the stored
  // 10.
  Single(2, 8);
  DetailsForm other = LoadDetails(program(), 2);
  other.event_name = "Kept";
  t_.dialogs.QueueAnswer(Answer::No);
  // Declining the question leaves the form as it was, so the method is still not 10.
  EXPECT_FALSE(RestoreClubDefaults(program(), other));
  EXPECT_NE(other.method, 10);
  t_.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(RestoreClubDefaults(program(), other));
  EXPECT_EQ(other.method, 10);
  EXPECT_TRUE(other.convert_vps);
  EXPECT_EQ(other.country, "Cyprus");
  EXPECT_EQ(other.event_code, 3);
  EXPECT_EQ(other.director, "Ann");
  // The club name comes from the form Valid(1) built for the first event, stored with the rest.
  EXPECT_EQ(other.club_name, "Hilltop BC");
  // The event name is stored, as the next test shows, but not restored, so the typed name
  // survives.
  EXPECT_EQ(other.event_name, "Kept");
}

// Each club detail is stored trimmed under both sections and restored into its own field.
TEST_F(Details, EveryClubDetailComesBackTrimmedIntoItsField) {
  DetailsForm form = Valid(1);
  const struct {
    std::string DetailsForm::*member;
    const char* key;
    const char* typed;
    const char* stored;
  } fields[] = {
      {&DetailsForm::club_name, "ClubName", " Hilltop BC ", "Hilltop BC"},
      {&DetailsForm::club_number, "ClubTAVNumber", "1234", "1234"},
      {&DetailsForm::contact_name, "ContactName", "Ann Able", "Ann Able"},
      {&DetailsForm::contact_phone, "ContactPhone", "0123 456", "0123 456"},
      {&DetailsForm::contact_email, "ContactEmail", "<ann@example.org>", "ann@example.org"},
      {&DetailsForm::section, "SectionName", "Red", "Red"},
      {&DetailsForm::director, "Director", "Bob", "Bob"},
      {&DetailsForm::scorer, "Scorer", "Cy", "Cy"},
      {&DetailsForm::bridgewebs_club, "BridgeWebsClub", "hilltop", "hilltop"},
      {&DetailsForm::bridgewebs_code, "BridgeWebsCode", "X1", "X1"},
  };
  // Each field is set through its pointer to member, so one table drives typing, storing and
  // checking.
  for (const auto& field : fields) form.*field.member = field.typed;
  form.web_site = "example.org";
  t_.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(StoreClubDefaults(program(), form));

  const std::string app = program().FolderApp();
  DetailsForm other = LoadDetails(program(), 1);
  // Clearing every field first means the restore must supply each value.
  for (const auto& field : fields) other.*field.member = "";
  other.web_site = "";
  t_.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(RestoreClubDefaults(program(), other));
  for (const auto& field : fields) {
    EXPECT_EQ(other.*field.member, field.stored) << field.key;
    for (const char* section : {"Event Details", "Club Defaults"}) {
      // Each value is read back under both sections in its stored form. Spaces around the club
      // name and the angle brackets around the e-mail address are removed.
      EXPECT_EQ(program().settings.Get(app, section, field.key), field.stored) << field.key;
    }
  }
  EXPECT_EQ(other.web_site, "example.org");
  // The event name from Valid is also written under the club defaults.
  EXPECT_EQ(program().settings.Get(app, "Club Defaults", "EventName"), "Winter Teams");
}

}  // namespace
}  // namespace pontaro
