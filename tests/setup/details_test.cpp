/*
 * Exercises the event details form. LoadDetails builds a DetailsForm from the stored event and the
 * settings, and tests edit that form. ApplyDetails then either checks the form and writes the
 * event record, window title, report header and settings, or shows a message and returns false.
 * The fixture points the event store at a temporary folder, loads event codes from a shared data
 * folder and makes event 1 a one-session section of 8 teams, so each test starts from a valid
 * single event. Control events over such sections cover the team-of-8 and cross-section rules, and
 * further tests cover club defaults and club lookup.
 */
#include <gtest/gtest.h>

#include "app/event_codes.h"
#include "setup/event_details.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

class Details : public ::testing::Test {
 protected:
  // The store paths and the shared folder must exist before InitialiseEventCodes reads that
  // folder; tests later write CSV files into it and read the codes again.
  Details() {
    program().store.SetPaths(
        {folder() / "TSEvents.dat", folder() / "TSBoards.dat", folder() / "TSContracts.dat"});
    program().paths.shared_data_folder = folder() / "KVR";
    std::filesystem::create_directories(program().paths.shared_data_folder);
    InitialiseEventCodes(program().codes, program().paths.shared_data_folder);
    Single(1, 8);
  }

  Program& program() { return t_.program; }
  const std::filesystem::path& folder() { return t_.folder.path(); }
  EventRecord& Event(int n) { return program().store.Events(n); }

  // Makes event n a plain section: kind 5, one session, the given team count and session number (1
  // unless given), with the slot number equal to n.
  void Single(int n, int teams, int session = 1) {
    EventRecord& event = Event(n);
    event.SlotNumber = static_cast<int16_t>(n);
    event.EventKind = 5;
    event.Teams = static_cast<int16_t>(teams);
    event.Sessions = 1;
    event.Session = static_cast<int16_t>(session);
  }

  // A control event over the components given, made current.
  void Control(int n, uint8_t kind, int sessions, std::vector<int> components) {
    EventRecord& event = Event(n);
    event.SlotNumber = static_cast<int16_t>(n);
    event.EventKind = kind;
    event.Sessions = static_cast<uint8_t>(sessions);
    event.Session = 1;
    event.ComponentCount = static_cast<uint8_t>(components.size());
    // Components is 1-based, so vector index i fills slot i + 1.
    for (std::size_t i = 0; i < components.size(); ++i) {
      event.Components(static_cast<int>(i + 1)) = static_cast<uint8_t>(components[i]);
    }
    program().store.SetCurrentEvent(n);
  }

  // Loads the form for event n, then sets the club, event name, a real calendar day and session 1
  // with VP conversion off. ApplyDetails accepts this form unless a test changes a field.
  DetailsForm Valid(int n) {
    DetailsForm form = LoadDetails(program(), n);
    form.club_name = "Hilltop BC";
    form.event_name = "Winter Teams";
    form.day = 5;
    form.month = 3;
    form.year = 2016;
    form.session = 1;
    form.convert_vps = false;
    return form;
  }

  // Holds the program, its temporary folder, the scripted dialogs and the settings that tests read
  // back.
  testing::TestProgram t_;
};

TEST(DetailsLists, CodeOrdersAndCountries) {
  std::vector<int> methods;
  for (const CodedEntry& entry : ScoringMethodList()) methods.push_back(entry.code);
  EXPECT_EQ(methods, (std::vector<int>{0, 1, 2, 9, 10, 3, 4, 5, 6, 7, 8}));
  std::vector<int> scales;
  for (const CodedEntry& entry : VPScaleList()) scales.push_back(entry.code);
  EXPECT_EQ(scales, (std::vector<int>{0, 8, 7, 2, 4, 5, 6, 1, 3, 9, 10}));
  // MethodPosition maps a code to its index in the displayed list, so code 10 sits at index 4 of
  // {0, 1, 2, 9, 10, ...}. An unknown code such as 42 falls back to 0.
  EXPECT_EQ(MethodPosition(10), 4);
  EXPECT_EQ(MethodPosition(42), 0);
  // Scale code 1 is the eighth entry of {0, 8, 7, 2, 4, 5, 6, 1, ...}, so its position is 7.
  EXPECT_EQ(VPScalePosition(1), 7);

  const std::vector<std::string>& countries = CountryList();
  EXPECT_EQ(countries.size(), 132u);
  EXPECT_TRUE(std::is_sorted(countries.begin(), countries.end()));
  // The board list has indexes 0 to 60, and the last index, 60, names 60 boards.
  EXPECT_EQ(BoardsPerMatchList().size(), 61u);
  EXPECT_EQ(BoardsPerMatchList()[60], "60 Board");
}

