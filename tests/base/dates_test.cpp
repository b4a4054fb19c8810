/*
 * Tests the date helpers that split and shorten day/month/year texts and name months. They also
 * convert between date text and a day count, which supports arithmetic and converts back to the
 * same text.
 */
#include <gtest/gtest.h>

#include "base/dates.h"

namespace pontaro {
namespace {

using std::chrono::days;

TEST(Dates, PartsAndShortForms) {
  EXPECT_EQ(UDay("14/12/2026"), "14");
  EXPECT_EQ(UMonth("14/12/2026"), "12");
  EXPECT_EQ(UYear("14/12/2026"), "2026");
  EXPECT_EQ(ShortDate("14/12/2026"), "14/12/26");
  // Texts shorter than a date give what is there rather than failing.
  EXPECT_EQ(UYear("14/12"), "");
  EXPECT_EQ(UMonth("14/1"), "1");

  const struct {
    int month;
    const char* name;
  } months[] = {{0, ""}, {1, "Jan"}, {5, "May"}, {12, "Dec"}, {13, ""}, {-1, ""}};
  for (const auto& m : months) EXPECT_EQ(ShMonth(m.month), m.name) << m.month;

  // Only the date part is formatted; the time fields are ignored.
  EXPECT_EQ(FormatDate({2026, 3, 5, 23, 59, 59}), "05/03/2026");
}

TEST(Dates, TextToDaysAndBack) {
  for (const char* date : {"14/12/2026", "29/02/2024", "01/01/2000", "31/12/1999"}) {
    const auto parsed = DateToDays(date);
    ASSERT_TRUE(parsed) << date;
    EXPECT_EQ(DaysToDate(*parsed), date);
  }
  // Day arithmetic, as the backup rule uses it.
  EXPECT_EQ(*DateToDays("14/12/2026") - *DateToDays("12/11/2026"), days{32});
  EXPECT_EQ(DaysToDate(*DateToDays("01/03/2024") - days{1}), "29/02/2024");

  // Parsing is strict: impossible days, single-digit parts, other separators and trailing blanks
  // are all refused.
  for (const char* bad : {"", "31/02/2026", "29/02/2025", "00/01/2026", "01/13/2026", "1/2/2026",
                          "14-12-2026", "aa/bb/cccc", "14/12/2026 "}) {
    EXPECT_FALSE(DateToDays(bad)) << '"' << bad << '"';
  }
}

}  // namespace
}  // namespace pontaro
