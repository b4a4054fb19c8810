/*
 * Checks how typed property entries are rounded to two decimals or refused with a message, and how
 * a section's property table rows are loaded from and stored back into an event record.
 * RoundedEntry and AdjustProblem are tested on their own. LoadPropertyRows and StorePropertyRows
 * are tested as a pair, and for a later session of a multi-session event only some columns are
 * shown and stored. The Details fixture builds the events with Single and Control.
 */
#include "setup/properties.h"

#include "details_fixture.h"

namespace pontaro {
namespace {

using Properties = Details;

TEST(PropertyEntries, TypedNumbersRoundHalfAwayFromZeroOnTheirDigits) {
  struct Case {
    const char* typed;
    float stored;
  };
  // 1.005 and 2.675 lie just below their halves as singles; 12345.675 loses its last
  // digit as a single.
  const Case cases[] = {{"1.005", 1.01f},         {"-0.125", -0.13f}, {"2.675", 2.68f},
                        {"12345.675", 12345.68f}, {"-1.004", -1.0f},  {" 3 ", 3.0f},
                        {"0.995", 1.0f},          {"9.999", 10.0f},   {"1e1", 10.0f},
                        {"-0.001", 0.0f},         {"", 0.0f},         {".5", 0.5f}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundedEntry(c.typed), c.stored) << c.typed;
    EXPECT_FALSE(AdjustProblem(c.typed)) << c.typed;
  }
}

TEST(PropertyEntries, RefusedEntriesSayWhy) {
  // 40000 and -32768.5 are numeric but out of range, while -32768 itself is accepted below, so the
  // lower limit is inclusive.
  const std::pair<const char*, const char*> cases[] = {
      {"40000", "40000 is an Invalid Adjust"}, {"-32768.5", "-32768.5 is an Invalid Adjust"},
      {"abc", "abc is a Non-Numeric Entry"},   {"1.2.3", "1.2.3 is a Non-Numeric Entry"},
      {"5-", "5- is a Non-Numeric Entry"},     {"-", "- is a Non-Numeric Entry"}};
  for (const auto& [typed, message] : cases) EXPECT_EQ(AdjustProblem(typed), message) << typed;
  EXPECT_FALSE(AdjustProblem("-32768"));
}

TEST_F(Properties, RowsShowAndStoreEveryProperty) {
  EventRecord& section = Event(1);
  section.TeamNames(2) = "Rovers";
  // With true every column is loaded and stored, unlike the later-session test, which passes
  // false.
  std::vector<PropertyRow> rows = LoadPropertyRows(section, true);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].adjust, "");

  // Row 1 is team 2. The ticked missing box becomes 99, adjust 1.005 is stored as 1.01, the
  // category is padded to four characters, the level is upper-cased and exempt becomes 255. Team
  // 1's row is untouched and keeps 0.
  rows[1] = {true, "1.005", "jun", "c", true, "12.5"};
  StorePropertyRows(section, rows, true);
  EXPECT_EQ(section.TeamAdjust(2), 1.01f);
  EXPECT_EQ(section.TeamMissing(2), 99);
  EXPECT_EQ(section.TeamCategory(2), "jun ");
  EXPECT_EQ(section.TeamStratLevel(2), "C");
  EXPECT_EQ(section.TeamGradingExempt(2), 255);
  EXPECT_EQ(section.TeamCarry(2), 12.5f);
  EXPECT_EQ(section.TeamMissing(1), 0);

  const PropertyRow shown = LoadPropertyRows(section, true)[1];
  EXPECT_EQ(shown.adjust, "1.01");
  EXPECT_EQ(shown.category, "jun");
  EXPECT_EQ(shown.carry, "12.5");
  EXPECT_TRUE(shown.missing);
  EXPECT_TRUE(shown.exempt);
  // The team number is right-aligned in two characters, then a space, then the name padded with
  // spaces, here Rovers plus 16, to 22 characters.
  EXPECT_EQ(PropertyTeamText(section, 2), " 2 Rovers" + std::string(16, ' '));
}

TEST_F(Properties, ALaterSessionKeepsTheFirstSessionsProperties) {
  Single(2, 4);
  Single(3, 4, 2);
  // Event 4 is a multi-session control over events 2 and 3. Only session 1 gets all columns, and
  // the second section reports session 2 as event 3.
  Control(4, kKindMultiSession, 2, {2, 3});
  EXPECT_TRUE(AllPropertyColumns(Event(4), 1));
  EXPECT_FALSE(AllPropertyColumns(Event(4), 2));
  EXPECT_EQ(PropertySessions(Event(4)), (std::vector<int>{1, 2}));
  const std::vector<PropertySection> sections = PropertySections(program().store, 4);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[1].session, 2);
  EXPECT_EQ(sections[1].event, 3);

  EventRecord& later = Event(3);
  later.TeamCategory(1) = "SEN ";
  later.TeamStratLevel(1) = "B";
  later.TeamGradingExempt(1) = 255;
  later.TeamCarry(1) = 4;
  // Without all columns, category and carry show blank even though the record holds values.
  // Storing writes only adjust and missing: the X typed as category is dropped, and SEN, B, 255
  // and 4 stay.
  std::vector<PropertyRow> rows = LoadPropertyRows(later, false);
  EXPECT_EQ(rows[0].category, "");
  EXPECT_EQ(rows[0].carry, "");
  rows[0].adjust = "-2";
  rows[0].missing = true;
  rows[0].category = "X";
  StorePropertyRows(later, rows, false);
  EXPECT_EQ(later.TeamAdjust(1), -2.0f);
  EXPECT_EQ(later.TeamMissing(1), 99);
  EXPECT_EQ(later.TeamCategory(1), "SEN ");
  EXPECT_EQ(later.TeamStratLevel(1), "B");
  EXPECT_EQ(later.TeamGradingExempt(1), 255);
  EXPECT_EQ(later.TeamCarry(1), 4.0f);
}

TEST_F(Properties, ASingleEventListsItsOwnSession) {
  Single(5, 6, 3);
  // The session a single event was given counts as its first session, so session 3 still gets all
  // columns.
  EXPECT_EQ(PropertySessions(Event(5)), (std::vector<int>{3}));
  ASSERT_EQ(PropertySections(program().store, 5).size(), 1u);
  EXPECT_EQ(PropertySections(program().store, 5)[0].session, 3);
  EXPECT_TRUE(AllPropertyColumns(Event(5), 3));
}

}  // namespace
}  // namespace pontaro