TEST_F(Details, EventCodeListsFollowTheCountryAndScottishClub) {
  // The English, Cypriot and French lists are checked without a club name.
  EXPECT_EQ(EventCodeLabel("England"), "TAV DRF Rate");
  EXPECT_EQ(EventCodeChoices(program().codes, "England", "").size(), 18u);
  EXPECT_EQ(EventCodeChoices(program().codes, "Cyprus", "").size(), 13u);
  EXPECT_EQ(EventCodeLabel("France"), "Event Id");
  const auto french = EventCodeChoices(program().codes, "France", "");
  ASSERT_EQ(french.size(), 1u);
  EXPECT_EQ(french[0].text, "Unused");

  // The SBU file's first line is not an entry; each later row gives code, description and club,
  // and "All Clubs" rows are offered to every club. Codes are read only when InitialiseEventCodes
  // runs, so it is called again after the file is written.
  testing::WriteFileBytes(folder() / "KVR" / "EventsSBU.csv",
                          "MEMPAD\nS1,Club Pairs,Hilltop BC\nS2,Open,All Clubs\n"
                          "S3,Other,Glen BC\n");
  InitialiseEventCodes(program().codes, program().paths.shared_data_folder);
  const auto scottish = EventCodeChoices(program().codes, "Scotland", "Hilltop BC");
  ASSERT_EQ(scottish.size(), 2u);
  // Hilltop BC sees its own S1 and the all-clubs S2. Screen index 1 is S2, whose position in the
  // full file list is also 1.
  EXPECT_EQ(scottish[1].text, "Open");
  EXPECT_EQ(scottish[1].position, 1);
  // An unlisted club sees only the all-clubs row.
  EXPECT_EQ(EventCodeChoices(program().codes, "Scotland", "Nowhere BC").size(), 1u);

  // OK stores the position in the full list, not on the screen.
  Event(1).Country = "Scotland";
  DetailsForm form = Valid(1);
  form.club_name = "Glen BC";
  // ChangeCountry rebuilds form.event_codes for the form's club, Glen BC, which gives S2 and S3.
  // Screen index 1 is S3, so its full-list position 2 becomes ChargeCode and its code S3 becomes
  // EventCode.
  ChangeCountry(program(), form, "Scotland");
  ASSERT_EQ(form.event_codes.size(), 2u);
  form.event_code = 1;
  ASSERT_TRUE(ApplyDetails(program(), 1, form));
  EXPECT_EQ(Event(1).ChargeCode, 2);
  EXPECT_EQ(Event(1).EventCode, "S3");
}

TEST_F(Details, OpeningFallsBackToSettings) {
  // Club and section names come from the section named by FolderApp, the session from "TS" and the
  // web site from "KVR", each used because the event record leaves that field empty or zero.
  const std::string app = program().FolderApp();
  program().settings.Set(app, "Event Details", "ClubName", "Default BC");
  program().settings.Set(app, "Event Details", "SectionName", "Red");
  program().settings.Set("TS", "Event Details", "Session", "4");
  program().settings.Set("KVR", "Event Details", "WebSite", "example.org");
  Event(1).Session = 0;
  // An unknown country and an out-of-range charge code are replaced on the event itself as well as
  // in the form: Atlantis becomes England and 99 becomes 0.
  Event(1).Country = "Atlantis";
  Event(1).ContactEmail = "<ann@example.org>";
  // The stored code "20" is matched to the choice "20 County Event", and event_code holds that
  // choice's index.
  Event(1).EventCode = "20";
  Event(1).ChargeCode = 99;

  const DetailsForm form = LoadDetails(program(), 1);
  EXPECT_EQ(form.club_name, "Default BC");
  EXPECT_EQ(form.section, "Red");
  // With no stored event name, event 1 falls back to "Sect1".
  EXPECT_EQ(form.event_name, "Sect1");
  EXPECT_EQ(form.session, 4);
  EXPECT_EQ(form.country, "England");
  EXPECT_EQ(Event(1).Country, "England");
  EXPECT_EQ(Event(1).ChargeCode, 0);
  EXPECT_EQ(form.contact_email, "ann@example.org");
  EXPECT_EQ(form.web_site, "example.org");
  EXPECT_EQ(form.event_codes[static_cast<std::size_t>(form.event_code)].text, "20 County Event");
  EXPECT_EQ(form.day, 14);  // no stored date: today
  EXPECT_EQ(form.year, 2026);
}

