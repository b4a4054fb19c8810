/*
 * Tests the daily log. DailyLogPath names one file per day from a clock reading, and AppendLog
 * adds a line stamped with the clock's date and time, ending in CR LF. Moving the clock between
 * appends shows that each line takes the time of its own call.
 */
#include <gtest/gtest.h>

#include "base/daily_log.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

TEST(DailyLog, AppendsStampedLinesWithCrLf) {
  testing::TempFolder temp;
  FixedClock clock({2026, 12, 4, 9, 5, 7});
  const auto log = DailyLogPath(temp.path(), clock.Now());
  EXPECT_EQ(log, temp.path() / "BMLog2026-12-04.txt");

  AppendLog(log, clock, "Created Event 3");
  clock.Set({2026, 12, 4, 21, 30, 0});
  AppendLog(log, clock, "Retrieved Event 12");
  EXPECT_EQ(testing::ReadFileBytes(log),
            "04/12/2026 09:05:07:  Created Event 3\r\n"
            "04/12/2026 21:30:00:  Retrieved Event 12\r\n");
}

}  // namespace
}  // namespace pontaro
