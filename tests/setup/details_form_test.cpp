/*
 * Tests the core of the Details screen: list positions for stored codes, event code lists by
 * country and club, loading a form from an event with fallbacks to settings, and ApplyDetails.
 * ApplyDetails checks the form, writes the event, sets the window title and report header, saves
 * the store, and records defaults in the settings. The Details fixture supplies an event store in
 * a temporary folder and event 1 as a single event of 8 teams. Its Valid(n) builds a form that
 * passes the checks unless a test changes it.
 */
#include <gtest/gtest.h>

#include "setup/details_fixture.h"
#include "setup/details_form.h"

namespace pontaro {
namespace {

TEST(DetailsListPositions, StoredCodesAndBoardsPerMatch) {
  // A stored method code maps to its place in the on-screen list, and an unknown code falls back
  // to position 0.
  EXPECT_EQ(MethodPosition(10), 4);
  EXPECT_EQ(MethodPosition(42), 0);
  EXPECT_EQ(VPScalePosition(1), 7);
  // The list has 61 entries, and entry 60 reads "60 Board".
  EXPECT_EQ(BoardsPerMatchList().size(), 61u);
  EXPECT_EQ(BoardsPerMatchList()[60], "60 Board");
}

TEST_F(Details, EventCodeListsFollowTheCountryAndScottishClub) {
  EXPECT_EQ(EventCodeLabel("England"), "TAV DRF Rate");
  // These counts come from the code tables the fixture loads from the shared data folder.
  EXPECT_EQ(EventCodeChoices(program().codes, "England", "").size(), 18u);
  EXPECT_EQ(EventCodeChoices(program().codes, "Cyprus", "").size(), 13u);
  // A country without its own table gets the label "Event Id" and the single choice "Unused".
  EXPECT_EQ(EventCodeLabel("France"), "Event Id");
  const auto french = EventCodeChoices(program().codes, "France", "");
  ASSERT_EQ(french.size(), 1u);
  EXPECT_EQ(french[0].text, "Unused");

  // The Scottish file starts with a header line. Each row then holds a code, a name and the club
  // it is for, where "All Clubs" serves every club.
  testing::WriteFileBytes(folder() / "KVR" / "EventsSBU.csv",
                          "MEMPAD\nS1,Club Pairs,Hilltop BC\nS2,Open,All Clubs\n"
                          "S3,Other,Glen BC\n");
  InitialiseEventCodes(program().codes, program().paths.shared_data_folder);
  const auto scottish = EventCodeChoices(program().codes, "Scotland", "Hilltop BC");
  ASSERT_EQ(scottish.size(), 2u);
  EXPECT_EQ(scottish[1].text, "Open");
  // The position is the row's index in the whole list, here 1 for S2, not its place on the screen.
  EXPECT_EQ(scottish[1].position, 1);
  // A club with no rows of its own sees only the All Clubs row.
  EXPECT_EQ(EventCodeChoices(program().codes, "Scotland", "Nowhere BC").size(), 1u);

  // OK stores the position in the full list, not on the screen.
  Event(1).Country = "Scotland";
  DetailsForm form = Valid(1);
  form.club_name = "Glen BC";
  // Changing the country rebuilds the choices for the form's club, which gives S2 and S3 for Glen
  // BC.
  ChangeCountry(program(), form, "Scotland");
  ASSERT_EQ(form.event_codes.size(), 2u);
  form.event_code = 1;
  ASSERT_TRUE(ApplyDetails(program(), 1, form));
  // Screen choice 1 is S3, the third row. The charge code stores its full-list position 2, and the
  // event code stores its first field.
  EXPECT_EQ(Event(1).ChargeCode, 2);
  EXPECT_EQ(Event(1).EventCode, "S3");
}

TEST_F(Details, OpeningFallsBackToSettings) {
  const std::string app = program().FolderApp();
  program().settings.Set(app, "Event Details", "ClubName", "Default BC");
  program().settings.Set(app, "Event Details", "SectionName", "Red");
  program().settings.Set("TS", "Event Details", "Session", "4");
  program().settings.Set("KVR", "Event Details", "WebSite", "example.org");
  // Gives the event no session, an unknown country, an e-mail address in angle brackets and a
  // charge code of 99, so each one must be corrected or filled in.
  Event(1).Session = 0;
  Event(1).Country = "Atlantis";
  Event(1).ContactEmail = "<ann@example.org>";
  Event(1).EventCode = "20";
  Event(1).ChargeCode = 99;

  const DetailsForm form = LoadDetails(program(), 1);
  EXPECT_EQ(form.club_name, "Default BC");
  EXPECT_EQ(form.section, "Red");
  EXPECT_EQ(form.event_name, "Sect1");
  // Session 0 counts as unset and falls back to the TS setting of 4.
  EXPECT_EQ(form.session, 4);
  EXPECT_EQ(form.country, "England");
  // The unknown country is replaced by England in both the form and the event record, and the
  // charge code is reset to 0.
  EXPECT_EQ(Event(1).Country, "England");
  EXPECT_EQ(Event(1).ChargeCode, 0);
  EXPECT_EQ(form.contact_email, "ann@example.org");
  EXPECT_EQ(form.web_site, "example.org");
  // The stored event code is found again in the England list by its number.
  EXPECT_EQ(form.event_codes[static_cast<std::size_t>(form.event_code)].text, "20 County Event");
  EXPECT_EQ(form.day, 14);  // no stored date: today
  EXPECT_EQ(form.year, 2026);
}

TEST_F(Details, OkWritesTheFieldsAndSaves) {
  DetailsForm form = Valid(1);
  form.contact_email = "<ann@example.org>";
  form.section = "";
  form.event_code = 8;  // "20 County Event"
  form.method = 0;
  form.vp_scale = 8;
  form.convert_vps = true;
  form.cap_max = "20";
  // A cap that is not a number is read as no change.
  form.cap_min = "x";
  form.boards_per_match = 8;
  form.factor_imps = true;
  form.bridgewebs_club = "hilltop";
  Event(1).CapMin = -5;

  ASSERT_TRUE(ApplyDetails(program(), 1, form));
  EXPECT_TRUE(t_.dialogs.Shown().empty());
  EXPECT_EQ(program().window_title,
            "Event 1: Hilltop BC Winter Teams 05/03/2016 Session 1 Section A Imps->VPs(WBF-D)");
  EXPECT_EQ(program().report_header, "Hilltop BC   Winter Teams 05/03/2016");

  // A second store on the same paths reads back what the save wrote to disk.
  EventStore reread(program().store.Paths());
  reread.LoadEvent(1);
  const EventRecord& saved = reread.Events(1);
  EXPECT_EQ(saved.EventDate, "05/03/2016");
  EXPECT_EQ(saved.SectionName, "A");
  EXPECT_EQ(saved.ContactEmail, "ann@example.org");
  EXPECT_EQ(saved.ChargeCode, 8);
  EXPECT_EQ(saved.EventCode, "20");
  EXPECT_EQ(saved.VPScale, 8);
  // Converting to VPs is saved as a NoVPConversion of 0.
  EXPECT_EQ(saved.NoVPConversion, 0);
  EXPECT_EQ(saved.CapMax, 20);
  EXPECT_EQ(saved.CapMin, -5);  // a non-numeric cap keeps the old value
  EXPECT_EQ(saved.VPBoardsPerMatch, 8);
  EXPECT_EQ(saved.FactorImps, kTrue);
  EXPECT_EQ(saved.BridgeWebsClub, "hilltop");
  EXPECT_EQ(t_.settings.Get(program().FolderApp(), "Event Details", "ClubName"), "Hilltop BC");
  EXPECT_EQ(t_.settings.Get("TS", "Event Details", "VPScale"), "8");
  EXPECT_EQ(t_.settings.Get("TS", "Event Details", "IMPScoring"), "1");
}

struct Refusal {
  const char* what;
  int method;
  int scale;
  bool convert;
  int day;
  int month;
  const char* message;  // "" when accepted
};

// Each case resets the stored date and starts from a valid form on event 1, changing only the
// method, the scale, the conversion flag and the date.
TEST_F(Details, OkRefusals) {
  const Refusal kCases[] = {
      {"imps without a scale", 0, 0, true, 5, 3,
       "Please specify the VP Scale for Imp to VP conversion"},
      {"imps with WRL", 0, 10, true, 5, 3, "Please specify the VP Scale for Imp to VP conversion"},
      {"imps with WRL unconverted", 0, 10, false, 5, 3, ""},
      {"ximps with WBF continuous", 5, 7, true, 5, 3,
       "XImps only supported with TAV or WBFD Scale"},
      {"team of 8 on a single event", 5, 8, true, 5, 3,
       "Team of 8 scoring needs 2 Mirror Sections per session \n"
       "If this is part of a Team of 8 event, then just set a Team of 4 Scoring Method (or None) "
       "here\n"
       "The Scoring Method for the Team of 8 Control Event will override the component event "
       "settings"},
      {"31 February", 1, 0, false, 31, 2, "Invalid date"},
  };
  for (const Refusal& c : kCases) {
    SCOPED_TRACE(c.what);
    t_.dialogs.ClearShown();
    Event(1).EventDate = "01/01/2015";
    DetailsForm form = Valid(1);
    form.method = c.method;
    form.vp_scale = c.scale;
    form.convert_vps = c.convert;
    form.day = c.day;
    form.month = c.month;
    const bool accepted = ApplyDetails(program(), 1, form);
    // A case is accepted exactly when its message is empty. After ClearShown, an accepted case
    // leaves LastShown empty.
    EXPECT_EQ(accepted, std::string(c.message).empty());
    EXPECT_EQ(t_.dialogs.LastShown(), c.message);
  }
  // The last case, the invalid date, clears the event's stored date.
  EXPECT_EQ(Event(1).EventDate, "");  // the refused date is cleared
  // The refused date was never written to the file on disk.
  EXPECT_FALSE(std::filesystem::exists(program().store.Paths().events) &&
               program().store.ReadEventRecord(1).EventDate == "31/02/2016");
}

struct Caption {
  int method;
  int scale;
  bool convert;
  const char* caption;  // the end of the window title
};

TEST_F(Details, OkCaptionsOfEveryMethodAndScale) {
  const Caption kCases[] = {
      {0, 0, false, " Imps"},
      {1, 0, false, " Point a Board"},
      {2, 0, false, " Pachabo"},
      {3, 0, false, " Aggregate"},
      {4, 0, false, " Team-of-8 ImpAdd"},
      {5, 1, false, " Team-of-8 CrossImps"},
      {6, 0, false, " Team-of-8 AddImp"},
      {7, 0, false, " Team-of-8 AddImp"},
      {8, 0, false, " Team-of-8 Add"},
      {9, 0, false, " Pachabo"},
      {10, 0, false, " Lederer"},
      {0, 1, true, " Imps->VPs(TAV)"},
      {0, 2, true, " Imps->VPs(SBU)"},
      {0, 3, true, " Imps->VPs(WBF)"},
      {4, 4, true, " Team-of-8 ImpAdd->VPs(IRL)"},
      {6, 5, true, " Team-of-8 AddImp->VPs(ACBL20)"},
      {7, 6, true, " Team-of-8 AddImp->VPs(ACBL30)"},
      {0, 7, true, " Imps->VPs(WBF-C)"},
      {5, 8, true, " Team-of-8 CrossImps->VPs(WBF-D)"},
      {0, 9, true, " Imps->VPs(PSL)"},
      {1, 1, true, " Point a Board"},  // only IMPs convert
      {8, 1, true, " Team-of-8 Add"},
  };
  for (const int section : {2, 3}) {
    Single(section, 8);
    program().store.Boards(section);  // a save writes every section's records
    program().store.Contracts(section);
  }
  // Control event 10 over sections 2 and 3 is the event every caption case applies to.
  Control(10, kKindMultiSection, 1, {2, 3});
  // Only the method, scale and conversion flag change between cases. A scale name is added only
  // when an IMP method is converted.
  for (const Caption& c : kCases) {
    SCOPED_TRACE(c.caption);
    DetailsForm form = Valid(10);
    form.method = c.method;
    form.vp_scale = c.scale;
    form.convert_vps = c.convert;
    ASSERT_TRUE(ApplyDetails(program(), 10, form));
    EXPECT_TRUE(program().window_title.ends_with(c.caption)) << program().window_title;
  }
}

// A single event needs a session number, and 0 counts as none.
TEST_F(Details, SessionIsNeededOutsideMultiSessionEvents) {
  DetailsForm form = Valid(1);
  form.session = 0;
  EXPECT_FALSE(ApplyDetails(program(), 1, form));
  EXPECT_EQ(t_.dialogs.LastShown(), "Please set a Session Number");
}

TEST_F(Details, TeamOf8AndParallelSectionsNeedMirrorSections) {
  Single(2, 8);
  Single(3, 8);
  Control(10, kKindMultiSection, 1, {2, 3});
  // Both checks also set flags on the events, so TeamOf8 is set on the control event and cross
  // scoring on its second section.
  EXPECT_TRUE(Teamof8Allowed(program().store, 10));
  EXPECT_EQ(Event(10).TeamOf8, kTrue);
  EXPECT_TRUE(CrossScoring(program().store, 10, 1));
  EXPECT_EQ(Event(3).AcrossSectionsScoring, kTrue);

  // Sections of 8 and 6 teams: neither.
  Single(4, 6);
  Control(11, kKindMultiSection, 1, {2, 4});
  EXPECT_FALSE(Teamof8Allowed(program().store, 11));
  DetailsForm form = Valid(11);
  // Asks for scoring across the two sections in session 1, which sections of 8 and 6 teams cannot
  // give.
  form.across_sessions[1] = true;
  form.method = 0;
  form.convert_vps = false;
  EXPECT_FALSE(ApplyDetails(program(), 11, form));
  EXPECT_EQ(t_.dialogs.LastShown(),
            "Scoring Across Two Parallel Sections needs 2 Mirror Sections in Session 1");
  form.method = 8;
  // The same form is applied to event 10, made current again. Its sections do mirror, so the
  // refusal is now about the method.
  Control(10, kKindMultiSection, 1, {2, 3});
  EXPECT_FALSE(ApplyDetails(program(), 10, form));
  EXPECT_EQ(t_.dialogs.LastShown(),
            "Scoring across Two Parallel Sections only allowed with Team of 4 scoring");

  // Multi-session: every session two equal sections, equal to the first component's.
  Single(5, 8, 2);
  Single(6, 8, 2);
  // Components 2 and 3 play session 1, and components 5 and 6 play session 2.
  Control(12, kKindMultiSession, 2, {2, 3, 5, 6});
  EXPECT_TRUE(Teamof8Allowed(program().store, 12));
  // Session 3 is beyond the event's two sessions.
  EXPECT_FALSE(CrossScoring(program().store, 12, 3));
  Event(6).Teams = 6;
  Event(5).Teams = 6;
  // Session 2 now has sections of 6, unlike the first component's 8, so team of 8 is no longer
  // allowed.
  EXPECT_FALSE(Teamof8Allowed(program().store, 12));
}

}  // namespace
}  // namespace pontaro