TEST_F(Details, OkWritesTheFieldsAndSaves) {
  DetailsForm form = Valid(1);
  form.contact_email = "<ann@example.org>";
  // An empty section name is stored as "A", as the title and the reread record both show.
  form.section = "";
  form.event_code = 8;  // "20 County Event"
  form.method = 0;
  form.vp_scale = 8;
  form.convert_vps = true;
  form.cap_max = "20";
  form.cap_min = "x";
  form.boards_per_match = 8;
  form.factor_imps = true;
  form.bridgewebs_club = "hilltop";
  Event(1).CapMin = -5;

  ASSERT_TRUE(ApplyDetails(program(), 1, form));
  EXPECT_TRUE(t_.dialogs.Shown().empty());
  // The title lists event number, club, event name, date, session and section, then the scoring
  // caption. The report header puts three spaces between club and event name.
  EXPECT_EQ(program().window_title,
            "Event 1: Hilltop BC Winter Teams 05/03/2016 Session 1 Section A Imps->VPs(WBF-D)");
  EXPECT_EQ(program().report_header, "Hilltop BC   Winter Teams 05/03/2016");

  // A second EventStore on the same paths reads the record back from disk, so these checks see
  // what was saved rather than the in-memory copy.
  EventStore reread(program().store.Paths());
  reread.LoadEvent(1);
  const EventRecord& saved = reread.Events(1);
  EXPECT_EQ(saved.EventDate, "05/03/2016");
  EXPECT_EQ(saved.SectionName, "A");
  EXPECT_EQ(saved.ContactEmail, "ann@example.org");
  EXPECT_EQ(saved.ChargeCode, 8);
  // From choice 8, "20 County Event", EventCode keeps only the leading code, while ChargeCode
  // keeps the choice index.
  EXPECT_EQ(saved.EventCode, "20");
  EXPECT_EQ(saved.VPScale, 8);
  // A set convert_vps is stored as NoVPConversion 0.
  EXPECT_EQ(saved.NoVPConversion, 0);
  EXPECT_EQ(saved.CapMax, 20);
  EXPECT_EQ(saved.CapMin, -5);  // a non-numeric cap keeps the old value
  EXPECT_EQ(saved.VPBoardsPerMatch, 8);
  EXPECT_EQ(saved.FactorImps, kTrue);
  EXPECT_EQ(saved.BridgeWebsClub, "hilltop");
  // The club name is remembered under the FolderApp section, and the scale and IMP scoring under
  // "TS"; method 0 is saved as IMPScoring "1".
  EXPECT_EQ(t_.settings.Get(program().FolderApp(), "Event Details", "ClubName"), "Hilltop BC");
  EXPECT_EQ(t_.settings.Get("TS", "Event Details", "VPScale"), "8");
  EXPECT_EQ(t_.settings.Get("TS", "Event Details", "IMPScoring"), "1");
}

// One OK attempt: the method and scale codes, convert flag, day and month put into a Valid form,
// with the dialog text expected.
struct Refusal {
  const char* what;
  int method;
  int scale;
  bool convert;
  int day;
  int month;
  const char* message;  // "" when accepted
};

TEST_F(Details, OkRefusals) {
  // Scales 0 and 10 are refused for conversion, but 10 passes unconverted. XImps (method 5) is
  // refused with scale 7; with scale 8 it reaches the team-of-8 check, which event 1, a single
  // section, fails.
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
    // A refused date clears EventDate, so each case stores one first; Valid then sets the form's
    // own date.
    Event(1).EventDate = "01/01/2015";
    DetailsForm form = Valid(1);
    form.method = c.method;
    form.vp_scale = c.scale;
    form.convert_vps = c.convert;
    form.day = c.day;
    form.month = c.month;
    const bool accepted = ApplyDetails(program(), 1, form);
    // Accepted cases expect no dialog, so LastShown must be empty exactly when the call succeeds.
    EXPECT_EQ(accepted, std::string(c.message).empty());
    EXPECT_EQ(t_.dialogs.LastShown(), c.message);
  }
  EXPECT_EQ(Event(1).EventDate, "");  // the refused date is cleared
  // The refused date never reached disk: either no events file was written or record 1 there holds
  // a different date.
  EXPECT_FALSE(std::filesystem::exists(program().store.Paths().events) &&
               program().store.ReadEventRecord(1).EventDate == "31/02/2016");
}

// One accepted combination of method, scale and convert flag, with the expected title ending.
struct Caption {
  int method;
  int scale;
  bool convert;
  const char* caption;  // the end of the window title
};

TEST_F(Details, OkCaptionsOfEveryMethodAndScale) {
  // Methods 2 and 9 share the Pachabo caption, and 6 and 7 share AddImp. Among the cases with
  // convert set, methods 0, 4, 5, 6 and 7 gain the VP suffix and 1 and 8 do not.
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
  // Control event 10 over two 8-team sections in one session lets the Team-of-8 methods, 4 to 8,
  // pass the checks.
  for (const int section : {2, 3}) {
    Single(section, 8);
    program().store.Boards(section);  // a save writes every section's records
    program().store.Contracts(section);
  }
  Control(10, kKindMultiSection, 1, {2, 3});
  for (const Caption& c : kCases) {
    SCOPED_TRACE(c.caption);
    DetailsForm form = Valid(10);
    form.method = c.method;
    form.vp_scale = c.scale;
    form.convert_vps = c.convert;
    // Every case is applied to the same control event, so only the end of the title is compared.
    ASSERT_TRUE(ApplyDetails(program(), 10, form));
    EXPECT_TRUE(program().window_title.ends_with(c.caption)) << program().window_title;
  }
}

TEST_F(Details, SessionIsNeededOutsideMultiSessionEvents) {
  // Event 1 is a single-session event, so session 0 is refused.
  DetailsForm form = Valid(1);
  form.session = 0;
  EXPECT_FALSE(ApplyDetails(program(), 1, form));
  EXPECT_EQ(t_.dialogs.LastShown(), "Please set a Session Number");
}

TEST_F(Details, TeamOf8AndParallelSectionsNeedMirrorSections) {
  Single(2, 8);
  Single(3, 8);
  Control(10, kKindMultiSection, 1, {2, 3});
  // Teamof8Allowed also records TeamOf8 on the control event. CrossScoring for session 1 marks the
  // second section, event 3, as scored across sections.
  EXPECT_TRUE(Teamof8Allowed(program().store, 10));
  EXPECT_EQ(Event(10).TeamOf8, kTrue);
  EXPECT_TRUE(CrossScoring(program().store, 10, 1));
  EXPECT_EQ(Event(3).AcrossSectionsScoring, kTrue);

  // Sections of 8 and 6 teams: neither.
  Single(4, 6);
  Control(11, kKindMultiSection, 1, {2, 4});
  EXPECT_FALSE(Teamof8Allowed(program().store, 11));
  DetailsForm form = Valid(11);
  // Entry 1 of across_sessions asks for cross-section scoring in session 1, which sections of 8
  // and 6 teams cannot give.
  form.across_sessions[1] = true;
  form.method = 0;
  form.convert_vps = false;
  EXPECT_FALSE(ApplyDetails(program(), 11, form));
  EXPECT_EQ(t_.dialogs.LastShown(),
            "Scoring Across Two Parallel Sections needs 2 Mirror Sections in Session 1");
  // The same form, now with method 8, is applied to event 10, whose sections do mirror, so this
  // refusal comes from the method.
  form.method = 8;
  Control(10, kKindMultiSection, 1, {2, 3});
  EXPECT_FALSE(ApplyDetails(program(), 10, form));
  EXPECT_EQ(t_.dialogs.LastShown(),
            "Scoring across Two Parallel Sections only allowed with Team of 4 scoring");

  // Multi-session: every session two equal sections, equal to the first component's.
  Single(5, 8, 2);
  Single(6, 8, 2);
  Control(12, kKindMultiSession, 2, {2, 3, 5, 6});
  EXPECT_TRUE(Teamof8Allowed(program().store, 12));
  // Session 3 is asked of a two-session event.
  EXPECT_FALSE(CrossScoring(program().store, 12, 3));
  // Session 2 still has two equal sections, but of 6 teams against the first component's 8.
  Event(6).Teams = 6;
  Event(5).Teams = 6;
  EXPECT_FALSE(Teamof8Allowed(program().store, 12));
}

TEST_F(Details, ClubDefaultsComeBackOnAnotherEvent) {
  DetailsForm form = Valid(1);
  form.method = 10;  // Lederer
  form.convert_vps = true;
  form.country = "Cyprus";
  form.event_codes = EventCodeChoices(program().codes, "Cyprus", "");
  form.event_code = 3;
  form.director = "Ann";
  // QueueAnswer supplies the reply to the next confirmation; Yes lets the defaults be stored.
  t_.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(StoreClubDefaults(program(), form));
  EXPECT_EQ(t_.dialogs.LastShown(),
            "Confirm you wish to store these as the Normal default Club/Event Details?");

  Single(2, 8);
  // Event 2's own details are loaded and its event name edited, to show that restoring leaves that
  // field alone.
  DetailsForm other = LoadDetails(program(), 2);
  other.event_name = "Kept";
  // Declining the confirmation returns false and leaves the form as loaded, so the method is not
  // Lederer.
  t_.dialogs.QueueAnswer(Answer::No);
  EXPECT_FALSE(RestoreClubDefaults(program(), other));
  EXPECT_NE(other.method, 10);
  t_.dialogs.QueueAnswer(Answer::Yes);
  // Accepting copies the stored method, conversion flag, country, event code, director and club
  // name over the form.
  ASSERT_TRUE(RestoreClubDefaults(program(), other));
  EXPECT_EQ(other.method, 10);
  EXPECT_TRUE(other.convert_vps);
  EXPECT_EQ(other.country, "Cyprus");
  EXPECT_EQ(other.event_code, 3);
  EXPECT_EQ(other.director, "Ann");
  EXPECT_EQ(other.club_name, "Hilltop BC");
  EXPECT_EQ(other.event_name, "Kept");
}

TEST_F(Details, ClubLookup) {
  // Lookup is limited to England, Scotland and Wales; any other country gives no list and a
  // message. Wales has no club file yet, so it gives an empty list.
  EXPECT_FALSE(ClubList(program(), "France").has_value());
  EXPECT_EQ(t_.dialogs.LastShown(),
            "Lookup only available if Country = England, Scotland or Wales!");
  EXPECT_TRUE(ClubList(program(), "Wales")->empty());  // no file: nothing to offer

  // English lines give name, another field and a zero-padded number; the blank line is skipped and
  // fields after the third are ignored. The Scottish file puts the number first and the name
  // second.
  testing::WriteFileBytes(folder() / "KVR" / "ClubsTAV.csv",
                          "Hilltop BC,x,004021\n\nHillside,y,000077,extra,more\n");
  testing::WriteFileBytes(folder() / "KVR" / "ClubsSBU.csv", "0099,Glen BC\n");
  const std::vector<ClubEntry> english = *ClubList(program(), "England");
  ASSERT_EQ(english.size(), 2u);
  // FindClub returns the index of the first club whose name matches the text with case ignored, or
  // nothing, as for Glen in the English list.
  EXPECT_EQ(FindClub(english, "hills"), 1u);
  EXPECT_EQ(FindClub(english, "hil"), 0u);
  EXPECT_FALSE(FindClub(english, "Glen").has_value());

  DetailsForm form = Valid(1);
  // ApplyClub copies name and number into the form and drops the English number's leading zeros,
  // so 000077 becomes 77. Scottish list entries keep theirs.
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
